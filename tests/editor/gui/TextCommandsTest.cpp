// Find and replace over the texts of a screen and of the course, and the search words of a
// screen, through the Edit view's commands and their dialogs.
#include "editor/gui/EditViewFixture.h"

#include "editor/pane/LeftPane.h"
#include "editor/view/DlgSearchAndReplace.h"
#include "editor/view/DlgSearchWords.h"
#include "objects/ComponentTypes.h"
#include "objects/text/ComponentTextbox.h"
#include "platform/base/system/MessageBox.h"
#include "platform/ui/controls/Controls.h"
#include "platform/ui/dialogs/ModalDriver.h"
#include "platform/ui/window/Messages.h"
#include "questions/quiz/ComponentMultipleChoice.h"
#include "support/FifoWatchdog.h"
#include "support/TempDir.h"

#include <algorithm>

#include <gtest/gtest.h>

using kvtest::EditViewTest;

namespace {
// Builds a textbox on the given canvas, adds it to the screen's component list and fills it
// through its edit control. The returned pointer lets a test read the box's selection or text
// after a command has run.
CComponentTextbox* AddText(CMetaMPage& screen, CScrollViewEx* canvas, const CString& text) {
    auto* box = new CComponentTextbox(canvas);
    box->SetPosition(CRect(20, 20, 400, 120), FALSE);
    screen.Components.AddTail(box);
    // The range 0 to -1 selects everything, so ReplaceSel overwrites whatever the new control
    // holds instead of inserting at the caret.
    box->GetEdit().SetSel(0, -1);
    box->GetEdit().ReplaceSel(text);
    return box;
}

// Reads the text by way of the selection, because GetSelText returns only what is selected. The
// earlier selection is put back, so a look at the text does not disturb a match that the search
// has marked.
CString PlainText(CComponentTextbox* box) {
    auto& edit = box->GetEdit();
    const CHARRANGE kept = edit.GetSel();
    edit.SetSel(0, -1);
    CString text = edit.GetSelText();
    edit.SetSel(kept);
    return text;
}

// Compares with FALSE rather than TRUE, since a BOOL may hold another nonzero value. The control
// must exist in the dialog, as its pointer is used unchecked.
bool IsOn(CDialog& d, int id) {
    return d.GetDlgItem(id)->IsWindowEnabled() != FALSE;
}

void Type(CDialog& d, int id, const CString& text) {
    d.GetDlgItem(id)->SetWindowText(text);
}
// Sends the command straight to the dialog, with notification code 0 (a click) in the high word.
// SendMessage returns after the command has been handled, so the caller can read the result on its
// next line. The button itself is bypassed, so its enabled state plays no part.
void Press(CDialog& d, int id) {
    d.SendMessage(WM_COMMAND, static_cast<WPARAM>(id), 0);
}
} // namespace

TEST_F(EditViewTest, FindButtonsWaitForATextToFind) {
    // Expectations inside the handler count only if the handler runs. This flag fails the test
    // when no dialog was opened.
    bool checked = false;
    // The handler is queued before the command, because OnSearchAndReplace does not return until
    // its dialog has closed.
    kv::ui::QueueDialogHandler([&](CDialog& d) {
        auto& find = static_cast<CCmdUIDialog&>(d);
        // The button states are worked out on request here, so the test does not depend on idle
        // processing inside the modal loop.
        find.UpdateControlStates();
        for (int id : {IDC_FIND_NEXT, IDC_FIND_REPLACE, IDC_FIND_REPLACE_ALL}) {
            EXPECT_FALSE(IsOn(d, id)) << id;
        }
        Type(d, IDC_FIND_WHAT, u"x");
        find.UpdateControlStates();
        for (int id : {IDC_FIND_NEXT, IDC_FIND_REPLACE, IDC_FIND_REPLACE_ALL}) {
            EXPECT_TRUE(IsOn(d, id)) << id;
        }
        checked = true;
        d.EndDialog(IDOK);
    });
    view->Tools().OnSearchAndReplace();
    EXPECT_TRUE(checked);
}

