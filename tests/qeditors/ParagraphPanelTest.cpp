// The paragraph panels on their question's screen: the status follows the gaps and the boxes as
// they are left, the boxes take no formatting, the accessibility warning, the dropdown's cleaning.
#include "qeditors/TextPanelFixture.h"

#include "qeditors/CompleteParagraphWindow.h"
#include "qeditors/DropdownWindow.h"
#include "qeditors/FillBlanksWindow.h"
#include "qeditors/ParagraphIds.h"
#include "questions/quiz/ComponentCompleteParagraph.h"
#include "questions/quiz/ComponentDropdown.h"
#include "questions/quiz/ComponentFillBlanks.h"
#include "questions/quiz/QuestionText.h"

namespace para = kv::qeditors::para;
using kvtest::TextPanelTest;

namespace {
// Reads the format of the current selection, so the caller must select the text it asks about
// first.
bool SelectionBold(CRichEditCtrlEx& edit) {
    CHARFORMAT2 cf;
    edit.GetSelectionCharFormat(cf);
    return (cf.dwEffects & CFE_BOLD) != 0;
}
} // namespace

// Each run of stars is a gap, and gap n takes its word from box n. The sentence has two gaps, so
// the status turns valid when boxes 0 and 1 are filled, and the steps below try the other states
// on the way there.
TEST_F(TextPanelTest, CompleteParagraphStaysIncompleteUntilTheWordsOfItsGapsAreFilled) {
    auto* q = Add<CComponentCompleteParagraph>();
    auto* panel = ShowAs<CCompleteParagraphWindow>(q);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Status(*panel), CString(u"Incomplete"));
    EXPECT_FALSE(panel->GetDlgItem(para::IDC_WARNING)->IsWindowVisible());

    Type(panel->QuestionEdit(), u"The **** sat on the ****.");
    Leave(*panel);
    EXPECT_EQ(Status(*panel), CString(u"Incomplete"));
    Type(panel->SlotEdit(0), u"cat");
    Leave(*panel);
    EXPECT_EQ(Status(*panel), CString(u"Incomplete"));
    EXPECT_FALSE(q->IsValid());
    // Word 3 instead of word 2 does not do.
    Type(panel->SlotEdit(2), u"mat");
    Leave(*panel);
    // Two words for two gaps would satisfy a plain count of filled boxes. It is the position that
    // decides: box 1 is still empty.
    EXPECT_EQ(Status(*panel), CString(u"Incomplete"));
    panel->SlotEdit(2).SetFocus();
    // Type adds to what a box holds, so the word is removed by selecting everything, 0 to -1, and
    // replacing it with nothing. The focus is set first so that going on to box 1 leaves this box
    // as a user would.
    panel->SlotEdit(2).SetSel(0, -1);
    panel->SlotEdit(2).ReplaceSel(CString(), FALSE);
    Type(panel->SlotEdit(1), u"mat");
    Leave(*panel);
    EXPECT_EQ(Status(*panel), CString(u"Valid"));
    EXPECT_TRUE(q->IsValid());
    ASSERT_FALSE(editor.treeValid.empty());
    EXPECT_TRUE(editor.treeValid.back());

    // Hidden, the question keeps the texts and the words; shown again, the panel has them.
    q->Hide();
    EXPECT_EQ(q->GetSlots()[0], CString(u"cat"));
    EXPECT_EQ(q->GetSlots()[1], CString(u"mat"));
    EXPECT_TRUE(kv::IsRtfText(q->GetQuestionText()));
    EXPECT_EQ(kv::QuestionPlainText(q->GetQuestionText()).Trim(), CString(u"The **** sat on the ****."));
    EXPECT_TRUE(q->IsValid());
    // The pointer from before Hide is not used again; the question answers the panel now shown.
    // Its status must be right from loading alone, as no field is left before the check.
    panel = ShowAs<CCompleteParagraphWindow>(q);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Status(*panel), CString(u"Valid"));
    CString word;
    panel->SlotEdit(1).GetAllText(word);
    EXPECT_EQ(word.Trim(), CString(u"mat"));
}

