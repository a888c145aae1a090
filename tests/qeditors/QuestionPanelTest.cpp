// What every question panel does whatever its kind: the branching rule on Non-assessable, the
// Format toolbar's target, the placeholder and the preview drawings, right-to-left courses.
#include "qeditors/PanelFixture.h"

#include "editor/EditorFixture.h"
#include "platform/gfx/CDC.h"
#include "qeditors/MultipleChoiceIds.h"
#include "qeditors/MultipleChoiceWindow.h"
#include "qeditors/PanelDrawing.h"
#include "questions/quiz/ComponentMultipleChoice.h"
#include "richtext/RichEditCtrlEx.h"
#include "richtext/RichTextMessages.h"
#include "shell/CoursePage.h"
#include "shell/widgets/FontBoxes.h"

namespace mc = kv::qeditors::mc;
using kvtest::PanelTest;

namespace {
// The tolerance of 60 lets a pixel count as red without being exactly RGB(255, 0, 0).
bool IsRed(COLORREF c) {
    return kvtest::IsNear(c, RGB(255, 0, 0), 60);
}
} // namespace

TEST_F(PanelTest, AQuestionOnABranchingScreenIsNonAssessableAndCannotBeMadeAssessable) {
    // The branch is on the screen before the panel is shown. The flag is still false once the
    // question has been added, so the TRUE asserted further down is set by showing the panel.
    screen->Branches.push_back(BranchRecord{0, u"2", 2, {1, 2}});
    CComponentMultipleChoice* q = AddMultipleChoice();
    ASSERT_FALSE(q->m_bNonAssessable);
    CMultipleChoiceWindow* panel = Show(q);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->IsDlgButtonChecked(kv::qeditors::IDC_NON_ASSESSABLE), static_cast<UINT>(BST_CHECKED));
    EXPECT_FALSE(Enabled(*panel, kv::qeditors::IDC_NON_ASSESSABLE));
    EXPECT_TRUE(q->m_bNonAssessable);
    // Hiding a panel is also the step after which other tests read the settings from the question,
    // so the forced value is checked on both sides of it.
    q->Hide();
    EXPECT_TRUE(q->m_bNonAssessable);

    // Without branches the box is the author's.
    screen->Branches.clear();
    panel = Show(q);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(Enabled(*panel, kv::qeditors::IDC_NON_ASSESSABLE));
    // The forced TRUE stayed on the question, so the box comes up checked again and a single click
    // clears it. The cleared state must then survive Hide.
    Click(*panel, kv::qeditors::IDC_NON_ASSESSABLE);
    q->Hide();
    EXPECT_FALSE(q->m_bNonAssessable);
}

TEST_F(PanelTest, TheFormatToolbarFormatsTheRichEditLastFocusedWhereverTheFocusWent) {
    CComponentMultipleChoice* q = AddMultipleChoice();
    CMultipleChoiceWindow* panel = Show(q);
    ASSERT_NE(panel, nullptr);
    // Until a rich edit of the panel has had the focus there is no target, so the null result is
    // the starting state and not an error.
    EXPECT_EQ(panel->FocusedRichEdit(), nullptr);
    Type(panel->QuestionEdit(), u"Which one");
    // Selecting everything makes the commands below apply to the whole text, and lets the format
    // be read back from the same selection.
    panel->QuestionEdit().SetSel(0, -1);
    // A toolbar takes the focus away from the panel: the question edit stays the target.
    frame.SetFocus();
    // Focus changes arrive as messages, so they are processed before the target is read.
    kvtest::Pump();
    ASSERT_EQ(panel->FocusedRichEdit(), &panel->QuestionEdit());
    panel->Bold();
    panel->SetFontSize(20);
    panel->AlignCenter();
    CHARFORMAT2 cf;
    panel->QuestionEdit().GetSelectionCharFormat(cf);
    EXPECT_TRUE(cf.dwEffects & CFE_BOLD);
    // Character heights are in twips, twenty to the point: 20 points give 20 * 20 = 400.
    EXPECT_EQ(cf.yHeight, 400);
    const CString rtf = panel->QuestionEdit().GetRTF();
    EXPECT_NE(rtf.Find(u"\\b"), -1);
    // Centring belongs to the paragraph and has no place in the character format, so it is looked
    // for in the RTF, where \qc is the control word for a centred paragraph.
    EXPECT_NE(rtf.Find(u"\\qc"), -1);

    // A plain control of the panel takes the focus: it never becomes the target, the option edit
    // entered last stays it, and as an option edit it takes italics but no size.
    Type(panel->OptionEdit(0), u"This");
    panel->OptionEdit(0).SetSel(0, -1);
    Leave(*panel);
    ASSERT_EQ(panel->FocusedRichEdit(), &panel->OptionEdit(0));
    panel->Italic();
    panel->SetFontSize(30);
    panel->OptionEdit(0).GetSelectionCharFormat(cf);
    EXPECT_TRUE(cf.dwEffects & CFE_ITALIC);
    // A size of 30 points would read back as 30 * 20 = 600. The italics above arrived, so the edit
    // was the target and just the size was refused.
    EXPECT_NE(cf.yHeight, 600);
    // The question edit is selected again to show that the italics went to the option edit alone.
    // Its own text was made bold earlier but must not have become italic.
    panel->QuestionEdit().SetSel(0, -1);
    panel->QuestionEdit().GetSelectionCharFormat(cf);
    EXPECT_FALSE(cf.dwEffects & CFE_ITALIC);
}

