// CJigsawWindow: the jigsaw's panel (template 444), with the Clue-button option; 6 by 6 pieces
// for a new puzzle.
#pragma once

#include "qeditors/activities/PicturePuzzleWindow.h"

class CJigsawWindow : public CPicturePuzzleWindow {
    DECLARE_DYNAMIC(CJigsawWindow)

public:
    explicit CJigsawWindow(CWnd* parent);

    void RenderPreview(CDC* dc, const RECT& rect) override;

    BOOL m_bClueButton = TRUE;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void TakeKindValues(CComponentPicturePuzzle& owner) const override;
    void PutKindValues(const CComponentPicturePuzzle& owner) override;

    void OnClueOption();

    DECLARE_MESSAGE_MAP()
};
