// CComponentLikert (type 24): the learner answers by moving a slider over a range of numbers or a
// list of words separated by ";"; the answer may be evaluated against a correct value with a
// tolerance.
#pragma once

#include "questions/quiz/QuizQuestion.h"

#include <vector>

namespace kv {
// The words of a word slider: split at ";" with empty pieces skipped, each trimmed.
std::vector<CString> LikertWords(const CString& wordValues);
} // namespace kv

class CComponentLikert : public CComponentQuizQuestion {
    DECLARE_DYNAMIC(CComponentLikert)

public:
    CComponentLikert();
    explicit CComponentLikert(CScrollViewEx* parentView);

    void SetQuestionText(const CString& text) { m_strQuestion = text; }
    void SetCorrectFeedback(const CString& text) { m_strCorrectFeedback = text; }
    void SetWrongFeedback(const CString& text) { m_strWrongFeedback = text; }
    void SetHorizontal(BOOL on) { m_bHorizontal = on; }
    void SetShowFill(BOOL on) { m_bShowFill = on; }
    void SetShowValue(BOOL on) { m_bShowValue = on; }
    void SetUseNumbers(BOOL on) { m_bUseNumbers = on; }
    void SetSnapToWhole(BOOL on) { m_bSnapToWhole = on; }
    void SetEvaluate(BOOL on) { m_bEvaluate = on; }
    void SetDecimals(int decimals) { m_nDecimals = decimals; }
    void SetMarkers(int markers) { m_nMarkers = markers; }
    void SetStart(float v) { m_fStart = v; }
    void SetEnd(float v) { m_fEnd = v; }
    void SetCorrectValue(float v) { m_fCorrectValue = v; }
    void SetTolerance(float v) { m_fTolerance = v; }
    void SetStartLabel(const CString& text) { m_strStartLabel = text; }
    void SetEndLabel(const CString& text) { m_strEndLabel = text; }
    void SetWordValues(const CString& words) { m_strWordValues = words; }

    const CString& GetQuestionText() const { return m_strQuestion; }
    const CString& GetCorrectFeedback() const { return m_strCorrectFeedback; }
    const CString& GetWrongFeedback() const { return m_strWrongFeedback; }
    BOOL GetHorizontal() const { return m_bHorizontal; }
    BOOL GetShowFill() const { return m_bShowFill; }
    BOOL GetShowValue() const { return m_bShowValue; }
    BOOL GetUseNumbers() const { return m_bUseNumbers; }
    BOOL GetSnapToWhole() const { return m_bSnapToWhole; }
    BOOL GetEvaluate() const { return m_bEvaluate; }
    int GetDecimals() const { return m_nDecimals; }
    int GetMarkers() const { return m_nMarkers; }
    float GetStart() const { return m_fStart; }
    float GetEnd() const { return m_fEnd; }
    float GetCorrectValue() const { return m_fCorrectValue; }
    float GetTolerance() const { return m_fTolerance; }
    CString GetStartLabel() const { return m_strStartLabel; }
    CString GetEndLabel() const { return m_strEndLabel; }
    const CString& GetWordValues() const { return m_strWordValues; }

    // The words as a script array literal of string literals; "[]" in number mode or without words.
    void GetWordsArray(CString& out) const;
    // A value as the slider script writes it: "%.*f" with the number of decimals.
    CString FormatValue(float value) const;
    // The answer key: in number mode the correct value with the decimals (none when snapping to
    // whole numbers), in word mode the correct word's position counted from 0.
    CString GetPublishedAnswer();

    // Number mode is always Valid; word mode needs words, at least one marker and at least as
    // many words as markers.
    BOOL CheckComplete() override;
    void Validate();

    CComponentBase* Clone(BOOL samePosition) override;
    void SerializeComponent(CArchive& ar) override;
    void DumpFields(kv::FieldDump& out) override;

private:
    CString m_strQuestion;
    BOOL m_bHorizontal = TRUE;
    BOOL m_bShowFill = TRUE;
    BOOL m_bShowValue = TRUE;
    BOOL m_bUseNumbers = TRUE;
    float m_fStart = 0.0F;
    float m_fEnd = 0.0F;
    CString m_strStartLabel;
    CString m_strEndLabel;
    BOOL m_bSnapToWhole = TRUE;
    BOOL m_bEvaluate = TRUE;
    float m_fCorrectValue = 0.0F;
    int m_nDecimals = 0;
    CString m_strCorrectFeedback;
    CString m_strWrongFeedback;
    CString m_strWordValues;
    float m_fTolerance = 0.0F;
    int m_nMarkers = 10;
};
