// The left pane under a display: the tree and the thumbnails of a course, new screens, drags in
// the tree and the thumbnail list, deletion with its questions, and the keys passed on.
#include "editor/pane/PaneFixture.h"

#include "dialogs/options/OptionIds.h"
#include "dialogs/options/SmallDialogs.h"
#include "dialogs/remediation/DlgRemediation.h"
#include "document/PageTypes.h"
#include "document/Topic.h"
#include "editor/pane/DragDropListCtrl.h"
#include "editor/pane/DragDropTreeCtrl.h"
#include "editor/pane/PropPageThumbs.h"
#include "editor/pane/PropPageTree.h"
#include "editor/pane/PropertySheetView.h"
#include "editor/tree/TreeMessages.h"
#include "editor/tree/TreeQueries.h"
#include "objects/pictures/ComponentImage.h"
#include "objects/simple/ComponentLine.h"
#include "objects/simple/ComponentShape.h"
#include "platform/ui/controls/Controls.h"
#include "platform/ui/desktop/DragImage.h"
#include "platform/ui/dialogs/ModalDriver.h"
#include "platform/ui/menus/Menu.h"
#include "platform/ui/testing/InputSimulation.h"
#include "platform/ui/window/Messages.h"
#include "questions/ComponentRemediation.h"

#include "questions/quiz/ComponentTrueFalse.h"
#include <string>
#include <vector>

using kvtest::PaneTest;
using namespace kv;

namespace {
// Answers "New screen..." with the layout at the given row of the dialog's list.
void ChooseLayout(int row) {
    // The handler waits in a queue until a dialog opens, so this has to run before the modal call
    // it answers. Setting the selection from code sends no LBN_SELCHANGE, so the notification is
    // sent by hand and the dialog learns of the row before OK is clicked.
    kv::ui::QueueDialogHandler([row](CDialog& d) {
        auto* list = static_cast<CListBox*>(d.GetDlgItem(IDC_ADD_SCREEN_LIST));
        list->SetCurSel(row);
        d.SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<UINT>(IDC_ADD_SCREEN_LIST), LBN_SELCHANGE),
                      reinterpret_cast<LPARAM>(list->m_hWnd));
        d.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
    });
}
// Counted from zero, as SetCurSel counts.
constexpr int kBlankRow = 11;
} // namespace

// Screen "3_1" has no "3" above it and ends up at the root. The thumbnails leave out the two
// special folders and number on across the lists: five course screens give 1 to 5, the popup P6
// and the glossary screen G7, which makes the seven images counted below.
TEST_F(PaneTest, ACourseFillsTheTreeByOutlineIdAndCaptionsTheThumbnailsByPosition) {
    AddFixtureCourse();
    auto* shape = new CComponentRectangle();
    shape->SetPosition(CRect(100, 100, 700, 500), FALSE);
    shape->SetFilled(TRUE);
    shape->SetFillColour(RGB(220, 30, 30));
    doc.Screens.GetHead()->Components.AddTail(shape);
    OpenCourse();
    EXPECT_EQ(TreeShape(), "1[1_1 1_2] 2 3_1 Popups Only[popup] Glossary[term]");
    EXPECT_EQ(Captions(), (std::vector<std::string>{"1", "2", "3", "4", "5", "P6", "G7"}));
    CImageList* small = pane->GetThumbImageList(LVSIL_NORMAL);
    ASSERT_NE(small, nullptr);
    int cx = 0;
    int cy = 0;
    ImageList_GetIconSize(small->GetSafeHandle(), &cx, &cy);
    EXPECT_EQ(cx, 100);
    EXPECT_EQ(cy, 67);
    ImageList_GetIconSize(pane->LargeImageList()->GetSafeHandle(), &cx, &cy);
    EXPECT_EQ(cx, 190);
    EXPECT_EQ(cy, 140);
    EXPECT_EQ(small->GetImageCount(), 7);
    pane->Sheet()->SetActivePage(kv::editor::kCourseTreePage);
    kvtest::Pump();
    EXPECT_FALSE(kvtest::Screenshot(&window, "left-pane-tree").empty());
    pane->Sheet()->SetActivePage(kv::editor::kThumbnailPage);
    kvtest::Pump();
    EXPECT_FALSE(kvtest::Screenshot(&window, "left-pane-thumbs").empty());
}

