// CMatchPairsWindow: the panel of the match-the-pairs question (template 426): a question, five
// pairs of a left and a right item (each a text, a picture or both, the pictures shown small),
// the zoom option, the feedbacks and the feedback sounds.
#pragma once

#include "dialogs/controls/ImageStatic.h"
#include "qeditors/MatchPairsIds.h"
#include "qeditors/QuestionPanel.h"
#include "questions/quiz/ComponentMatchPairs.h"
#include "richtext/RichEditCtrlEx.h"

#include <array>

class CMatchPairsWindow : public CQuestionPanel {
    DECLARE_DYNAMIC(CMatchPairsWindow)

public:
    static constexpr int kPairs = kv::kPairCount;

    explicit CMatchPairsWindow(CWnd* parent);
    ~CMatchPairsWindow() override;

    void Validate() override;
    void UpdateControls() override;
    void RenderPreview(CDC* dc, const RECT& rect) override;
    void ExchangeData(BOOL toOwner) override;
    // Question and feedbacks in the face and size; the items in the face at 12 points.
    void SetQuestionFont(const CString& face, int pointSize) override;
    // The ten pictures of the current paths; a file that does not load keeps what its slot showed.
    void UpdatePictures();

    CRichEditCtrlEx& QuestionEdit() { return m_question; }
    CRichEditCtrlEx& LeftEdit(int pair) { return m_left[pair]; }
    CRichEditCtrlEx& RightEdit(int pair) { return m_right[pair]; }
    CRichEditCtrlEx& CorrectFeedbackEdit() { return m_correctFeedback; }
    // The bitmap a slot shows (left pairs 0 to 4, right pairs 5 to 9).
    HBITMAP SlotBitmap(int slot) const { return m_pictures[static_cast<size_t>(slot)].GetImage(); }
    HBITMAP BlankBitmap() const { return static_cast<HBITMAP>(m_blank); }

    CString m_strLeftTexts[kPairs];
    CString m_strRightTexts[kPairs];
    CString m_strLeftImages[kPairs];
    CString m_strRightImages[kPairs];
    BOOL m_bZoom = TRUE;

protected:
    std::vector<CRichEditCtrlEx*> RichEdits() override;
    // Lists, alignment and indent leave the items; face and size reach them.
    std::vector<CRichEditCtrlEx*> OptionEdits() override;
    std::vector<CRichEditCtrlEx*> FontFixedEdits() override { return {}; }
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    void OnKillFocusText(UINT id);
    void OnAddPicture(UINT id);
    void OnDelPicture(UINT id);
    void OnZoom();
    void OnSelChangeItem(UINT id, NMHDR* pNMHDR, LRESULT* pResult);

    DECLARE_MESSAGE_MAP()

private:
    CString& SlotPath(int slot);
    void ShowSlot(int slot, HBITMAP bitmap);
    // The paths to the owner, the pictures shown again.
    void HandOverPictures(int slot);

    CRichEditCtrlEx m_question;
    CRichEditCtrlEx m_left[kPairs];
    CRichEditCtrlEx m_right[kPairs];
    CRichEditCtrlEx m_correctFeedback;
    CRichEditCtrlEx m_wrongFeedback;
    std::array<CImageStatic, kv::qeditors::pairs::kSlots> m_pictures;
    // The bitmaps the slots show; the blank one paints white.
    std::array<CBitmap, kv::qeditors::pairs::kSlots> m_bitmaps;
    CBitmap m_blank;
};
