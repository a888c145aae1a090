// The rich-text control's own dialogs for the selection: list attributes, and the properties of
// the table at the caret.
#pragma once

#include "platform/ui/dialogs/Dialog.h"

#include "richtext/core/HostFormats.h"
#include <algorithm>

constexpr UINT IDD_TX_LIST_ATTRIBUTES = 9371;
constexpr UINT IDD_TX_TABLE_PROPERTIES = 9372;
constexpr int IDC_TX_LIST_TYPE = 9380;
constexpr int IDC_TX_NUMBER_FORMAT = 9381;
constexpr int IDC_TX_START = 9382;
constexpr int IDC_TX_POSITION = 9383;
constexpr int IDC_TX_BORDER = 9384;
constexpr int IDC_TX_BACKGROUND = 9385;

class CDlgListAttributes : public CDialog {
public:
    explicit CDlgListAttributes(const kv::richtext::ListAttributes& a, CWnd* parent = nullptr);
    kv::richtext::ListAttributes Result() const;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    int m_type = 0;   // 0 none, 1 bullets, 2 numbers
    int m_format = 0; // 0 "1, 2, 3" .. 4 "i, ii, iii"
    int m_start = 1;
    int m_position = 18; // points
};

class CDlgTableProperties : public CDialog {
public:
    explicit CDlgTableProperties(const kv::richtext::TableProperties& p, CWnd* parent = nullptr);
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnBackground();

    int m_border = 1;
    COLORREF m_background = RGB(255, 255, 255);

protected:
    DECLARE_MESSAGE_MAP()
};