TEST_F(PaneTest, APageHigherThanWideGetsTallThumbnails) {
    // The page size is a setting outside the pane, so it is changed before OpenCourse and put back
    // further down; the checks in between are EXPECTs, which do not leave the test early. The
    // small width stays at 100 and the height follows the page: 100 * 1008 / 680 = 148.2, so 148.
    // The large size swaps its sides, from 190 by 140 to 140 by 190.
    kv::SetCoursePageSize(680, 1008);
    Add("1");
    Add("2", pt_container);
    Add("2_1");
    OpenCourse();
    // The container "2" has no thumbnail, so its child 2_1 takes position 2.
    EXPECT_EQ(Captions(), (std::vector<std::string>{"1", "2"}));
    int cx = 0;
    int cy = 0;
    ImageList_GetIconSize(pane->GetThumbImageList(LVSIL_NORMAL)->GetSafeHandle(), &cx, &cy);
    EXPECT_EQ(CSize(cx, cy), CSize(100, 148));
    ImageList_GetIconSize(pane->LargeImageList()->GetSafeHandle(), &cx, &cy);
    EXPECT_EQ(CSize(cx, cy), CSize(140, 190));
    kv::SetCoursePageSize(kv::kBasePageWidth, kv::kBasePageHeight);

    // An empty course builds nothing.
    doc.DeleteContents();
    OpenCourse();
    EXPECT_TRUE(Captions().empty());
}

TEST_F(PaneTest, IncompleteQuestionsShowTheirIconAndCompletingThemRestoresIt) {
    CMetaMPage* question = Add("1", pt_question, List::Main, "Question");
    auto* q = new CComponentTrueFalse();
    question->Components.AddTail(q);
    // The new question has to start out invalid, or the later change of icon would prove nothing.
    ASSERT_FALSE(question->IsQuestionValid());
    OpenCourse();
    int image = 0;
    int selected = 0;
    pane->TreeCtrl()->GetItemImage(ItemNamed("Question"), image, selected);
    EXPECT_EQ(image, editor::kIconIncompleteQuestion);
    q->SetValid(TRUE, FALSE);
    pane->UpdateScreenTreeItem(question, TRUE);
    // Read from the control again, so the check covers the icon the tree really holds after the
    // update and not just the state of the question.
    pane->TreeCtrl()->GetItemImage(ItemNamed("Question"), image, selected);
    EXPECT_EQ(image, 3);
    EXPECT_FALSE(kvtest::Screenshot(&window, "left-pane-question-icon").empty());
}

