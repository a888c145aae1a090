// The states of the main frame's commands and of the Edit toolbar's drop-down menus in the running
// program follow the selection and the course, whatever widget took the last click: a built
// menu-based course with a screen of a text box, a picture and a table and a multiple-choice
// screen, each selection made by the mouse as an author makes it, every command's state checked.
#include "ShellFixture.h"

#include "app/frame/MainFrame.h"
#include "app/frame/ShellIds.h"
#include "document/MetaMPage.h"
#include "document/PageTypes.h"
#include "document/ui/KestrovaDocument.h"
#include "editor/pane/DragDropListCtrl.h"
#include "editor/pane/DragDropTreeCtrl.h"
#include "editor/pane/EditMenus.h"
#include "editor/pane/LeftPane.h"
#include "editor/pane/PropertySheetView.h"
#include "editor/view/EditFrmVw.h"
#include "editor/view/ScrollViewEx.h"
#include "importview/ImportFrmVw.h"
#include "importview/ImportIds.h"
#include "objects/ComponentTypes.h"
#include "objects/pictures/ComponentImage.h"
#include "objects/text/ComponentTable.h"
#include "objects/text/ComponentTextbox2.h"
#include "platform/office/OfficeFixtures.h"
#include "platform/ui/commands/CmdUI.h"
#include "platform/ui/controls/Controls.h"
#include "platform/ui/menus/Menu.h"
#include "platform/ui/testing/InputSimulation.h"
#include "qeditors/PanelIds.h"
#include "questions/quiz/ComponentMultipleChoice.h"
#include "support/ToolCheck.h"
#include "support/ui/PlayedDrag.h"

