// The left pane inside the program's Edit view: F5 typed in the tree adds a screen after the
// current one, the pane's Copy and Paste (and Ctrl+C, Ctrl+V typed in the thumbnails) duplicate a
// screen, and the Edit menu and the canvas keys still copy and paste objects.
#include "ShellFixture.h"

#include "app/frame/MainFrame.h"
#include "app/shell/KestrovaApp.h"
#include "dialogs/options/OptionIds.h"
#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "document/PageTypes.h"
#include "document/builders/ScreenLayouts.h"
#include "editor/course/TextSearch.h"
#include "editor/pane/DragDropListCtrl.h"
#include "editor/pane/DragDropTreeCtrl.h"
#include "editor/pane/LeftPane.h"
#include "editor/pane/PaneIds.h"
#include "editor/view/DlgSearchAndReplace.h"
#include "editor/view/EditFrmVw.h"
#include "editor/view/ScrollViewEx.h"
#include "objects/simple/ComponentShape.h"
#include "platform/ui/commands/CommandIds.h"
#include "platform/ui/controls/Controls.h"
#include "platform/ui/desktop/Clipboard.h"
#include "platform/ui/dialogs/ModalDriver.h"
#include "platform/ui/framework/Toolkit.h"
#include "platform/ui/itemviews/ListCtrl.h"
#include "platform/ui/testing/InputSimulation.h"
#include "platform/ui/window/Messages.h"
#include "questions/quiz/ComponentMultipleChoice.h"
#include "richtext/RichEditCtrlEx.h"

#include <algorithm>
#include <functional>

using kvtest::ShellTest;

namespace {
// List rows count from 0, so this is the twelfth entry.
constexpr int kBlankRow = 11;

void ChooseBlank() {
    // The handler has to be queued before the key that opens the dialog, because the dialog is
    // modal and holds up the caller until it ends.
    kv::ui::QueueDialogHandler([](CDialog& d) {
        auto* list = static_cast<CListBox*>(d.GetDlgItem(IDC_ADD_SCREEN_LIST));
        list->SetCurSel(kBlankRow);
        // SetCurSel changes the row without notifying the parent, so the message a user's click
        // would cause is sent by hand; otherwise the dialog would not learn of the choice.
        d.SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<UINT>(IDC_ADD_SCREEN_LIST), LBN_SELCHANGE),
                      reinterpret_cast<LPARAM>(list->m_hWnd));
        d.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
    });
}

std::vector<std::string> Keys(const CScreenList& list) {
    std::vector<std::string> out;
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) {
        out.push_back(list.GetNext(pos)->GetOutlineKey().ToUtf8());
    }
    return out;
}

CMetaMPage* SecondScreen(CEditFrmVw* view) {
    CKestrovaDoc* course = view->GetCourse();
    POSITION at = course->Screens.GetHeadPosition();
    // GetNext returns the head and moves the position on, so it now stands at the second screen.
    // The course needs at least two screens, or the position is null.
    course->Screens.GetNext(at);
    return course->Screens.GetAt(at);
}

// Multiple-choice questions on top of the screen, question i at where(i) with the text and i.
std::vector<CComponentMultipleChoice*> AddQuestions(CMetaMPage* screen, int count, const CString& text,
                                                    const std::function<CRect(int)>& where) {
    std::vector<CComponentMultipleChoice*> out;
    for (int i = 0; i < count; ++i) {
        auto* q = new CComponentMultipleChoice();
        q->SetPage(screen);
        // The index at the end keeps the texts apart, as in "Stacked question 3".
        q->SetQuestionText(text + CString::FromUtf8(std::to_string(i)));
        q->SetPosition(where(i), FALSE);
        // The tail of the list is the top of the stack, so where questions overlap a later one
        // covers an earlier one.
        screen->Components.AddTail(q);
        out.push_back(q);
    }
    return out;
}