TEST_F(PaneTest, NewScreensFollowTheCurrentScreenOrEndTheCurrentContainer) {
    Add("1", pt_document, List::Main, "a");
    Add("2", pt_container, List::Main, "topic");
    Add("2_1", pt_document, List::Main, "b");
    Add("3", pt_document, List::Main, "c");
    OpenCourse();
    // A content screen current: the new one follows it at its level.
    pane->TreeCtrl()->SelectItem(ItemNamed("a"));
    // The current place is held in three parts that have to agree: the pane's tree item, the
    // host's screen and the thumbnail index. The test sets them itself, here to "a", the first
    // thumbnail.
    pane->m_pCurrentItem = pane->TreeCtrl()->ModelOf(ItemNamed("a"));
    host.current = pane->m_pCurrentItem->screen;
    pane->m_nThumbIndex = 0;
    // Cleared so that the IsModified check below depends on the new screen and not on building the
    // course.
    doc.SetModifiedFlag(FALSE);
    ChooseLayout(kBlankRow);
    pane->OnNewScreen();
    EXPECT_EQ(TreeShape(), "a Click to change the label topic[b] c");
    EXPECT_TRUE(doc.IsModified());
    // The new screen takes key 2 and the topic behind it moves on to 3, which is why the topic's
    // next child is 3_2 further down. The captions count a, the new screen, b and c; the topic is
    // a container and has none.
    EXPECT_EQ(host.current->GetOutlineKey(), u"2");
    EXPECT_EQ(Captions(), (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(pane->ThumbList()->ScreenAt(1), host.current);

    // A container current: the new screen is its last child.
    pane->m_pCurrentItem = pane->TreeCtrl()->ModelOf(ItemNamed("topic"));
    host.current = pane->m_pCurrentItem->screen;
    // A container has no thumbnail, so there is no index to give.
    pane->m_nThumbIndex = -1;
    ChooseLayout(kBlankRow);
    pane->OnNewScreen();
    EXPECT_EQ(TreeShape(), "a Click to change the label topic[b Click to change the label] c");
    EXPECT_EQ(host.current->GetOutlineKey(), u"3_2");

    // Cancel adds nothing.
    kv::ui::QueueDialogHandler([](CDialog& d) { d.EndDialog(IDCANCEL); });
    pane->OnNewScreen();
    // Still a, the first new screen, the topic, b, the second new screen and c.
    EXPECT_EQ(pane->Tree().GetCount(), 6);
}

TEST_F(PaneTest, DraggingAScreenIntoThePopupsFolderMakesItAPopup) {
    AddFixtureCourse();
    OpenCourse();
    // Kept as a pointer, because the move gives the screen a new outline key and a new place among
    // the thumbnails.
    CMetaMPage* two = pane->TreeCtrl()->ScreenOf(ItemNamed("2"));
    Drag(ItemNamed("2"), IntoZone(ItemNamed("Popups Only")));
    EXPECT_EQ(TreeShape(), "1[1_1 1_2] 3_1 Popups Only[popup 2] Glossary[term]");
    EXPECT_TRUE(doc.IsPopupScreen(two));
    EXPECT_EQ(two->GetOutlineKey().Left(1), u"P");
    // The total stays seven. With "2" gone from the course, 3_1 moves up to 4 and the old popup to
    // P5; the moved screen follows as P6, which is index 5 counted from zero.
    EXPECT_EQ(Captions(), (std::vector<std::string>{"1", "2", "3", "4", "P5", "P6", "G7"}));
    EXPECT_EQ(pane->ThumbList()->ScreenAt(5), two);
}

TEST_F(PaneTest, DroppingIntoADocumentMakesAFolderAndAFolderLosingItsLastChildIsADocumentAgain) {
    Add("1", pt_document, List::Main, "a");
    Add("2", pt_document, List::Main, "b");
    Add("3", pt_document, List::Main, "c");
    OpenCourse();
    CMetaMPage* a = pane->TreeCtrl()->ScreenOf(ItemNamed("a"));
    Drag(ItemNamed("c"), IntoZone(ItemNamed("a")));
    EXPECT_EQ(TreeShape(), "a[c] b");
    // The type follows the children: the first one dropped in turns the document into a folder,
    // and dragging it out turns it back. The same screen object is checked both times, so the type
    // changes in place.
    EXPECT_EQ(a->GetType(), pt_folder);
    Drag(ItemNamed("c"), AfterZone(ItemNamed("b")));
    EXPECT_EQ(TreeShape(), "a b c");
    EXPECT_EQ(a->GetType(), pt_document);
}

TEST_F(PaneTest, AFolderDraggedOntoItsOwnChildStaysWhereItIs) {
    Add("1", pt_folder, List::Main, "f");
    Add("1_1", pt_document, List::Main, "child");
    Add("2", pt_document, List::Main, "other");
    OpenCourse();
    // Accepting this drop would put the folder beneath itself and cut both items off from the
    // root, so the tree has to come out unchanged.
    Drag(ItemNamed("f"), AfterZone(ItemNamed("child")));
    EXPECT_EQ(TreeShape(), "f[child] other");
    EXPECT_EQ(pane->TreeCtrl()->Drag().Shown(), pane->TreeCtrl()->Drag().arrow);
}

TEST_F(PaneTest, TheDropIsJudgedWhereTheButtonIsReleased) {
    Add("1", pt_document, List::Main, "doc");
    Add("2", pt_question, List::Main, "question");
    Add("3", pt_document, List::Main, "moved");
    OpenCourse();
    ShowTree();
    CDragDropTreeCtrl* tree = pane->TreeCtrl();
    // The fixture's Drag() releases where it last moved, so this test sends the messages itself to
    // keep the two points apart. A drop that went by the last move would give "doc[moved]
    // question".
    tree->BeginItemDrag(ItemNamed("moved"), AfterZone(ItemNamed("moved")));
    kv::ui::SimulateMouse(tree, WM_MOUSEMOVE, IntoZone(ItemNamed("doc")));
    EXPECT_EQ(tree->Drag().Shown(), tree->Drag().dropInto);
    EXPECT_TRUE(kv::ui::DragImage::IsShown()); // the picture follows the pointer
    EXPECT_FALSE(kvtest::Screenshot(&window, "left-pane-drag").empty());
    // Released over the question's into zone without a move in between: refused there.
    kv::ui::SimulateMouse(tree, WM_LBUTTONUP, IntoZone(ItemNamed("question")));
    EXPECT_EQ(TreeShape(), "doc question moved");
    // A refused drop has to end the drag as well, otherwise the tree would go on dragging with the
    // button up.
    EXPECT_FALSE(kv::ui::DragImage::IsDragging());
}

TEST_F(PaneTest, DeleteAsksAndRefusesFoldersWithContent) {
    Add("1", pt_folder, List::Main, "folder");
    Add("1_1", pt_document, List::Main, "child");
    Add("2", pt_document, List::Main, "other");
    OpenCourse();
    kv::MessageBoxRecorder boxes;
    CDragDropTreeCtrl* tree = pane->TreeCtrl();
    tree->SelectItem(ItemNamed("folder"));
    kv::ui::SimulateKey(tree, VK_DELETE);
    // A folder with a child gets one box that states the refusal and no question after it, so no
    // answer has been set up to this point.
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0], CString(editor::kFolderHasContentMessage));
    EXPECT_EQ(TreeShape(), "folder[child] other");

    // Set before the key is sent, because the question comes up while the key is being handled.
    boxes.Answer(IDYES);
    tree->SelectItem(ItemNamed("child"));
    kv::ui::SimulateKey(tree, VK_DELETE);
    EXPECT_EQ(boxes.Texts().back(), CString(editor::kDeleteScreenQuestion));
    EXPECT_EQ(TreeShape(), "folder other");
    // The emptied folder still has its thumbnail, unlike a container, so folder and other become 1
    // and 2.
    EXPECT_EQ(Captions(), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(doc.Screens.GetCount(), 2);
}

TEST_F(PaneTest, DeletingTheMainMenuMakesALinearCourseWithoutTopics) {
    CMetaMPage* menu = Add("1", pt_folder, List::Main, "Main Menu");
    menu->MainMenu = 1;
    doc.MultipleTopicCourse = TRUE;
    doc.ImportTopics.AddTail(new CTopic(u"1", u"Alpha", u"", u"", u"FALSE"));
    Add("2", pt_document, List::Main, "end");
    OpenCourse();
    kv::MessageBoxRecorder boxes;
    boxes.Answer(IDYES);
    pane->TreeCtrl()->SelectItem(ItemNamed("Main Menu"));
    kv::ui::SimulateKey(pane->TreeCtrl(), VK_DELETE);
    // Exactly one box: the main menu has its own question, which takes the place of the one for
    // ordinary screens instead of following it.
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0], CString(editor::kDeleteMainMenuQuestion));
    EXPECT_EQ(TreeShape(), "end");
    // The imported topics and the multiple-topic flag go with the menu. Both were set above so
    // that their clearing shows.
    EXPECT_EQ(doc.ImportTopics.GetCount(), 0);
    EXPECT_FALSE(doc.MultipleTopicCourse);
}