TEST_F(EditViewTest, FindOnAScreenWithoutTextSaysSo) {
    kv::MessageBoxRecorder boxes;
    kv::ui::QueueDialogHandler([&](CDialog& d) {
        Type(d, IDC_FIND_WHAT, u"cat");
        Press(d, IDC_FIND_NEXT);
        d.EndDialog(IDOK);
    });
    view->Tools().OnSearchAndReplace();
    // Comparing the whole list also rules out a second message after the first.
    EXPECT_EQ(boxes.Texts(), (std::vector<CString>{u"There is no TextBox in this page"}));
}

TEST_F(EditViewTest, FindTakesWholeWordsAndGoesFromMatchToMatch) {
    // The offsets checked below come from this text. "words" at 0 is passed over as a longer word,
    // "Word" covers 14 to 18 and matches despite its capital, and the last "word" starts at 27.
    CComponentTextbox* box = AddText(*screen, Canvas(), u"words about a Word and the word");
    ShowScreen(screen);
    kv::MessageBoxRecorder boxes;
    // The answer must be set before the command, since the question comes up while the dialog is
    // still open.
    boxes.Answer(IDNO);
    std::vector<CHARRANGE> found;
    kv::ui::QueueDialogHandler([&](CDialog& d) {
        Type(d, IDC_FIND_WHAT, u"word");
        for (int i = 0; i < 2; ++i) {
            Press(d, IDC_FIND_NEXT);
            // Each selection is copied at once, because the next search moves it.
            found.push_back(box->GetEdit().GetSel());
        }
        // Past the last match the search offers to start again; No closes the dialog.
        Press(d, IDC_FIND_NEXT);
        d.EndDialog(IDCANCEL);
    });
    view->Tools().OnSearchAndReplace();
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].cpMin, 14);
    EXPECT_EQ(found[0].cpMax, 18);
    EXPECT_EQ(found[1].cpMin, 27);
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0],
              CString(u"No more matches were found.\nContinue the search from the beginning of this page?"));
}

// Two whole words in the first text and one in the second make 3. "concat" stays, and the inserted
// "cats" is not matched again although it contains "cat". The replacement goes in as typed, so
// "Cat" becomes "cats".
TEST_F(EditViewTest, ReplaceAllOverTheCourseCountsEveryReplacement) {
    CComponentTextbox* first = AddText(*screen, Canvas(), u"A cat sat. The cat ran.");
    auto* second = new CMetaMPage(2, u"Second", u"banner", u"", 0, u"2", 2, -1);
    Course().AddScreen(second, screen, FALSE, FALSE);
    CComponentTextbox* other = AddText(*second, Canvas(), u"Cat and concat");
    ShowScreen(screen);
    // Cleared after the set-up, so that the flag checked at the end can only come from the
    // replacement.
    Course().SetModifiedFlag(FALSE);
    kv::MessageBoxRecorder boxes;
    kv::ui::QueueDialogHandler([&](CDialog& d) {
        Type(d, IDC_FIND_WHAT, u"cat");
        Type(d, IDC_REPLACE_WITH, u"cats");
        // The second text is on a screen that is not shown, so the search has to cover the whole
        // course to reach it.
        static_cast<CButton*>(d.GetDlgItem(IDC_FIND_WHOLE_COURSE))->SetCheck(BST_CHECKED);
        Press(d, IDC_FIND_REPLACE_ALL);
        d.EndDialog(IDOK);
    });
    view->Tools().OnSearchAndReplace();
    EXPECT_EQ(PlainText(first), u"A cats sat. The cats ran.");
    EXPECT_EQ(PlainText(other), u"cats and concat");
    EXPECT_EQ(boxes.Texts(), (std::vector<CString>{u"3 replacements were made."}));
    EXPECT_TRUE(Course().IsModified());
}

