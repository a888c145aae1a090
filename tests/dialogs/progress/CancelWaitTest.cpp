// The wait with a Cancel button: the text fixed at creation, Cancel raising the flag while the
// window stays until its owner ends it.
#include "dialogs/progress/DlgCancelWait.h"

#include "support/ui/GuiTest.h"

namespace {
class CancelWaitTest : public kvtest::GuiTest {};
} // namespace

TEST_F(CancelWaitTest, CancelRaisesTheFlagAndTheWindowStays) {
    const CString text(u"Powerpoint file \"/d/a.pptx\" is being parsed.\n\n\t\t    Please wait.\n");
    auto* wait = new CDlgCancelWait;
    wait->SetText(text);
    ASSERT_TRUE(wait->Create());
    wait->ShowWindow(SW_SHOW);
    kvtest::Pump();
    EXPECT_EQ(wait->GetDlgItemText(IDC_CANCEL_WAIT_TEXT), text);
    EXPECT_FALSE(wait->IsCancelled());
    wait->GetDlgItem(IDCANCEL)->SendMessage(BM_CLICK);
    kvtest::Pump();
    EXPECT_TRUE(wait->IsCancelled());
    EXPECT_NE(wait->m_hWnd, nullptr);
    EXPECT_FALSE(kvtest::Screenshot(wait, "cancel-wait").empty());
    wait->DestroyWindow();
    delete wait;
}
