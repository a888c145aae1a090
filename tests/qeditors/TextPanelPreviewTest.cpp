// The previews of the paragraph, free-form and Likert panels against their reference pictures:
// the controls drawn flat at their places, grey blocks for the spin buttons, no slider.
#include "qeditors/TextPanelFixture.h"

#include "qeditors/CompleteParagraphWindow.h"
#include "qeditors/DropdownWindow.h"
#include "qeditors/FillBlanksWindow.h"
#include "qeditors/FreeFormTextWindow.h"
#include "qeditors/LikertIds.h"
#include "qeditors/LikertWindow.h"
#include "questions/quiz/ComponentCompleteParagraph.h"
#include "questions/quiz/ComponentDropdown.h"
#include "questions/quiz/ComponentFillBlanks.h"
#include "questions/quiz/ComponentFreeFormText.h"
#include "questions/quiz/ComponentLikert.h"

namespace lk = kv::qeditors::lk;
using kvtest::TextPanelTest;

namespace {
// Fills the question itself, so it has to run before the panel is shown. Slots are filled from the
// first one on and the rest stay empty. The list may hold at most kParagraphSlots entries, since
// they are copied into an array of that size.
void FillSlots(CComponentParagraphQuestion& q, const char16_t* text,
               std::initializer_list<const char16_t*> slots) {
    q.SetInstruction(u"Read the sentence and fill in the gaps.");
    q.SetQuestionText(text);
    q.SetCorrectFeedback(u"Well done");
    q.SetWrongFeedback(u"Not quite");
    CString all[kv::kParagraphSlots];
    int i = 0;
    for (const char16_t* s : slots) {
        all[i++] = s;
    }
    q.SetSlots(all);
}
} // namespace

TEST_F(TextPanelTest, TheParagraphPreviewsDrawTheirFilledPanels) {
    // Accessibility is switched on before the first panel is shown and off again once it is
    // hidden, so the other two previews are drawn without it.
    course.Accessibility = TRUE;
    auto* paragraph = Add<CComponentCompleteParagraph>();
    // Two markers and two words match, which is why the status reads as valid before the preview
    // is compared.
    FillSlots(*paragraph, u"The **** sat on the ****.", {u"cat", u"mat"});
    auto* p = ShowAs<CCompleteParagraphWindow>(paragraph);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(Status(*p), CString(u"Valid"));
    // A selection is made first, so the check for leftover selections after the preview has
    // something to find.
    p->QuestionEdit().SetSel(0, 4);
    EXPECT_EQ(kvtest::PreviewAgainstReference(*p, "complete-paragraph-preview"), "");
    EXPECT_EQ(kvtest::EditsWithSelection({&p->QuestionEdit(), &p->InstructionEdit()}), std::vector<int>{});
    paragraph->Hide();
    course.Accessibility = FALSE;

    auto* dropdown = Add<CComponentDropdown>();
    // Each slot holds the options for one gap, separated by semicolons: three for the first gap
    // and two for the second.
    FillSlots(*dropdown, u"Pick **** and ****.", {u"red;blue;green", u"cat;dog"});
    auto* d = ShowAs<CDropdownWindow>(dropdown);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(kvtest::PreviewAgainstReference(*d, "dropdown-preview"), "");
    dropdown->Hide();

    auto* blanks = Add<CComponentFillBlanks>();
    FillSlots(*blanks, u"Paris is in ****.", {u"France;FR"});
    // Case sensitivity and the sound for correct answers are switched on before the panel is
    // shown, so the reference picture covers these controls in their checked state.
    blanks->SetCaseSensitive(TRUE);
    blanks->m_bCorrectSoundOn = TRUE;
    auto* b = ShowAs<CFillBlanksWindow>(blanks);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(kvtest::PreviewAgainstReference(*b, "fill-blanks-preview"), "");
}

TEST_F(TextPanelTest, TheFreeFormAndLikertPreviewsDrawTheirFilledPanels) {
    auto* free = Add<CComponentFreeFormText>();
    // The keywords go into the slots with index 0 and 9, with empty ones between them, so the
    // picture shows that each stays in its own field.
    free->SetKeyword(0, u"photosynthesis");
    free->SetKeyword(9, u"light;sun");
    free->m_bStoreResponse = TRUE;
    free->m_nNumberToMatch = 2;
    free->m_nMaxCharacters = 400;
    auto* f = ShowAs<CFreeFormTextWindow>(free);
    ASSERT_NE(f, nullptr);
    // The ID is set on the panel and not on the question, so this has to wait until the panel
    // exists.
    f->SetQuestionID(u"AB");
    EXPECT_EQ(kvtest::PreviewAgainstReference(*f, "free-form-text-preview"), "");
    free->Hide();

    auto* likert = Add<CComponentLikert>();
    likert->SetQuestionText(u"How sure are you?");
    likert->SetStart(1.0F);
    likert->SetEnd(5.0F);
    likert->SetStartLabel(u"Unsure");
    likert->SetEndLabel(u"Certain");
    likert->SetCorrectValue(4.0F);
    likert->SetMarkers(5);
    likert->SetDecimals(2);
    auto* l = ShowAs<CLikertWindow>(likert);
    ASSERT_NE(l, nullptr);
    CRect client;
    l->GetClientRect(&client);
    // The target has exactly the size of the client area, so a control's client coordinates can be
    // used directly as pixel positions in the drawing.
    kvtest::DrawTarget target(client.Width(), client.Height());
    l->RenderPreview(&target.dc, client);
    target.dc.SelectObject(static_cast<CBitmap*>(nullptr));
    // The centre of each spin button is checked for mid grey apart from the comparison with the
    // reference, so a failure names the control by its id.
    for (int spin : {lk::IDC_DECIMALS_SPIN, lk::IDC_MARKERS_SPIN}) {
        CRect r;
        l->GetDlgItem(spin)->GetWindowRect(&r);
        l->ScreenToClient(&r);
        EXPECT_TRUE(kvtest::IsNear(kvtest::Pixel(target.bitmap, r.CenterPoint().x, r.CenterPoint().y),
                                   RGB(128, 128, 128)))
            << spin;
    }
    EXPECT_EQ(kvtest::PreviewAgainstReference(*l, "likert-preview"), "");
}
