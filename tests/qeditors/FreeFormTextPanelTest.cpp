// The free-form text panel: always "Valid", the question's id, the keywords in their places, the
// options into the question as they change and the maximum-characters box read while typing.
#include "qeditors/TextPanelFixture.h"

#include "platform/base/system/MessageBox.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "qeditors/FreeFormTextIds.h"
#include "qeditors/FreeFormTextWindow.h"
#include "questions/quiz/ComponentFreeFormText.h"

namespace ff = kv::qeditors::ff;
using kvtest::TextPanelTest;

// Uses a panel without a question object, so its own defaults show: valid, no keywords and a
// number to match of 0.
TEST_F(TextPanelTest, ANewFreeFormPanelIsValidWithoutKeywordsAndMatchesAll) {
    CFreeFormTextWindow panel(&frame);
    EXPECT_EQ(panel.GetStatusText(), CString(u"Valid"));
    EXPECT_TRUE(panel.IsValid());
    panel.SetQuestionID(u"AB"); // before the window: only stored
    ASSERT_TRUE(panel.Create(kv::qeditors::IDD_FREE_FORM_TEXT, &frame));
    kvtest::Pump();
    // The id stored before creation must appear once the window exists. The second call further
    // down changes it on the live window and must show at once.
    EXPECT_EQ(panel.GetDlgItemText(ff::IDC_QUESTION_ID), CString(u"Free form question ID:AB"));
    EXPECT_EQ(Status(panel), CString(u"Valid"));
    EXPECT_EQ(panel.m_nNumberToMatch, 0);
    // Zero is displayed as "all", so it is a real setting and not a missing number.
    EXPECT_EQ(panel.GetDlgItemText(ff::IDC_NUMBER_TO_MATCH), CString(u"all"));
    panel.SetQuestionID(u"CD");
    EXPECT_EQ(panel.GetDlgItemText(ff::IDC_QUESTION_ID), CString(u"Free form question ID:CD"));
    panel.DestroyWindow();
}

TEST_F(TextPanelTest, KeywordsComeBackInTheirPlacesEvenWhenTheirBoxesNeverLostTheFocus) {
    auto* q = Add<CComponentFreeFormText>();
    // Index 9 is the last of the ten places. Filling only this one shows that empty places before
    // it are neither skipped nor closed up.
    q->SetKeyword(9, u"last;final");
    auto* panel = ShowAs<CFreeFormTextWindow>(q);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Status(*panel), CString(u"Valid"));
    EXPECT_EQ(panel->GetDlgItemText(ff::IDC_QUESTION_ID),
              CString(u"Free form question ID:") + q->GetQuestionId());
    CString tenth;
    panel->KeywordEdit(9).GetAllText(tenth);
    // The text is trimmed before comparing, so white space around the keyword in the rich edit
    // does not matter here.
    EXPECT_EQ(tenth.Trim(), CString(u"last;final"));
    Type(panel->KeywordEdit(0), u"first");
    CString keywords[10];
    // The first box still has the focus, so the panel must read the edits themselves and not wait
    // for a loss of focus.
    panel->GetKeywords(keywords);
    EXPECT_EQ(keywords[0], CString(u"first"));
    EXPECT_EQ(keywords[9], CString(u"last;final"));
    for (int i = 1; i < 9; ++i) {
        EXPECT_TRUE(keywords[i].IsEmpty()) << i;
    }
    EXPECT_EQ(panel->FocusedRichEdit(), nullptr); // a keyword box takes no formatting

    Click(*panel, ff::IDC_STORE_RESPONSE);
    EXPECT_TRUE(q->m_bStoreResponse);
    panel->SendDlgItemMessage(ff::IDC_NUMBER_TO_MATCH, CB_SETCURSEL, 2);
    // CB_SETCURSEL changes the selection without telling the parent, so the notification that a
    // user's choice would cause is sent by hand. Entry 2 then arrives in the question as the
    // number 2.
    panel->SendMessage(WM_COMMAND, MAKEWPARAM(ff::IDC_NUMBER_TO_MATCH, CBN_SELCHANGE),
                       reinterpret_cast<LPARAM>(panel->GetDlgItem(ff::IDC_NUMBER_TO_MATCH)->m_hWnd));
    EXPECT_EQ(q->m_nNumberToMatch, 2);
    // Hiding the panel must hand over the keywords, including the one whose box was never left.
    q->Hide();
    EXPECT_EQ(q->GetKeyword(0), CString(u"first"));
    EXPECT_EQ(q->GetKeyword(9), CString(u"last;final"));
    EXPECT_TRUE(q->IsValid());
}

// The same field is read in two ways: quietly while the author types, and with a message when it
// is left without a number.
TEST_F(TextPanelTest, ClearingTheMaximumCharactersWhileTypingKeepsTheNumberAndLeavingItTellsTheAuthor) {
    auto* q = Add<CComponentFreeFormText>();
    q->m_nMaxCharacters = 250;
    auto* panel = ShowAs<CFreeFormTextWindow>(q);
    ASSERT_NE(panel, nullptr);
    CWnd* box = panel->GetDlgItem(ff::IDC_MAX_CHARACTERS);
    EXPECT_EQ(panel->GetDlgItemText(ff::IDC_MAX_CHARACTERS), CString(u"250"));
    // Collects the texts of message boxes from here on, so the test can tell silence from a report
    // and is not stopped by a dialog.
    kv::MessageBoxRecorder boxes;
    box->SetFocus();
    // Each step is pumped like a separate keystroke, so the question passes through 3 and 30 on
    // its way to 300.
    for (const char16_t* typed : {u"3", u"30", u"300"}) {
        panel->SetDlgItemText(ff::IDC_MAX_CHARACTERS, typed);
        kvtest::Pump();
    }
    EXPECT_EQ(q->m_nMaxCharacters, 300u);

    panel->SetDlgItemText(ff::IDC_MAX_CHARACTERS, u"");
    kvtest::Pump();
    EXPECT_TRUE(boxes.Texts().empty());
    // An empty box is no number, so the last good value, 300, stays in the question while the
    // author is still editing.
    EXPECT_EQ(q->m_nMaxCharacters, 300u);
    EXPECT_EQ(panel->GetDlgItemText(ff::IDC_MAX_CHARACTERS), CString()); // still the author's

    Leave(*panel);
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0], CString(kv::ui::kParseUInt));
    // After the message the box shows the kept 300 again, so panel and question agree once more.
    EXPECT_EQ(panel->GetDlgItemText(ff::IDC_MAX_CHARACTERS), CString(u"300"));
    EXPECT_EQ(q->m_nMaxCharacters, 300u);
}