#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace kvtest {
namespace {
namespace em = kv::editor;

// Where the author's last click went; each command names the places where it is offered.
enum Place { Nothing, Picture, Canvas, Text, Cell, Thumbnail, TreeNode, Panel };
const char* const kPlaceNames[] = {"nothing",    "picture",   "canvas click", "text box editing",
                                   "table cell", "thumbnail", "tree node",    "question panel"};
using Places = std::set<Place>;
const Places kEverywhere = {Nothing, Picture, Canvas, Text, Cell, Thumbnail, TreeNode, Panel};
Places Except(const Places& out) {
    Places in;
    for (Place p : kEverywhere) {
        if (!out.count(p)) {
            in.insert(p);
        }
    }
    return in;
}

// The main frame's commands, each with the places where its rule enables it.
struct FrameCase {
    UINT id;
    const char* what;
    Places enabled;
};
std::vector<FrameCase> FrameCases() {
    const Places objects = {Picture, Text, Cell};
    return {
        {32896, "Insert, New Screen...", kEverywhere},
        {32897, "Insert, New Document...", kEverywhere},
        {1194, "Add screen", kEverywhere},
        {1195, "Add question", kEverywhere},
        {32901, "Insert, Multiple choice", kEverywhere},
        {33112, "Insert, Crossword", kEverywhere},
        {32903, "Add table...", kEverywhere},
        {32784, "Insert textbox", kEverywhere},
        {32786, "Edit graphic", kEverywhere},
        {32906, "Add graphic from file...", kEverywhere},
        {32907, "Add graphic from library...", kEverywhere},
        {32908, "Replace graphic from file...", kEverywhere},
        {32909, "Replace graphic from library...", kEverywhere},
        {32910, "Replace Alt/Title text...", kEverywhere},
        {33079, "Ken Burns effect...", kEverywhere},
        {33150, "Flipcard...", {Picture}},
        {33371, "Magnifier...", {Picture}},
        {32905, "Add link...", {Picture}},
        {32787, "Add link button", objects},
        {57635, "Cut", {Picture, Text, Cell, Panel}},
        {57634, "Copy", {Picture, Text, Cell, Panel}},
        {57637, "Paste", {}},
        {57643, "Undo", {}},
        {33349, "Format, Textbox", {Text}},
        {33350, "Format, Font", {Text}},
        {33351, "Format, Table", {Cell}},
        {33352, "Format, Ken Burns Effect", {Picture, Text}},
        {33353, "Format, Object properties", {Picture, Text}},
        {32829, "Bold", {Text, Cell, Panel}},
        {32886, "Bulleting", {Text, Cell, Panel}},
        {33251, "Align lefts", {}},
        {33258, "Center vertical", {Picture, Text, Cell, Panel}},
        {33290, "Question/Activity composition view", {Panel}},
        {33354, "Format, Question/Activity Compose/Edit", {Panel}},
        {33375, "Search words...", Except({Panel})},
        {32915, "Preview", kEverywhere},
        {33387, "Capture screenshot...", kEverywhere},
    };
}

// The Edit toolbar's menus: the button, and each item with the places where it is enabled.
struct MenuCase {
    UINT button;
    UINT item;
    const char* what;
    Places enabled;
};
std::vector<MenuCase> MenuCases() {
    return {
        {32783, em::ID_TABLE_ADD_TO_SCREEN, "Table, Add to screen", kEverywhere},
        {32783, em::ID_TABLE_ADD_TO_TEXTBOX, "Table, Add to textbox", {Text}},
        {32783, em::ID_TABLE_PROPERTIES, "Table, Properties", {Cell}},
        {32783, em::ID_TABLE_DELETE, "Table, Delete", {}},
        {32786, em::ID_ADD_GRAPHIC_FROM_FILE, "Edit graphic, Add graphic from file...", kEverywhere},
        {32786, em::ID_ADD_GRAPHIC_FROM_LIBRARY, "Edit graphic, Add graphic from library...", kEverywhere},
        {32786, em::ID_REPLACE_GRAPHIC_FROM_FILE, "Edit graphic, Replace graphic from file...", {Picture}},
        {32786,
         em::ID_REPLACE_GRAPHIC_FROM_LIBRARY,
         "Edit graphic, Replace graphic from library...",
         {Picture}},
        {32786, em::ID_REPLACE_ALT_TITLE_TEXT, "Edit graphic, Replace Alt/Title text...", {Picture}},
        {32786, em::ID_KEN_BURNS_EFFECT, "Edit graphic, Ken Burns effect...", {Picture}},
        {32786, em::ID_FLIPCARD, "Edit graphic, Flipcard...", {Picture}},
        {32786, em::ID_MAGNIFIER, "Edit graphic, Magnifier...", {Picture}},
        {1194, em::ID_NEW_SCREEN, "Add screen, New screen...", kEverywhere},
        {1194, em::ID_IMPORT_NEW_DOCUMENT, "Add screen, Import new document...", kEverywhere},
    };
}

// The items of the popup menu that a toolbar button opened, by id: enabled or greyed.
UINT KeepStates(CMenu& menu, void* context) {
    auto& states = *static_cast<std::map<UINT, bool>*>(context);
    for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
        const UINT id = menu.GetMenuItemID(i);
        states[id] = (menu.GetMenuState(id, MF_BYCOMMAND) & (MF_GRAYED | MF_DISABLED)) == 0;
    }
    return 0;
}

class CommandStatesTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        ASSERT_TRUE(Start());
        ev = m_app->m_pEditView;
        m_app->SwitchView(2);
        Pump();
        course = &m_app->GetCourseDocument()->Course();
    }
    // The course of the selections: a screen of a text box, a picture and a table, and a
    // multiple-choice screen after it.
    void BuildCourse() {
        course->MultipleTopicCourse = 1; // a new screen's place depends on the tree's selection
        course->ImportAllowed = FALSE;   // the course has been built
        objects = new CMetaMPage(course->NextScreenId++, u"Objects", u"", u"", 0, u"1", kv::pt_document, -1);
        course->AddScreen(objects, nullptr, FALSE, FALSE);
        ev->PaneOps()->BuildThumbnails();
        ev->PaneOps()->FillCourseTree();
        ev->PaneOps()->ResetView(); // the first screen shown, as an opened course
        ASSERT_EQ(ev->GetCurrentPage(), objects);
        box = Add<CComponentTextbox2>(CRect(60, 60, 360, 200));
        picture = Add<CComponentImage>(CRect(420, 60, 620, 220));
        table = Add<CComponentTable>(CRect(60, 300, 460, 460), 2, 2, 1, 1, 5, RGB(255, 255, 255), CString(),
                                     0, FALSE, RGB(255, 255, 255), TRUE, 0, 0);
        Frame()->SendMessage(WM_COMMAND, MAKEWPARAM(32901, 0), 0);
        Pump();
        question = ev->GetCurrentPage();
        ASSERT_NE(question, objects);
        ASSERT_EQ(question->ComponentsOfType(kv::kMultipleChoice).size(), 1u);
        ChooseTreeItem(objects);
        ASSERT_EQ(ev->PaneOps()->ThumbList()->GetItemCount(), 2);
    }
    void TearDown() override {
        kv::ui::SetPopupMenuDriver(nullptr, nullptr);
        ShellTest::TearDown();
    }
    template <class T, class... A> T* Add(const CRect& rect, A... args) {
        auto* object = new T(ev->GetCanvas(), args...);
        object->SetPosition(rect, TRUE);
        objects->AddComponent(object);
        objects->ShowComponents();
        Pump();
        return object;
    }
    // A click on the canvas at a point of the course page: the button comes up where it went down.
    void ClickPage(CPoint at) {
        CScrollViewEx* canvas = ev->GetCanvas();
        const CPoint scroll = canvas->GetScrollPosition();
        const CPoint point = at - CSize(scroll.x, scroll.y);
        std::vector<kv::ui::TrackEvent> release(1);
        release[0].type = kv::ui::TrackEvent::Type::LButtonUp;
        release[0].point = point;
        const kv::ui::TrackSessionFactory previous =
            kv::ui::SetTrackSessionFactory([&release](CWnd*, CWnd*) -> std::unique_ptr<kv::ui::TrackSession> {
                return std::make_unique<PlayedDrag>(release);
            });
        kv::ui::SimulateClick(canvas, point);
        kv::ui::SetTrackSessionFactory(previous);
        Pump();
    }
    void ClickIn(CWnd* w) {
        CRect r;
        w->GetClientRect(&r);
        kv::ui::SimulateClick(w, r.CenterPoint());
        Pump();
    }
    void ChooseTreeItem(CMetaMPage* screen) {
        em::LeftPane* pane = ev->PaneOps();
        ev->GetLeftPane()->SetActivePage(em::kCourseTreePage);
        Pump();
        CTreeCtrl* tree = pane->TreeCtrl();
        HTREEITEM item = nullptr;
        for (HTREEITEM i = tree->GetRootItem(); i != nullptr && item == nullptr;
             i = tree->GetNextSiblingItem(i)) {
            if (tree->GetItemData(i) == reinterpret_cast<DWORD_PTR>(screen)) {
                item = i;
            }
        }
        ASSERT_NE(item, nullptr);
        CRect label;
        tree->GetItemRect(item, &label, TRUE);
        kv::ui::SimulateClick(tree, label.CenterPoint());
        Pump();
        ASSERT_EQ(ev->GetCurrentPage(), screen);
    }
    void ChooseThumbnail(int index) {
        em::LeftPane* pane = ev->PaneOps();
        ev->GetLeftPane()->SetActivePage(em::kThumbnailPage);
        Pump();
        CRect r;
        pane->ThumbList()->GetItemRect(index, &r, LVIR_BOUNDS);
        kv::ui::SimulateClick(pane->ThumbList(), r.CenterPoint());
        Pump();
    }
    // Makes the selection that the place names, by the mouse; the objects' places on their screen.
    void Go(Place place) {
        if (place != Panel && ev->GetCurrentPage() != objects) {
            ChooseTreeItem(objects);
        }
        switch (place) {
        case Nothing:
            ev->SelectComponent(nullptr);
            Pump();
            break;
        case Picture:
            ClickPage(picture->GetRect().CenterPoint());
            break;
        case Canvas:
            ClickPage(CPoint(800, 500));
            break;
        case Text:
            ClickPage(box->GetRect().CenterPoint());
            ClickPage(box->GetRect().CenterPoint());
            break;
        case Cell:
            ClickPage(table->GetRect().TopLeft() + CSize(20, 20));
            break;
        // The other screen's thumbnail or tree item first: choosing the current one changes nothing.
        case Thumbnail:
            ChooseThumbnail(1);
            ChooseThumbnail(0);
            ASSERT_EQ(ev->GetCurrentPage(), objects);
            break;
        case TreeNode:
            ChooseTreeItem(question);
            ChooseTreeItem(objects);
            break;
        case Panel: {
            ChooseTreeItem(question);
            auto* mc = static_cast<CComponentMultipleChoice*>(
                question->ComponentsOfType(kv::kMultipleChoice).front());
            ASSERT_NE(mc->GetPanel(), nullptr);
            CWnd* feedback = mc->GetPanel()->GetPanelWindow()->GetDlgItem(kv::qeditors::IDC_CORRECT_FEEDBACK);
            ASSERT_NE(feedback, nullptr);
            ClickIn(feedback);
            ASSERT_EQ(CWnd::GetFocus(), feedback);
            break;
        }
        }
    }
    // The frame's state of a command as a menu or toolbar shows it: its update rule, or without
    // one whether a handler is on the route.
    bool Enabled(UINT id) {
        kv::ui::StateCmdUI state;
        state.m_nID = id;
        state.DoUpdate(Frame(), TRUE);
        return state.m_bEnabled != FALSE;
    }
    // The check mark the frame's update gives a command: -1 when none is set.
    int Check(UINT id) {
        kv::ui::StateCmdUI state;
        state.m_nID = id;
        state.DoUpdate(Frame(), TRUE);
        return state.m_nCheck;
    }
    // The states of the menu that the Edit toolbar's button opens when clicked.
    std::map<UINT, bool> OpenFromToolbar(UINT button) {
        std::map<UINT, bool> states;
        CMFCToolBar& bar = Frame()->m_wndEditBar;
        const int index = bar.CommandToIndex(button);
        EXPECT_GE(index, 0) << button;
        if (index < 0) {
            return states;
        }
        CRect r;
        bar.GetItemRect(index, &r);
        kv::ui::SetPopupMenuDriver(&KeepStates, &states);
        kv::ui::SimulateClick(&bar, r.CenterPoint());
        Pump();
        kv::ui::SetPopupMenuDriver(nullptr, nullptr);
        return states;
    }

    CEditFrmVw* ev = nullptr;
    CKestrovaDoc* course = nullptr;
    CMetaMPage* objects = nullptr;
    CMetaMPage* question = nullptr;
    CComponentTextbox2* box = nullptr;
    CComponentImage* picture = nullptr;
    CComponentTable* table = nullptr;
};
} // namespace

