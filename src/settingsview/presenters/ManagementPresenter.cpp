/*
 * Binds the Management page to the course through two tables that pair a control with a document
 * field, one for check boxes and one for texts. Loading copies the fields into the controls and
 * then applies two rules that enable or disable dependent controls. A click writes its flag and
 * runs both rules again, since one flag can govern several other controls.
 */
#include "settingsview/presenters/ManagementPresenter.h"

#include "document/KestrovaDoc.h"

namespace kv::settings {
namespace {
using Mgmt = ManagementPresenter;
// Pairs a check box with its course flag by member pointer. Loading and Click both walk the table,
// so one new row covers both directions.
struct MgmtFlagBox {
    int control;
    BOOL CourseSettings::*flag;
};
const MgmtFlagBox kMgmtFlags[] = {
    {Mgmt::kRecordData, &CourseSettings::RecordData},
    {Mgmt::kPromptResume, &CourseSettings::AllowResume},
    {Mgmt::kSignIn, &CourseSettings::SignIn},
    {Mgmt::kMaySelfRegister, &CourseSettings::MaySelfRegister},
    {Mgmt::kUseName, &CourseSettings::UseSignInName},
    {Mgmt::kUseID, &CourseSettings::UseSignInID},
    {Mgmt::kUsePassword, &CourseSettings::UseSignInPassword},
    {Mgmt::kSendEmail, &CourseSettings::UseSendEmail},
};
struct MgmtTextBox {
    int control;
    CString CourseSettings::*text;
};
const MgmtTextBox kMgmtTexts[] = {
    {Mgmt::kNameLabel, &CourseSettings::SignInName},
    {Mgmt::kIDLabel, &CourseSettings::SignInID},
    {Mgmt::kPasswordLabel, &CourseSettings::SignInPassword},
    {Mgmt::kEmailAddress, &CourseSettings::EmailAddress},
};
} // namespace

ManagementPresenter::ManagementPresenter(CKestrovaDoc& doc) : FormPresenter(doc, kControlCount) {
    // The resume prompt starts disabled, and ApplyResumeRule decides its state on each load.
    Enable(kPromptResume, false);
}

void ManagementPresenter::LoadFromDocument() {
    CKestrovaDoc& doc = Doc();
    for (const MgmtFlagBox& box : kMgmtFlags) {
        Check(box.control, doc.*box.flag != 0);
    }
    for (const MgmtTextBox& box : kMgmtTexts) {
        Edit(box.control).text = doc.*box.text;
    }
    // The rules follow the loops because the resume rule may override the check mark just set from
    // AllowResume.
    ApplyResumeRule();
    ApplySignInRule();
}

// AllowResume is not among the defaults. With RecordData at 0 the load leaves its box disabled in
// either case.
void ManagementPresenter::SetDefaults() {
    CKestrovaDoc& doc = Doc();
    doc.RecordData = 0;
    doc.SignIn = 0;
    doc.MaySelfRegister = 0;
    doc.UseSignInName = 1;
    doc.UseSignInID = 1;
    doc.UseSignInPassword = 1;
    doc.SignInName = u"Name";
    doc.SignInID = u"ID";
    doc.SignInPassword = u"Password";
    doc.UseSendEmail = 0;
    doc.EmailAddress = u"Enter email address here";
    LoadFromDocument();
    m_setUp = true;
}

void ManagementPresenter::ApplyResumeRule() {
    CKestrovaDoc& doc = Doc();
    // In this case the stored flag is cleared too, so even a click on the prompt itself ends
    // unchecked. Otherwise switching RecordData off only disables the box and keeps AllowResume
    // for later.
    if (doc.MultipleTopicCourse == 0 && doc.LastAssessmentTopic != 0) {
        doc.AllowResume = 0;
        Check(kPromptResume, false);
        Enable(kPromptResume, false);
        return;
    }
    Check(kPromptResume, doc.AllowResume != 0);
    Enable(kPromptResume, doc.RecordData != 0);
}

void ManagementPresenter::ApplySignInRule() {
    CKestrovaDoc& doc = Doc();
    const bool on = doc.SignIn != 0;
    for (int control :
         {kSignInFields, kMaySelfRegister, kTypeHeading, kLabelHeading, kUseName, kUseID, kUsePassword}) {
        Enable(control, on);
    }
    // A label box needs both sign-in and its own field switched on: SignIn 1 with UseSignInID 0
    // leaves the ID label disabled. The e-mail address depends on its own flag alone.
    Enable(kNameLabel, on && doc.UseSignInName != 0);
    Enable(kIDLabel, on && doc.UseSignInID != 0);
    Enable(kPasswordLabel, on && doc.UseSignInPassword != 0);
    Enable(kEmailAddress, doc.UseSendEmail != 0);
}

void ManagementPresenter::Click(int control, bool checked) {
    for (const MgmtFlagBox& box : kMgmtFlags) {
        if (box.control == control) {
            Check(control, checked);
            // Written directly and marked modified on each click of a listed box, with no
            // comparison to the old value.
            Doc().*box.flag = checked ? 1 : 0;
            MarkModified();
            ApplyResumeRule();
            ApplySignInRule();
            return;
        }
    }
}

void ManagementPresenter::ChangeText(int control, const CString& text) {
    LeaveText(control, text);
}

bool ManagementPresenter::LeaveText(int control, const CString& text) {
    for (const MgmtTextBox& box : kMgmtTexts) {
        if (box.control == control) {
            StoreText(control, Doc().*box.text, text);
        }
    }
    return true;
}
} // namespace kv::settings
