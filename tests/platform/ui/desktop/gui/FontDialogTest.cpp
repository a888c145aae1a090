/*
 * Runs the font dialog without a user: a queued handler plays the user's part while DoModal runs,
 * and the test then reads the result from the dialog object. Handlers must be queued before
 * DoModal is called.
 */
#include "platform/ui/desktop/FontDialog.h"

#include "platform/ui/dialogs/ModalDriver.h"
#include "support/ui/GuiTest.h"

namespace {

class FontDialogTest : public kvtest::GuiTest {};

TEST_F(FontDialogTest, AnswerGivesFaceAndSizeAndKeepsTheStyle) {
    LOGFONT lf;
    // At 96 dots per inch, 16 pixels * 72 / 96 = 12 points. GetSize counts in tenths of a point,
    // hence 120.
    lf.lfHeight = -16; // 12 points on the screen
    lf.lfWeight = FW_BOLD;
    lf.lfItalic = 1;
    const char16_t face[] = u"Times New Roman";
    std::copy(std::begin(face), std::end(face), lf.lfFaceName);
    CFontDialog d(&lf);
    EXPECT_EQ(d.GetSize(), 120);
    CString askedFace;
    int askedPoints = 0;
    kv::ui::QueueCommonDialogHandler([&](kv::ui::CommonDialogRequest& r) {
        EXPECT_EQ(r.kind, kv::ui::CommonDialogRequest::Font);
        askedFace = r.fontFace;
        askedPoints = r.fontPoints;
        r.fontFace = "Courier New";
        // The request counts whole points, so 10 comes back as 100 from GetSize. As a height it is
        // 10 * 96 / 72 = 13.3, rounded to -13.
        r.fontPoints = 10;
        return true;
    });
    ASSERT_EQ(d.DoModal(), IDOK);
    EXPECT_EQ(askedFace, CString("Times New Roman"));
    EXPECT_EQ(askedPoints, 12);
    EXPECT_EQ(d.GetFaceName(), CString("Courier New"));
    EXPECT_EQ(d.GetSize(), 100);
    EXPECT_TRUE(d.IsBold());
    EXPECT_TRUE(d.IsItalic());
    LOGFONT out;
    d.GetCurrentFont(&out);
    EXPECT_EQ(out.lfHeight, -13);
}

TEST_F(FontDialogTest, CancelAndUnansweredLeaveTheFont) {
    CFontDialog d;
    kv::ui::QueueCommonDialogHandler([](kv::ui::CommonDialogRequest&) { return false; });
    EXPECT_EQ(d.DoModal(), IDCANCEL);
    EXPECT_EQ(d.GetFaceName(), CString("Arial"));
    // The one queued handler was used up by the first DoModal, so this call cancels by itself and
    // is counted. The count is reset below to keep it out of other tests.
    EXPECT_EQ(d.DoModal(), IDCANCEL); // unattended, nobody answers
    EXPECT_EQ(kv::ui::UnansweredDialogCount(), 1);
    kv::ui::ResetUnansweredDialogCount();
}

} // namespace
