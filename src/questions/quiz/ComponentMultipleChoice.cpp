/*
 * Checks, converts, clones, stores and loads a question with several options, adding a feedback
 * text and a sound for each option to the fields the choice question base keeps. Storing writes
 * the frame, then the base's choice fields, then the per-option fields; loading reads them in the
 * same order and takes the last part only from records new enough to have it. Cloning and storing
 * first call UpdateData(TRUE), so the fields are up to date before they are read.
 */
#include "questions/quiz/ComponentMultipleChoice.h"

#include "objects/ComponentTypes.h"
#include "objects/FieldDump.h"
#include "objects/MediaNames.h"
#include "objects/ProjectFolderMove.h"
#include "platform/base/files/Archive.h"
#include "questions/quiz/QuestionText.h"

IMPLEMENT_DYNAMIC(CComponentMultipleChoice, CComponentChoiceQuestion)

CComponentMultipleChoice::CComponentMultipleChoice() : CComponentMultipleChoice(nullptr) {}

CComponentMultipleChoice::CComponentMultipleChoice(CScrollViewEx* parentView)
    : CComponentChoiceQuestion(kv::kMultipleChoice, parentView) {}

// The option indexes both arrays unchecked, so the caller must pass 0 to kChoiceOptions - 1.
void CComponentMultipleChoice::SetOptionSound(int option, BOOL on, const CString& path) {
    m_bOptionSoundOn[option] = on;
    m_strOptionSound[option] = path;
}

BOOL CComponentMultipleChoice::CheckComplete() {
    if (kv::IsEmptyQuestionText(m_strQuestion)) {
        return FALSE;
    }
    // One option with text is enough, whichever it is; gaps between options do not matter here.
    bool anyText = false;
    for (const CString& option : m_strOptions) {
        anyText = anyText || !kv::IsEmptyQuestionText(option);
    }
    if (!anyText) {
        return FALSE;
    }
    // Both results of the count matter: a count of 2 with the flag raised still gives FALSE, and
    // so does a count of 0 with the flag down.
    bool correctWithoutText = false;
    const int counted = CountCorrectOptions(kv::kChoiceOptions, correctWithoutText);
    return !correctWithoutText && counted > 0;
}

kv::ChoiceQuestionValues CComponentMultipleChoice::GetConversionValues() {
    CString* texts = nullptr;
    BOOL* correct = nullptr;
    // GetChoices hands out pointers, and kChoiceOptions elements are read from each below. The
    // values take copies, so they do not depend on this component afterwards. The per-option
    // feedback and sounds are not passed on.
    GetChoices(&texts, &correct, TRUE);
    kv::ChoiceQuestionValues v;
    v.questionText = m_strQuestion;
    v.instruction = m_strInstruction;
    v.correctFeedback = m_strCorrectFeedback;
    v.wrongFeedback = m_strWrongFeedback;
    v.choices.assign(texts, texts + kv::kChoiceOptions);
    v.correct.assign(correct, correct + kv::kChoiceOptions);
    v.singleAnswer = m_bOneAnswer;
    v.nonAssessable = m_bNonAssessable;
    v.correctUseDefault = m_bCorrectUseDefault;
    v.correctSoundOn = m_bCorrectSoundOn;
    v.correctSound = m_strCorrectSound;
    v.wrongUseDefault = m_bWrongUseDefault;
    v.wrongSoundOn = m_bWrongSoundOn;
    v.wrongSound = m_strWrongSound;
    return v;
}

CComponentBase* CComponentMultipleChoice::Clone(BOOL /*samePosition*/) {
    UpdateData(TRUE);
    auto* copy = new CComponentMultipleChoice(m_pParentView);
    CopyChoiceFieldsTo(copy);
    copy->m_bFeedbackPerOption = m_bFeedbackPerOption;
    for (int i = 0; i < kv::kChoiceOptions; ++i) {
        copy->m_bOptionSoundOn[i] = m_bOptionSoundOn[i];
        copy->m_strOptionSound[i] = m_strOptionSound[i];
        copy->m_strOptionFeedback[i] = m_strOptionFeedback[i];
    }
    return FinishClone(copy);
}

void CComponentMultipleChoice::SerializeComponent(CArchive& ar) {
    if (ar.IsStoring()) {
        UpdateData(TRUE);
        StoreFrame(ar);
        StoreChoiceFields(ar);
        kv::StoreFlag(ar, m_bFeedbackPerOption);
        // Flag and path alternate option by option, while the feedback texts follow in a loop of
        // their own. The load below must keep this grouping, or every later field is read from the
        // wrong place.
        for (int i = 0; i < kv::kChoiceOptions; ++i) {
            kv::StoreFlag(ar, m_bOptionSoundOn[i]);
            StoreFeedbackSound(ar, m_strOptionSound[i]);
        }
        for (const CString& feedback : m_strOptionFeedback) {
            ar << feedback;
        }
        EndStore();
        return;
    }
    LoadRect(ar, false);
    LoadChoiceFields(ar);
    // An older record ends after the choice fields. Nothing is read for the options then, and a
    // newly made component keeps its defaults: flags off, texts and paths empty.
    if (m_nVersionRead >= kv::kQuestionSoundsVersion) {
        m_bFeedbackPerOption = kv::LoadFlag(ar);
        for (int i = 0; i < kv::kChoiceOptions; ++i) {
            m_bOptionSoundOn[i] = kv::LoadFlag(ar);
            LoadFeedbackSound(ar, m_strOptionSound[i]);
        }
        for (CString& feedback : m_strOptionFeedback) {
            ar >> feedback;
        }
    }
    EndLoad();
}

void CComponentMultipleChoice::DumpFields(kv::FieldDump& out) {
    static const char* const kSoundOn[] = {"option A sound on", "option B sound on", "option C sound on",
                                           "option D sound on", "option E sound on"};
    static const char* const kSound[] = {"option A sound", "option B sound", "option C sound",
                                         "option D sound", "option E sound"};
    static const char* const kFeedback[] = {"option A feedback", "option B feedback", "option C feedback",
                                            "option D feedback", "option E feedback"};
    DumpChoiceFields(out, "question text");
    out.Flag("feedback per option", m_bFeedbackPerOption != 0);
    // The label arrays are indexed by option, so each needs an entry for every one of the
    // kChoiceOptions options.
    for (int i = 0; i < kv::kChoiceOptions; ++i) {
        out.Flag(kSoundOn[i], m_bOptionSoundOn[i] != 0);
        out.Field(kSound[i], kv::FileNameOf(m_strOptionSound[i]));
    }
    for (int i = 0; i < kv::kChoiceOptions; ++i) {
        out.Field(kFeedback[i], m_strOptionFeedback[i]);
    }
}

void CComponentMultipleChoice::MoveProjectFolder(kv::ProjectFolderMove& move) {
    CComponentQuizQuestion::MoveProjectFolder(move);
    if (m_bKeepPaths) {
        return;
    }
    for (CString& sound : m_strOptionSound) {
        // This value stands in the path field without being a file path, and it has the move
        // refused. The loop still runs on through the remaining sounds.
        if (sound == kv::kBrowseRecord) {
            move.Refuse();
        }
        move.Media(sound);
    }
}