TEST_F(CommandStatesTest, EachCommandFollowsTheSelectionWhereverTheLastClickWent) {
    // A road through every place, each reached from several others.
    std::vector<Place> road = {Nothing,  Picture, Canvas,  Text, Picture, Cell,      Text, Thumbnail, Picture,
                               TreeNode, Panel,   Picture, Text, Panel,   Thumbnail, Cell, Nothing};
    BuildCourse();
    if (HasFatalFailure()) {
        return;
    }
    // The check marks of the View menu, the spelling languages and the preferences follow the
    // frame and the course only: as they were before the first click, wherever it went.
    const UINT checked[] = {32840, 32888, 32889, 32890, 33261, 33082,
                            33084, 32958, 32959, 32960, 33071, 33186};
    std::map<UINT, int> marks;
    for (UINT id : checked) {
        marks[id] = Check(id);
        EXPECT_NE(marks[id], -1) << id;
    }
    std::ostringstream faults;
    for (Place place : road) {
        SCOPED_TRACE(kPlaceNames[place]);
        Go(place);
        if (testing::Test::HasFatalFailure()) {
            break;
        }
        for (const FrameCase& c : FrameCases()) {
            const bool expected = c.enabled.count(place) != 0;
            if (Enabled(c.id) != expected) {
                faults << kPlaceNames[place] << ": " << c.what << (expected ? " greyed\n" : " offered\n");
            }
        }
        for (UINT id : checked) {
            if (Check(id) != marks[id]) {
                faults << kPlaceNames[place] << ": the check mark of " << id << " changed\n";
            }
        }
        std::map<UINT, std::map<UINT, bool>> menus;
        for (const MenuCase& c : MenuCases()) {
            if (!menus.count(c.button)) {
                menus[c.button] = OpenFromToolbar(c.button);
            }
            const auto& states = menus[c.button];
            const bool expected = c.enabled.count(place) != 0;
            auto it = states.find(c.item);
            if (it == states.end()) {
                faults << kPlaceNames[place] << ": " << c.what << " not shown\n";
            } else if (it->second != expected) {
                faults << kPlaceNames[place] << ": " << c.what << (expected ? " greyed\n" : " offered\n");
            }
        }
    }
    EXPECT_EQ(faults.str(), "");
}

