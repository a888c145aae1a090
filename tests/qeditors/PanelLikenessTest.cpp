// A question drawn for its thumbnail or print from the object alone: the panel's controls at their
// places with the question's texts in them, and no window made for it.
#include "qeditors/PanelFixture.h"

#include "editor/EditorFixture.h"
#include "platform/ui/dialogs/DialogTemplate.h"
#include "platform/ui/window/Wnd.h"
#include "qeditors/MultipleChoiceIds.h"
#include "qeditors/MultipleChoiceWindow.h"
#include "questions/quiz/ComponentMultipleChoice.h"

namespace mc = kv::qeditors::mc;
using kvtest::PanelTest;

namespace {
// The pixels inside the control's field (its outline left out) that are not white.
int InkIn(const CBitmap& bitmap, int controlId) {
    const kv::ui::DlgTemplate* t = kv::ui::FindDialogTemplate(kv::qeditors::IDD_MULTIPLE_CHOICE);
    for (std::size_t i = 0; t && i < t->count; ++i) {
        if (t->items[i].id != controlId) {
            continue;
        }
        CRect r = kv::ui::DlgItemPixelRect(*t, t->items[i]);
        r.DeflateRect(2, 2);
        int ink = 0;
        for (int y = r.top; y < r.bottom; ++y) {
            for (int x = r.left; x < r.right; ++x) {
                ink += kvtest::IsNear(kvtest::Pixel(bitmap, x, y), RGB(255, 255, 255), 40) ? 0 : 1;
            }
        }
        return ink;
    }
    return -1;
}
} // namespace

TEST_F(PanelTest, AQuestionsThumbnailAndPrintShowItsTextsWithoutMakingItsPanel) {
    CComponentMultipleChoice* q = AddMultipleChoice();
    q->SetQuestionText(u"Which of these are planets of the solar system?");
    const CString options[5] = {u"Mars", u"", u"Jupiter", u"", u""};
    const BOOL correct[5] = {TRUE, FALSE, TRUE, FALSE, FALSE};
    q->StoreChoices(options, correct);
    q->SetValid(TRUE, FALSE);
    const int windows = kv::ui::LiveWindowCount();
    {
        kvtest::DrawTarget thumbnail(1008, 680);
        q->Draw(&thumbnail.dc);
        kvtest::DrawTarget print(1008, 680);
        q->DrawPreview(&print.dc);
        EXPECT_EQ(kv::ui::LiveWindowCount(), windows);
        EXPECT_EQ(q->GetPanel(), nullptr);
        thumbnail.dc.SelectObject(static_cast<CBitmap*>(nullptr));
        print.dc.SelectObject(static_cast<CBitmap*>(nullptr));
        for (const CBitmap* drawn : {&thumbnail.bitmap, &print.bitmap}) {
            // Text stands in the question's field and in the options given, the empty ones are blank.
            EXPECT_GT(InkIn(*drawn, mc::IDC_QUESTION), 40);
            EXPECT_GT(InkIn(*drawn, mc::kOptionIds[0]), 10);
            EXPECT_GT(InkIn(*drawn, mc::kOptionIds[2]), 10);
            EXPECT_EQ(InkIn(*drawn, mc::kOptionIds[1]), 0);
            EXPECT_EQ(InkIn(*drawn, mc::kOptionIds[3]), 0);
        }
    }

    // The shown panel prints its live controls; the thumbnail still comes from the object.
    CMultipleChoiceWindow* panel = Show(q);
    ASSERT_NE(panel, nullptr);
    const int shown = kv::ui::LiveWindowCount();
    kvtest::DrawTarget thumbnail(1008, 680);
    q->Draw(&thumbnail.dc);
    EXPECT_EQ(kv::ui::LiveWindowCount(), shown);
    EXPECT_EQ(q->GetPanel(), panel);
}
