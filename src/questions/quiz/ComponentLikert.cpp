/*
 * Turns the settings of a slider question into what the published course needs: a script array of
 * words, values with a set number of decimals, and the answer key. The flag m_bUseNumbers decides
 * which settings count, since word mode works from the ";" list and the marker count instead of
 * the numbers. GetPublishedAnswer, CheckComplete, Clone and the storing half of SerializeComponent
 * first call UpdateData(TRUE), so that typing in an open panel reaches the members. GetWordsArray
 * and DumpFields read the members as they stand, so a caller that wants the latest typing must
 * have it pulled first.
 */
#include "questions/quiz/ComponentLikert.h"

#include "objects/ComponentTypes.h"
#include "objects/FieldDump.h"
#include "objects/simple/SnippetText.h"
#include "platform/base/files/Archive.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace kv {
// Tokenize steps over runs of ";" and sets start to -1 when nothing is left, which ends the loop.
// A piece made of blanks is kept, because the trim comes after the split: "Low; ;High" gives three
// words, the middle one empty.
std::vector<CString> LikertWords(const CString& wordValues) {
    std::vector<CString> words;
    int start = 0;
    for (CString piece = wordValues.Tokenize(u";", start); start >= 0;
         piece = wordValues.Tokenize(u";", start)) {
        words.push_back(piece.Trim());
    }
    return words;
}
} // namespace kv

IMPLEMENT_DYNAMIC(CComponentLikert, CComponentQuizQuestion)

CComponentLikert::CComponentLikert() : CComponentLikert(nullptr) {}

CComponentLikert::CComponentLikert(CScrollViewEx* parentView)
    : CComponentQuizQuestion(kv::kLikert, parentView) {}

void CComponentLikert::GetWordsArray(CString& out) const {
    out = u"[";
    if (!m_strWordValues.IsEmpty() && !m_bUseNumbers) {
        bool first = true;
        for (const CString& word : kv::LikertWords(m_strWordValues)) {
            // The comma goes before each word but the first, so none trails: "Low; High" becomes
            // ["Low","High"].
            if (!first) {
                out += u",";
            }
            first = false;
            out += u"\"" + kv::JsStringEscapeForAttribute(word) + u"\"";
        }
    }
    out += u"]";
}

CString CComponentLikert::FormatValue(float value) const {
    // The clamp also keeps the text inside the buffer: a float has at most 39 digits before the
    // point, so with a sign, the point, 20 decimals and the closing zero it takes 62 of the 64
    // bytes.
    const int decimals = std::clamp(m_nDecimals, 0, 20);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, static_cast<double>(value));
    return CString(buffer);
}

CString CComponentLikert::GetPublishedAnswer() {
    UpdateData(TRUE);
    if (m_bUseNumbers) {
        // Snapping overrides the number of decimals: 3.7 is published as "4", but without snapping
        // and with two decimals as "3.70".
        const int decimals = m_bSnapToWhole ? 0 : std::clamp(m_nDecimals, 0, 20);
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.*f", decimals, static_cast<double>(m_fCorrectValue));
        return CString(buffer);
    }
    // A damaged record may hold any float: positions outside the int range are clamped.
    const double rounded = std::isfinite(m_fCorrectValue) ? static_cast<double>(m_fCorrectValue) + 0.5 : 0.0;
    // Adding 0.5 and cutting off the fraction rounds a positive position: 2.6 becomes 3.1, then 3.
    // The clamp must come before the cast, which is undefined for a double that does not fit an
    // int.
    int position = static_cast<int>(std::clamp(rounded, -2147483648.0, 2147483647.0));
    // The stored position counts from 1 and the published one from 0, so 3 gives 2. Zero and
    // negative positions are not lowered, so 0 and 1 both publish as 0.
    if (position > 0) {
        --position;
    }
    return CString::Formatted(u"%d", position);
}

BOOL CComponentLikert::CheckComplete() {
    UpdateData(TRUE);
    if (m_bUseNumbers) {
        return TRUE;
    }
    // A copy is trimmed, so the member keeps the words as typed. The trim matters for the
    // last-character test below: "a;b; " must be seen to end in a separator.
    CString words = m_strWordValues;
    words.Trim();
    if (words.IsEmpty()) {
        return FALSE;
    }
    int count = 0;
    for (int i = 0; i < words.GetLength(); ++i) {
        count += words[i] == u';' ? 1 : 0;
    }
    // A closing ";" ends the last word instead of starting another: "a;b;c" has two separators and
    // three words, "a;b;" two separators and two words.
    if (words[words.GetLength() - 1] != u';') {
        ++count;
    }
    return m_nMarkers >= 1 && count >= m_nMarkers ? TRUE : FALSE;
}

void CComponentLikert::Validate() {
    SetValid(CheckComplete(), TRUE);
}

