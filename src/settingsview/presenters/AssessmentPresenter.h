// The Assessment page: whether the last topic (or the linear course) is an assessment, and how
// its questions behave: attempts, feedback, time limits, the pool, the pass mark, random order,
// the Evaluate button and the navigation buttons.
#pragma once

#include "settingsview/presenters/PagePresenter.h"

#include <functional>

namespace kv::settings {
class AssessmentPresenter : public PagePresenter {
public:
    enum Control {
        kAssessment,
        kShowAnswer,
        kAttemptsLabel,
        kAttempts,
        kAttemptsSpin,
        kFeedback,
        kEditFeedback,
        kAutoAfterFeedback,
        kTimeLimit,
        kShowTimer,
        kEachQuestion,
        kEachSeconds,
        kEachSpin,
        kAllQuestions,
        kAllSeconds,
        kAllSpin,
        kSecondsUnit,
        kPool,
        kPoolCount,
        kPoolSpin,
        kQuestionsUnit,
        kPassMark,
        kPassMarkValue,
        kPassMarkSpin,
        kPercentUnit,
        kEvaluateText,
        kEvaluate,
        kEvaluateHelp,
        kAutoAfterEvaluate,
        kRandomQuestions,
        kRandomOptions,
        kDisableText,
        kDisableNext,
        kDisableBack,
        kDisableMenu,
        kPrinterFriendly,
        kControlCount
    };
    explicit AssessmentPresenter(CKestrovaDoc& doc) : PagePresenter(doc, kControlCount) {}

    // Called after the assessment box changes QuestionsAssessable (the Import view reloads), after
    // it changes (the Management page reloads) and after the button records change.
    std::function<void()> importChanged;
    std::function<void()> managementChanged;
    std::function<void()> buttonsChanged;

    void LoadFromDocument() override;
    void SetDefaults() override;
    void Click(int control, bool checked) override;
    // The attempts, time-limit, pool and pass-mark fields; leaving holds them to their spin's range.
    void Type(int control, const CString& text) override;
    bool Leave(int control) override;
    // The range of a number field's spin; false for a control that is no number field.
    static bool Range(int control, int& low, int& high);

private:
    bool On(int control) const { return View(control).checked; }
    void ApplyAssessmentRule(bool loading);
    void ApplyFeedbackRule(bool loading);
    void ApplyEvaluationRule(bool loading);
    void ApplyTimeLimitRule();
    void ApplyPoolRule();
    void ApplyPassMarkRule();
    void ClearAutoAfterEvaluate(bool loading);
};
} // namespace kv::settings
