// The Management page: recording learner data, the resume prompt, sign-in with its three fields
// and their labels, self-registration and the notification e-mails.
#pragma once

#include "settingsview/presenters/FormPresenter.h"

namespace kv::settings {
class ManagementPresenter : public FormPresenter {
public:
    enum Control {
        kRecordData,
        kPromptResume,
        kSignIn,
        kSignInFields,
        kMaySelfRegister,
        kTypeHeading,
        kLabelHeading,
        kUseName,
        kNameLabel,
        kUseID,
        kIDLabel,
        kUsePassword,
        kPasswordLabel,
        kSendEmail,
        kEmailAddress,
        kControlCount
    };

    explicit ManagementPresenter(CKestrovaDoc& doc);

    // The controls from the course and the enable rules. A linear course whose last topic is the
    // assessment resets the resume prompt (without marking the course modified).
    void LoadFromDocument() override;
    void SetDefaults() override;
    void Click(int control, bool checked) override;
    // The label boxes and the address: a different text is stored on typing and on leaving.
    void ChangeText(int control, const CString& text) override;
    bool LeaveText(int control, const CString& text) override;

private:
    void ApplyResumeRule();
    void ApplySignInRule();
};
} // namespace kv::settings
