// CMyPrintDialog: the print dialog with the choice of screen kinds. Its layout is print template
// 528: the print range as "&All", "Screens" from and to, and "&Current screen", copies with
// "C&ollate", the printer, and three check boxes for the kinds of screens to print.
#pragma once

#include "platform/ui/desktop/PrintDialog.h"

constexpr UINT IDD_PRINT_SCREENS = 528;
constexpr int IDC_PRINT_GLOSSARY_SCREENS = 1678;
constexpr int IDC_PRINT_POPUP_SCREENS = 1611;
constexpr int IDC_PRINT_COURSE_SCREENS = 1804;

class CMyPrintDialog : public CPrintDialog {
    DECLARE_DYNAMIC(CMyPrintDialog)

public:
    explicit CMyPrintDialog(BOOL bPrintSetupOnly,
                            DWORD dwFlags = PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOPAGENUMS |
                                            PD_HIDEPRINTTOFILE | PD_NOSELECTION,
                            CWnd* pParentWnd = nullptr);

    BOOL m_bGlossaryScreens = FALSE;
    BOOL m_bPopupScreens = FALSE;
    BOOL m_bCourseScreens = TRUE;

protected:
    BOOL OnInitDialog() override;
    // A click reads the box into its member at once, so the members hold even after Cancel.
    afx_msg void OnGlossaryScreens();
    afx_msg void OnPopupScreens();
    afx_msg void OnCourseScreens();
    DECLARE_MESSAGE_MAP()
};