class EditViewPaneTest : public ShellTest {
protected:
    // The Edit step shown with a linear course of three blank screens, the first current.
    CEditFrmVw* OpenEditView() {
        // A failed start gives null, which is why the tests assert on the view before they use it.
        if (!Start()) {
            return nullptr;
        }
        CEditFrmVw* view = m_app->m_pEditView;
        PressCtrl('3');
        // The idle work is run so that the switch to the Edit step is finished before the course
        // is changed.
        kv::ui::RunIdle();
        CKestrovaDoc* course = view->GetCourse();
        course->MultipleTopicCourse = FALSE;
        CMetaMPage* after = nullptr;
        for (const char* id : {"1", "2", "3"}) {
            // Passing the previous screen along keeps the order 1, 2, 3; the first one has no
            // predecessor.
            after = kv::AddScreenBlank(*course, CString(id), CString(id), after, TRUE);
        }
        // The screens went straight into the document, so the tree and the thumbnails are built
        // from it first. ResetView comes last and makes the first screen current.
        view->PaneOps()->FillCourseTree();
        view->PaneOps()->BuildThumbnails();
        view->PaneOps()->ResetView();
        return view;
    }
};
} // namespace

TEST_F(EditViewPaneTest, F5InTheTreeAddsABlankScreenAfterTheCurrentOne) {
    CEditFrmVw* view = OpenEditView();
    ASSERT_NE(view, nullptr);
    kv::editor::LeftPane* pane = view->PaneOps();
    ASSERT_NE(pane->TreeCtrl(), nullptr);
    ASSERT_NE(pane->ThumbList(), nullptr);
    ASSERT_EQ(view->GetCurrentPage()->GetName(), u"1");
    EXPECT_NE(view->Place().treeItem, nullptr);
    // Cleared so that the check for a modified course below can only be met by the new screen.
    view->GetCourse()->SetModifiedFlag(FALSE);
    view->GetLeftPane()->SetActivePage(kv::editor::kCourseTreePage);
    ChooseBlank();
    kv::ui::SimulateKey(pane->TreeCtrl(), VK_F5);
    // The new screen takes key 2 and the former 2 and 3 move on to 3 and 4, so the keys run
    // without a gap.
    EXPECT_EQ(Keys(view->GetCourse()->Screens), (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(view->GetCurrentPage()->GetName(), u"Click to change the label");
    EXPECT_EQ(view->GetCurrentPage()->GetOutlineKey(), u"2");
    EXPECT_TRUE(view->GetCourse()->IsModified());
    // Thumbnail indexes count from 0, so 1 is the second place, right after the screen that was
    // current.
    EXPECT_EQ(view->Place().thumb, 1);
    // The last thumbnail shows the former screen 3 under its new number, so the captions were
    // refreshed too.
    EXPECT_EQ(pane->ThumbList()->GetItemText(3, 0), u"4");
    EXPECT_FALSE(kvtest::Screenshot(Frame(), "edit-view-left-pane").empty());
}

TEST_F(EditViewPaneTest, CopyAndPasteInTheThumbnailsDuplicateAScreenUntilItIsDeleted) {
    CEditFrmVw* view = OpenEditView();
    ASSERT_NE(view, nullptr);
    kv::editor::LeftPane* pane = view->PaneOps();
    CDragDropListCtrl* list = pane->ThumbList();
    ASSERT_NE(list, nullptr);
    // The shortcut menu's Copy and Paste.
    list->SendMessage(WM_COMMAND, kv::editor::ID_COPY_SCREEN);
    // The clipboard holds the screen itself and not a copy of it, which matters once that screen
    // is deleted.
    ASSERT_EQ(view->Clipboard().GetCopiedScreen(), view->GetCourse()->Screens.GetHead());
    list->SendMessage(WM_COMMAND, kv::editor::ID_PASTE_SCREEN);
    // The document, the tree and the thumbnail list each keep their own count, and a paste has to
    // bring all three to four.
    EXPECT_EQ(view->GetCourse()->Screens.GetCount(), 4);
    EXPECT_EQ(pane->Tree().GetCount(), 4);
    EXPECT_EQ(list->GetItemCount(), 4);

    // Deleting the copied screen: a later paste does nothing.
    CMetaMPage* copied = view->Clipboard().GetCopiedScreen();
    kv::MessageBoxRecorder boxes;
    // The deletion opens a box inside the call, so the yes has to be waiting before it.
    boxes.Answer(IDYES);
    EXPECT_TRUE(pane->DeleteScreenTreeItem(copied));
    // The clipboard has to let go of the deleted screen, or the paste below would read freed
    // memory.
    EXPECT_EQ(view->Clipboard().GetCopiedScreen(), nullptr);
    EXPECT_EQ(view->GetCourse()->Screens.GetCount(), 3);
    list->SendMessage(WM_COMMAND, kv::editor::ID_PASTE_SCREEN);
    EXPECT_EQ(view->GetCourse()->Screens.GetCount(), 3);
    EXPECT_EQ(list->GetItemCount(), 3);
}

namespace {
// A rectangle on the current screen, selected.
CComponentRectangle* SelectedRectangle(CEditFrmVw* view) {
    auto* rectangle = new CComponentRectangle();
    rectangle->SetPosition(CRect(100, 100, 300, 200), FALSE);
    view->GetCurrentPage()->Components.AddTail(rectangle);
    // Selecting comes after adding, so that the rectangle already belongs to the current screen
    // when the view marks it.
    view->SelectComponent(rectangle);
    return rectangle;
}
} // namespace

TEST_F(EditViewPaneTest, CtrlCAndCtrlVTypedInTheThumbnailsDuplicateAScreenNotTheSelectedObject) {
    CEditFrmVw* view = OpenEditView();
    ASSERT_NE(view, nullptr);
    kv::editor::LeftPane* pane = view->PaneOps();
    CDragDropListCtrl* list = pane->ThumbList();
    ASSERT_NE(list, nullptr);
    CMetaMPage* first = view->GetCourse()->Screens.GetHead();
    ASSERT_EQ(view->GetCurrentPage(), first);
    SelectedRectangle(view);
    // Counted with the rectangle included, so a paste that went to the objects would show as one
    // more.
    const auto objects = first->Components.GetCount();
    // The thumbnail page is brought to the front before its list takes the focus, since the keys
    // go to the shown control.
    view->GetLeftPane()->SetActivePage(kv::editor::kThumbnailPage);
    list->SetFocus();
    kv::ui::SimulateKey(list, 'C', kv::ui::kControl);
    EXPECT_EQ(view->Clipboard().GetCopiedScreen(), first);
    // A rectangle is selected, yet the object clipboard stays empty: the focused list turns the
    // key into a screen copy before the frame can copy the object.
    EXPECT_EQ(view->Clipboard().GetClipboardCount(), 0);
    kv::ui::SimulateKey(list, 'V', kv::ui::kControl);
    EXPECT_EQ(view->GetCourse()->Screens.GetCount(), 4);
    EXPECT_EQ(pane->Tree().GetCount(), 4);
    EXPECT_EQ(list->GetItemCount(), 4);
    EXPECT_EQ(first->Components.GetCount(), objects);
}

TEST_F(EditViewPaneTest, CtrlCInTheTreeCopiesNeitherTheScreenNorTheSelectedObject) {
    CEditFrmVw* view = OpenEditView();
    ASSERT_NE(view, nullptr);
    SelectedRectangle(view);
    view->GetLeftPane()->SetActivePage(kv::editor::kCourseTreePage);
    CDragDropTreeCtrl* tree = view->PaneOps()->TreeCtrl();
    ASSERT_NE(tree, nullptr);
    tree->SetFocus();
    // The tree passes on only the function keys; the frame's copy does not get the key either.
    kv::ui::SimulateKey(tree, 'C', kv::ui::kControl);
    EXPECT_EQ(view->Clipboard().GetCopiedScreen(), nullptr);
    EXPECT_EQ(view->Clipboard().GetClipboardCount(), 0);
    view->SelectComponent(nullptr);
}

TEST_F(EditViewPaneTest, TheEditMenusCopyAndPasteAndTheCanvasKeysStillReachTheObjects) {
    CEditFrmVw* view = OpenEditView();
    ASSERT_NE(view, nullptr);
    CComponentRectangle* rectangle = SelectedRectangle(view);
    CMetaMPage* screen = view->GetCurrentPage();
    ASSERT_NE(screen, nullptr);
    const auto objects = screen->Components.GetCount();
    // Counts against the number taken before the first paste, so a second paste gives 2 and not 1.
    const auto pastes = [screen, objects] { return screen->Components.GetCount() - objects; };
    // The menu, with the thumbnails focused: the object is copied, the paste adds a copy to the screen.
    view->GetLeftPane()->SetActivePage(kv::editor::kThumbnailPage);
    view->PaneOps()->ThumbList()->SetFocus();
    // Sent to the frame, the command works on the selected object even though the thumbnails have
    // the focus; there Ctrl+C would copy the screen.
    Frame()->SendMessage(WM_COMMAND, ID_EDIT_COPY);
    EXPECT_EQ(view->Clipboard().GetClipboardCount(), 1);
    Frame()->SendMessage(WM_COMMAND, ID_EDIT_PASTE);
    EXPECT_EQ(pastes(), 1);
    // The canvas's own keys.
    view->Clipboard().ClearClipboard();
    // The rectangle is selected again so that the copy does not depend on what the paste left
    // selected.
    view->SelectComponent(rectangle);
    view->GetCanvas()->SetFocus();
    kv::ui::SimulateKey(view->GetCanvas(), 'C', kv::ui::kControl);
    EXPECT_EQ(view->Clipboard().GetClipboardCount(), 1);
    kv::ui::SimulateKey(view->GetCanvas(), 'V', kv::ui::kControl);
    // One from the menu and one from the key, both counted from the same start.
    EXPECT_EQ(pastes(), 2);
    // No screen was copied.
    EXPECT_EQ(view->Clipboard().GetCopiedScreen(), nullptr);
    EXPECT_EQ(view->GetCourse()->Screens.GetCount(), 3);
    view->SelectComponent(nullptr);
    view->Clipboard().ClearClipboard();
}

TEST_F(EditViewPaneTest, CtrlCAndCtrlVInATextBoxsWindowCopyAndPasteItsText) {
    CEditFrmVw* view = OpenEditView();
    ASSERT_NE(view, nullptr);
    CRichEditCtrlEx text;
    ASSERT_TRUE(text.CreateEx(CRect(20, 20, 300, 80), view->GetCanvas(), 4001, nullptr));
    text.SetWindowText(u"hello world");
    // Characters 0 to 5 are "hello"; the end position is not included.
    text.SetSel(0, 5);
    text.SetFocus();
    kv::ui::SimulateKey(&text, 'C', kv::ui::kControl);
    CString copied;
    // The text goes to the toolkit's text clipboard, which is separate from the view's own
    // clipboard for screens and objects checked at the end.
    ASSERT_TRUE(kv::ui::GetClipboardText(copied));
    EXPECT_EQ(copied, u"hello");
    // 11 is the length of "hello world", so this sets the caret at the end with nothing selected
    // and the paste appends instead of replacing.
    text.SetSel(11, 11);
    kv::ui::SimulateKey(&text, 'V', kv::ui::kControl);
    CString now;
    text.GetWindowText(now);
    EXPECT_EQ(now, u"hello worldhello");
    // Neither the screen nor an object was copied.
    EXPECT_EQ(view->Clipboard().GetCopiedScreen(), nullptr);
    EXPECT_EQ(view->Clipboard().GetClipboardCount(), 0);
    EXPECT_EQ(view->GetCourse()->Screens.GetCount(), 3);
    // The window is a child of the canvas, so it is taken down here while both the canvas and the
    // local control still exist.
    text.DestroyWindow();
}

TEST_F(EditViewPaneTest, TabMovesTheFocusThroughThePanesAndTheCanvasKeepsF5) {
    CEditFrmVw* view = OpenEditView();
    ASSERT_NE(view, nullptr);
    kv::editor::LeftPane* pane = view->PaneOps();
    CScrollViewEx* canvas = view->GetCanvas();
    ASSERT_NE(canvas, nullptr);
    view->GetLeftPane()->SetActivePage(kv::editor::kCourseTreePage);
    // The messages of the page change are handled first, so that they cannot move the focus after
    // it has been set.
    kvtest::Pump();
    CWnd* tree = pane->TreeCtrl();
    tree->SetFocus();
    ASSERT_EQ(CWnd::GetFocus(), tree);
    kv::ui::SimulateKey(tree, VK_TAB);
    EXPECT_EQ(CWnd::GetFocus(), canvas);
    kv::ui::SimulateKey(canvas, VK_TAB);
    EXPECT_EQ(CWnd::GetFocus(), tree);
    // With just the tree and the canvas in the round, Shift+Tab leads to the same place as Tab.
    kv::ui::SimulateKey(tree, VK_TAB, kv::ui::kShift);
    EXPECT_EQ(CWnd::GetFocus(), canvas);
    // From the thumbnails as well.
    view->GetLeftPane()->SetActivePage(kv::editor::kThumbnailPage);
    kvtest::Pump();
    kv::ui::SimulateKey(canvas, VK_TAB);
    // Tab goes to the control of the page now in front, so the way back from the canvas no longer
    // ends at the tree.
    EXPECT_EQ(CWnd::GetFocus(), pane->ThumbList());
    kv::ui::SimulateKey(pane->ThumbList(), VK_TAB);
    EXPECT_EQ(CWnd::GetFocus(), canvas);

    // F5 with the focus on the canvas asks for a template; Return in the list takes the chosen one.
    bool endedByReturn = false;
    // The flag is captured by reference and checked afterwards; it would stay false if the dialog
    // did not open at all.
    kv::ui::QueueDialogHandler([&endedByReturn](CDialog& d) {
        auto* list = static_cast<CListBox*>(d.GetDlgItem(IDC_ADD_SCREEN_LIST));
        list->SetCurSel(kBlankRow);
        d.SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<UINT>(IDC_ADD_SCREEN_LIST), LBN_SELCHANGE),
                      reinterpret_cast<LPARAM>(list->m_hWnd));
        list->SetFocus();
        kv::ui::SimulateKey(list, VK_RETURN);
        // Asked inside the handler, while the dialog still exists: the modal loop has been told to
        // stop, and the result is the one the OK button gives.
        endedByReturn = !d.ContinueModal() && d.GetModalResult() == IDOK;
    });
    // The key returns after the dialog has closed, so the handler has run and the screen has been
    // added by the next line.
    kv::ui::SimulateKey(canvas, VK_F5);
    EXPECT_TRUE(endedByReturn);
    EXPECT_EQ(view->GetCourse()->Screens.GetCount(), 4);

    // A double click on a template (the toolkit's list sends Return as one) takes it too.
    bool endedByDoubleClick = false;
    kv::ui::QueueDialogHandler([&endedByDoubleClick](CDialog& d) {
        auto* list = static_cast<CListBox*>(d.GetDlgItem(IDC_ADD_SCREEN_LIST));
        list->SetCurSel(kBlankRow);
        // The double click is sent without a selection change before it, so the dialog has to take
        // the row from the list itself.
        d.SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<UINT>(IDC_ADD_SCREEN_LIST), LBN_DBLCLK),
                      reinterpret_cast<LPARAM>(list->m_hWnd));
        endedByDoubleClick = !d.ContinueModal() && d.GetModalResult() == IDOK;
    });
    // The dialog and the new screen may have moved the focus, so it is put back on the canvas
    // before the second F5.
    canvas->SetFocus();
    kv::ui::SimulateKey(canvas, VK_F5);
    EXPECT_TRUE(endedByDoubleClick);
    EXPECT_EQ(view->GetCourse()->Screens.GetCount(), 5);
}

