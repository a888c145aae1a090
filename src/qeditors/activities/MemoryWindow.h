// CMemoryWindow: the memory game's panel (template 458): the pictures of the pairs (a list with
// a browse column), the background picture, the columns of the tile grid and the pair rule, the
// tile colour, the instruction and sound effects.
#pragma once

#include "qeditors/activities/ListActivityPanel.h"

#include <vector>

class CMemoryWindow : public CListActivityPanel {
    DECLARE_DYNAMIC(CMemoryWindow)

public:
    explicit CMemoryWindow(CWnd* parent);

    void Validate() override;
    void ExchangeData(BOOL toOwner) override;
    void RenderPreview(CDC* dc, const RECT& rect) override;

    std::vector<CString> m_pictures;
    CString m_strBackground;
    BOOL m_bInstruction = TRUE;
    CString m_strInstruction;
    int m_nColumns = 4;
    int m_nTileColour = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void InitKind() override;
    // The columns.
    std::vector<int> NumberBoxIds() const override;
    kv::qeditors::ListRows RecordRows() const override;
    void Rebuild(const kv::qeditors::ListRows& rows) override;

    void OnBrowseBackground();
    void OnTileColour();
    void OnInstructionOption();
    void OnInstructionChange();
    void OnInstructionKillFocus();

    DECLARE_MESSAGE_MAP()
};
