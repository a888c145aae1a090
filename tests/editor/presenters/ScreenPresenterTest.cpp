// The screen commands without a window: where a layout screen may go and which id it takes, and
// which screens copy and paste.
#include "editor/presenters/PresenterFixture.h"

#include "document/MetaMPage.h"
#include "document/PageTypes.h"
#include "editor/presenters/ScreenClipboard.h"
#include "editor/presenters/ScreenPresenter.h"
#include "objects/ComponentTypes.h"

using kv::editor::ScreenClipboard;
using kv::editor::ScreenPresenter;

namespace {
// Runs the layout and paste commands of ScreenPresenter, and the ScreenClipboard they rely on,
// against a view that records what it is told to show. The ids it returns reveal which of its two
// id methods was called, so a test can tell from the outline key whether a screen went beside the
// current one or into it. Showing a new screen also makes it current, so loops set current again
// on each pass. The clipboard is a separate object passed to the paste, and its state is checked
// between steps.
class ScreenAnswers : public kvtest::RecordedInsertion<kv::editor::ScreenCommandsView> {
public:
    CMetaMPage* SelectedTreeScreen() const override { return treeScreen; }
    // The given id is kept in the result, so a key of "after 1" proves that the current screen's
    // own id, 1, was passed in.
    CString NextOutlineId(const CString& id) override { return u"after " + id; }
    CString NextChildId() override { return u"child"; }
    void Tell(const CString& text) override { told.push_back(text); }
    void ShowNewScreen(CMetaMPage* screen, bool rebuildBackground) override {
        shown.emplace_back(screen, rebuildBackground);
        current = screen;
    }
    void UpdateMenuLinks() override { ++menuLinkUpdates; }
    void UpdateThumb(CMetaMPage* screen) override { thumbs.push_back(screen); }

    // Null stands for no selection in the tree. A menu-based course refuses a layout screen then,
    // while the first test adds its screens with this left null.
    CMetaMPage* treeScreen = nullptr;
    std::vector<CString> told;
    std::vector<std::pair<CMetaMPage*, bool>> shown;
    std::vector<CMetaMPage*> thumbs;
    int menuLinkUpdates = 0;
};

class ScreenCommandsTest : public kvtest::BuilderTest {
protected:
    ScreenCommandsTest() : first(ShowNewScreen()) { view.current = first; }
    // Takes the next id from the document and moves the counter on, so screens added by one test
    // do not share an id.
    CMetaMPage* AddScreen(const char16_t* name, int type) {
        auto* screen = new CMetaMPage(doc.NextScreenId++, name, CString(), CString(), 0, u"7", type, -1);
        doc.AddScreen(screen, nullptr, FALSE, FALSE);
        return screen;
    }
    CMetaMPage* first;
    ScreenAnswers view;
};
} // namespace

TEST_F(ScreenCommandsTest, EachLayoutKeyAddsItsScreenAfterTheCurrentOneOrIntoTheCurrentFolder) {
    struct Case {
        int layout;
        // Number of image components expected on the new screen; layouts 10 and 11 have none.
        size_t pictures;
    } cases[] = {{0, 1}, {4, 2}, {5, 2}, {9, 1}, {10, 0}, {11, 0}};
    for (const Case& c : cases) {
        view.current = first;
        view.shown.clear();
        ScreenPresenter(doc, view).AddLayoutScreen(c.layout);
        ASSERT_EQ(view.shown.size(), 1u) << c.layout;
        CMetaMPage* added = view.shown[0].first;
        EXPECT_TRUE(view.shown[0].second) << "the background screen is rebuilt when left";
        EXPECT_EQ(added->GetName(), u"Click to change the label");
        EXPECT_EQ(added->GetOutlineKey(), u"after 1") << c.layout;
        EXPECT_EQ(added->ComponentsOfType(kv::kImage).size(), c.pictures) << c.layout;
    }
    // One update for each of the six rows.
    EXPECT_EQ(view.menuLinkUpdates, 6);

    view.shown.clear();
    // With a folder as the current screen the key comes from NextChildId instead of NextOutlineId.
    view.current = AddScreen(u"Folder", kv::pt_container);
    ScreenPresenter(doc, view).AddLayoutScreen(10);
    ASSERT_EQ(view.shown.size(), 1u);
    EXPECT_EQ(view.shown[0].first->GetOutlineKey(), u"child");

    // Past the twelve layouts nothing is asked.
    view.shown.clear();
    // Valid layouts run from 0 to 11, so 12 and -1 are the nearest values outside at either end.
    ScreenPresenter(doc, view).AddLayoutScreen(12);
    ScreenPresenter(doc, view).AddLayoutScreen(-1);
    EXPECT_TRUE(view.shown.empty());
}

