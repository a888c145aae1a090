// CCrosswordWindow: the crossword's panel (template 435): numbered answers with their clues, the
// timer with its minutes, the Solve and Restart buttons and sound effects. Why the last check
// failed shows as the status box's tool tip.
#pragma once

#include "platform/ui/controls/ToolTip.h"
#include "qeditors/activities/ListActivityPanel.h"

#include <memory>
#include <vector>

class CCrosswordWindow : public CListActivityPanel {
    DECLARE_DYNAMIC(CCrosswordWindow)

public:
    explicit CCrosswordWindow(CWnd* parent);

    void Validate() override;
    void ExchangeData(BOOL toOwner) override;
    void RenderPreview(CDC* dc, const RECT& rect) override;
    // Why the last validation failed ("" when it did not).
    const CString& GetReason() const { return m_strReason; }
    // The status box's tool tip.
    CString StatusTip() const;

    int m_nMinutes = 3;
    BOOL m_bTimer = TRUE;
    BOOL m_bSolveButton = TRUE;
    CString m_strButtonLabel;
    BOOL m_bRestartButton = TRUE;
    std::vector<kv::CrosswordRow> m_records;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void InitKind() override;
    // The minutes.
    std::vector<int> NumberBoxIds() const override;
    kv::qeditors::ListRows RecordRows() const override;
    void Rebuild(const kv::qeditors::ListRows& rows) override;

    void OnTimerOption();
    void OnSolveOption();
    void OnSoundOption();
    void OnRestartOption();

    DECLARE_MESSAGE_MAP()

private:
    void EnableDependents();
    void ShowReason();

    CString m_strReason;
    std::unique_ptr<CToolTipCtrl> m_statusTip;
};
