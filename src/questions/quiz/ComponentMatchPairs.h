// CComponentMatchPairs (type 2): up to five pairs of a left and a right item, each a text, a
// picture or both; the learner matches each left item with its right one. Storing writes a large
// and a small copy of every item picture for the published page.
#pragma once

#include "questions/quiz/QuizQuestion.h"

#include <vector>

namespace kv {
constexpr int kPairCount = 5;
// The size of the large copy of an item picture: the longer side 186 pixels, the ratio kept.
CSize LargeItemPictureSize(int width, int height);
} // namespace kv

class CComponentMatchPairs : public CComponentQuizQuestion {
    DECLARE_DYNAMIC(CComponentMatchPairs)

public:
    CComponentMatchPairs();
    explicit CComponentMatchPairs(CScrollViewEx* parentView);

    void SetQuestionText(const CString& text) { m_strQuestion = text; }
    void SetCorrectFeedback(const CString& text) { m_strCorrectFeedback = text; }
    void SetWrongFeedback(const CString& text) { m_strWrongFeedback = text; }
    const CString& GetQuestionText() const { return m_strQuestion; }
    const CString& GetCorrectFeedback() const { return m_strCorrectFeedback; }
    const CString& GetWrongFeedback() const { return m_strWrongFeedback; }
    void SetLeftTexts(const CString* texts);
    void SetRightTexts(const CString* texts);
    // The five texts of a side as stored (RTF or plain).
    const CString* GetLeftTexts() const { return m_strLeftTexts; }
    const CString* GetRightTexts() const { return m_strRightTexts; }
    // The plain text of an item (an index outside 0 to 4 counts as 0).
    void GetLeftText(CString& out, int index);
    void GetRightText(CString& out, int index);
    void SetLeftImages(const CString* files);
    void SetRightImages(const CString* files);
    const CString* GetLeftImages() const { return m_strLeftImages; }
    const CString* GetRightImages() const { return m_strRightImages; }
    // The panel's texts and pictures, stored without a push back into the panel.
    void StoreItems(const CString* leftTexts, const CString* rightTexts, const CString* leftImages,
                    const CString* rightImages);
    void SetZoomImages(BOOL on) { m_bZoomImages = on; }
    BOOL GetZoomImages() const { return m_bZoomImages; }
    // "0", "1", ... for each pair with a left text or a left picture.
    void GetAnswerLists(std::vector<CString>& out);

    // Valid when some pair has an item and every pair has both sides or neither.
    BOOL CheckComplete() override;
    void Validate();

    CComponentBase* Clone(BOOL samePosition) override;
    void SerializeComponent(CArchive& ar) override;
    void DumpFields(kv::FieldDump& out) override;

private:
    // The large and small copies of one item picture under the project's Images/Questions folder.
    void WriteItemPictureCopies(const CString& projectFolder, const CString& file, char16_t side,
                                int index) const;
    bool HasLeft(int pair) const;
    bool HasRight(int pair) const;

    CString m_strQuestion;
    CString m_strLeftTexts[kv::kPairCount];
    CString m_strLeftImages[kv::kPairCount];
    CString m_strRightTexts[kv::kPairCount];
    CString m_strRightImages[kv::kPairCount];
    CString m_strCorrectFeedback;
    CString m_strWrongFeedback;
    BOOL m_bZoomImages = FALSE;
};
