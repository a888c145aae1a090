// The LMS tab: a SCORM package (version, separate package, compatibility, behaviour options and
// the exit value) or a lesson for the Vorlani LMS (its folder name).
#pragma once

#include "settingsview/presenters/FormPresenter.h"

#include <vector>

namespace kv::settings {
class LmsPresenter : public FormPresenter {
public:
    enum Control {
        kSCORM,
        kVorlani,
        kSCORMText,
        kVorlaniText,
        kSCORMHeading,
        kVersion12,
        kVersion2004,
        kCreateZip,
        kCompatibilityLabel,
        kCompatibility,
        kNewWindow,
        kLockPassed,
        kSetExit,
        kFolderLabel,
        kFolder,
        kControlCount
    };

    explicit LmsPresenter(CKestrovaDoc& doc);

    // The rows of "Compatible with:", sorted.
    static const std::vector<CString>& CompatibilityRows();

    void LoadFromDocument() override;
    // Version 1.2 without a separate package; then loads.
    void SetDefaults() override;
    // The version radio buttons relabel the Publish view.
    void Click(int control, bool checked) override;
    void ChooseCompatibility(int row);
    // The lesson folder box on leaving: stored in lower case when it is one folder name of
    // letters, digits, "-", "_" and "." (not "." or ".."); refused otherwise.
    bool LeaveText(int control, const CString& text) override;

    // "Set exit": the exit value of the version chosen, and storing what the dialog's OK gives.
    const CString& ExitValue();
    void StoreExitValue(const CString& value);

private:
    void ShowKind();
};

// True for a lesson folder name the LMS tab accepts (see LmsPresenter::LeaveText).
bool IsLessonFolderName(const CString& name);
} // namespace kv::settings
