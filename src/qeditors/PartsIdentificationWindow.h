// CPartsIdentificationWindow: the panel of the part-identification question (template 428): a
// question, a picture with up to ten target boxes moved and sized on it, how many targets there
// are and how many the learner must match, the highlight colour, reduce to fit, the feedbacks
// and the feedback sounds. It converts the boxes into the published picture's coordinates.
#pragma once

#include "dialogs/controls/PartIdentificationWnd.h"
#include "platform/ui/controls/Controls.h"
#include "platform/ui/controls/FeatureButtons.h"
#include "qeditors/PartsIdentificationIds.h"
#include "qeditors/QuestionPanel.h"
#include "questions/quiz/ComponentPartIdentification.h"
#include "questions/quiz/PartIdentificationPanel.h"
#include "richtext/RichEditCtrlEx.h"

class CPartsIdentificationWindow : public CQuestionPanel, public kv::PartIdentificationPanel {
    DECLARE_DYNAMIC(CPartsIdentificationWindow)

public:
    static constexpr int kTargets = kv::kMaxTargets;

    explicit CPartsIdentificationWindow(CWnd* parent);
    ~CPartsIdentificationWindow() override;

    void Validate() override;
    void UpdateControls() override;
    void RenderPreview(CDC* dc, const RECT& rect) override;
    void ExchangeData(BOOL toOwner) override;

    // kv::PartIdentificationPanel
    int GetImageWidth() override;
    int GetImageHeight() override;
    void SyncTargetRects() override;
    void GetTargetRect(RECT& out, int index) override;
    void ShowPictureFile(const CString& path) override;
    void SetReduceToFit(BOOL on) override;

    // The panel owns the bitmap from here on; nothing while the picture control has no window.
    virtual void SetImageBitmap(HBITMAP bitmap);
    HBITMAP GetImageBitmap() const { return static_cast<HBITMAP>(m_picture); }
    void SetTargetCount(int count);
    void SetTargetsToMatch(int count);
    void SetHighlightColour(COLORREF colour);
    void SetTargetRect(const RECT& rect, int index);
    void GetTargetRectFromControl(RECT& out, int index);

    CPartIdentificationWnd& PictureControl() { return m_pictureWnd; }
    CRichEditCtrlEx& QuestionEdit() { return m_question; }

    RECT m_targets[kTargets];
    int m_nPictureWidth = 0;
    int m_nPictureHeight = 0;
    CString m_strImageFile;
    COLORREF m_crHighlight = RGB(0, 255, 0);
    int m_nTargetCount = 1;
    int m_nTargetsToMatch = 1;
    CString m_strToMatchText = u"All";
    BOOL m_bReduceToFit = FALSE;

protected:
    std::vector<CRichEditCtrlEx*> RichEdits() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    void OnBrowseImage();
    void OnTargetCountChanged();
    void OnTargetsToMatchChanged();
    void OnReduceToFit();
    void OnHighlightColourChanged();
    BOOL OnPartsToolTip(UINT id, NMHDR* pNMHDR, LRESULT* pResult);

    DECLARE_MESSAGE_MAP()

private:
    // The screen's picture area (compose image 23), or nullptr.
    const CRect* PictureArea() const;
    // The file loaded by its extension as a new bitmap; nullptr when it does not load.
    static HBITMAP LoadPictureFileBitmap(const CString& path);
    int SelectedTargetCount();
    void SelectToMatch();
    void DrawTargets(CDC& dc, const CRect& frame);

    CPartIdentificationWnd m_pictureWnd;
    CBitmap m_picture;
    CRichEditCtrlEx m_question;
    CRichEditCtrlEx m_correctFeedback;
    CRichEditCtrlEx m_wrongFeedback;
    CComboBox m_targetsCombo;
    CComboBox m_toMatchCombo;
    CMFCColorButton m_highlight;
    CString m_strTargetsText;
    CRect m_area;
};
