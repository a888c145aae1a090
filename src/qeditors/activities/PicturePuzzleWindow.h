// CPicturePuzzleWindow: what the jigsaw's and the sliding puzzle's panels share (templates 444
// and 445): one JPEG picture, the pieces across and down, the instruction, the preview option
// and sound effects.
#pragma once

#include "qeditors/activities/ActivityPanel.h"

class CComponentPicturePuzzle;
namespace kv::qeditors::act {
class ActivityPreview;
}

class CPicturePuzzleWindow : public CActivityPanel {
    DECLARE_DYNAMIC(CPicturePuzzleWindow)

public:
    void Validate() override;
    void ExchangeData(BOOL toOwner) override;
    // Validates, reports without notification and puts the members into the controls.
    void UpdateStatus();

    CString m_strInstruction;
    CString m_strPicture;
    int m_nPiecesAcross;
    int m_nPiecesDown;
    BOOL m_bInstruction = TRUE;
    BOOL m_bPreview = TRUE;

protected:
    CPicturePuzzleWindow(UINT templateId, CWnd* parent, const char16_t* title, UINT descriptionId,
                         int pieces);

    void DoDataExchange(CDataExchange* pDX) override;
    void InitKind() override;
    // The pieces across and down.
    std::vector<int> NumberBoxIds() const override;
    void Load() override { UpdateStatus(); }
    // The jigsaw's Clue button, between the object and the panel.
    virtual void TakeKindValues(CComponentPicturePuzzle& /*owner*/) const {}
    virtual void PutKindValues(const CComponentPicturePuzzle& /*owner*/) {}
    // The controls and labels both previews draw; the kinds add their own.
    void RenderCommonPreview(kv::qeditors::act::ActivityPreview& p);

    void OnBrowsePicture();
    void OnInstructionOption();
    void OnInstructionChange();
    void OnInstructionKillFocus();
    void OnPreviewOption();
    void OnSoundOption();

    DECLARE_MESSAGE_MAP()
};
