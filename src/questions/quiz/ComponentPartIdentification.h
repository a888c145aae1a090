// CComponentPartIdentification (type 4): a picture with up to ten target rectangles in its own
// pixel coordinates; the learner identifies the parts the targets cover. Storing copies the
// picture into the project's Images/Questions folder (and Resized, when it is shown reduced).
#pragma once

#include "questions/quiz/QuizQuestion.h"

namespace kv {
constexpr int kMaxTargets = 10;
class PartIdentificationPanel;
} // namespace kv

class CComponentPartIdentification : public CComponentQuizQuestion {
    DECLARE_DYNAMIC(CComponentPartIdentification)

public:
    CComponentPartIdentification();
    explicit CComponentPartIdentification(CScrollViewEx* parentView);

    void SetQuestionText(const CString& text) { m_strQuestion = text; }
    void SetCorrectFeedback(const CString& text) { m_strCorrectFeedback = text; }
    void SetWrongFeedback(const CString& text) { m_strWrongFeedback = text; }
    const CString& GetQuestionText() const { return m_strQuestion; }
    const CString& GetCorrectFeedback() const { return m_strCorrectFeedback; }
    const CString& GetWrongFeedback() const { return m_strWrongFeedback; }
    void SetTargetCount(int count) { m_nTargetCount = count; }
    int GetTargetCount() const { return m_nTargetCount; }
    // 0 means all targets.
    void SetTargetsToMatch(int count) { m_nTargetsToMatch = count; }
    int GetTargetsToMatch() const { return m_nTargetsToMatch; }
    // Also the panel's flag and its picture control's.
    void SetReduceToFit(BOOL on);
    BOOL GetReduceToFit() const { return m_bReduceToFit; }
    void SetHighlightColour(COLORREF colour) { m_crHighlight = colour; }
    COLORREF GetHighlightColour() const { return m_crHighlight; }
    // Stores the path; a panel shows the picture (one that does not load leaves it as it was).
    void SetImageFile(const CString& path);
    const CString& GetImageFile() const { return m_strImageFile; }
    // The copy the last store wrote (the publisher's picture when reduce to fit is on).
    const CString& GetStoredImageCopy() const { return m_strStoredCopy; }
    void SetTargetRect(int left, int top, int right, int bottom, int index);
    // A target as published: the panel's box in published picture coordinates; without a panel
    // the stored rectangle.
    void GetTargetRect(RECT& out, int index);
    const RECT& GetStoredTargetRect(int index) const { return m_targets[index]; }
    // The picture's size as published, from the panel's scale; 0 without a panel.
    int GetImageWidth();
    int GetImageHeight();
    // The panel's boxes back into picture coordinates; nothing without a panel.
    void SyncTargetRects();
    float GetWidthRatio() const { return m_fWidthRatio; }

    // Valid when a picture is chosen.
    BOOL CheckComplete() override;
    void Validate();

    CComponentBase* Clone(BOOL samePosition) override;
    void SerializeComponent(CArchive& ar) override;
    void DumpFields(kv::FieldDump& out) override;
    void MoveProjectFolder(kv::ProjectFolderMove& move) override;

private:
    kv::PartIdentificationPanel* PartPanel() const;
    // Saves the picture into the project; the name to store.
    CString StorePicture(CArchive& ar, bool& copied);
    void LoadPicture(CArchive& ar);

    int m_nTargetCount = 1;
    int m_nTargetsToMatch = 0;
    BOOL m_bReduceToFit = FALSE;
    COLORREF m_crHighlight = RGB(255, 0, 0);
    CString m_strImageFile;
    CString m_strStoredCopy;
    CString m_strQuestion;
    RECT m_targets[kv::kMaxTargets] = {};
    CString m_strCorrectFeedback;
    CString m_strWrongFeedback;
    float m_fWidthRatio = 1.0F;
};