TEST_F(EditViewTest, ReplaceAllOverTheCourseReachesTheTextsOfQuestionPanels) {
    AddText(*screen, Canvas(), u"A cat.");
    auto* quiz = new CMetaMPage(2, u"Quiz", u"banner", u"", 0, u"2", 3, -1);
    Course().AddScreen(quiz, screen, FALSE, FALSE);
    auto* question = new CComponentMultipleChoice();
    question->SetQuestionText(u"{\\rtf1 Which cat?}");
    // The question goes into the component list directly and not through an insertion command, so
    // the test gives it its page and position itself.
    question->SetPage(quiz);
    question->SetPosition(CRect(0, 0, 1008, 680), FALSE);
    quiz->Components.AddTail(question);
    ShowScreen(screen);
    // The test is about a question that has never been shown. With a panel already present, it
    // would not prove that the command reaches such a question.
    ASSERT_EQ(question->GetPanel(), nullptr) << "the panel is made when its screen is shown";
    kv::MessageBoxRecorder boxes;
    kv::ui::QueueDialogHandler([&](CDialog& d) {
        Type(d, IDC_FIND_WHAT, u"cat");
        Type(d, IDC_REPLACE_WITH, u"dog");
        static_cast<CButton*>(d.GetDlgItem(IDC_FIND_WHOLE_COURSE))->SetCheck(BST_CHECKED);
        Press(d, IDC_FIND_REPLACE_ALL);
        d.EndDialog(IDOK);
    });
    view->Tools().OnSearchAndReplace();
    // One replacement in the textbox of the shown screen and one in the question's text.
    EXPECT_EQ(boxes.Texts(), (std::vector<CString>{u"2 replacements were made."}));
    // The screen shown before is shown again, and the question kept its panel's text.
    EXPECT_EQ(view->GetCurrentPage(), screen);
    // No panel is left afterwards, so the new text must have been stored in the question itself,
    // which is where the next line reads it.
    EXPECT_EQ(question->GetPanel(), nullptr);
    // The stored text is RTF, so only the words are looked for and the markup around them may
    // differ.
    EXPECT_NE(question->GetQuestionText().Find(u"Which dog?"), -1) << question->GetQuestionText().ToUtf8();
}

// Row 0 holds the existing word, rows 1 and 4 lose capitals, spaces and punctuation but keep "_"
// and "-", and row 3 has nothing left after cleaning. Empty rows are dropped, so five rows in use
// or skipped give three words.
TEST_F(EditViewTest, SearchWordsAreCleanedAndMarkTheCourseModified) {
    screen->SearchWords = {u"kept"};
    Course().SetModifiedFlag(FALSE);
    int rows = 0;
    kv::ui::QueueDialogHandler([&](CDialog& d) {
        auto& dialog = static_cast<CDlgSearchWords&>(d);
        // Copied out while the dialog exists, for the check after it has closed.
        rows = dialog.m_list.GetItemCount();
        EXPECT_EQ(dialog.m_list.GetItemText(0, 0), u"kept");
        dialog.m_list.SetItemText(1, 0, u"Hello, World!");
        dialog.m_list.SetItemText(3, 0, u" ?! ");
        dialog.m_list.SetItemText(4, 0, u"Top_Level-2");
        // The cleaning is expected on this notification, before OK: the next line already finds
        // "helloworld" in the row.
        dialog.m_list.NotifyListChanged();
        EXPECT_EQ(dialog.m_list.GetItemText(1, 0), u"helloworld");
        // OK is sent as a command and not as EndDialog, so that the dialog's own OK handling runs
        // and stores the words.
        d.SendMessage(WM_COMMAND, IDOK);
    });
    view->Tools().OnSearchWords();
    EXPECT_EQ(rows, kSearchWordRows);
    EXPECT_EQ(screen->SearchWords, (std::vector<CString>{u"kept", u"helloworld", u"top_level-2"}));
    EXPECT_TRUE(Course().IsModified());
}

namespace {
std::vector<std::string> ScreenNames(const CScreenList& list) {
    std::vector<std::string> out;
    // GetNext returns the current screen and moves the position on, which is why the loop header
    // has no step.
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) {
        out.push_back(list.GetNext(pos)->GetName().ToUtf8());
    }
    return out;
}

void AnswerOpen(const std::string& path) {
    // The path is captured by value, because the handler runs after this function has returned.
    kv::ui::QueueCommonDialogHandler([path](kv::ui::CommonDialogRequest& request) {
        EXPECT_EQ(request.filter, u"CSV files (*.csv) |*.csv||");
        request.path = CString::FromUtf8(path);
        return true;
    });
}
} // namespace