TEST_F(PaneTest, ThumbnailDragsMoveTheScreenInTheTree) {
    Add("1", pt_document, List::Main, "a");
    Add("2", pt_document, List::Main, "b");
    Add("3", pt_document, List::Main, "c");
    OpenCourse();
    pane->Sheet()->SetActivePage(kv::editor::kThumbnailPage);
    CDragDropListCtrl* list = pane->ThumbList();
    CRect third;
    list->GetItemRect(2, &third, LVIR_BOUNDS);
    CRect first;
    list->GetItemRect(0, &first, LVIR_BOUNDS);
    // The drag starts at the centre of c, index 2, and ends at the centre of a. The drop puts the
    // screen behind the one under the pointer, so a b c becomes a c b and not c a b.
    list->BeginItemDrag(2, third.CenterPoint());
    kv::ui::SimulateMouse(list, WM_MOUSEMOVE, first.CenterPoint());
    EXPECT_EQ(list->Drag().Shown(), list->Drag().arrow);
    kv::ui::SimulateMouse(list, WM_LBUTTONUP, first.CenterPoint());
    EXPECT_EQ(TreeShape(), "a c b");
    // The list has to follow the tree, so c is now at index 1. The request to update the menu
    // links comes after any other the move made to the host.
    EXPECT_EQ(list->ScreenAt(1)->GetName(), u"c");
    EXPECT_EQ(host.log.back(), "links");
}

TEST_F(PaneTest, TheEditorsKeysReachTheViewFromBothPages) {
    Add("1");
    OpenCourse();
    CDragDropTreeCtrl* tree = pane->TreeCtrl();
    tree->SetFocus();
    for (UINT key : {VK_F5, VK_F1, VK_F6}) {
        kv::ui::SimulateKey(tree, key);
    }
    kv::ui::SimulateKey(tree, VK_F2, kv::ui::kControl);
    kv::ui::SimulateKey(tree, 'A'); // not an editor key
    // Five presses leave four records, since the plain A is held back. The window notes key codes
    // alone, so Ctrl+F2 appears as VK_F2 and the state of Ctrl is not checked.
    EXPECT_EQ(window.keys, (std::vector<UINT>{VK_F5, VK_F1, VK_F6, VK_F2}));
    // Emptied so that the next comparison holds just what the thumbnail page passed on.
    window.keys.clear();
    pane->Sheet()->SetActivePage(kv::editor::kThumbnailPage);
    kv::ui::SimulateKey(pane->ThumbList(), 'C', kv::ui::kControl);
    kv::ui::SimulateKey(pane->ThumbList(), VK_F5);
    EXPECT_EQ(window.keys, (std::vector<UINT>{'C', VK_F5}));
}

