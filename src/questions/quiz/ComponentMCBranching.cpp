/*
 * Keeps a question whose options each lead to a branch, with texts and branch keys in two parallel
 * arrays where one index means one option. GetOptionTexts, GetBranchTargets and CheckComplete pull
 * the panel's typing into the arrays before using them, while SetOptionTexts and SetBranchTargets
 * change an array and then push it to the panel. StoreOptions touches the arrays alone.
 * GetAnswerCodes and GetBranchKeyArray both fetch the keys through GetBranchTargets, so what they
 * publish includes the latest typing.
 */
#include "questions/quiz/ComponentMCBranching.h"

#include "objects/ComponentTypes.h"
#include "objects/FieldDump.h"
#include "objects/ProjectFolderMove.h"
#include "objects/simple/SnippetText.h"
#include "platform/base/files/Archive.h"
#include "questions/quiz/QuestionText.h"

#include <string>

IMPLEMENT_DYNAMIC(CComponentMCBranching, CComponentQuizQuestion)

CComponentMCBranching::CComponentMCBranching() : CComponentMCBranching(nullptr) {}

CComponentMCBranching::CComponentMCBranching(CScrollViewEx* parentView)
    : CComponentQuizQuestion(kv::kMCBranching, parentView) {
    // The kind has no feedback sounds: the course's sound options do not apply.
    m_bCorrectUseDefault = m_bWrongUseDefault = TRUE;
    m_bCorrectSoundOn = m_bWrongSoundOn = FALSE;
}

// The caller must pass an array of at least kBranchOptions strings, as that many are read whatever
// they hold. The push afterwards makes an open panel show the new texts.
void CComponentMCBranching::SetOptionTexts(const CString* texts) {
    std::copy(texts, texts + kv::kBranchOptions, m_strOptions);
    UpdateData(FALSE);
}

// The caller gets a pointer into the component's own array, not a copy: it must not outlive the
// component, and writing through it changes the question.
void CComponentMCBranching::GetOptionTexts(CString** texts, BOOL /*rtf*/) {
    UpdateData(TRUE);
    *texts = m_strOptions;
}

void CComponentMCBranching::SetBranchTargets(const CString* keys) {
    std::copy(keys, keys + kv::kBranchOptions, m_strBranches);
    UpdateData(FALSE);
}

void CComponentMCBranching::StoreOptions(const CString* texts, const CString* keys) {
    std::copy(texts, texts + kv::kBranchOptions, m_strOptions);
    std::copy(keys, keys + kv::kBranchOptions, m_strBranches);
}

void CComponentMCBranching::GetBranchTargets(CString** keys) {
    UpdateData(TRUE);
    *keys = m_strBranches;
}

CString CComponentMCBranching::GetAnswerCodes() {
    CString* keys = nullptr;
    GetBranchTargets(&keys);
    // The count runs to the last key that is not blank, so gaps before it still get a code: keys
    // in A and C alone give a count of 3 and "010000". Without keys the result is empty.
    const int count = kv::CountPublishedOptions(keys, kv::kBranchOptions);
    CString codes;
    for (int i = 0; i < count; ++i) {
        codes += i == 0 ? u"01" : u"00";
    }
    return codes;
}

CString CComponentMCBranching::GetBranchKeyArray() {
    CString* keys = nullptr;
    GetBranchTargets(&keys);
    CString out = u"[";
    bool first = true;
    for (int i = 0; i < kv::kBranchOptions; ++i) {
        // Trim changes the string in place, so it works on a copy and the stored key stays as
        // typed. Blank keys leave no gap: "k1", "", " k3 " give ["k1","k3"].
        CString key = keys[i];
        if (key.Trim().IsEmpty()) {
            continue;
        }
        out += first ? u"\"" : u",\"";
        out += kv::JsStringEscapeForAttribute(key) + u"\"";
        first = false;
    }
    return out + u"]";
}

BOOL CComponentMCBranching::CheckComplete() {
    UpdateData(TRUE);
    if (kv::IsEmptyQuestionText(m_strQuestion)) {
        return FALSE;
    }
    int withText = 0;
    int keys = 0;
    for (int i = 0; i < kv::kBranchOptions; ++i) {
        const bool hasText = !kv::IsEmptyQuestionText(m_strOptions[i]);
        const bool hasKey = !m_strBranches[i].IsEmpty();
        // An option must have both its text and its key or neither. Wholly empty options may stand
        // between filled ones, so A and C without B can pass.
        if (hasText != hasKey) {
            return FALSE;
        }
        withText += hasText ? 1 : 0;
        keys += hasKey ? 1 : 0;
    }
    // Any mismatch has already returned, so both counts are equal here, and the test asks for at
    // least one filled option.
    return withText > 0 && keys > 0 ? TRUE : FALSE;
}

void CComponentMCBranching::Validate() {
    SetValid(CheckComplete(), TRUE);
}

// The panel's typing is kept even when nobody pulled it before.
void CComponentMCBranching::DestroyWnd() {
    if (GetPanel() == nullptr) {
        return;
    }
    // The pull must come before the reset, as the typing can no longer be fetched once the panel
    // is gone.
    UpdateData(TRUE);
    m_pPanel.reset();
}

CComponentBase* CComponentMCBranching::Clone(BOOL /*samePosition*/) {
    UpdateData(TRUE);
    auto* copy = new CComponentMCBranching(m_pParentView);
    // The font is set by hand and no sound setting is copied, since the constructor has already
    // fixed those for this kind.
    copy->SetQuestionFont(m_strFontFace, m_nFontSize);
    copy->m_strQuestion = m_strQuestion;
    copy->m_strFeedback = m_strFeedback;
    std::copy(std::begin(m_strOptions), std::end(m_strOptions), copy->m_strOptions);
    std::copy(std::begin(m_strBranches), std::end(m_strBranches), copy->m_strBranches);
    return FinishClone(copy);
}

void CComponentMCBranching::SerializeComponent(CArchive& ar) {
    if (ar.IsStoring()) {
        UpdateData(TRUE);
        StoreFrame(ar);
        ar << m_strQuestion << m_strFeedback;
        // The record holds no count of options, so a change of kBranchOptions would make loading
        // read existing records out of step.
        for (const CString& option : m_strOptions) {
            ar << option;
        }
        for (const CString& key : m_strBranches) {
            ar << key;
        }
        EndStore();
        return;
    }
    LoadRect(ar, false);
    ar >> m_strQuestion >> m_strFeedback;
    for (CString& option : m_strOptions) {
        ar >> option;
    }
    for (CString& key : m_strBranches) {
        ar >> key;
    }
    EndLoad();
}

void CComponentMCBranching::DumpFields(kv::FieldDump& out) {
    out.Field("question text", m_strQuestion);
    out.Field("feedback", m_strFeedback);
    for (int i = 0; i < kv::kBranchOptions; ++i) {
        // The index becomes a letter, so 0 is "option A" and 4 is "option E". The branches below
        // use the same letters, which lets a reader pair them up.
        const std::string name = std::string("option ") + static_cast<char>('A' + i);
        out.Field(name.c_str(), m_strOptions[i]);
    }
    for (int i = 0; i < kv::kBranchOptions; ++i) {
        const std::string name = std::string("branch ") + static_cast<char>('A' + i);
        out.Field(name.c_str(), m_strBranches[i]);
    }
}

// The record holds no feedback sounds: a store leaves them.
void CComponentMCBranching::MoveProjectFolder(kv::ProjectFolderMove& /*move*/) {}