// After "Create course now" has built the course from a Word document, the Edit view's insert
// commands are offered on the screen it shows: the course may now take new documents too.
TEST_F(CommandStatesTest, AfterAnImportTheInsertCommandsAreOffered) {
    std::string why;
    const std::string folder = WordFixtures(&why);
    KV_REQUIRE_OR_SKIP(folder.empty() ? why : std::string());
    CImportFrmVw* import = m_app->m_pImportView;
    m_app->SwitchView(1);
    Pump();
    CWnd* source = import->GetDlgItem(kv::importview::IDC_IMPORT_SOURCE);
    import->SetDlgItemText(kv::importview::IDC_IMPORT_SOURCE, CString(folder + "/topic1.docx"));
    import->SendMessage(WM_COMMAND, MAKEWPARAM(kv::importview::IDC_IMPORT_SOURCE, EN_KILLFOCUS),
                        reinterpret_cast<LPARAM>(source->m_hWnd));
    Pump();
    m_messages->Answer(IDYES);
    import->GetDlgItem(kv::importview::IDC_IMPORT_NOW)->SendMessage(BM_CLICK);
    Pump();
    ASSERT_FALSE(course->ImportAllowed);
    ASSERT_EQ(m_app->m_pEditView, ev);
    ASSERT_NE(ev->GetCurrentPage(), nullptr);
    // The screen shown is the one the tree shows chosen.
    CDragDropTreeCtrl* tree = ev->PaneOps()->TreeCtrl();
    EXPECT_EQ(tree->ScreenOf(tree->GetSelectedItem()), ev->GetCurrentPage());
    std::ostringstream faults;
    for (UINT id : {32896u, 32897u, 1194u, 1195u, 32901u, 33112u, 32903u, 32906u}) {
        if (!Enabled(id)) {
            faults << id << " greyed\n";
        }
    }
    for (const auto& [id, on] : OpenFromToolbar(1194)) {
        if (!on) {
            faults << "Add screen, " << id << " greyed\n";
        }
    }
    EXPECT_EQ(faults.str(), "") << "on a screen of type " << ev->GetCurrentPage()->GetType();
}
} // namespace kvtest