TEST_F(PaneTest, ChoosingAThumbnailMakesItsScreenCurrentAndSelectsItsTreeItem) {
    Add("1", pt_document, List::Main, "a");
    Add("2", pt_container, List::Main, "topic");
    Add("2_1", pt_document, List::Main, "b");
    OpenCourse();
    pane->Sheet()->SetActivePage(kv::editor::kThumbnailPage);
    CDragDropListCtrl* list = pane->ThumbList();
    CRect second;
    list->GetItemRect(1, &second, LVIR_BOUNDS);
    // Index 1 is b and not the topic, because the container has no thumbnail. One click has to
    // move three things together: the host's current screen, the pane's thumbnail index and the
    // tree's selection.
    kv::ui::SimulateClick(list, second.CenterPoint());
    ASSERT_NE(host.current, nullptr);
    EXPECT_EQ(host.current->GetName(), u"b");
    EXPECT_EQ(pane->m_nThumbIndex, 1);
    EXPECT_EQ(pane->TreeCtrl()->GetItemText(pane->TreeCtrl()->GetSelectedItem()), u"b");
    // The tree page: the user's choice shows the screen.
    pane->Sheet()->SetActivePage(kv::editor::kCourseTreePage);
    CRect label;
    // TRUE limits the rectangle to the item's text, so its centre lies on the label and not on the
    // indent or the expand button.
    pane->TreeCtrl()->GetItemRect(ItemNamed("a"), &label, TRUE);
    kv::ui::SimulateClick(pane->TreeCtrl(), label.CenterPoint());
    EXPECT_EQ(host.current->GetName(), u"a");
    // The link works in the other direction too: a choice in the tree takes the thumbnail index
    // from 1 back to 0.
    EXPECT_EQ(pane->m_nThumbIndex, 0);
    EXPECT_EQ(host.log.back(), "show a");
}

TEST_F(PaneTest, ARightClickOnATreeItemShowsItsScreenBeforeItsMenu) {
    Add("1", pt_document, List::Main, "a");
    Add("2", pt_document, List::Main, "b");
    OpenCourse();
    pane->Sheet()->SetActivePage(kv::editor::kCourseTreePage);
    CRect label;
    pane->TreeCtrl()->GetItemRect(ItemNamed("a"), &label, TRUE);
    // Makes a current first, so a menu that opened before the change of screen would be recorded
    // with "a".
    kv::ui::SimulateClick(pane->TreeCtrl(), label.CenterPoint());
    ASSERT_NE(host.current, nullptr);
    // What the canvas shows while the menu is open.
    struct Seen {
        CString shown;
        kvtest::PaneHost* host;
    } seen{CString(), &host};
    // The driver runs at the moment the menu would be open and notes the current screen then; a
    // check after the click alone could not tell which came first. If the text is still empty at
    // the end, no menu came up, while "(none)" means it came up with no screen current.
    kv::ui::SetPopupMenuDriver(
        [](CMenu&, void* context) -> UINT {
            auto* s = static_cast<Seen*>(context);
            s->shown = s->host->current != nullptr ? s->host->current->GetName() : CString(u"(none)");
            return 0;
        },
        &seen);
    pane->TreeCtrl()->GetItemRect(ItemNamed("b"), &label, TRUE);
    kv::ui::SimulateMouse(pane->TreeCtrl(), WM_RBUTTONDOWN, label.CenterPoint());
    kv::ui::SimulateMouse(pane->TreeCtrl(), WM_RBUTTONUP, label.CenterPoint());
    kvtest::Pump();
    // The driver holds a pointer to the local seen, so it has to be taken out before the test
    // returns, but after Pump has delivered what the click left in the queue.
    kv::ui::SetPopupMenuDriver(nullptr, nullptr);
    EXPECT_EQ(seen.shown, CString(u"b"));
    ASSERT_NE(host.current, nullptr);
    EXPECT_EQ(host.current->GetName(), u"b");
    EXPECT_EQ(host.log.back(), "show b");
}

TEST_F(PaneTest, SpecialFoldersAreAddedOnce) {
    Add("1");
    OpenCourse();
    pane->AddPopupsOnlyFolder();
    // The second call has to find the folder already there and add nothing.
    pane->AddPopupsOnlyFolder();
    pane->AddGlossaryFolder();
    EXPECT_EQ(TreeShape(), "1 Popups Only Glossary");
    EXPECT_TRUE(editor::HasPopupsOnlyFolder(pane->Tree()));
    // The popups folder is the second root and gets P2, while the glossary folder gets G1 although
    // it is the third. Neither has a thumbnail, so the single caption stays.
    EXPECT_EQ(pane->Tree().Roots()[1]->screen->GetOutlineKey(), u"P2");
    EXPECT_EQ(pane->Tree().Roots()[2]->screen->GetOutlineKey(), u"G1");
    EXPECT_EQ(Captions(), (std::vector<std::string>{"1"}));
}

