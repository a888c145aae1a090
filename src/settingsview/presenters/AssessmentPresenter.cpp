/*
 * Keeps the Assessment page, the course settings and the enabled state of dependent controls in
 * step. Tables map plain boxes and number fields to settings, and the Apply rules then work out
 * what else follows from the ticked boxes. The rules read the controls' state through On, so boxes
 * must be set before a rule runs. Their `loading` argument selects how a forced change is written:
 * directly while loading, through Store after a click.
 */
#include "settingsview/presenters/AssessmentPresenter.h"

#include "document/KestrovaDoc.h"
#include "settingsview/presenters/InteractivityPresenter.h"

namespace kv::settings {
namespace {
using A = AssessmentPresenter;

// Pairs a box with its document flag; loading and Click both walk the table.
struct AssessmentFlagBox {
    A::Control control;
    BOOL CourseSettings::*flag;
};
// Boxes that store their setting as they show it; the rules below add what else a click does.
const AssessmentFlagBox kAssessmentFlagBoxes[] = {
    {A::kShowAnswer, &CourseSettings::ShowCorrectAnswer},
    {A::kFeedback, &CourseSettings::ProvideFeedback},
    {A::kAutoAfterFeedback, &CourseSettings::AutoProgressTest},
    {A::kTimeLimit, &CourseSettings::SetTimeLimitPerQuestion},
    {A::kShowTimer, &CourseSettings::ShowTimer},
    {A::kPool, &CourseSettings::SetQuestionCountFromPool},
    {A::kPassMark, &CourseSettings::SetPercentagePassMark},
    {A::kEvaluate, &CourseSettings::IncEvalBtn4Assessment},
    {A::kAutoAfterEvaluate, &CourseSettings::AutoProgressOnDoneTest},
    {A::kRandomQuestions, &CourseSettings::PresentRandomQuestions},
    {A::kRandomOptions, &CourseSettings::PresentRandomMultiChoice},
    {A::kDisableNext, &CourseSettings::DisableNextBtn2},
    {A::kDisableBack, &CourseSettings::DisableBackBtn2},
    {A::kDisableMenu, &CourseSettings::DisableMenuBtn2},
    {A::kPrinterFriendly, &CourseSettings::PrinterFriendly},
};

// Pairs a number field with its setting and the limits that serve both the spin (Range) and the
// check on leaving (Leave).
struct AssessmentNumberField {
    A::Control control;
    int CourseSettings::*setting;
    int low;
    int high;
};
const AssessmentNumberField kAssessmentNumberFields[] = {
    {A::kAttempts, &CourseSettings::NumberOfAssessmentAttempts, 0, 100},
    {A::kEachSeconds, &CourseSettings::TimeLimitEachQuestion, 0, 3600},
    {A::kAllSeconds, &CourseSettings::TimeLimitAllQuestions, 0, 3600},
    {A::kPoolCount, &CourseSettings::QuestionCountFromPool, 0, 1000},
    {A::kPassMarkValue, &CourseSettings::PercentagePassMark, 0, 100},
};

// Null means the control is no number field; Type, Range and Leave all rely on that answer.
const AssessmentNumberField* NumberFieldOf(int control) {
    for (const AssessmentNumberField& field : kAssessmentNumberFields) {
        if (field.control == control) {
            return &field;
        }
    }
    return nullptr;
}

// Enabled only while the assessment box is on (the feedback, time, pool and evaluation rules
// refine some of them afterwards).
constexpr A::Control kAssessmentControls[] = {
    A::kShowAnswer,      A::kFeedback,      A::kAttemptsLabel, A::kAttempts,    A::kAttemptsSpin,
    A::kTimeLimit,       A::kPool,          A::kEvaluateText,  A::kEvaluate,    A::kEvaluateHelp,
    A::kRandomQuestions, A::kRandomOptions, A::kDisableText,   A::kDisableNext, A::kDisableBack,
    A::kDisableMenu,     A::kSecondsUnit,   A::kQuestionsUnit};
} // namespace

void AssessmentPresenter::LoadFromDocument() {
    CKestrovaDoc& doc = Doc();
    Check(kAssessment, doc.LastAssessmentTopic != 0);
    for (const AssessmentFlagBox& box : kAssessmentFlagBoxes) {
        Check(box.control, doc.*box.flag != 0);
    }
    // Any TimeLimitType other than 0 ticks "all questions", so exactly one of the two radio
    // buttons is on after loading.
    Check(kEachQuestion, doc.TimeLimitType == 0);
    Check(kAllQuestions, doc.TimeLimitType != 0);
    for (const AssessmentNumberField& field : kAssessmentNumberFields) {
        Edit(field.control).text.Format("%d", doc.*field.setting);
    }
    ApplyAssessmentRule(true);
    // Called separately because ApplyAssessmentRule does not cover the pass mark.
    ApplyPassMarkRule();
}

void AssessmentPresenter::SetDefaults() {
    CKestrovaDoc& doc = Doc();
    doc.LastAssessmentTopic = 0;
    doc.ShowCorrectAnswer = 0;
    doc.ProvideFeedback = 0;
    doc.SetTimeLimitPerQuestion = 0;
    doc.SetQuestionCountFromPool = 0;
    doc.DisableNextBtn2 = 0;
    doc.DisableMenuBtn2 = 0;
    doc.PrinterFriendly = 0;
    doc.TimeLimitType = 0;
    doc.ShowTimer = 1;
    doc.SetPercentagePassMark = 1;
    doc.IncEvalBtn4Assessment = 1;
    doc.PresentRandomQuestions = 1;
    doc.PresentRandomMultiChoice = 1;
    doc.DisableBackBtn2 = 1;
    doc.TimeLimitEachQuestion = 60;
    doc.TimeLimitAllQuestions = 600;
    doc.QuestionCountFromPool = 80;
    doc.PercentagePassMark = 80;
    doc.NumberOfAssessmentAttempts = 1;
    // Loading also settles AutoProgressOnDoneTest, which is not set above: LastAssessmentTopic 0
    // unticks Evaluate, and the feedback rule then writes 0 to it.
    LoadFromDocument();
    m_setUp = true;
}

void AssessmentPresenter::Click(int control, bool checked) {
    CKestrovaDoc& doc = Doc();
    // The radio buttons ignore `checked`: the one clicked goes on and the other off. TimeLimitType
    // becomes 0 or 1, and the rule moves the enabled seconds field to match.
    if (control == kEachQuestion || control == kAllQuestions) {
        Check(kEachQuestion, control == kEachQuestion);
        Check(kAllQuestions, control == kAllQuestions);
        Store(doc.TimeLimitType, control == kEachQuestion ? 0 : 1);
        ApplyTimeLimitRule();
        return;
    }
    if (control == kAssessment) {
        Check(kAssessment, checked);
        // Can run before the stores below because the rules take the assessment state from the box
        // just ticked, not from LastAssessmentTopic.
        ApplyAssessmentRule(false);
        Store(doc.LastAssessmentTopic, checked ? 1 : 0);
        Store(doc.QuestionsAssessable, checked ? 1 : 0);
        // The callbacks come after both stores, so whatever they reload reads the new values.
        if (importChanged) {
            importChanged();
        }
        if (managementChanged) {
            managementChanged();
        }
        return;
    }
    // Stores the flag before the switch: the rules and UpdateEvaluateButton work from the new box
    // and document state.
    for (const AssessmentFlagBox& box : kAssessmentFlagBoxes) {
        if (box.control == control) {
            Check(control, checked);
            Store(doc.*box.flag, checked ? 1 : 0);
        }
    }
    switch (control) {
    case kFeedback:
        ApplyFeedbackRule(false);
        break;
    case kTimeLimit:
        ApplyTimeLimitRule();
        break;
    case kPool:
        ApplyPoolRule();
        break;
    case kPassMark:
        ApplyPassMarkRule();
        break;
    case kEvaluate: {
        ApplyEvaluationRule(false);
        const bool evaluate = UpdateEvaluateButton(doc);
        // With no Evaluate button in use, the setting that disables Next is cleared as well as
        // greyed out; ticking Evaluate again enables the box but does not bring the old tick back.
        if (!evaluate) {
            Check(kDisableNext, false);
            Store(doc.DisableNextBtn2, 0);
        }
        Enable(kDisableNext, evaluate && On(kAssessment));
        MarkModified();
        if (buttonsChanged) {
            buttonsChanged();
        }
        break;
    }
    default:
        break;
    }
}

void AssessmentPresenter::Type(int control, const CString& text) {
    if (const AssessmentNumberField* field = NumberFieldOf(control)) {
        TypeNumber(control, text, Doc().*field->setting);
    }
}

// Leaves low and high untouched when it returns false.
bool AssessmentPresenter::Range(int control, int& low, int& high) {
    const AssessmentNumberField* field = NumberFieldOf(control);
    if (field) {
        low = field->low;
        high = field->high;
    }
    return field != nullptr;
}

bool AssessmentPresenter::Leave(int control) {
    const AssessmentNumberField* field = NumberFieldOf(control);
    // A control that is no number field may always be left; for the others LeaveNumber decides.
    return !field || LeaveNumber(control, Doc().*field->setting, field->low, field->high);
}

// The order matters: the Evaluate box is set before the feedback and evaluation rules, which both
// read it. With the assessment off it shows unticked, so these rules clear AutoProgressOnDoneTest,
// while IncEvalBtn4Assessment is kept. Switching on again therefore restores the Evaluate tick but
// not the automatic progress after it.
void AssessmentPresenter::ApplyAssessmentRule(bool loading) {
    const bool assessment = On(kAssessment);
    for (A::Control control : kAssessmentControls) {
        Enable(control, assessment);
    }
    // Off: the Evaluate box shows off while its setting keeps its value.
    Check(kEvaluate, assessment && Doc().IncEvalBtn4Assessment != 0);
    // Either Evaluate setting is enough: IncEvalBtn 1 with IncEvalBtn4Assessment 0 still enables
    // the box while the assessment is on.
    Enable(kDisableNext, assessment && (Doc().IncEvalBtn != 0 || Doc().IncEvalBtn4Assessment != 0));
    ApplyFeedbackRule(loading);
    ApplyTimeLimitRule();
    ApplyPoolRule();
    ApplyEvaluationRule(loading);
}

// Unlike the automatic progress after feedback, this value is really lost, not just hidden.
void AssessmentPresenter::ClearAutoAfterEvaluate(bool loading) {
    Check(kAutoAfterEvaluate, false);
    if (loading) {
        Doc().AutoProgressOnDoneTest = 0;
    } else {
        Store(Doc().AutoProgressOnDoneTest, 0);
    }
}

void AssessmentPresenter::ApplyFeedbackRule(bool loading) {
    const bool feedback = On(kAssessment) && On(kFeedback);
    Enable(kEditFeedback, feedback);
    Enable(kAutoAfterFeedback, feedback);
    // Hidden, not cleared: switching feedback on again shows the stored value.
    Check(kAutoAfterFeedback, feedback && Doc().AutoProgressTest != 0);
    // Automatic progress after Evaluate needs Evaluate on and feedback off. Ticking feedback
    // therefore clears it, and unticking feedback only enables the box again.
    const bool autoEvaluate = On(kEvaluate) && !On(kFeedback);
    Enable(kAutoAfterEvaluate, autoEvaluate);
    if (!autoEvaluate) {
        ClearAutoAfterEvaluate(loading);
    }
}

// A click on Evaluate runs this rule without ApplyFeedbackRule, so the feedback condition is
// repeated here. Nothing needs clearing when Evaluate is on, as the value was already cleared when
// feedback was ticked or Evaluate was off.
void AssessmentPresenter::ApplyEvaluationRule(bool loading) {
    if (!On(kEvaluate)) {
        Enable(kAutoAfterEvaluate, false);
        ClearAutoAfterEvaluate(loading);
    } else {
        Enable(kAutoAfterEvaluate, !On(kFeedback));
    }
}

// Two levels: the limit enables the timer box and both radio buttons, and the chosen radio button
// enables its own seconds field and spin. With TimeLimitType 1, kAllSeconds is enabled and
// kEachSeconds is not.
void AssessmentPresenter::ApplyTimeLimitRule() {
    const bool limit = On(kAssessment) && On(kTimeLimit);
    Enable(kShowTimer, limit);
    Enable(kEachQuestion, limit);
    Enable(kAllQuestions, limit);
    Enable(kEachSeconds, limit && On(kEachQuestion));
    Enable(kEachSpin, limit && On(kEachQuestion));
    Enable(kAllSeconds, limit && On(kAllQuestions));
    Enable(kAllSpin, limit && On(kAllQuestions));
}

// Only enables or disables; the count keeps its text and its setting while the pool is off.
void AssessmentPresenter::ApplyPoolRule() {
    const bool pool = On(kAssessment) && On(kPool);
    Enable(kPoolCount, pool);
    Enable(kPoolSpin, pool);
}

// Depends on its own box alone, not on kAssessment, so the pass mark stays editable when the
// assessment is off.
void AssessmentPresenter::ApplyPassMarkRule() {
    const bool passMark = On(kPassMark);
    Enable(kPassMarkValue, passMark);
    Enable(kPassMarkSpin, passMark);
    Enable(kPercentUnit, passMark);
}
} // namespace kv::settings