TEST_F(PanelTest, ThePlaceholderIsThePagesPictureInsideAnEdgeCrossedInRedWhileInvalid) {
    // The square page of 680 by 680 pins the tie: the wide picture needs a width greater than the
    // height, and an equal width and height take the tall one.
    struct Case {
        int pageWidth, pageHeight;
        UINT bitmap;
    } cases[] = {{1008, 680, kv::qeditors::IDB_QUESTION_PLACEHOLDER_WIDE},
                 {680, 680, kv::qeditors::IDB_QUESTION_PLACEHOLDER_TALL},
                 {680, 1008, kv::qeditors::IDB_QUESTION_PLACEHOLDER_TALL}};
    for (const Case& c : cases) {
        // The drawing function gets no page size as an argument, so the course's size has to be
        // set before it is called. The lookup of the bitmap gets the same numbers directly.
        kv::SetCoursePageSize(c.pageWidth, c.pageHeight);
        EXPECT_EQ(kv::qeditors::PlaceholderBitmapFor(c.pageWidth, c.pageHeight), c.bitmap);
        CBitmap picture;
        ASSERT_TRUE(picture.LoadBitmap(c.bitmap));
        BITMAP bm{};
        picture.GetBitmap(&bm);
        // A rectangle 20 wider and higher than the picture: drawn 1:1 inside the edge.
        const int w = bm.bmWidth + 20;
        const int h = bm.bmHeight + 20;
        for (bool valid : {true, false}) {
            kvtest::DrawTarget target(w, h);
            kv::qeditors::DrawQuestionPlaceholder(target.dc, CRect(0, 0, w, h), valid);
            target.dc.SelectObject(static_cast<CBitmap*>(nullptr));
            int differ = 0;
            // Every seventh pixel in both directions is enough of a sample. The rectangle is 20
            // larger than the picture, 10 on each side, so picture pixel (0, 0) is expected at
            // (10, 10) and (7, 14) at (17, 24).
            for (int y = 0; y < bm.bmHeight; y += 7) {
                for (int x = 0; x < bm.bmWidth; x += 7) {
                    differ += kvtest::Pixel(target.bitmap, x + 10, y + 10) != kvtest::Pixel(picture, x, y);
                }
            }
            const int mx = w / 2;
            const int my = h / 2;
            if (valid) {
                EXPECT_EQ(differ, 0) << c.bitmap;
                EXPECT_FALSE(IsRed(kvtest::Pixel(target.bitmap, mx, my)));
            } else {
                // The cross lies over the picture, so some of the sampled pixels must differ now,
                // where a valid question allowed none.
                EXPECT_GT(differ, 0);
                // Both diagonals cross the middle; they run from 40 and 20 inside the corners.
                EXPECT_TRUE(IsRed(kvtest::Pixel(target.bitmap, mx, my))) << c.bitmap;
                // These points are one pixel inside the ends of the lines. Counting from the far
                // side, the mirror of x = 41 is w - 1 - 41 = w - 42, and that of y = 21 is h - 1 -
                // 21 = h - 22.
                EXPECT_TRUE(IsRed(kvtest::Pixel(target.bitmap, 41, 21)));
                EXPECT_TRUE(IsRed(kvtest::Pixel(target.bitmap, w - 42, 21)));
                EXPECT_TRUE(IsRed(kvtest::Pixel(target.bitmap, 41, h - 22)));
                // Points nearer to the corners than the ends of the lines must stay free of red,
                // which would fail if the diagonals ran from corner to corner.
                EXPECT_FALSE(IsRed(kvtest::Pixel(target.bitmap, 30, 12)));
                EXPECT_FALSE(IsRed(kvtest::Pixel(target.bitmap, w - 30, h - 12)));
            }
            // The sunken edge darkens the outermost pixels.
            EXPECT_NE(kvtest::Pixel(target.bitmap, 0, h / 3), RGB(255, 255, 255));
        }
    }
}

