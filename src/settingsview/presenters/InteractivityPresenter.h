// The Interactivity page: attempts, the correct answer, feedback, the Evaluate button, the Next
// button and the toggle style of ordinary (not assessment) questions.
#pragma once

#include "settingsview/presenters/PagePresenter.h"

#include <functional>

namespace kv::settings {
// The navigation-button side of the two Evaluate boxes (Interactivity and Assessment): the
// Evaluate button shows while either is on; without it the Next button shows. True when an
// Evaluate button is used.
bool UpdateEvaluateButton(CKestrovaDoc& doc);

// The message of the "?" beside an "Include 'Evaluate' button" box.
extern const char16_t* const kEvaluateHelp;

class InteractivityPresenter : public PagePresenter {
public:
    enum Control {
        kShowAnswer,
        kAttempts,
        kAttemptsSpin,
        kFeedback,
        kEditFeedback,
        kAutoAfterFeedback,
        kDisableNext,
        kEvaluate,
        kAutoAfterEvaluate,
        kCheckmark,
        kLetters,
        kTickmark,
        kAero,
        kNumbers,
        kControlCount
    };
    static constexpr int kToggleStyles = 5;
    static constexpr int kMaxAttempts = 100;

    explicit InteractivityPresenter(CKestrovaDoc& doc) : PagePresenter(doc, kControlCount) {}

    // Called after the button records change (the navigation-buttons page reloads).
    std::function<void()> buttonsChanged;

    void LoadFromDocument() override;
    void SetDefaults() override;
    void Click(int control, bool checked) override;
    // The attempts field: typed whole numbers are stored (typing before the page's set-up is not
    // taken); leaving it holds the number to 0..100.
    void Type(int control, const CString& text) override;
    bool Leave(int control) override;

private:
    // The rules switch boxes off; while loading, the settings they clear mark nothing.
    void ApplyFeedbackRule(bool loading);
    void ApplyEvaluationRule(bool loading);
    void Clear(BOOL& setting, bool loading);
};
} // namespace kv::settings
