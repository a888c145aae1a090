// The true/false panel: its copies, the kill-focus validation, the two radio buttons and the
// formats its option edits take.
#include "qeditors/PanelFixture.h"

#include "platform/base/system/MessageBox.h"
#include "platform/rtf/RichEditTypes.h"
#include "platform/ui/controls/ToolTip.h"
#include "platform/ui/window/WindowStyles.h"
#include "qeditors/TrueFalseIds.h"
#include "qeditors/TrueFalseWindow.h"
#include "questions/quiz/ComponentTrueFalse.h"
#include "questions/quiz/QuestionText.h"
#include "richtext/RichEditCtrlEx.h"

namespace tf = kv::qeditors::tf;
using kvtest::PanelTest;

// Drives true/false panels as an author would and checks what reaches the question, the status
// text and the editor's tree. The tests that need a question store its choices first and then call
// Show, which yields the panel filled from it; later edits go through the panel's own controls and
// reach the question on a loss of focus or a click. The first test and the one for help and tips
// create a panel straight on the frame, with no question behind it.
TEST_F(PanelTest, TrueFalseStartsWithTrueAndFalseAndBCorrect) {
    CTrueFalseWindow fresh(&frame);
    EXPECT_EQ(fresh.m_strOptions[0], CString(u"TRUE"));
    EXPECT_EQ(fresh.m_strOptions[1], CString(u"FALSE"));
    EXPECT_FALSE(fresh.m_bCorrect[0]);
    EXPECT_TRUE(fresh.m_bCorrect[1]);
    ASSERT_TRUE(fresh.Create(kv::qeditors::IDD_TRUE_FALSE, &frame));
    EXPECT_EQ(fresh.IsDlgButtonChecked(tf::kRadioIds[1]), static_cast<UINT>(BST_CHECKED));
    EXPECT_EQ(fresh.IsDlgButtonChecked(tf::kRadioIds[0]), static_cast<UINT>(BST_UNCHECKED));
    // Creating the window does not write the default texts into the edits: m_strOptions[0] holds
    // TRUE while the edit still has length 0.
    EXPECT_EQ(fresh.OptionEdit(0).GetTextLength(), 0);
}

TEST_F(PanelTest, DeletingTheStatementAndLeavingItMakesTheQuestionIncomplete) {
    CComponentTrueFalse* q = AddTrueFalse();
    // Both arrays have five entries; those not listed are empty strings and FALSE, so option 0 is
    // the only correct one here.
    const CString options[5] = {u"TRUE", u"FALSE"};
    const BOOL a[5] = {TRUE};
    q->SetChoices(options, a);
    q->SetStatement(u"The sun is a star.");
    CTrueFalseWindow* panel = Show(q);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetDlgItemText(kv::qeditors::IDC_STATUS), CString(u"Valid"));
    EXPECT_TRUE(q->IsValid());
    // The instruction is not needed.
    EXPECT_EQ(panel->InstructionEdit().GetTextLength(), 0);

    // The validation hangs on losing the focus, so the statement must have it before Leave can
    // take it away.
    panel->StatementEdit().SetFocus();
    panel->StatementEdit().SetSel(0, -1);
    panel->StatementEdit().ReplaceSel(CString(), TRUE);
    Leave(*panel);
    EXPECT_EQ(panel->GetDlgItemText(kv::qeditors::IDC_STATUS), CString(u"Incomplete"));
    EXPECT_FALSE(q->IsValid());
    EXPECT_FALSE(editor.treeValid.back());

    // Radio B hands both flags and texts to the question at once.
    Type(panel->StatementEdit(), u"Water boils at 50 degrees.");
    Click(*panel, tf::kRadioIds[1]);
    EXPECT_EQ(panel->IsDlgButtonChecked(tf::kRadioIds[0]), static_cast<UINT>(BST_UNCHECKED));
    EXPECT_FALSE(q->GetStoredCorrect(0));
    EXPECT_TRUE(q->GetStoredCorrect(1));
    EXPECT_TRUE(q->IsValid());
    q->Hide();
    // Trim drops white space around the plain text, so a line end left by the rich text cannot
    // fail the comparison.
    EXPECT_EQ(kv::QuestionPlainText(q->GetStatement()).Trim(), CString(u"Water boils at 50 degrees."));
    EXPECT_EQ(kv::QuestionPlainText(q->GetStoredOption(1)).Trim(), CString(u"FALSE"));
}

