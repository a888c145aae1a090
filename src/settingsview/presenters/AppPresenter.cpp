/*
 * Ties the App tab's controls to course settings through two tables, one for texts and one for
 * flags. Loading, defaults, clicks and leaving a text box all walk these tables, so a control gets
 * its setting, its default and its storage from a single row. Texts are stored when a box is left,
 * flags at the click.
 */
#include "settingsview/presenters/AppPresenter.h"

#include "document/KestrovaDoc.h"

namespace kv::settings {
namespace {
using App = AppPresenter;
// Pairs a control with the document member it edits; the pointer to member lets one loop serve all
// the rows. `initial` is used by SetDefaults alone.
struct AppTextBox {
    int control;
    CString CourseSettings::*text;
    const char16_t* initial;
};
const AppTextBox kAppTexts[] = {
    {App::kName, &CourseSettings::AppName, u""},
    {App::kDescription, &CourseSettings::AppDescription, u"Custom training app."},
    {App::kContactEmail, &CourseSettings::AppContactEmail, u""},
    {App::kNotes, &CourseSettings::AppNotes, u""},
    {App::kIcon, &CourseSettings::AppIconFile, u""},
    {App::kSplashScreen, &CourseSettings::AppSplashFile, u""},
    {App::kScreenshot1, &CourseSettings::AppScreenshot1, u""},
    {App::kScreenshot2, &CourseSettings::AppScreenshot2, u""},
};
struct AppFlagBox {
    int control;
    BOOL CourseSettings::*flag;
    BOOL initial;
};
// By default the app is produced for each listed target, and only kNoProcessing starts off.
const AppFlagBox kAppFlags[] = {
    {App::kNoProcessing, &CourseSettings::AppNoProcessing, 0},
    {App::kAndroid, &CourseSettings::AppAndroid, 1},
    {App::kIOS, &CourseSettings::AppIOS, 1},
    {App::kDirectDownload, &CourseSettings::AppDirectDownload, 1},
    {App::kGooglePlay, &CourseSettings::AppGooglePlay, 1},
};
} // namespace

AppPresenter::AppPresenter(CKestrovaDoc& doc) : FormPresenter(doc, kControlCount) {}

void AppPresenter::LoadFromDocument() {
    CKestrovaDoc& doc = Doc();
    for (const AppTextBox& box : kAppTexts) {
        Edit(box.control).text = doc.*box.text;
    }
    for (const AppFlagBox& box : kAppFlags) {
        Check(box.control, doc.*box.flag != 0);
    }
}

// Changes the course itself, not just the page: the defaults overwrite the document's values, and
// loading then copies them into the controls.
void AppPresenter::SetDefaults() {
    CKestrovaDoc& doc = Doc();
    for (const AppTextBox& box : kAppTexts) {
        doc.*box.text = box.initial;
    }
    for (const AppFlagBox& box : kAppFlags) {
        doc.*box.flag = box.initial;
    }
    // The tracking URL has no row in the tables, so the loops above do not reach it.
    doc.TrackingURL.Empty();
    LoadFromDocument();
    m_setUp = true;
}

void AppPresenter::Click(int control, bool checked) {
    for (const AppFlagBox& box : kAppFlags) {
        if (box.control == control) {
            Check(control, checked);
            // The flag is written straight into the document, so the change has to be reported
            // with MarkModified. A control without a row changes nothing.
            Doc().*box.flag = checked ? 1 : 0;
            MarkModified();
        }
    }
}

// Returns true in every case, even for a control that has no row, so this tab never refuses to let
// the focus go. ChoosePicture stores its path through here too.
bool AppPresenter::LeaveText(int control, const CString& text) {
    for (const AppTextBox& box : kAppTexts) {
        if (box.control == control) {
            StoreText(control, Doc().*box.text, text);
        }
    }
    return true;
}
} // namespace kv::settings
