// An activity stored with its panel open and read back: the panel's values reach the record; the
// object read from it makes no window until shown, then fills a panel of its own.
#include "qeditors/activities/ActivityFixture.h"

#include "../../questions/quiz/QuizFixtures.h"
#include "objects/FileVersions.h"
#include "platform/ui/window/Wnd.h"
#include "qeditors/activities/ActivityIds.h"
#include "qeditors/activities/CrosswordWindow.h"
#include "questions/activities/ActivityKinds.h"
#include "questions/activities/ComponentCrossword.h"

namespace act = kv::qeditors::act;
using kv::qeditors::ListRow;
using kvtest::ActivityPanelTest;

TEST_F(ActivityPanelTest, ACrosswordStoredFromItsPanelIsReadBackIntoAPanelOfItsOwn) {
    kv::RegisterActivityKinds();
    auto* crossword = Add<CComponentCrossword>();
    auto* panel = PanelOf<CCrosswordWindow>(crossword);
    ASSERT_NE(panel, nullptr);
    Fill(*panel, 0, {u"apple", u"Red fruit"});
    Fill(*panel, 2, {u"pear", u"Green fruit"});
    ListChanged(*panel);
    panel->SetDlgItemText(act::IDC_EDIT_1325, u"7");
    kvtest::Pump();

    const CString file = kvtest::ScratchCourseFile();
    const std::string record = kvtest::Store(*crossword, file);
    EXPECT_EQ(crossword->GetMinutes(), 7);
    // Reading makes no window: the object's members carry its values and its validity.
    const int windows = kv::ui::LiveWindowCount();
    std::unique_ptr<CComponentBase> loaded = kvtest::Load(record, kv::kCourseFileVersion, file);
    auto* again = dynamic_cast<CComponentCrossword*>(loaded.get());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(kv::ui::LiveWindowCount(), windows);
    EXPECT_EQ(again->GetWnd(), nullptr);
    EXPECT_EQ(again->GetMinutes(), 7);
    EXPECT_TRUE(again->IsValid());
    const std::string stored = kvtest::Store(*again, file);
    EXPECT_EQ(kv::ui::LiveWindowCount(), windows);
    EXPECT_EQ(stored, record);

    // Shown, it makes its panel, filled from the members.
    loaded.release();
    Place(again);
    auto* loadedPanel = PanelOf<CCrosswordWindow>(again);
    ASSERT_NE(loadedPanel, nullptr);
    ASSERT_NE(again->GetWnd(), nullptr);
    EXPECT_TRUE(again->IsValid());
    const kv::qeditors::ListRows rows = loadedPanel->ReadRows();
    ASSERT_EQ(rows.size(), 50u);
    EXPECT_EQ(rows[0], (ListRow{u"1", u"APPLE", u"Red fruit"}));
    EXPECT_EQ(rows[1], (ListRow{u"3", u"PEAR", u"Green fruit"}));
    // The empty rows are numbered on from the record count.
    EXPECT_EQ(rows[2], (ListRow{u"3", u"", u""}));
    EXPECT_EQ(loadedPanel->GetDlgItemText(act::IDC_EDIT_1325), CString(u"7"));
    EXPECT_EQ(loadedPanel->GetDlgItemText(act::IDC_STATUS), CString(u"Valid"));
}
