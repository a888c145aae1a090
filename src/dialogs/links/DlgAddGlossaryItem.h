// "Add new glossary item": the term and description of a glossary screen made from a link.
#pragma once

#include "platform/ui/dialogs/Dialog.h"

constexpr UINT IDD_ADD_GLOSSARY_ITEM = 366;
constexpr int IDC_GLOSSARY_TERM = 1325;
constexpr int IDC_GLOSSARY_DESCRIPTION = 1326;

class CDlgAddGlossaryItem : public CDialog {
public:
    explicit CDlgAddGlossaryItem(CWnd* pParent = nullptr);
    CString m_strTerm;
    CString m_strDescription;
    // The term the dialog opens with.
    CString m_strInitialTerm;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
};
