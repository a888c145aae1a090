// The Likert slider panel: numbers are always "Valid", words need as many values as markers, the
// word list counts only when its box is left, the enable rules, truncated numbers, no mirroring.
#include "qeditors/TextPanelFixture.h"

#include "platform/base/system/MessageBox.h"
#include "qeditors/LikertIds.h"
#include "qeditors/LikertWindow.h"
#include "questions/quiz/ComponentLikert.h"
#include "richtext/RichEditCtrlEx.h"

namespace lk = kv::qeditors::lk;
using kvtest::TextPanelTest;

// The status follows the mode and the marker count at once, but the words only after their box is
// left. Three markers are set so that three words complete the list.
TEST_F(TextPanelTest, LikertWordsModeWithAnEmptyListIsIncompleteAtOnceAndTheListCountsWhenLeft) {
    auto* q = Add<CComponentLikert>();
    q->SetMarkers(3);
    auto* panel = ShowAs<CLikertWindow>(q);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Status(*panel), CString(u"Valid"));
    EXPECT_FALSE(Enabled(*panel, lk::IDC_WORD_VALUES));
    EXPECT_TRUE(Enabled(*panel, lk::IDC_START));

    // Switching to words swaps the enabled fields as well: the list opens, while start, end and
    // snapping, which belong to numbers, are closed.
    Click(*panel, lk::IDC_USE_WORDS);
    EXPECT_EQ(Status(*panel), CString(u"Incomplete"));
    EXPECT_FALSE(q->IsValid());
    EXPECT_FALSE(q->GetUseNumbers());
    EXPECT_TRUE(Enabled(*panel, lk::IDC_WORD_VALUES));
    EXPECT_FALSE(Enabled(*panel, lk::IDC_START));
    EXPECT_FALSE(Enabled(*panel, lk::IDC_END));
    EXPECT_FALSE(Enabled(*panel, lk::IDC_SNAP));

    // Earlier reports are dropped, so the check below sees only whether typing the words caused
    // one.
    editor.treeValid.clear();
    Type(panel->WordValuesEdit(), u"low;mid;high");
    EXPECT_EQ(Status(*panel), CString(u"Incomplete"));
    // The words are in the edit but not yet in the panel's member, and so the status cannot count
    // them yet.
    EXPECT_TRUE(panel->m_strWordValues.IsEmpty());
    EXPECT_TRUE(editor.treeValid.empty());
    EXPECT_EQ(panel->FocusedRichEdit(), nullptr);
    Leave(*panel);
    EXPECT_EQ(Status(*panel), CString(u"Valid"));
    EXPECT_TRUE(q->IsValid());
    EXPECT_EQ(panel->m_strWordValues, CString(u"low;mid;high"));

    // More markers than words: incomplete as the number is typed.
    CWnd* markers = panel->GetDlgItem(lk::IDC_MARKERS);
    markers->SetFocus();
    panel->SetDlgItemText(lk::IDC_MARKERS, u"4");
    kvtest::Pump();
    EXPECT_EQ(Status(*panel), CString(u"Incomplete"));
    // Four markers against three words: the new count reaches the question without leaving the
    // field and breaks the match.
    EXPECT_EQ(q->GetMarkers(), 4);
    // Hiding stores the words although the question is incomplete, so an unfinished list is not
    // lost.
    q->Hide();
    EXPECT_EQ(q->GetWordValues(), CString(u"low;mid;high"));
    EXPECT_FALSE(q->IsValid());
}