TEST_F(PanelTest, ThePanelsOwnPlaceholderFollowsTheQuestionsState) {
    CComponentMultipleChoice* q = AddMultipleChoice();
    CMultipleChoiceWindow* panel = Show(q);
    ASSERT_NE(panel, nullptr);
    // The middle of a 400 by 300 target is (200, 150), where both diagonals meet. A new question
    // has no content yet and is invalid, so that pixel is red.
    kvtest::DrawTarget target(400, 300);
    panel->DrawPlaceholder(&target.dc, CRect(0, 0, 400, 300));
    EXPECT_TRUE(IsRed(kvtest::Pixel(target.bitmap, 200, 150)));
    // A question text, one option with text and the mark on that option are enough to make the
    // question valid, even though the other options stay empty.
    Type(panel->QuestionEdit(), u"Q");
    Type(panel->OptionEdit(0), u"A");
    Leave(*panel);
    Click(*panel, mc::kCorrectIds[0]);
    ASSERT_TRUE(q->IsValid());
    // A second target is used so that red left from the first drawing cannot be mistaken for a
    // result of this one.
    kvtest::DrawTarget valid(400, 300);
    panel->DrawPlaceholder(&valid.dc, CRect(0, 0, 400, 300));
    EXPECT_FALSE(IsRed(kvtest::Pixel(valid.bitmap, 200, 150)));
}

TEST_F(PanelTest, ThePreviewDrawsTheFilledPanelAndLeavesNoSelection) {
    CComponentMultipleChoice* q = AddMultipleChoice();
    CMultipleChoiceWindow* panel = Show(q);
    ASSERT_NE(panel, nullptr);
    Type(panel->QuestionEdit(), u"Which of these are planets?");
    Type(panel->OptionEdit(0), u"Mars");
    Type(panel->OptionEdit(1), u"The Moon");
    Type(panel->CorrectFeedbackEdit(), u"Well done");
    Leave(*panel);
    Click(*panel, mc::kCorrectIds[0]);
    // Two edits get a selection on purpose, one partial and one over the whole text. Without them
    // the check after the preview would pass even if drawing left selections alone.
    panel->QuestionEdit().SetSel(0, 5);
    panel->OptionEdit(1).SetSel(0, -1);

    EXPECT_EQ(kvtest::PreviewAgainstReference(*panel, "multiple-choice-preview"), "");
    EXPECT_EQ(
        kvtest::EditsWithSelection({&panel->QuestionEdit(), &panel->OptionEdit(0), &panel->OptionEdit(1),
                                    &panel->CorrectFeedbackEdit(), &panel->WrongFeedbackEdit()}),
        std::vector<int>{});
}

