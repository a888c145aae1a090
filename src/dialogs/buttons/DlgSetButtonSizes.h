// "Set button sizes": the size class of the theme's navigation buttons and of its sundry
// buttons (2 regular, 1 medium, 0 small), or "Automatic" for the size the course size suggests.
#pragma once

#include "platform/ui/dialogs/Dialog.h"

class CKestrovaDoc;

constexpr UINT IDD_SET_BUTTON_SIZES = 496;
constexpr int IDC_NAV_SIZE_AUTO = 1893;
constexpr int IDC_NAV_SIZE_REGULAR = 1808;
constexpr int IDC_NAV_SIZE_MEDIUM = 1741;
constexpr int IDC_NAV_SIZE_SMALL = 1949;
constexpr int IDC_SUNDRY_SIZE_AUTO = 1897;
constexpr int IDC_SUNDRY_SIZE_REGULAR = 2080;
constexpr int IDC_SUNDRY_SIZE_MEDIUM = 2081;
constexpr int IDC_SUNDRY_SIZE_SMALL = 2082;

class CDlgSetButtonSizes : public CDialog {
public:
    explicit CDlgSetButtonSizes(CWnd* pParent = nullptr);

    int m_nNavSize = 2;
    int m_nNavAutoSize = 2;
    int m_nSundrySize = 2;
    int m_nSundryAutoSize = 2;
    int m_bNavAuto = 0;
    int m_bSundryAuto = 0;

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void ShowChoices();
};

namespace kv {
// The theme page's "Set button sizes": after OK the sizes and flags go into the course, its
// button sets are read again at the new sizes and the Edit view rebuilds the background screen.
BOOL RunSetButtonSizes(CKestrovaDoc& doc, CWnd* parent);
} // namespace kv