TEST_F(PaneTest, TheRemediationEditorStoresTheDialogsAnswerInTheRecord) {
    CMetaMPage* q1 = Add("1", pt_question, List::Main, "q1");
    CMetaMPage* q2 = Add("2", pt_question, List::Main, "q2");
    CMetaMPage* remediation = Add("3", pt_remediation, List::Main, "rem");
    auto* record = new CComponentRemediation();
    record->m_QuestionScreens.AddTail(q1->GetId());
    record->m_QuestionScreens.AddTail(4711); // a screen that is gone
    record->m_nPassMark = 70;
    remediation->Components.AddTail(record);
    OpenCourse();
    // Queued first, because EditRemediation returns only after its modal dialog has closed.
    kv::ui::QueueDialogHandler([](CDialog& d) {
        d.GetDlgItem(IDC_REMEDIATION_ADD)->SendMessage(BM_CLICK); // q2, the one candidate
        d.GetDlgItem(IDC_REMEDIATION_PASSMARK)->SetWindowText(u"101");
        d.SendMessage(WM_COMMAND, IDOK);
    });
    pane->TreePage().EditRemediation(remediation);
    CList<int, int> counted;
    record->GetQuestionScreens(counted);
    // Add() numbers screens from 1, so no screen here has the id 4711. That id is not counted, and
    // q2 follows q1, which makes two and not three.
    ASSERT_EQ(counted.GetCount(), 2);
    EXPECT_EQ(counted.GetHead(), q1->GetId());
    EXPECT_EQ(counted.GetTail(), q2->GetId());
    // The record held 70 and 101 was typed, yet 80 is stored: an entry above 100 is neither cut to
    // 100 nor dropped in favour of the old mark.
    EXPECT_EQ(record->m_nPassMark, 80);
    EXPECT_TRUE(doc.IsModified());
    // Cancel stores nothing.
    kv::ui::QueueDialogHandler([](CDialog& d) { d.EndDialog(IDCANCEL); });
    // Differs from both 70 and 80, so either of the earlier marks coming back would be noticed.
    record->m_nPassMark = 55;
    pane->TreePage().EditRemediation(remediation);
    EXPECT_EQ(record->m_nPassMark, 55);
}

TEST_F(PaneTest, FinalPerformanceScreensAndTopicContentGoUnderTheMainMenu) {
    CMetaMPage* menu = Add("1", pt_folder, List::Main, "Main Menu");
    menu->MainMenu = 1;
    // One topic is empty and one has a page, so the tree shows which of them each of the two calls
    // below adds to.
    Add("1_1", pt_container, List::Main, "Empty topic");
    Add("1_2", pt_container, List::Main, "Full topic");
    Add("1_2_1", pt_document, List::Main, "page");
    OpenCourse();
    doc.SetPercentagePassMark = TRUE;
    kv::MessageBoxRecorder boxes;
    pane->AddFinalPerformanceScreens();
    EXPECT_EQ(TreeShape(), "Main Menu[Empty topic Full topic[page Final Performance Screens[Pass[Message] "
                           "Fail[Message]]]]");
    ASSERT_NE(host.current, nullptr);
    // Finding the item through the host's screen also proves that the new current screen is in the
    // tree. It is the Message under Fail, the last one in the outline.
    EXPECT_EQ(host.current, pane->Tree().Find(host.current)->screen);
    EXPECT_EQ(pane->Tree().Find(host.current)->parent->screen->GetName(), u"Fail");
    EXPECT_EQ(doc.AssessmentFolderScreen->GetName(), u"Final Performance Screens");

    // The empty topic gets a placeholder and the full one is left as it is.
    EXPECT_TRUE(pane->InsertTopicContent());
    EXPECT_EQ(TreeShape(), "Main Menu[Empty topic[Topic content undefined] Full topic[page Final Performance "
                           "Screens[Pass[Message] Fail[Message]]]]");
    // The document's list runs in outline order: index 0 is the menu, 1 the empty topic and 2 its
    // new child. The child was therefore put into the middle of the list and not at its end.
    EXPECT_EQ(pane->Tree().Find(doc.Screens.GetAt(doc.Screens.FindIndex(2)))->screen->GetOutlineKey(),
              u"1_1_1");
}