TEST_F(PanelTest, ARightToLeftCourseMirrorsThePanel) {
    CComponentMultipleChoice* q = AddMultipleChoice();
    CMultipleChoiceWindow* panel = Show(q);
    ASSERT_NE(panel, nullptr);
    CRect client;
    panel->GetClientRect(&client);
    // Places are taken relative to the panel's client area, so they can be compared between two
    // showings wherever the panel stands on the screen.
    auto placeOf = [&](CWnd& p, int id) {
        CRect r;
        p.GetDlgItem(id)->GetWindowRect(&r);
        p.ScreenToClient(&r);
        return r;
    };
    // The left-to-right places are measured before the panel is hidden, as the reference for the
    // mirrored ones.
    const CRect status = placeOf(*panel, kv::qeditors::IDC_STATUS);
    const CRect correct = placeOf(*panel, mc::kCorrectIds[0]);
    q->Hide();

    // The query is changed while the panel is hidden, so that the next Show lays the panel out
    // from right to left. It is not tied to this test's objects, so it is taken back at the end.
    kv::richtext::SetCourseRightToLeftQuery([] { return true; });
    panel = Show(q);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->GetExStyle() & WS_EX_LAYOUTRTL);
    const CRect mirroredStatus = placeOf(*panel, kv::qeditors::IDC_STATUS);
    const CRect mirroredCorrect = placeOf(*panel, mc::kCorrectIds[0]);
    // Mirroring swaps the horizontal edges and keeps the vertical ones. In a client area 400 wide,
    // a control from 10 to 60 would move to 340 to 390, since 400 - 60 = 340 and 400 - 10 = 390.
    EXPECT_EQ(mirroredStatus,
              CRect(client.Width() - status.right, status.top, client.Width() - status.left, status.bottom));
    EXPECT_EQ(mirroredCorrect.left, client.Width() - correct.right);
    // The formula alone would also hold for a control centred in the panel, so this makes sure
    // that the box really ends up in the right half.
    EXPECT_GT(mirroredCorrect.left, client.Width() / 2);
    q->Hide();
    kv::richtext::SetCourseRightToLeftQuery(nullptr);
}

namespace {
// The sink is a plain function with no object to write to, so it leaves the last face and size it
// was given in these two variables.
CString g_shownFace;
int g_shownPoints = 0;
void RecordSelectionFont(const CString& face, int points) {
    g_shownFace = face;
    g_shownPoints = points;
}
} // namespace

TEST_F(PanelTest, TheSelectionsFontReachesTheFontBoxesAndTheCanvasGetsClicksAndSelection) {
    CComponentMultipleChoice* q = AddMultipleChoice();
    CMultipleChoiceWindow* panel = Show(q);
    ASSERT_NE(panel, nullptr);
    kv::app::SetSelectionFontSink(&RecordSelectionFont);
    // Values left from an earlier report are cleared, so the ones checked below come from this
    // panel.
    g_shownFace.Empty();
    g_shownPoints = 0;
    Type(panel->QuestionEdit(), u"Planets");
    panel->QuestionEdit().SetSel(0, -1);
    panel->SetFontName(u"Liberation Serif");
    panel->SetFontSize(18);
    // Shrinking the selection after the formatting changes it once more. The three characters left
    // carry the new face and size, which are then reported through the sink.
    panel->QuestionEdit().SetSel(0, 3);
    kvtest::Pump();
    EXPECT_EQ(g_shownFace, CString(u"Liberation Serif"));
    EXPECT_EQ(g_shownPoints, 18);
    kv::app::SetSelectionFontSink(nullptr);

    // A press on the panel reaches the canvas at the canvas's coordinates; the select message
    // of a rich edit names the question.
    CRect r;
    // The panel's corner is converted to the frame's coordinates, so a press at (5, 7) in the
    // panel is expected 5 right of and 7 below that corner.
    panel->GetWindowRect(&r);
    frame.ScreenToClient(&r);
    panel->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 7));
    ASSERT_EQ(frame.presses.size(), 1u);
    EXPECT_EQ(frame.presses[0], CPoint(r.left + 5, r.top + 7));
    panel->SendMessage(kv::richtext::kSelectObjectMessage, 0, 0);
    // The pointer is cast to the base class before it becomes a number, because a base subobject
    // may have another address than the derived object.
    EXPECT_EQ(frame.selected, std::vector<LPARAM>{reinterpret_cast<LPARAM>(static_cast<CComponentBase*>(q))});
}
