// CWordsearchWindow: the word search's panel (template 442): the word bank, the timer with its
// minutes, scoring, the Restart button and sound effects.
#pragma once

#include "qeditors/activities/ListActivityPanel.h"

#include <vector>

class CWordsearchWindow : public CListActivityPanel {
    DECLARE_DYNAMIC(CWordsearchWindow)

public:
    explicit CWordsearchWindow(CWnd* parent);

    void Validate() override;
    void ExchangeData(BOOL toOwner) override;
    void RenderPreview(CDC* dc, const RECT& rect) override;

    int m_nMinutes = 10;
    BOOL m_bTimer = TRUE;
    BOOL m_bScoring = TRUE;
    BOOL m_bRestartButton = TRUE;
    std::vector<kv::WordsearchRow> m_records;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void InitKind() override;
    // The minutes.
    std::vector<int> NumberBoxIds() const override;
    kv::qeditors::ListRows RecordRows() const override;
    void Rebuild(const kv::qeditors::ListRows& rows) override;

    void OnTimerOption();
    void OnScoringOption();
    void OnSoundOption();
    void OnRestartOption();

    DECLARE_MESSAGE_MAP()
};