namespace {
// The colour of a pixel of an image of the list, drawn over blue.
COLORREF ImagePixel(CImageList& images, int image, CSize size, CPoint at) {
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap bitmap;
    bitmap.CreateBitmap(size.cx, size.cy, 1, 32, nullptr);
    CBitmap* old = dc.SelectObject(&bitmap);
    // Blue stays visible wherever the image is transparent, so an image with nothing in it cannot
    // pass the callers' tests for low blue.
    dc.FillSolidRect(0, 0, size.cx, size.cy, RGB(0, 0, 255));
    images.Draw(&dc, image, CPoint(0, 0), ILD_NORMAL);
    const COLORREF c = dc.GetPixel(at);
    // GDI does not delete a bitmap that is still selected into a device context, so the old one
    // goes back before the local bitmap is destroyed.
    dc.SelectObject(old);
    return c;
}

// The colour of a pixel of the list's small thumbnail of the item.
COLORREF ThumbPixel(kv::editor::LeftPane& pane, int position, CPoint at) {
    LVITEM item;
    item.mask = LVIF_IMAGE;
    item.iItem = position;
    // The image index is asked of the item, as a list view does not tie it to the position.
    pane.ThumbList()->GetItem(&item);
    return ImagePixel(*pane.GetThumbImageList(LVSIL_NORMAL), item.iImage, CSize(100, 67), at);
}
} // namespace

TEST_F(PaneTest, ThumbnailsAreDrawnWhenTheyComeIntoViewAndKeptUntilTheirScreenChanges) {
    // Far more than the pane can show: in 240 by 520 pixels at most two whole pictures of 100 by
    // 67 fit across and seven down, so 14 against 60.
    constexpr int kScreens = 60;
    std::vector<CMetaMPage*> screens;
    for (int i = 1; i <= kScreens; ++i) {
        screens.push_back(Add(std::to_string(i).c_str()));
        auto* shape = new CComponentRectangle();
        shape->SetPosition(CRect(100, 100, 900, 600), FALSE);
        shape->SetFilled(TRUE);
        shape->SetFillColour(RGB(220, 30, 30));
        screens.back()->Components.AddTail(shape);
    }
    OpenCourse();
    pane->Sheet()->SetActivePage(kv::editor::kThumbnailPage);
    CDragDropListCtrl* list = pane->ThumbList();
    ASSERT_EQ(list->GetItemCount(), kScreens);
    // Opening draws none; painting draws those in view and a few more, in order.
    EXPECT_FALSE(pane->IsThumbDrawn(0));
    // RDW_UPDATENOW paints within this call; the pump then handles whatever is still queued before
    // the state is read.
    list->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    kvtest::Pump();
    ASSERT_TRUE(pane->IsThumbDrawn(0));
    EXPECT_FALSE(pane->IsThumbDrawn(kScreens - 1));
    int drawn = 0;
    // Counts the unbroken run from the top. The loop further down finds nothing drawn behind it,
    // so the drawn ones form one block, and that block is shorter than 30.
    while (drawn < kScreens && pane->IsThumbDrawn(drawn)) {
        ++drawn;
    }
    EXPECT_LT(drawn, kScreens / 2);
    for (int i = drawn; i < kScreens; ++i) {
        EXPECT_FALSE(pane->IsThumbDrawn(i)) << i;
    }
    // A drawn thumbnail shows its screen: the red rectangle in the middle.
    const COLORREF middle = ThumbPixel(*pane, 0, CPoint(50, 33));
    // The fill is RGB(220, 30, 30), and the limits leave room for scaling. Both checks are needed:
    // white paper would pass the one for red with 255 but fail the one for blue.
    EXPECT_GT(GetRValue(middle), 180);
    EXPECT_LT(GetBValue(middle), 80);

    // Scrolled to the end, the last ones are drawn too.
    list->EnsureVisible(kScreens - 1, FALSE);
    list->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    kvtest::Pump();
    EXPECT_TRUE(pane->IsThumbDrawn(kScreens - 1));
    const COLORREF last = ThumbPixel(*pane, kScreens - 1, CPoint(50, 33));
    EXPECT_GT(GetRValue(last), 180);

    // A change of the screen redraws its thumbnail at the list's next paint, once, however often
    // the change reported itself.
    auto* shape = static_cast<CComponentRectangle*>(screens.back()->Components.GetHead());
    shape->SetFillColour(RGB(30, 200, 30));
    // The counter is static and not tied to this pane, so the checks compare it with its value at
    // this point.
    const long rendered = kv::editor::LeftPane::ThumbnailsRendered();
    for (int i = 0; i < 20; ++i) {
        pane->UpdateThumb(screens.back());
    }
    // UpdateThumb marks the picture as out of date and draws nothing itself, which is how twenty
    // reports come to cost a single drawing.
    EXPECT_EQ(kv::editor::LeftPane::ThumbnailsRendered(), rendered);
    EXPECT_FALSE(pane->IsThumbDrawn(kScreens - 1));
    // UpdateWindow sends a paint only if part of the window is invalid, so this also shows that
    // UpdateThumb invalidated the list.
    list->UpdateWindow();
    ASSERT_TRUE(pane->IsThumbDrawn(kScreens - 1));
    EXPECT_EQ(kv::editor::LeftPane::ThumbnailsRendered(), rendered + 1);
    const COLORREF changed = ThumbPixel(*pane, kScreens - 1, CPoint(50, 33));
    // The new fill is RGB(30, 200, 30); a picture left over from before, with red near 220 and
    // green near 30, would fail both checks.
    EXPECT_GT(GetGValue(changed), 150);
    EXPECT_LT(GetRValue(changed), 100);
    // A thumbnail out of view is drawn when it comes into view.
    pane->UpdateThumb(screens.back());
    list->EnsureVisible(0, FALSE);
    list->UpdateWindow();
    // The last item was out of view at the paint, so it stays marked. The count does not move
    // either, because the thumbnails at the top still have their pictures from the first paint.
    EXPECT_FALSE(pane->IsThumbDrawn(kScreens - 1));
    EXPECT_EQ(kv::editor::LeftPane::ThumbnailsRendered(), rendered + 1);
}