// The panel has no rich edit to format while a word box has the focus, so Bold must neither change
// that box nor fall back to the edit used before it.
TEST_F(TextPanelTest, TheWordBoxesTakeNoFormattingAndAFeedbackBoxClickedAfterThemDoes) {
    auto* q = Add<CComponentCompleteParagraph>();
    auto* panel = ShowAs<CCompleteParagraphWindow>(q);
    ASSERT_NE(panel, nullptr);
    Type(panel->QuestionEdit(), u"A ****");
    Type(panel->SlotEdit(0), u"word");
    // The whole word is selected, so a Bold that did reach the box would show in the check below.
    panel->SlotEdit(0).SetSel(0, -1);
    EXPECT_EQ(panel->FocusedRichEdit(), nullptr);
    panel->Bold();
    EXPECT_FALSE(SelectionBold(panel->SlotEdit(0)));
    // The question was the last formattable edit to have the focus, which makes it the likely
    // place for a misdirected Bold.
    panel->QuestionEdit().SetSel(0, -1);
    EXPECT_FALSE(SelectionBold(panel->QuestionEdit()));

    Type(panel->CorrectFeedbackEdit(), u"Well done");
    // The end is exclusive: 0 to 4 selects "Well".
    panel->CorrectFeedbackEdit().SetSel(0, 4);
    panel->Bold();
    EXPECT_TRUE(SelectionBold(panel->CorrectFeedbackEdit()));
}

// The same panel is drawn with the course's flag off and then on, at one size, so the two drawings
// can be compared at the warning's place.
TEST_F(TextPanelTest, TheAccessibilityWarningShowsAndIsDrawnOnlyWhileTheCourseAsksForAccessibility) {
    auto* q = Add<CComponentCompleteParagraph>();
    auto* panel = ShowAs<CCompleteParagraphWindow>(q);
    ASSERT_NE(panel, nullptr);
    CRect client;
    panel->GetClientRect(&client);
    kvtest::DrawTarget off(client.Width(), client.Height());
    panel->RenderPreview(&off.dc, client);
    EXPECT_FALSE(panel->GetDlgItem(para::IDC_WARNING)->IsWindowVisible());

    // Changing the course does not reach the panel by itself. The warning follows at the next
    // validation, which is why a click comes before each visibility check.
    course.Accessibility = TRUE;
    Click(*panel, kv::qeditors::IDC_NON_ASSESSABLE); // any validation
    EXPECT_TRUE(panel->GetDlgItem(para::IDC_WARNING)->IsWindowVisible());
    EXPECT_EQ(panel->GetDlgItemText(para::IDC_WARNING), CString(para::kAccessibilityWarning));
    kvtest::DrawTarget on(client.Width(), client.Height());
    panel->RenderPreview(&on.dc, client);
    off.dc.SelectObject(static_cast<CBitmap*>(nullptr));
    on.dc.SelectObject(static_cast<CBitmap*>(nullptr));
    // The first drawing was finished before the flag was set, so it must have no ink at all where
    // the warning goes.
    EXPECT_EQ(InkIn(off.bitmap, *panel, para::IDC_WARNING), 0.0);
    EXPECT_GT(InkIn(on.bitmap, *panel, para::IDC_WARNING), 0.02);

    course.Accessibility = FALSE;
    // Besides validating, the second click puts the box back to the state it had before the first.
    Click(*panel, kv::qeditors::IDC_NON_ASSESSABLE);
    EXPECT_FALSE(panel->GetDlgItem(para::IDC_WARNING)->IsWindowVisible());
}

// Leaving a list removes its commas before the entries are compared, so two entries that differ as
// typed can become twins.
TEST_F(TextPanelTest, ADropdownListLosesItsCommasWhenLeftAndAListWithTwinsIsIncomplete) {
    auto* q = Add<CComponentDropdown>();
    auto* panel = ShowAs<CDropdownWindow>(q);
    ASSERT_NE(panel, nullptr);
    Type(panel->QuestionEdit(), u"Pick **** and ****.");
    Type(panel->SlotEdit(0), u"red;blue;green");
    Type(panel->SlotEdit(1), u"cat;dog");
    Leave(*panel);
    EXPECT_EQ(Status(*panel), CString(u"Valid"));

    // This goes on from the text already there: the box then reads "cat;dog;a,b;ab". Without the
    // comma "a,b" becomes "ab", which equals the last entry, and the list is incomplete.
    Type(panel->SlotEdit(1), u";a,b;ab");
    Leave(*panel);
    EXPECT_EQ(panel->m_strSlots[1], CString(u"cat;dog;ab;ab"));
    EXPECT_EQ(Status(*panel), CString(u"Incomplete"));
    EXPECT_FALSE(q->IsValid());
    // The box keeps the typed text until the lists are shown again.
    CString typed;
    panel->SlotEdit(1).GetAllText(typed);
    EXPECT_NE(typed.Find(u","), -1);
    q->Hide();
    // The question receives the cleaned list and not the text in the box. The twins are kept and
    // stored although the question is incomplete.
    EXPECT_EQ(q->GetAnswers()[1], CString(u"cat;dog;ab;ab"));
}

