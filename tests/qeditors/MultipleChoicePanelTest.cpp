// The multiple-choice panel on its question's screen: typing and leaving fields validates and
// reports at once, the texts go back into the question as RTF, and the option-feedback rules.
#include "qeditors/PanelFixture.h"

#include "qeditors/MultipleChoiceIds.h"
#include "qeditors/MultipleChoiceWindow.h"
#include "questions/quiz/ComponentMultipleChoice.h"
#include "questions/quiz/QuestionText.h"

namespace mc = kv::qeditors::mc;
using kvtest::PanelTest;

// Two options with text but no mark leave the question incomplete, and marking option 0 completes
// it. The test then hides and shows the question, so the state has to survive in the object and
// not just in the panel.
TEST_F(PanelTest, TypedOptionsAndOneMarkedCorrectMakeTheQuestionValidAndTheTreeAndThumbnailFollow) {
    CComponentMultipleChoice* q = AddMultipleChoice();
    CMultipleChoiceWindow* panel = Show(q);
    // The lines below dereference the panel, so a null one has to end the test here.
    ASSERT_NE(panel, nullptr);
    // The panel lies over the question's rectangle.
    CRect r;
    panel->GetWindowRect(&r);
    frame.ScreenToClient(&r);
    EXPECT_EQ(r, CRect(0, 0, 1008, 680));
    EXPECT_TRUE(panel->IsWindowVisible());

    Type(panel->QuestionEdit(), u"Which are planets?");
    Type(panel->OptionEdit(0), u"Mars");
    Type(panel->OptionEdit(1), u"Moon");
    // Typing in one field after another leaves the earlier ones by itself. The last option typed
    // still has the focus, so this step is what makes the panel take in "Moon".
    Leave(*panel);
    EXPECT_EQ(panel->GetDlgItemText(kv::qeditors::IDC_STATUS), CString(u"Incomplete"));
    EXPECT_FALSE(q->IsValid());
    // Red with light grey text while incomplete.
    CWnd* status = panel->GetDlgItem(kv::qeditors::IDC_STATUS);
    EXPECT_TRUE(kvtest::IsNear(Pixel(*status, CPoint(2, 2)), RGB(255, 0, 0)));

    // Emptied so that the entries checked below can come from the click alone and not from the
    // typing before it.
    editor.treeValid.clear();
    editor.thumbValid.clear();
    Click(*panel, mc::kCorrectIds[0]);
    EXPECT_EQ(panel->GetDlgItemText(kv::qeditors::IDC_STATUS), CString(u"Valid"));
    EXPECT_TRUE(q->IsValid());
    // Calling back() on an empty vector is undefined, hence an assertion that stops the test and
    // not an expectation.
    ASSERT_FALSE(editor.treeValid.empty());
    EXPECT_TRUE(editor.treeValid.back());
    ASSERT_FALSE(editor.thumbValid.empty());
    EXPECT_TRUE(editor.thumbValid.back());
    EXPECT_FALSE(kvtest::IsNear(Pixel(*status, CPoint(2, 2)), RGB(255, 0, 0)));

    // Hiding the screen reports once more and leaves the texts in the question as RTF.
    editor.treeValid.clear();
    // After this the old panel pointer must not be used, which is why it is assigned again from
    // the second Show.
    q->Hide();
    EXPECT_EQ(q->GetPanel(), nullptr);
    // Comparing the whole vector checks the number of refreshes as well as the flag: exactly one,
    // with the question valid.
    EXPECT_EQ(editor.treeValid, std::vector<bool>{true});
    EXPECT_TRUE(kv::IsRtfText(q->GetQuestionText()));
    EXPECT_EQ(kv::QuestionPlainText(q->GetQuestionText()).Trim(), CString(u"Which are planets?"));
    EXPECT_TRUE(kv::IsRtfText(q->GetStoredOption(0)));
    EXPECT_EQ(kv::QuestionPlainText(q->GetStoredOption(1)).Trim(), CString(u"Moon"));
    EXPECT_TRUE(q->GetStoredCorrect(0));
    EXPECT_FALSE(q->GetStoredCorrect(1));

    // Shown again, the panel has it all back.
    panel = Show(q);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetDlgItemText(kv::qeditors::IDC_STATUS), CString(u"Valid"));
    EXPECT_EQ(panel->IsDlgButtonChecked(mc::kCorrectIds[0]), static_cast<UINT>(BST_CHECKED));
}