TEST_F(PaneTest, AThumbnailSeenDrawsItsSmallPictureAloneAndLeavesTheCanvasAlone) {
    // Screens with a picture and a thick line across the middle, none of them on the canvas.
    constexpr int kScreens = 3;
    std::vector<CComponentImage*> pictures;
    std::vector<CComponentLine*> lines;
    for (int i = 1; i <= kScreens; ++i) {
        CMetaMPage* screen = Add(std::to_string(i).c_str());
        auto* picture = new CComponentImage();
        picture->SetPosition(CRect(620, 20, 980, 260), FALSE);
        picture->SetImageFile(CString(KV_DATA_DIR "/tmp_medium.png"));
        // Hidden, yet each drawing of its screen still makes one display bitmap for it, as the
        // counts below show.
        picture->Hide();
        screen->Components.AddTail(picture);
        pictures.push_back(picture);
        auto* line = new CComponentLine();
        // A width of 80 around 340 covers 300 to 380. At about a tenth of the size that is rows 30
        // to 37 of the thumbnail, around the sampled row 33.
        line->SetPoints(CPoint(0, 340), CPoint(1008, 340), TRUE);
        line->SetLineWidth(80);
        line->SetLineColour(RGB(220, 30, 30));
        screen->Components.AddTail(line);
        lines.push_back(line);
    }
    OpenCourse();
    // Both starting values are taken after OpenCourse, so the differences below belong to the
    // drawing alone.
    const int invalidations = editor.invalidations;
    const long made = CComponentImage::DisplayBitmapsMade();
    // Both ends are included: 0 to 2 draws all three screens.
    pane->RenderSeenThumbs(0, kScreens - 1);
    ASSERT_TRUE(pane->IsThumbDrawn(kScreens - 1));
    // One drawing a thumbnail, its picture's bitmap gone after it; the canvas shows none of these
    // screens and is not repainted.
    EXPECT_EQ(CComponentImage::DisplayBitmapsMade() - made, kScreens);
    for (CComponentImage* picture : pictures) {
        EXPECT_EQ(picture->GetDisplayBitmap(), nullptr);
    }
    EXPECT_EQ(editor.invalidations, invalidations);
    // The lines are drawn as before, and count as shown, as drawing them always made them.
    const COLORREF middle = ThumbPixel(*pane, 0, CPoint(30, 33));
    // The sampled point (30, 33) lies on the line and well to the left of the picture, which
    // starts at 620 on the page, about 61 here.
    EXPECT_GT(GetRValue(middle), 180);
    EXPECT_LT(GetBValue(middle), 80);
    for (CComponentLine* line : lines) {
        EXPECT_TRUE(line->IsShown());
    }

    // The large pictures are drawn when asked for, once.
    CImageList* large = pane->LargeImageList();
    EXPECT_EQ(CComponentImage::DisplayBitmapsMade() - made, 2 * kScreens);
    // The count stays at six, three small and three large drawings, so the second call reuses the
    // finished list.
    pane->LargeImageList();
    EXPECT_EQ(CComponentImage::DisplayBitmapsMade() - made, 2 * kScreens);
    // Row 70 is the middle of a picture 140 high, where the line runs.
    const COLORREF line = ImagePixel(*large, 0, CSize(190, 140), CPoint(40, 70));
    EXPECT_GT(GetRValue(line), 180);
    EXPECT_LT(GetBValue(line), 80);
}
