// The print dialog with the screen kinds, on its print template.
#include "shell/widgets/MyPrintDialog.h"

#include "platform/ui/controls/Controls.h"
#include "platform/ui/dialogs/ModalDriver.h"
#include "support/ui/GuiTest.h"

namespace {

class MyPrintDialogTest : public kvtest::GuiTest {};

// Sets the template id together with the flag that enables it, which has to happen before DoModal.
// The caller's own dialog is changed and its address returned, so the result can be ignored.
CMyPrintDialog* WithTemplate(CMyPrintDialog& d) {
    d.m_pd.Flags |= PD_ENABLEPRINTTEMPLATE;
    d.m_pd.nPrintTemplate = IDD_PRINT_SCREENS;
    return &d;
}

TEST_F(MyPrintDialogTest, BoxesShowTheMembersAndAClickSticksEvenOnCancel) {
    CMyPrintDialog d(FALSE, PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_HIDEPRINTTOFILE);
    WithTemplate(d);
    EXPECT_FALSE(d.m_bGlossaryScreens);
    EXPECT_FALSE(d.m_bPopupScreens);
    EXPECT_TRUE(d.m_bCourseScreens);
    CString screensLabel;
    // Neither 0 (unchecked) nor 1 (checked), so the comparison with 1 below also fails if the
    // handler never ran.
    UINT courseShown = 2;
    // DoModal returns only after the dialog closes, so the handler that reads, clicks and closes
    // it is queued first.
    kv::ui::QueueDialogHandler([&](CDialog& dlg) {
        dlg.GetDlgItemText(IDC_PRINT_PAGES, screensLabel);
        courseShown = dlg.IsDlgButtonChecked(IDC_PRINT_COURSE_SCREENS);
        dlg.GetDlgItem(IDC_PRINT_POPUP_SCREENS)->SendMessage(BM_CLICK);
        dlg.GetDlgItem(IDCANCEL)->SendMessage(BM_CLICK);
    });
    EXPECT_EQ(d.DoModal(), IDCANCEL);
    EXPECT_EQ(screensLabel, CString("Screens"));
    EXPECT_EQ(courseShown, 1u);
    EXPECT_TRUE(d.m_bPopupScreens); // kept although the dialog was cancelled
    EXPECT_EQ(kv::ui::ShownDialogCaptions().back(), CString("Print"));
}

TEST_F(MyPrintDialogTest, RangeAndCheckBoxesAfterOk) {
    CMyPrintDialog d(FALSE, PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_HIDEPRINTTOFILE);
    WithTemplate(d);
    // The range typed below, 3 to 7, lies inside these limits of 1 to 12.
    d.m_pd.nMinPage = 1;
    d.m_pd.nMaxPage = 12;
    d.SetPrinter(CPrintDialog::kPdfPrinter);
    d.SetOutputFile("/nonexistent/unused.pdf");
    kv::ui::QueueDialogHandler([](CDialog& dlg) {
        dlg.CheckRadioButton(IDC_PRINT_ALL, IDC_PRINT_CURRENT, IDC_PRINT_PAGES);
        dlg.SetDlgItemInt(IDC_PRINT_FROM, 3);
        dlg.SetDlgItemInt(IDC_PRINT_TO, 7);
        // A click toggles: the course box starts checked and ends off, the glossary box starts
        // unchecked and ends on.
        dlg.GetDlgItem(IDC_PRINT_COURSE_SCREENS)->SendMessage(BM_CLICK);
        dlg.GetDlgItem(IDC_PRINT_GLOSSARY_SCREENS)->SendMessage(BM_CLICK);
        dlg.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
    });
    // Answers the request for a file that OK leads to; the path given here replaces the one passed
    // to SetOutputFile, as the last check shows.
    kv::ui::QueueCommonDialogHandler([](kv::ui::CommonDialogRequest& r) {
        r.path = "/tmp/kv-never-written.pdf";
        return true;
    });
    EXPECT_EQ(d.DoModal(), IDOK);
    EXPECT_TRUE(d.PrintRange());
    EXPECT_EQ(d.GetFromPage(), 3);
    EXPECT_EQ(d.GetToPage(), 7);
    EXPECT_FALSE(d.m_bCourseScreens);
    EXPECT_TRUE(d.m_bGlossaryScreens);
    EXPECT_EQ(d.GetOutputFile(), CString("/tmp/kv-never-written.pdf"));
}

} // namespace
