// CTicTacKnowWindow: the tic-tac-toe quiz's panel (template 443): questions with options A to D
// and the letter of the right one (a drop-down of "A" to "D"; a typed letter is normalised), the
// Restart button and sound effects. Every row is multi-line.
#pragma once

#include "qeditors/activities/ListActivityPanel.h"

#include <vector>

class CTicTacKnowWindow : public CListActivityPanel {
    DECLARE_DYNAMIC(CTicTacKnowWindow)

public:
    explicit CTicTacKnowWindow(CWnd* parent);

    void Validate() override;
    void ExchangeData(BOOL toOwner) override;
    void RenderPreview(CDC* dc, const RECT& rect) override;

    BOOL m_bRestartButton = TRUE;
    std::vector<kv::TicTacKnowRow> m_records;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void InitKind() override;
    kv::qeditors::ListRows RecordRows() const override;
    void Rebuild(const kv::qeditors::ListRows& rows) override;
    void MarkRow(int row) override { m_list.SetMultiLineRow(row, TRUE); }

    afx_msg LRESULT OnListEndEdit(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetCellChoices(WPARAM wParam, LPARAM lParam);
    void OnSoundOption();
    void OnRestartOption();

    DECLARE_MESSAGE_MAP()
};
