// The branching question panel: its validation rule, the branch targets cleaned into identifiers
// when their edit is left, the clicks it passes to the canvas and its preview.
#include "qeditors/PanelFixture.h"

#include "qeditors/BranchingIds.h"
#include "qeditors/BranchingWindow.h"
#include "questions/quiz/ComponentMCBranching.h"
#include "richtext/RichEditCtrlEx.h"
#include "richtext/RichTextMessages.h"

namespace br = kv::qeditors::branching;
using kvtest::PanelTest;

namespace {
// One row of the rule test. A null entry in options or targets means an empty field, so a row
// lists only its leading entries and aggregate initialisation leaves the rest null.
struct BranchingCase {
    const char* name;
    const char16_t* question;
    const char16_t* options[5];
    const char16_t* targets[5];
    // The exact text expected in the status field. "Valid" also means that the object's IsValid
    // must be true, and other texts that it must be false.
    const char* status;
};

// Null becomes an empty string, because CString would otherwise be built from the null entries
// that fill the short rows.
CString Utf16(const char16_t* text) {
    return CString(text ? text : u"");
}
} // namespace

class BranchingPanelTest : public PanelTest {
protected:
    // Returns null when the question has no panel or one of another class, so callers assert the
    // result before they use it.
    CMCBranchingWindow* ShowBranching(CComponentMCBranching* q) {
        q->Show();
        kvtest::Pump();
        return dynamic_cast<CMCBranchingWindow*>(q->GetPanel());
    }
    // Tests set the question's values between this call and ShowBranching, so that the panel has
    // to take them from the object when it appears.
    CComponentMCBranching* AddBranching() {
        auto* q = new CComponentMCBranching();
        Place(q);
        return q;
    }
};

// Each row sets the object first and then shows it, so the status comes from stored values and not
// from typing. An entry pairs with the one at the same index: in the second row index 1 has the
// target "west" but no option, and that one broken pair outweighs the two complete ones.
TEST_F(BranchingPanelTest, TheRuleWantsAQuestionAnOptionAndOptionsAndTargetsInPairs) {
    const BranchingCase cases[] = {
        {"A and C with targets, B empty",
         u"Where now?",
         {u"North", nullptr, u"South"},
         {u"north", nullptr, u"south"},
         "Valid"},
        {"a target on B alone",
         u"Where now?",
         {u"North", nullptr, u"South"},
         {u"north", u"west", u"south"},
         "Incomplete"},
        {"an option without target", u"Where now?", {u"North", u"West"}, {u"north"}, "Incomplete"},
        {"text but no option", u"Where now?", {}, {}, "Incomplete"},
        {"a blank option with a target", u"Where now?", {u"   "}, {u"north"}, "Incomplete"},
        {"options without a question", u"", {u"North"}, {u"north"}, "Incomplete"},
    };
    for (const BranchingCase& c : cases) {
        SCOPED_TRACE(c.name);
        CComponentMCBranching* q = AddBranching();
        CString options[5];
        CString targets[5];
        for (int i = 0; i < 5; ++i) {
            options[i] = Utf16(c.options[i]);
            targets[i] = Utf16(c.targets[i]);
        }
        q->SetQuestionText(Utf16(c.question));
        q->SetOptionTexts(options);
        q->SetBranchTargets(targets);
        CMCBranchingWindow* panel = ShowBranching(q);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->GetDlgItemText(kv::qeditors::IDC_STATUS), CString::FromUtf8(c.status));
        // The object must agree with the text on its panel, so a rule applied to only one of them
        // fails here.
        EXPECT_EQ(q->IsValid() != FALSE, std::string(c.status) == "Valid");
        q->Hide();
    }
}

