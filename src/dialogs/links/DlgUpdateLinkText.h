// "Replace link text": the visible text of a link object.
#pragma once

#include "platform/ui/dialogs/Dialog.h"

constexpr UINT IDD_UPDATE_LINK_TEXT = 282;
constexpr int IDC_LINK_TEXT_EDIT = 1325;

class CDlgUpdateLinkText : public CDialog {
public:
    explicit CDlgUpdateLinkText(CWnd* pParent = nullptr);
    CString m_strLinkText;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