TEST_F(EditViewTest, CsvLinesBecomeQuestionScreensInFileOrderAfterTheCurrentOne) {
    auto* last = new CMetaMPage(9, u"Last", u"banner", u"", 0, u"2", 2, -1);
    Course().AddScreen(last, screen, FALSE, FALSE);
    view->PaneOps()->FillCourseTree();
    // The current screen has "Last" behind it, so questions appended at the end of the course
    // would show up as a wrong order.
    view->PaneOps()->SetCurrentItem(view->PaneOps()->Tree().Find(screen));
    kvtest::TempDir dir;
    AnswerOpen(dir.Write("q.csv", "# three questions and two lines of no known type\n"
                                  "CP,Drag,Good,Bad,The **** sat on the ****,cat,mat\n"
                                  "XX,nothing\n"
                                  "MC,Which two?,Yes,No,0,AC,red,green,blue\n"
                                  "YY,nothing\n"
                                  "TF,Say,Yes,No,Sky is blue,B,True,False\n"));
    kv::MessageBoxRecorder boxes;
    Course().SetModifiedFlag(FALSE);
    view->Questions().OnImportCsvQuestions();
    // The fixture's course has no theme: the builders' messages about its buttons are not counted.
    const std::vector<CString> shown = boxes.Texts();
    // The "#" line counts in the numbering, which makes the XX line number 3.
    EXPECT_EQ(
        std::count(shown.begin(), shown.end(),
                   CString(u"One line of the file gave no question:\nLine 3: Invalid data in CSV file.")),
        1);
    EXPECT_EQ(
        ScreenNames(Course().Screens),
        (std::vector<std::string>{"Screen", "Complete Paragraph", "Multiple Choice", "True False", "Last"}));
    EXPECT_EQ(view->GetCurrentPage()->GetName(), u"True False");
    EXPECT_TRUE(Course().IsModified());
    // Screen, Complete Paragraph and Multiple Choice take the keys 1, 2 and 3.
    CMetaMPage* mcScreen = Course().FindScreenByOutlineKey(u"3");
    ASSERT_NE(mcScreen, nullptr);
    const auto questions = mcScreen->ComponentsOfType(kv::kMultipleChoice);
    ASSERT_EQ(questions.size(), 1u);
    auto* mc = dynamic_cast<CComponentMultipleChoice*>(questions.front());
    ASSERT_NE(mc, nullptr);
    // The letters "AC" in the file mark the first and third answers, indexes 0 and 2. Two correct
    // answers also mean that the question is not a one-answer one.
    EXPECT_TRUE(mc->GetStoredCorrect(0));
    EXPECT_FALSE(mc->GetStoredCorrect(1));
    EXPECT_TRUE(mc->GetStoredCorrect(2));
    EXPECT_EQ(mc->GetInstruction(), u"Which two?");
    EXPECT_FALSE(mc->GetOneAnswer());
}

// The command as the author meets it with a file that is no file and one of many short lines:
// one message each, at once, and nothing built from them.
TEST_F(EditViewTest, CsvImportRefusesAPipeAndReportsShortLinesInOneMessage) {
    kvtest::TempDir dir;
    const std::string fifo = dir / "pipe.csv";
    ASSERT_TRUE(kvtest::MakeFifo(fifo));
    // Opening a pipe that nobody writes to can block for good. The watchdog is set up before the
    // import, and its not having fired shows that the pipe was refused without waiting.
    kvtest::FifoWatchdog watchdog({fifo}, 5);
    std::string lines;
    for (int i = 0; i < 5000; ++i) {
        lines += "FB,short\n";
    }
    const std::string shortLines = dir.Write("short.csv", lines);
    const std::vector<std::string> screensBefore = ScreenNames(Course().Screens);
    kv::MessageBoxRecorder boxes;
    AnswerOpen(fifo);
    view->Questions().OnImportCsvQuestions();
    // Queued only after the first import has returned, so each file request meets its own answer.
    AnswerOpen(shortLines);
    view->Questions().OnImportCsvQuestions();
    EXPECT_FALSE(watchdog.Fired());
    const std::vector<CString> shown = boxes.Texts();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], CString::Formatted(u"'%s' is not a file (it is a folder, a device or a pipe).",
                                           CString::FromUtf8(fifo)));
    EXPECT_EQ(
        shown[1].Find(u"5000 lines of the file gave no question:\nLine 1: Insufficient data for Fill in the "
                      u"Blanks question.\n"),
        0);
    // 5000 - 4980 leaves 20 lines that are listed one by one.
    EXPECT_NE(shown[1].Find(u"\n... and 4980 more."), -1);
    EXPECT_EQ(ScreenNames(Course().Screens), screensBefore);
}