TEST_F(TextPanelTest, LikertNumbersAreWholeAndExactValueEnablesDecimalsAndToleranceInBothModes) {
    auto* q = Add<CComponentLikert>();
    // The fractions are cut towards zero and not rounded: 2.9 becomes 2, and -7.8 becomes -7 where
    // rounding would give -8.
    q->SetStart(2.9F);
    q->SetEnd(-7.8F);
    auto* panel = ShowAs<CLikertWindow>(q);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetDlgItemText(lk::IDC_START), CString(u"2"));
    EXPECT_EQ(panel->GetDlgItemText(lk::IDC_END), CString(u"-7"));
    EXPECT_FALSE(Enabled(*panel, lk::IDC_DECIMALS));
    EXPECT_FALSE(Enabled(*panel, lk::IDC_TOLERANCE));

    // The exact value is the opposite of snapping to whole numbers, so choosing it clears the flag
    // and opens the decimals and the tolerance.
    Click(*panel, lk::IDC_EXACT);
    EXPECT_FALSE(q->GetSnapToWhole());
    EXPECT_TRUE(Enabled(*panel, lk::IDC_DECIMALS));
    EXPECT_TRUE(Enabled(*panel, lk::IDC_DECIMALS_SPIN));
    EXPECT_TRUE(Enabled(*panel, lk::IDC_TOLERANCE));
    // The two fields depend on the exact choice alone and stay enabled with words, while the start
    // field depends on the mode and closes.
    Click(*panel, lk::IDC_USE_WORDS);
    EXPECT_TRUE(Enabled(*panel, lk::IDC_DECIMALS));
    EXPECT_TRUE(Enabled(*panel, lk::IDC_TOLERANCE));
    EXPECT_FALSE(Enabled(*panel, lk::IDC_START));

    // A start box cleared while typing keeps the number quietly; left so, it tells the author.
    kv::MessageBoxRecorder boxes;
    // The start box is disabled in words mode, so numbers must be chosen again before it can take
    // the focus.
    Click(*panel, lk::IDC_USE_NUMBERS);
    panel->GetDlgItem(lk::IDC_START)->SetFocus();
    panel->SetDlgItemText(lk::IDC_START, u"12");
    kvtest::Pump();
    EXPECT_EQ(q->GetStart(), 12.0F);
    // A lone minus sign is the beginning of a negative number and cannot be read yet, so 12 must
    // stay without a message.
    panel->SetDlgItemText(lk::IDC_START, u"-");
    kvtest::Pump();
    EXPECT_TRUE(boxes.Texts().empty());
    EXPECT_EQ(q->GetStart(), 12.0F);
    Leave(*panel);
    EXPECT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(panel->GetDlgItemText(lk::IDC_START), CString(u"12"));

    Click(*panel, lk::IDC_HORIZONTAL);
    EXPECT_FALSE(q->GetHorizontal());
    // 1611 is the bar's fill here; the correct answer's "Audio" box is 1612.
    Click(*panel, lk::IDC_SHOW_FILL);
    EXPECT_FALSE(q->GetShowFill());
    // Both the fill and the sound are checked after each click, so a handler tied to the wrong one
    // of the two neighbouring ids shows up.
    EXPECT_FALSE(panel->m_correctSound.on);
    Click(*panel, lk::IDC_CORRECT_AUDIO);
    EXPECT_TRUE(panel->m_correctSound.on);
    EXPECT_FALSE(q->GetShowFill());
    panel->SetDlgItemText(lk::IDC_END_TEXT, u"Most");
    kvtest::Pump();
    EXPECT_EQ(q->GetEndLabel(), CString(u"Most"));
}

TEST_F(TextPanelTest, ARightToLeftCourseLeavesTheLikertPanelUnmirrored) {
    auto* q = Add<CComponentLikert>();
    auto* panel = ShowAs<CLikertWindow>(q);
    ASSERT_NE(panel, nullptr);
    // Gives a control's place in the panel's client coordinates, so that a panel standing
    // elsewhere on the screen does not change the result.
    auto placeOf = [](CWnd& p, int id) {
        CRect r;
        p.GetDlgItem(id)->GetWindowRect(&r);
        p.ScreenToClient(&r);
        return r;
    };
    const CRect status = placeOf(*panel, kv::qeditors::IDC_STATUS);
    q->Hide();
    // The panel is hidden before the course direction changes and then shown again, so that it is
    // set up under the new direction.
    kv::richtext::SetCourseRightToLeftQuery([] { return true; });
    panel = ShowAs<CLikertWindow>(q);
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->GetExStyle() & WS_EX_LAYOUTRTL);
    // Besides the missing layout style, the status field must stand exactly where it stood in the
    // left-to-right course.
    EXPECT_EQ(placeOf(*panel, kv::qeditors::IDC_STATUS), status);
    q->Hide();
    // The query is shared beyond this test, so it is removed again; otherwise later panels would
    // still see a right-to-left course.
    kv::richtext::SetCourseRightToLeftQuery(nullptr);
}