// An answer box leaves Bold without a target, and that must not last once a feedback box takes the
// focus.
TEST_F(TextPanelTest, ClickingAnAnswerBoxThenAFeedbackBoxThenBoldBoldsTheFeedback) {
    auto* q = Add<CComponentDropdown>();
    auto* panel = ShowAs<CDropdownWindow>(q);
    ASSERT_NE(panel, nullptr);
    Type(panel->WrongFeedbackEdit(), u"Try again");
    Type(panel->SlotEdit(3), u"x;y");
    EXPECT_EQ(panel->FocusedRichEdit(), nullptr);
    panel->WrongFeedbackEdit().SetFocus();
    // Lets the change of focus be dealt with before Bold looks for the edit to format.
    kvtest::Pump();
    panel->WrongFeedbackEdit().SetSel(0, 3);
    panel->Bold();
    EXPECT_TRUE(SelectionBold(panel->WrongFeedbackEdit()));
    CString list;
    panel->SlotEdit(3).GetAllText(list);
    // The answer box had the focus just before, so its list is checked to be unchanged.
    EXPECT_EQ(list.Trim(), CString(u"x;y"));
}

// The case-sensitive flag is in the question right after the click, with no refresh of the tree.
// The sound flag is first checked in the panel and found in the question after Hide.
TEST_F(TextPanelTest, FillInTheBlanksTakesAlternativesAndCaseSensitiveGoesStraightIntoTheQuestion) {
    auto* q = Add<CComponentFillBlanks>();
    auto* panel = ShowAs<CFillBlanksWindow>(q);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetDlgItemText(kv::qeditors::IDC_TITLE), CString(u"Fill in Blanks Question"));
    Type(panel->QuestionEdit(), u"Paris is in *****");
    // Alternatives for one gap are separated by semicolons and stay one string, as the stored word
    // shows at the end.
    Type(panel->SlotEdit(0), u"France;FR");
    Leave(*panel);
    EXPECT_EQ(Status(*panel), CString(u"Valid")); // five stars are one gap

    editor.treeValid.clear();
    Click(*panel, para::IDC_CASE_SENSITIVE);
    EXPECT_TRUE(q->GetCaseSensitive());
    EXPECT_TRUE(editor.treeValid.empty()); // no validation
    // The correct answer's sound block has its own "Audio" box here.
    Click(*panel, 1612);
    EXPECT_TRUE(panel->m_correctSound.on);
    // The click on the sound's box must not touch the case-sensitive flag, which was set just
    // before it.
    EXPECT_TRUE(q->GetCaseSensitive());
    q->Hide();
    EXPECT_EQ(q->GetWords()[0], CString(u"France;FR"));
    EXPECT_TRUE(q->m_bCorrectSoundOn);
    EXPECT_TRUE(q->GetCaseSensitive());
}

// The words to blank are chosen by the question, so the test checks how text, boxes and stored
// words agree and names no word.
TEST_F(TextPanelTest, BlanksGeneratedByTheQuestionShowInThePanelsBoxesAndStatus) {
    auto* q = Add<CComponentCompleteParagraph>();
    auto* panel = ShowAs<CCompleteParagraphWindow>(q);
    ASSERT_NE(panel, nullptr);
    // No word of this sentence occurs inside another one. The search for a blanked word further
    // down relies on that, since Find also matches parts of words.
    Type(panel->QuestionEdit(), u"Plants make sugar from sunlight and water");
    Leave(*panel);
    ASSERT_TRUE(q->GenerateBlanks(2));
    kvtest::Pump();
    // Asked for again, so that the test does not depend on the panel being the same window after
    // the blanks are generated.
    panel = dynamic_cast<CCompleteParagraphWindow*>(q->GetPanel());
    ASSERT_NE(panel, nullptr);
    CString text;
    panel->QuestionEdit().GetAllText(text);
    EXPECT_EQ(kv::qeditors::CountGaps(text), 2);
    for (int i = 0; i < 2; ++i) {
        CString box;
        panel->SlotEdit(i).GetAllText(box);
        // An empty word would make the comparison with an empty box pass, so it is ruled out
        // first.
        EXPECT_FALSE(panel->m_strSlots[i].IsEmpty()) << i;
        EXPECT_EQ(box.Trim(), panel->m_strSlots[i]) << i;
        // The word must have left the sentence: if "sugar" is the one blanked, its place holds
        // stars and Find answers -1.
        EXPECT_EQ(text.Find(panel->m_strSlots[i]), -1) << i;
    }
    EXPECT_EQ(Status(*panel), CString(u"Valid"));
    EXPECT_TRUE(q->IsValid());
}
