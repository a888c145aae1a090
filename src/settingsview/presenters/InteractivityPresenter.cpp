/*
 * Loads the question settings into the page and applies two rules that keep dependent options
 * consistent: one follows the feedback box, the other the Evaluate box. The rules read the check
 * marks, not the course, so a box has to be updated before its rule runs. They also clear the
 * settings of the options they switch off, which on loading can correct a contradictory course
 * without marking it. A click on Evaluate goes further, updating the shared navigation buttons and
 * then telling the listener.
 */
#include "settingsview/presenters/InteractivityPresenter.h"

#include "document/KestrovaDoc.h"

namespace kv::settings {
const char16_t* const kEvaluateHelp =
    u"Without an Evaluate button, questions are evaluated when the user clicks the Next button.  If you do not "
    u"include the Evaluate button, the Next button must be active/visible otherwise the question cannot be "
    u"evaluated. ";

bool UpdateEvaluateButton(CKestrovaDoc& doc) {
    const bool evaluate = doc.IncEvalBtn != 0 || doc.IncEvalBtn4Assessment != 0;
    doc.Buttons[kv::kBtnDone].Use = evaluate ? 1 : 0;
    // Next is forced on because it does the evaluating when there is no Evaluate button. In the
    // other case its record is left alone, so a Next button that was switched on stays on.
    if (!evaluate) {
        doc.Buttons[kv::kBtnNext].Use = 1;
    }
    return evaluate;
}

namespace {
struct InteractivityFlagBox {
    InteractivityPresenter::Control control;
    BOOL CourseSettings::*flag;
};
const InteractivityFlagBox kInteractivityFlagBoxes[] = {
    {InteractivityPresenter::kFeedback, &CourseSettings::UseQuestFeedback},
    {InteractivityPresenter::kAutoAfterFeedback, &CourseSettings::AutoProgressAfterFeedback},
    {InteractivityPresenter::kDisableNext, &CourseSettings::DisableNextBtn},
    {InteractivityPresenter::kEvaluate, &CourseSettings::IncEvalBtn},
    {InteractivityPresenter::kAutoAfterEvaluate, &CourseSettings::AutoProgressOnDone},
};
constexpr InteractivityPresenter::Control kToggleRadios[] = {
    InteractivityPresenter::kCheckmark, InteractivityPresenter::kLetters, InteractivityPresenter::kTickmark,
    InteractivityPresenter::kAero, InteractivityPresenter::kNumbers};
} // namespace

void InteractivityPresenter::LoadFromDocument() {
    CKestrovaDoc& doc = Doc();
    // Only 0 means checked. Clearing the box stores 2, and a stored 1 also loads as unchecked.
    Check(kShowAnswer, doc.QuestResponse == 0);
    Edit(kAttempts).text.Format("%d", doc.NumberOfAttempts);
    for (const InteractivityFlagBox& box : kInteractivityFlagBoxes) {
        Check(box.control, doc.*box.flag != 0);
    }
    // A style outside 0 to 4 leaves the radios as they were.
    if (doc.McToggleType >= 0 && doc.McToggleType < kToggleStyles) {
        for (int i = 0; i < kToggleStyles; ++i) {
            Check(kToggleRadios[i], i == doc.McToggleType);
        }
    }
    ApplyFeedbackRule(true);
    ApplyEvaluationRule(true);
}

void InteractivityPresenter::SetDefaults() {
    CKestrovaDoc& doc = Doc();
    doc.UseQuestFeedback = 1;
    doc.DisableNextBtn = 1;
    doc.IncEvalBtn = 1;
    doc.NumberOfAttempts = 1;
    doc.QuestResponse = 0;
    doc.McToggleType = 0;
    m_setUp = true;
    // AutoProgressOnDone is not written above but still ends as 0: feedback is on, so the feedback
    // rule clears it during this load.
    LoadFromDocument();
}

void InteractivityPresenter::Click(int control, bool checked) {
    CKestrovaDoc& doc = Doc();
    for (int i = 0; i < kToggleStyles; ++i) {
        if (control == kToggleRadios[i]) {
            for (int j = 0; j < kToggleStyles; ++j) {
                Check(kToggleRadios[j], j == i);
            }
            Store(doc.McToggleType, i);
            return;
        }
    }
    if (control == kShowAnswer) {
        Check(kShowAnswer, checked);
        Store(doc.QuestResponse, checked ? 0 : 2);
        return;
    }
    for (const InteractivityFlagBox& box : kInteractivityFlagBoxes) {
        if (box.control == control) {
            Check(control, checked);
            Store(doc.*box.flag, checked ? 1 : 0);
        }
    }
    if (control == kFeedback) {
        ApplyFeedbackRule(false);
    } else if (control == kEvaluate) {
        ApplyEvaluationRule(false);
        // This reads IncEvalBtn, which the table loop above has just stored, so it cannot move
        // ahead of that loop. The answer stays true with this box off while the assessment one is
        // on.
        const bool evaluate = UpdateEvaluateButton(doc);
        if (!evaluate) {
            Check(kDisableNext, false);
            Store(doc.DisableNextBtn, 0);
        }
        Enable(kDisableNext, evaluate);
        MarkModified();
        if (buttonsChanged) {
            buttonsChanged();
        }
    }
}

void InteractivityPresenter::Type(int control, const CString& text) {
    if (control == kAttempts) {
        TypeNumber(kAttempts, text, Doc().NumberOfAttempts);
    }
}

bool InteractivityPresenter::Leave(int control) {
    // Leaving a control other than the attempts field is always allowed.
    return control != kAttempts || LeaveNumber(kAttempts, Doc().NumberOfAttempts, 0, kMaxAttempts);
}

void InteractivityPresenter::Clear(BOOL& setting, bool loading) {
    if (loading) {
        // Writing directly bypasses Store, which would count the correction as an edit by the
        // user.
        setting = 0;
    } else {
        Store(setting, 0);
    }
}

// The two automatic-progress options exclude each other: one needs feedback, the other needs
// Evaluate without feedback. With both boxes on, only progress after feedback is offered, and a
// stored AutoProgressOnDone of 1 becomes 0.
void InteractivityPresenter::ApplyFeedbackRule(bool loading) {
    CKestrovaDoc& doc = Doc();
    const bool feedback = View(kFeedback).checked;
    Enable(kEditFeedback, feedback);
    Enable(kAutoAfterFeedback, feedback);
    if (!feedback) {
        Check(kAutoAfterFeedback, false);
        Clear(doc.AutoProgressAfterFeedback, loading);
    }
    const bool autoEvaluate = !feedback && View(kEvaluate).checked;
    Enable(kAutoAfterEvaluate, autoEvaluate);
    if (!autoEvaluate) {
        Check(kAutoAfterEvaluate, false);
        Clear(doc.AutoProgressOnDone, loading);
    }
}

void InteractivityPresenter::ApplyEvaluationRule(bool loading) {
    CKestrovaDoc& doc = Doc();
    const bool evaluate = View(kEvaluate).checked;
    if (!evaluate) {
        Enable(kAutoAfterEvaluate, false);
        Check(kAutoAfterEvaluate, false);
        Clear(doc.AutoProgressOnDone, loading);
        Check(kDisableNext, false);
        Clear(doc.DisableNextBtn, loading);
        Enable(kDisableNext, false);
    } else {
        // Only the enabling is restored. The marks and settings cleared when Evaluate went off
        // stay off until the user sets them again.
        Enable(kDisableNext, true);
        Enable(kAutoAfterEvaluate, !View(kFeedback).checked);
    }
}
} // namespace kv::settings