// Both the current screen and the tree selection must allow the addition. The rows vary one at a
// time from the accepted pair of first and first: a glossary in the tree is accepted, while no
// selection, no current screen or an assessment folder is refused.
TEST_F(ScreenCommandsTest, AMenuBasedCourseTakesALayoutScreenOnlyAtAContentScreenOrAFolderOfTheTree) {
    doc.MultipleTopicCourse = 1;
    CMetaMPage* assessment = AddScreen(u"Assessment", kv::pt_asmt_folder);
    CMetaMPage* glossary = AddScreen(u"Glossary", kv::pt_glossary);
    struct Case {
        CMetaMPage* current;
        CMetaMPage* treeScreen;
        bool added;
    } cases[] = {
        {first, first, true},    {first, glossary, true},    {first, nullptr, false},
        {nullptr, first, false}, {first, assessment, false},
    };
    for (const Case& c : cases) {
        view.current = c.current;
        view.treeScreen = c.treeScreen;
        view.shown.clear();
        view.told.clear();
        ScreenPresenter(doc, view).AddLayoutScreen(11);
        EXPECT_EQ(view.shown.size(), c.added ? 1u : 0u);
        // A refusal gives exactly one message and an addition gives none, so the author is neither
        // left without a reason nor told needlessly.
        EXPECT_EQ(view.told,
                  c.added ? std::vector<CString>{} : std::vector<CString>{kv::editor::kNoScreenHere});
    }
}

TEST_F(ScreenCommandsTest, APastedScreenIsACopyOfTheCopiedOneWhileThatIsStillInTheCourse) {
    ScreenClipboard clipboard;
    for (int type : {kv::pt_asmt_folder, kv::pt_asmt_container, kv::pt_asmt_document, kv::pt_popups_only,
                     kv::pt_glossary}) {
        // An ordinary screen is copied first, so the null below shows that copying one of these
        // types empties the clipboard rather than leaving the earlier screen on it.
        clipboard.Copy(first);
        clipboard.Copy(AddScreen(u"Folder", type));
        EXPECT_EQ(clipboard.Copied(), nullptr) << type;
    }
    clipboard.Copy(first);
    ASSERT_EQ(clipboard.Copied(), first);
    ScreenPresenter(doc, view).PasteScreen(clipboard);
    ASSERT_EQ(view.shown.size(), 1u);
    CMetaMPage* copy = view.shown[0].first;
    EXPECT_NE(copy, first);
    // Unlike a layout screen, a pasted one is shown without asking for the background to be
    // rebuilt.
    EXPECT_FALSE(view.shown[0].second);
    EXPECT_EQ(copy->GetOutlineKey(), u"n1");
    EXPECT_EQ(view.thumbs, std::vector<CMetaMPage*>{copy});
    EXPECT_EQ(clipboard.Copied(), first) << "pasted again, the same screen is copied";

    // Without an id for it nothing is pasted, and the copy stays.
    view.idsLeft = 0;
    ScreenPresenter(doc, view).PasteScreen(clipboard);
    // Still the one screen from the first paste.
    EXPECT_EQ(view.shown.size(), 1u);
    EXPECT_EQ(clipboard.Copied(), first);

    // A copied screen of no list of the course is forgotten at the paste; a deleted one at once.
    CMetaMPage outside(99, u"Outside", CString(), CString(), 0, u"9", kv::pt_document, -1);
    // Ids are available again, so the next paste can fail only because the screen is not in the
    // course.
    view.idsLeft = 10;
    // Copy takes the screen without looking for it in the course; the lookup happens in
    // PasteScreen, which then empties the clipboard.
    clipboard.Copy(&outside);
    ScreenPresenter(doc, view).PasteScreen(clipboard);
    EXPECT_EQ(clipboard.Copied(), nullptr);
    EXPECT_EQ(view.shown.size(), 1u);
    clipboard.Copy(copy);
    // Forgetting some other screen must leave the copied one alone; only a match clears it.
    clipboard.Forget(first);
    EXPECT_EQ(clipboard.Copied(), copy);
    clipboard.Forget(copy);
    EXPECT_EQ(clipboard.Copied(), nullptr);
}