TEST_F(PanelTest, AnOptionEditTakesCharacterFormatsButNotFaceSizeListsOrParagraphs) {
    CComponentTrueFalse* q = AddTrueFalse();
    const CString options[5] = {u"TRUE", u"FALSE"};
    const BOOL b[5] = {FALSE, TRUE};
    q->SetChoices(options, b);
    CTrueFalseWindow* panel = Show(q);
    ASSERT_NE(panel, nullptr);
    CRichEditCtrlEx& option = panel->OptionEdit(0);
    // The panel's format calls name no edit, so the option gets the focus, and a selection to act
    // on, before they are made.
    option.SetFocus();
    kvtest::Pump();
    option.SetSel(0, -1);
    const CString before = option.GetRTF();
    panel->SetFontName(u"Courier New");
    panel->SetFontSize(30);
    panel->Bullets();
    panel->Numbering();
    panel->AlignCenter();
    panel->AlignJustify();
    panel->IncreaseIndent();
    option.SetSel(0, -1);
    // The RTF stands witness for all seven calls above: a font, size, list, alignment or indent
    // that got through would alter it.
    EXPECT_EQ(option.GetRTF(), before);
    panel->Bold();
    panel->SetTextColour(RGB(0, 0, 200));
    CHARFORMAT2 cf;
    option.SetSel(0, 2);
    option.GetSelectionCharFormat(cf);
    EXPECT_TRUE(cf.dwEffects & CFE_BOLD);
    EXPECT_EQ(cf.crTextColor, RGB(0, 0, 200));

    // The statement takes them all.
    CRichEditCtrlEx& statement = panel->StatementEdit();
    Type(statement, u"Said");
    statement.SetSel(0, -1);
    // The same call left the option's RTF unchanged, so a centred statement shows that the refusal
    // belongs to the option edit and not to the command.
    panel->AlignCenter();
    PARAFORMAT2 pf;
    statement.GetParaFormat(pf);
    EXPECT_EQ(pf.wAlignment, PFA_CENTER);
}

TEST_F(PanelTest, TheTrueFalsePreviewDrawsTheFilledPanelAndLeavesNoSelection) {
    CComponentTrueFalse* q = AddTrueFalse();
    const CString options[5] = {u"TRUE", u"FALSE"};
    const BOOL a[5] = {TRUE};
    q->SetChoices(options, a);
    q->SetStatement(u"Water boils at 100 degrees at sea level.");
    CTrueFalseWindow* panel = Show(q);
    ASSERT_NE(panel, nullptr);
    // Selections are planted in two edits beforehand, so that the check after the preview has
    // something to find if they are not cleared.
    panel->StatementEdit().SetSel(0, 5);
    panel->OptionEdit(0).SetSel(0, -1);
    EXPECT_EQ(kvtest::PreviewAgainstReference(*panel, "true-false-preview"), "");
    EXPECT_EQ(kvtest::EditsWithSelection({&panel->StatementEdit(), &panel->InstructionEdit(),
                                          &panel->OptionEdit(0), &panel->OptionEdit(1)}),
              std::vector<int>{});
}

namespace {
// The panel's tooltip answer, which the kinds with tips bind to TTN_NEEDTEXTW.
class TipPanel : public CTrueFalseWindow {
public:
    // Only passes the parent on; the using-declaration below makes the handler callable from the
    // test without a tooltip control.
    explicit TipPanel(CWnd* parent) : CTrueFalseWindow(parent) {}
    using CQuestionPanel::OnToolTipText;
};
} // namespace

TEST_F(PanelTest, TheHelpButtonsShowTheirTextsAndTipsComeFromTheStringTable) {
    TipPanel panel(&frame);
    ASSERT_TRUE(panel.Create(kv::qeditors::IDD_TRUE_FALSE, &frame));
    {
        // Collects the message boxes in the order of the clicks, so text 0 belongs to the status
        // help and text 1 to the other button.
        kv::MessageBoxRecorder boxes;
        Click(panel, kv::qeditors::IDC_STATUS_HELP);
        Click(panel, tf::IDC_NON_ASSESSABLE_HELP); // 1817 in this template
        ASSERT_EQ(boxes.Texts().size(), 2u);
        CString statusHelp;
        CString nonAssessableHelp;
        ASSERT_TRUE(statusHelp.LoadString(kv::qeditors::IDS_STATUS_HELP));
        ASSERT_TRUE(nonAssessableHelp.LoadString(kv::qeditors::IDS_NON_ASSESSABLE_HELP));
        EXPECT_EQ(boxes.Texts()[0], statusHelp);
        EXPECT_EQ(boxes.Texts()[1], nonAssessableHelp);
        // Without these two checks, a pair of empty or identical strings in the table would pass
        // the comparisons above.
        EXPECT_FALSE(boxes.Texts()[0].IsEmpty());
        EXPECT_NE(boxes.Texts()[0], boxes.Texts()[1]);
    }

    struct Case {
        const char* what;
        UINT flags;
        HWND from;
        BOOL answered;
    } cases[] = {
        {"a control's window", TTF_IDISHWND, panel.GetDlgItem(kv::qeditors::IDC_NON_ASSESSABLE)->m_hWnd,
         TRUE},
        {"a tool given by id", 0, panel.GetDlgItem(kv::qeditors::IDC_NON_ASSESSABLE)->m_hWnd, FALSE},
        {"a window without an id", TTF_IDISHWND, panel.m_hWnd, FALSE},
    };
    // The same control handle is answered with TTF_IDISHWND and refused without it, because only
    // the flag says whether idFrom holds a window or a plain id.
    for (const Case& c : cases) {
        TOOLTIPTEXTW tip;
        tip.hdr.idFrom = reinterpret_cast<UINT_PTR>(c.from);
        tip.uFlags = c.flags;
        // Starts at -1 so that the 0 expected below can only come from the handler.
        LRESULT result = -1;
        EXPECT_EQ(panel.OnToolTipText(0, &tip.hdr, &result), c.answered) << c.what;
        if (c.answered) {
            // The answer is the control's own id packed into the pointer, which the tooltip takes
            // as the number of a string resource.
            EXPECT_EQ(tip.lpszText, MAKEINTRESOURCE(kv::qeditors::IDC_NON_ASSESSABLE)) << c.what;
            EXPECT_EQ(result, 0);
        }
    }
    panel.DestroyWindow();
}