CComponentBase* CComponentLikert::Clone(BOOL /*samePosition*/) {
    UpdateData(TRUE);
    // The fields are copied one by one, so a new setting must be added here as well as in
    // SerializeComponent and DumpFields, or copies lose it.
    auto* copy = new CComponentLikert(m_pParentView);
    copy->SetPosition(m_rect, TRUE);
    CopyBaseTo(copy); // the copy gets the source's question font too
    copy->m_strQuestion = m_strQuestion;
    copy->m_bHorizontal = m_bHorizontal;
    copy->m_bShowFill = m_bShowFill;
    copy->m_bShowValue = m_bShowValue;
    copy->m_bUseNumbers = m_bUseNumbers;
    copy->m_fStart = m_fStart;
    copy->m_fEnd = m_fEnd;
    copy->m_strStartLabel = m_strStartLabel;
    copy->m_strEndLabel = m_strEndLabel;
    copy->m_bSnapToWhole = m_bSnapToWhole;
    copy->m_bEvaluate = m_bEvaluate;
    copy->m_fCorrectValue = m_fCorrectValue;
    copy->m_nDecimals = m_nDecimals;
    copy->m_strCorrectFeedback = m_strCorrectFeedback;
    copy->m_strWrongFeedback = m_strWrongFeedback;
    copy->m_strWordValues = m_strWordValues;
    copy->m_fTolerance = m_fTolerance;
    copy->m_nMarkers = m_nMarkers;
    return FinishClone(copy);
}

// The record carries no field names, so loading must read the same types in the same order as
// storing writes them. One field out of step would garble all that follow it.
void CComponentLikert::SerializeComponent(CArchive& ar) {
    if (ar.IsStoring()) {
        UpdateData(TRUE);
        StoreFrame(ar);
        ar << m_strQuestion;
        kv::StoreFlag(ar, m_bHorizontal);
        kv::StoreFlag(ar, m_bShowFill);
        kv::StoreFlag(ar, m_bShowValue);
        kv::StoreFlag(ar, m_bUseNumbers);
        ar << m_fStart << m_fEnd << m_strStartLabel << m_strEndLabel;
        kv::StoreFlag(ar, m_bSnapToWhole);
        kv::StoreFlag(ar, m_bEvaluate);
        ar << m_fCorrectValue << static_cast<unsigned>(m_nDecimals);
        ar << m_strCorrectFeedback << m_strWrongFeedback << m_strWordValues;
        ar << m_fTolerance << static_cast<unsigned>(m_nMarkers);
        kv::StoreFlag(ar, m_bNonAssessable);
        StoreSoundSettings(ar);
        return; // the panel keeps what it shows
    }
    LoadRect(ar, false);
    ar >> m_strQuestion;
    m_bHorizontal = kv::LoadFlag(ar);
    m_bShowFill = kv::LoadFlag(ar);
    m_bShowValue = kv::LoadFlag(ar);
    m_bUseNumbers = kv::LoadFlag(ar);
    ar >> m_fStart >> m_fEnd >> m_strStartLabel >> m_strEndLabel;
    m_bSnapToWhole = kv::LoadFlag(ar);
    m_bEvaluate = kv::LoadFlag(ar);
    unsigned decimals = 0, markers = 0;
    ar >> m_fCorrectValue >> decimals;
    ar >> m_strCorrectFeedback >> m_strWrongFeedback >> m_strWordValues;
    ar >> m_fTolerance >> markers;
    m_nDecimals = static_cast<int>(decimals);
    m_nMarkers = static_cast<int>(markers);
    // An older record has no such flag, and reading one would consume bytes that belong to what
    // comes next. The member then keeps the value it had before the load.
    if (m_nVersionRead >= kv::kNonAssessableVersion) {
        m_bNonAssessable = kv::LoadFlag(ar);
    }
    if (m_nVersionRead >= kv::kQuestionSoundsVersion) {
        LoadSoundSettings(ar);
    }
    EndLoad();
}

void CComponentLikert::DumpFields(kv::FieldDump& out) {
    out.Field("question text", m_strQuestion);
    out.Flag("horizontal", m_bHorizontal != 0);
    out.Flag("show fill", m_bShowFill != 0);
    out.Flag("show value", m_bShowValue != 0);
    out.Flag("use numbers", m_bUseNumbers != 0);
    out.Field("start", static_cast<double>(m_fStart));
    out.Field("end", static_cast<double>(m_fEnd));
    out.Field("start label", m_strStartLabel);
    out.Field("end label", m_strEndLabel);
    out.Flag("snap to whole", m_bSnapToWhole != 0);
    out.Flag("evaluate", m_bEvaluate != 0);
    out.Field("correct value", static_cast<double>(m_fCorrectValue));
    out.Field("decimals", m_nDecimals);
    out.Field("correct feedback", m_strCorrectFeedback);
    out.Field("wrong feedback", m_strWrongFeedback);
    out.Field("word values", m_strWordValues);
    out.Field("tolerance", static_cast<double>(m_fTolerance));
    out.Field("markers", m_nMarkers);
    out.Flag("non-assessable", m_bNonAssessable != 0);
    DumpSoundSettings(out);
}
