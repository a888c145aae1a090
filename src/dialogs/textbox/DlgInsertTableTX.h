// "Insert Table": columns and rows of a new table in a rich-text text box, each 1 to 20.
#pragma once

#include "platform/ui/controls/Controls.h"
#include "platform/ui/dialogs/Dialog.h"

constexpr UINT IDD_INSERT_TABLE_TX = 474;
constexpr int IDC_TABLE_TX_COLUMNS = 1325;
constexpr int IDC_TABLE_TX_COLUMNS_SPIN = 1837;
constexpr int IDC_TABLE_TX_ROWS = 1326;
constexpr int IDC_TABLE_TX_ROWS_SPIN = 1838;

class CDlgInsertTableTX : public CDialog {
public:
    static constexpr int kMinCount = 1;
    static constexpr int kMaxCount = 20;

    explicit CDlgInsertTableTX(CWnd* pParent = nullptr);

    CSpinButtonCtrl m_columnsSpin;
    int m_nColumns = 0;
    CSpinButtonCtrl m_rowsSpin;
    int m_nRows = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
};