// A mark counts when its option has real text. The third option is a non-empty string of markup
// that shows nothing, so testing the stored string for emptiness would accept it by mistake.
TEST_F(PanelTest, ABlankOptionMarkedCorrectStaysIncomplete) {
    CComponentMultipleChoice* q = AddMultipleChoice();
    // The third option is stored as RTF without text, and stays so.
    CString options[kv::kChoiceOptions] = {u"", u"", u"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\pard\\par}",
                                           u"", u""};
    BOOL correct[kv::kChoiceOptions] = {};
    q->SetChoices(options, correct);
    CMultipleChoiceWindow* panel = Show(q);
    ASSERT_NE(panel, nullptr);
    Type(panel->QuestionEdit(), u"Pick one");
    Type(panel->OptionEdit(0), u"Here");
    // Focusing the field and leaving it without typing passes it through the panel once. The
    // assertion after it makes sure the text is still RTF, since a plain empty string would not
    // exercise this case.
    panel->OptionEdit(2).SetFocus();
    Leave(*panel);
    ASSERT_TRUE(kv::IsRtfText(panel->m_strOptions[2]));
    Click(*panel, mc::kCorrectIds[2]);
    EXPECT_EQ(panel->GetDlgItemText(kv::qeditors::IDC_STATUS), CString(u"Incomplete"));
    EXPECT_FALSE(q->IsValid());
    // The second click on the same box takes the mark off option 2 again. That leaves "Here" as
    // the one marked option, and the question is valid although the other options are blank.
    Click(*panel, mc::kCorrectIds[2]);
    Click(*panel, mc::kCorrectIds[0]);
    EXPECT_TRUE(q->IsValid());
}

TEST_F(PanelTest, FeedbackPerOptionNeedsAtMostOneCorrectAnswerAndTurnsTheFeedbackSoundsOff) {
    CComponentMultipleChoice* q = AddMultipleChoice();
    // The elements not listed are value-initialised, so options 3 and 4 are empty and the last
    // three flags are FALSE.
    const CString options[5] = {u"A", u"B", u"C"};
    const BOOL two[5] = {TRUE, TRUE};
    q->SetChoices(options, two);
    q->m_bCorrectSoundOn = TRUE;
    q->m_bWrongSoundOn = TRUE;
    CMultipleChoiceWindow* panel = Show(q);
    ASSERT_NE(panel, nullptr);
    Click(*panel, mc::IDC_OPTION_FEEDBACK);
    // With A and B both marked the panel refuses the click: the box is unchecked again and the
    // member behind it stays false.
    EXPECT_EQ(panel->IsDlgButtonChecked(mc::IDC_OPTION_FEEDBACK), static_cast<UINT>(BST_UNCHECKED));
    EXPECT_FALSE(panel->m_bOptionFeedback);

    Click(*panel, mc::kCorrectIds[1]); // one correct answer left
    Click(*panel, mc::IDC_OPTION_FEEDBACK);
    EXPECT_EQ(panel->IsDlgButtonChecked(mc::IDC_OPTION_FEEDBACK), static_cast<UINT>(BST_CHECKED));
    EXPECT_FALSE(Enabled(*panel, kv::qeditors::IDC_CORRECT_FEEDBACK));
    EXPECT_FALSE(Enabled(*panel, kv::qeditors::IDC_WRONG_FEEDBACK));
    // An expectation does not stop the loop, so the id is streamed out to tell which control
    // failed.
    for (int id : {1612, 2024, 1808, 1935, 2047, 2035, 2049, 1678, 2054, 1741, 2050, 2051, 2052, 2053}) {
        EXPECT_FALSE(Enabled(*panel, id)) << id;
    }
    // The question had both sounds on when the panel was shown, so these flags can be false here
    // because option feedback cleared them.
    EXPECT_FALSE(panel->m_correctSound.on);
    EXPECT_FALSE(panel->m_wrongSound.on);
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(Enabled(*panel, mc::kOptionFeedbackIds[i]));
        EXPECT_TRUE(Enabled(*panel, mc::kOptionSoundIds[i].audio));
    }
    // Switched off again, the feedback sounds stay off.
    Click(*panel, mc::IDC_OPTION_FEEDBACK);
    // Enabling a control and switching its sound on are separate: the box can be used again, but
    // the earlier TRUE does not come back.
    EXPECT_TRUE(Enabled(*panel, 1612));
    EXPECT_FALSE(panel->m_correctSound.on);
    // Hiding hands the panel's state to the question, so the sound set to TRUE before Show is now
    // off in the object too.
    q->Hide();
    EXPECT_FALSE(q->GetFeedbackPerOption());
    EXPECT_FALSE(q->m_bCorrectSoundOn);
}

// Option 0 is exactly the five characters of the marker and is shown literally. Option 1 starts
// with the same five but goes on, so it is read as RTF and shows "Earth". Option 2 has no marker
// and is shown as it stands.
TEST_F(PanelTest, OptionTextsLoadAsRtfOnlyWhenLongerThanTheMarker) {
    CComponentMultipleChoice* q = AddMultipleChoice();
    const CString options[5] = {u"{\\rtf", u"{\\rtf1\\ansi Earth\\par}", u"plain words"};
    const BOOL none[5] = {};
    q->SetChoices(options, none);
    q->SetOptionFeedback(1, CString());
    CMultipleChoiceWindow* panel = Show(q);
    ASSERT_NE(panel, nullptr);
    CString text;
    panel->OptionEdit(0).GetAllText(text);
    EXPECT_EQ(text.Trim(), CString(u"{\\rtf"));
    panel->OptionEdit(1).GetAllText(text);
    EXPECT_EQ(text.Trim(), CString(u"Earth"));
    panel->OptionEdit(2).GetAllText(text);
    EXPECT_EQ(text.Trim(), CString(u"plain words"));
    panel->OptionFeedbackEdit(1).GetAllText(text);
    EXPECT_EQ(text.Trim(), CString());
}