TEST_F(EditViewPaneTest, TheFramesShortcutsWorkFromTheTreeAndTheThumbnails) {
    CEditFrmVw* view = OpenEditView();
    ASSERT_NE(view, nullptr);
    kv::editor::LeftPane* pane = view->PaneOps();
    view->GetLeftPane()->SetActivePage(kv::editor::kCourseTreePage);
    kvtest::Pump();
    pane->TreeCtrl()->SetFocus();
    // The tree does not use this key itself, so it has to reach the frame, whose Ctrl+1 leads to
    // view 0.
    kv::ui::SimulateKey(pane->TreeCtrl(), '1', kv::ui::kControl);
    kvtest::Pump();
    EXPECT_EQ(m_app->m_nCurrentView, 0);

    m_app->OnWindowsEdit();
    kvtest::Pump();
    view->GetLeftPane()->SetActivePage(kv::editor::kThumbnailPage);
    kvtest::Pump();
    pane->ThumbList()->SetFocus();
    // Being back in the Edit view, number 2, is required first; a 0 left over from the first half
    // would make the last check pass by itself.
    ASSERT_EQ(m_app->m_nCurrentView, 2);
    kv::ui::SimulateKey(pane->ThumbList(), '1', kv::ui::kControl);
    kvtest::Pump();
    EXPECT_EQ(m_app->m_nCurrentView, 0);
}

