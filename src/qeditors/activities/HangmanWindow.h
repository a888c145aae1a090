// CHangmanWindow: the hangman's panel (template 447): the title, words with their hints, the Next
// and Clue buttons and sound effects.
#pragma once

#include "qeditors/activities/ListActivityPanel.h"

#include <vector>

class CHangmanWindow : public CListActivityPanel {
    DECLARE_DYNAMIC(CHangmanWindow)

public:
    explicit CHangmanWindow(CWnd* parent);

    void Validate() override;
    void ExchangeData(BOOL toOwner) override;
    void RenderPreview(CDC* dc, const RECT& rect) override;

    CString m_strTitle;
    BOOL m_bNextButton = FALSE;
    BOOL m_bClueButton = FALSE;
    std::vector<kv::HangmanRow> m_records;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void InitKind() override;
    kv::qeditors::ListRows RecordRows() const override;
    void Rebuild(const kv::qeditors::ListRows& rows) override;

    void OnKillFocusTitle();
    void OnButtonOption();
    void OnSoundOption();
    void OnHangmanUpdateStatus();

    DECLARE_MESSAGE_MAP()
};