// Checks both stages of a target: the raw text while it is being typed, and the cleaned identifier
// in the edit and in the object once focus has moved on.
TEST_F(BranchingPanelTest, LeavingATargetKeepsLatinLettersDigitsHyphensAndUnderscoresLowerCased) {
    CComponentMCBranching* q = AddBranching();
    q->SetQuestionText(u"Where now?");
    const CString options[5] = {u"On"};
    q->SetOptionTexts(options);
    CMCBranchingWindow* panel = ShowBranching(q);
    ASSERT_NE(panel, nullptr);
    // Option A has a text but no target yet, so its pair is still open.
    EXPECT_EQ(panel->GetStatusText(), CString(u"Incomplete"));

    CWnd* target = panel->GetDlgItem(br::kBranchIds[0]);
    // Cleaning hangs on the loss of focus, so the edit must hold the focus before the text is set
    // and the question edit takes it away.
    target->SetFocus();
    kvtest::Pump();
    // Each keystroke is taken at once, not yet cleaned.
    panel->SetDlgItemText(br::kBranchIds[0], u"Étape 2, fin!");
    EXPECT_EQ(panel->m_strBranches[0], CString(u"Étape 2, fin!"));
    EXPECT_EQ(panel->FocusedWindow(), target);
    panel->QuestionEdit().SetFocus();
    kvtest::Pump();
    // The accented capital is dropped, not turned into a plain "e", and the spaces, comma and
    // exclamation mark go too, which leaves "tape2fin".
    EXPECT_EQ(panel->GetDlgItemText(br::kBranchIds[0]), CString(u"tape2fin"));
    EXPECT_EQ(panel->GetStatusText(), CString(u"Valid"));
    EXPECT_TRUE(q->IsValid());

    panel->SetDlgItemText(br::kBranchIds[1], u"Part_B-2 (END)");
    // Here the text is already in place when the edit gains focus. Passing focus through it is
    // enough to have it cleaned.
    panel->GetDlgItem(br::kBranchIds[1])->SetFocus();
    panel->QuestionEdit().SetFocus();
    kvtest::Pump();
    CString* keys = nullptr;
    // The cleaned targets are read from the object this time, which shows that leaving an edit
    // also updates the question. In "Part_B-2 (END)" the underscore and hyphen stay, the space and
    // brackets go and the capitals are lowered.
    q->GetBranchTargets(&keys);
    EXPECT_EQ(keys[0], CString(u"tape2fin"));
    EXPECT_EQ(keys[1], CString(u"part_b-2end"));
    // B has a target but no text now.
    EXPECT_EQ(panel->GetStatusText(), CString(u"Incomplete"));
}

TEST_F(BranchingPanelTest, ClicksInItsEditsDoNotSelectTheObjectClicksOnItsBackgroundReachTheCanvas) {
    CComponentMCBranching* q = AddBranching();
    CMCBranchingWindow* panel = ShowBranching(q);
    ASSERT_NE(panel, nullptr);
    panel->QuestionEdit().SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
    panel->QuestionEdit().SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(3, 3));
    // The selection request is also sent straight to the panel, and even then the frame must
    // record no selected object.
    panel->SendMessage(kv::richtext::kSelectObjectMessage, 0, 0);
    kvtest::Pump();
    EXPECT_TRUE(frame.selected.empty());
    // This press goes to the panel window itself and not to one of its edits, so the frame must
    // record exactly one press.
    panel->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 300));
    ASSERT_EQ(frame.presses.size(), 1u);
    // Formatting reaches the question but leaves a branch edit alone.
    panel->GetDlgItem(br::kBranchIds[2])->SetFocus();
    kvtest::Pump();
    EXPECT_EQ(panel->FocusedRichEdit(), nullptr);
    // With no rich edit in focus the command has nothing to format and must simply return.
    panel->Bold();
}

TEST_F(BranchingPanelTest, ThePreviewShowsTheFilledPanel) {
    CComponentMCBranching* q = AddBranching();
    q->SetQuestionText(u"Which way?");
    q->SetFeedback(u"Good luck");
    const CString options[5] = {u"Left", u"Right"};
    const CString targets[5] = {u"left-room", u"right_room"};
    q->SetOptionTexts(options);
    q->SetBranchTargets(targets);
    CMCBranchingWindow* panel = ShowBranching(q);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetStatusText(), CString(u"Valid"));
    // The comparison gives an empty string when the preview matches the stored reference; other
    // text is shown as the failure.
    EXPECT_EQ(kvtest::PreviewAgainstReference(*panel, "branching-preview"), "");
}