TEST_F(EditViewPaneTest, TheThumbnailsOfAQuietProgramAreNotPaintedAgain) {
    CEditFrmVw* view = OpenEditView();
    ASSERT_NE(view, nullptr);
    view->GetLeftPane()->SetActivePage(kv::editor::kThumbnailPage);
    CDragDropListCtrl* list = view->PaneOps()->ThumbList();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->IsWindowVisible());
    // Shown and painted once, then a quiet second: nothing asks for another paint.
    ASSERT_TRUE(kvtest::WaitFor([&] { return kv::ui::ListPaintCount(*list) > 0; }));
    // The condition is never met, so this waits out its full time while messages are handled.
    // Paints still due after the first one land here and not in the measured second.
    kvtest::WaitFor([] { return false; }, 300);
    // The counter keeps rising over the life of the list, so it is read before the wait and
    // compared with itself after it.
    const std::uint64_t painted = kv::ui::ListPaintCount(*list);
    kvtest::WaitFor([] { return false; }, 1000);
    EXPECT_EQ(kv::ui::ListPaintCount(*list), painted);
}

// A click on the thumbnail of a screen of ten questions makes their panels once; the thumbnails
// the switch changed are drawn at the list's next paint, each once, and a switch back makes none.
TEST_F(EditViewPaneTest, ASwitchMakesEachPanelOnceAndDrawsEachThumbnailAtMostOnce) {
    CEditFrmVw* view = OpenEditView();
    ASSERT_NE(view, nullptr);
    constexpr int kQuestions = 10;
    CMetaMPage* second = SecondScreen(view);
    // Every question is shifted by 20 from the one before, so no panel is fully covered and each
    // needs a window. Question 9 starts at 220, 280.
    AddQuestions(second, kQuestions, u"Is this question true? ",
                 [](int i) { return CRect(40 + i * 20, 100 + i * 20, 500 + i * 20, 400 + i * 20); });
    view->GetLeftPane()->SetActivePage(kv::editor::kThumbnailPage);
    CDragDropListCtrl* list = view->PaneOps()->ThumbList();
    ASSERT_NE(list, nullptr);
    list->UpdateWindow();
    // The first drawing of the second thumbnail has to be over before the counters are read, or it
    // would be counted as part of the switch.
    ASSERT_TRUE(kvtest::WaitFor([&] { return view->PaneOps()->IsThumbDrawn(1); }));

    auto choose = [&](int from, int to) {
        // The old row is cleared before the new one is set, as a click does it; the state change
        // of the list is what makes the view switch screens.
        list->SetItemState(from, 0, LVIS_SELECTED | LVIS_FOCUSED);
        list->SetItemState(to, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    };
    // Both counters are static and may already have risen while the view was opened, so
    // differences are what the test compares.
    long made = CComponentQuestion::PanelWindowsMade();
    long rendered = kv::editor::LeftPane::ThumbnailsRendered();
    choose(0, 1);
    ASSERT_EQ(view->GetCurrentPage(), second);
    EXPECT_EQ(CComponentQuestion::PanelWindowsMade() - made, kQuestions);
    // Nothing is drawn from inside the switch; the next paint draws at most the two screens'.
    EXPECT_EQ(kv::editor::LeftPane::ThumbnailsRendered(), rendered);
    list->UpdateWindow();
    kvtest::Pump();
    // Two is the limit because a switch touches two thumbnails, that of the screen left and that
    // of the screen shown.
    EXPECT_LE(kv::editor::LeftPane::ThumbnailsRendered() - rendered, 2);
    EXPECT_TRUE(view->PaneOps()->IsThumbDrawn(1));

    made = CComponentQuestion::PanelWindowsMade();
    rendered = kv::editor::LeftPane::ThumbnailsRendered();
    choose(1, 0);
    list->UpdateWindow();
    kvtest::Pump();
    EXPECT_EQ(CComponentQuestion::PanelWindowsMade(), made);
    for (POSITION pos = second->Components.GetHeadPosition(); pos != nullptr;) {
        // Leaving a screen takes the panels of its questions away. The cast relies on the second
        // screen holding nothing but questions.
        EXPECT_EQ(static_cast<CComponentQuestion*>(second->Components.GetNext(pos))->GetPanel(), nullptr);
    }
    EXPECT_LE(kv::editor::LeftPane::ThumbnailsRendered() - rendered, 2);
}

// Ten questions where a loaded course puts them, each panel over the one before: only the top
// panel, the one seen, gets a window. The one under it gets its window once the top one is deleted
// and the next once that is sent back; a search reaches and changes the texts of those still under.
TEST_F(EditViewPaneTest, OnlyTheTopOfStackedPanelsGetsAWindowUntilItIsUncovered) {
    CEditFrmVw* view = OpenEditView();
    ASSERT_NE(view, nullptr);
    CMetaMPage* second = SecondScreen(view);
    // The same rectangle for every question stacks them completely, so question 9, added last,
    // hides the nine others.
    std::vector<CComponentMultipleChoice*> questions =
        AddQuestions(second, 10, u"Stacked question ", [](int) { return CRect(kv::kQuestionRect); });
    CDragDropListCtrl* list = view->PaneOps()->ThumbList();
    ASSERT_NE(list, nullptr);
    // Gives the indexes of the questions that have a panel at the moment, skipping entries set to
    // null after a deletion.
    auto windowed = [&] {
        std::vector<int> out;
        for (std::size_t i = 0; i < questions.size(); ++i) {
            if (questions[i] != nullptr && questions[i]->GetPanel() != nullptr) {
                out.push_back(static_cast<int>(i));
            }
        }
        return out;
    };
    const long made = CComponentQuestion::PanelWindowsMade();
    list->SetItemState(0, 0, LVIS_SELECTED | LVIS_FOCUSED);
    list->SetItemState(1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    ASSERT_EQ(view->GetCurrentPage(), second);
    // Ten questions but one window: a fully covered panel is left without one until it can be
    // seen.
    EXPECT_EQ(CComponentQuestion::PanelWindowsMade() - made, 1);
    EXPECT_EQ(windowed(), std::vector<int>({9}));

    view->GetCanvas()->DeleteComponent(questions[9]);
    // The entry is cleared so that neither windowed nor the later loops follow the pointer to the
    // deleted question.
    questions[9] = nullptr;
    // With 9 gone, question 8 is on top and gets its window during the deletion, without another
    // switch of screens.
    EXPECT_EQ(windowed(), std::vector<int>({8}));
    ASSERT_NE(questions[8]->GetWnd(), nullptr);
    EXPECT_TRUE(questions[8]->GetWnd()->IsWindowVisible());

    second->SendToBack(questions[8]);
    // Sending 8 to the back uncovers 7, which gets a window. Question 8 keeps the one it has,
    // although it is covered now.
    EXPECT_EQ(windowed(), std::vector<int>({7, 8}));
    ASSERT_NE(questions[7]->GetWnd(), nullptr);
    EXPECT_TRUE(questions[7]->GetWnd()->IsWindowVisible());

    int replaced = 0;
    for (const kv::editor::SearchText& text : CollectSearchTexts(second, true)) {
        replaced += kv::editor::ReplaceAllInText(text, u"Stacked", u"Piled", false);
    }
    // Nine questions are left with one hit each, and seven of them have no window, so the search
    // has to work on the stored texts as well as on open panels.
    EXPECT_EQ(replaced, 9);
    // Switching away closes the two open panels, so the texts read below come from the questions
    // themselves and not from a window.
    list->SetItemState(1, 0, LVIS_SELECTED | LVIS_FOCUSED);
    list->SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    ASSERT_NE(view->GetCurrentPage(), second);
    // The loop stops before index 9, whose entry is null since the deletion.
    for (std::size_t i = 0; i < 9; ++i) {
        // The phrase is searched for and not compared as a whole, because the index follows it in
        // every text.
        EXPECT_GE(questions[i]->GetQuestionText().Find(u"Piled question"), 0) << i;
        EXPECT_EQ(questions[i]->GetPanel(), nullptr) << i;
    }
}
