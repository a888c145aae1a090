// The target steps of the LMS, server and app runs: which mode each applies to and how its
// outcome reaches the run. What they write is publish/targets.
#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "platform/base/files/FileOps.h"
#include "platform/base/system/MessageBox.h"
#include "publish/engine/Publish.h"
#include "publish/engine/PublishFile.h"
#include "publish/targets/AppPackage.h"
#include "publish/targets/AppPictures.h"
#include "publish/targets/CourseRegistration.h"
#include "publish/targets/LmsManifest.h"
#include "publish/targets/LmsMetadata.h"
#include "publish/targets/LmsPackage.h"
#include "publish/targets/ServerConfig.h"
#include "publish/targets/TargetFiles.h"
#include "publish/targets/TargetSettings.h"
#include "shell/ProfileText.h"

namespace {
// Both settings are needed: sign-in without recording, or recording without sign-in, counts as not
// tracking. CreateConfigAsp and UpdateMDB share this test, so the configuration and the course
// registration of an app follow the same condition.
bool TracksLearners(const CKestrovaDoc& doc) {
    return doc.SignIn && doc.RecordData;
}

// Appends, so warnings that earlier steps left in the list stay in front of the new ones.
void AddWarnings(std::vector<CString>& to, const std::vector<CString>& from) {
    to.insert(to.end(), from.begin(), from.end());
}

// The first of the texts that is not blank, trimmed; "" when all are.
CString FirstNamed(std::initializer_list<CString> texts) {
    // Each text is taken by value because the elements of an initializer list are const and Trim
    // changes the string in place.
    for (CString text : texts) {
        text.Trim();
        if (!text.IsEmpty()) {
            return text;
        }
    }
    return CString();
}

// The name of the first screen of the course, where the package's one item opens.
CString FirstScreenName(const CKestrovaDoc& doc) {
    // GetHead may only be asked of a list that has an element. A course without screens gives an
    // empty name, which FirstNamed passes over for its next candidate.
    return doc.Screens.IsEmpty() ? CString() : doc.Screens.GetHead()->GetName();
}
} // namespace

// Collects the manifest's input from the document and the target folder, has BuildManifestText
// turn it into text and writes that as imsmanifest.xml. Only a failed write fails the step, with
// its reason in StepError; a SumTotal namespace that is not set costs no more than a warning.
BOOL CPublish::CreateManifestXML() {
    kv::targets::ManifestInput in;
    in.scorm12 = m_pDoc->SCORM12 != FALSE;
    in.autoOpen = m_pDoc->LmsOpensNewWindow != FALSE;
    // The identifier depends on the SCORM version as well as on the course code, so in.scorm12 has
    // to be set before this line.
    in.identifier = kv::targets::ManifestIdentifier(m_pDoc->CourseCode, in.scorm12);
    // An LMS lists the package by these titles: without metadata titles, the course's and its
    // first screen's names.
    in.organisationTitle = FirstNamed({m_pDoc->MetadataOrganizationTitle, m_pDoc->CourseName});
    // The order is the priority. With a metadata title of blanks only and a first screen named
    // "Welcome" the item is called "Welcome"; the course name is used only when both are blank.
    in.itemTitle = FirstNamed({m_pDoc->MetadataItemTitle, FirstScreenName(*m_pDoc), m_pDoc->CourseName});
    // The comparison is exact, including case. For any other setting the namespace keeps its
    // initial value and no warning is given.
    if (m_pDoc->LmsCompatibility == u"SumTotal") {
        in.sumTotalNamespace = kv::targets::ReadTargetSettings().sumTotalNamespace;
        if (in.sumTotalNamespace.IsEmpty()) {
            Warnings.push_back(
                u"The SumTotal extension was left out of the manifest: its namespace is not set in the "
                u"program's publish settings.");
        }
    }
    in.sharedFiles = kv::targets::SharedFileHrefs(m_strTargetFolder);
    CString error;
    if (!kv::targets::WriteUtf8Text(m_strTargetFolder + u"/imsmanifest.xml",
                                    kv::targets::BuildManifestText(in), false, error)) {
        StepError = error;
        return FALSE;
    }
    return TRUE;
}

// Fills the installed metadata template for the course's SCORM version and writes the result as
// kv_metadata.xml in the target folder. The template is read first, so a template that cannot be
// read ends the step before the output is touched.
BOOL CPublish::CreateMetadataManifestXML() {
    const bool scorm12 = m_pDoc->SCORM12 != FALSE;
    const CString templatePath = kv::targets::InstalledFile(kv::targets::MetadataTemplate(scorm12));
    CString text;
    if (!kv::targets::ReadTemplateText(templatePath, text)) {
        const CString message =
            CString::Formatted(u"Error: Fail to open file %s\nwhile publishing LMS Metadata.", templatePath);
        // This failure is shown in a message box as well as kept in StepError; a failed write
        // further down reaches StepError only.
        AfxMessageBox(message);
        StepError = message;
        return FALSE;
    }
    // Four-digit year, then month and day with leading zeros, taken from the clock of the
    // publishing machine at the moment of this step.
    const CString date = CTime::GetCurrentTime().Format(u"%Y-%m-%d");
    CString error;
    if (!kv::targets::WriteUtf8Text(
            m_strTargetFolder + u"/kv_metadata.xml",
            kv::targets::FillMetadata(text, kv::targets::MetadataValues(*m_pDoc, scorm12, date)), false,
            error)) {
        StepError = error;
        return FALSE;
    }
    return TRUE;
}

// The helper's work has no outcome that reaches the run: the step reports success in every case.
// The qualified call is needed, since the bare name would find this method itself.
BOOL CPublish::CleanUpAutoOpenPackage() {
    kv::targets::CleanUpAutoOpenPackage(m_strTargetFolder);
    return TRUE;
}

// Unlike the manifest steps, this one reports failure by throwing PublishFileError, so a caller
// has to catch it and cannot rely on the return value or StepError.
BOOL CPublish::CreateZipPackage() {
    // Without a target folder the archive name would be just ".zip", so there is nothing to pack
    // and the step counts as done.
    if (m_strTargetFolder.IsEmpty()) {
        return TRUE;
    }
    CString error;
    // The suffix is appended to the folder's own path: "out/course" gives "out/course.zip", beside
    // the folder and so not part of what is being packed. This holds only while the path has no
    // trailing separator.
    const CString archive = m_strTargetFolder + u".zip";
    if (!kv::targets::ZipFolder(m_strTargetFolder, archive, error)) {
        // A half-written archive must not be taken for a finished package, so it is removed before
        // the error leaves the method.
        DeleteFile(archive);
        throw kv::PublishFileError(u"CreateZipPackage: " + error, archive);
    }
    return TRUE;
}

void CPublish::ExportVorlaniLesson(const CString& webOutputFolder) {
    kv::targets::ExportVorlaniLesson(m_strTargetFolder, webOutputFolder, m_pDoc->VorlaniLessonFolder);
}

namespace {
// The database error texts of the course's profile (ksvPrefs.str), as the server scripts show them.
kv::targets::ServerTexts ServerTextsOf(const std::vector<kv::ProfileItem>& profile) {
    // A text the profile does not name keeps its initial value. When a variable occurs twice, the
    // later item overwrites the earlier one.
    kv::targets::ServerTexts texts;
    for (const kv::ProfileItem& item : profile) {
        // Both the base variable and the variable name are compared without regard to case; items
        // of other base variables are passed over.
        if (item.baseVariable.CompareNoCase(u"ksvPrefs.str") != 0) {
            continue;
        }
        if (item.variable.CompareNoCase(u"dberrorsignin") == 0) {
            texts.dbErrorSignIn = kv::TextForScript(item.text);
        } else if (item.variable.CompareNoCase(u"dberrorregister") == 0) {
            texts.dbErrorRegister = kv::TextForScript(item.text);
        }
    }
    return texts;
}
} // namespace

// Tests no publish mode itself, so the choice of runs that get this file lies with the caller.
// m_profileItems has to be loaded beforehand, or the error texts of the profile do not reach the
// file.
BOOL CPublish::CreateKvConfigFile() {
    CString error;
    if (!kv::targets::CreateKvConfigFile(*m_pDoc, ServerTextsOf(m_profileItems), m_strTargetFolder, error)) {
        StepError = error;
        return FALSE;
    }
    return TRUE;
}

BOOL CPublish::CreateConfigAsp() {
    // Only an app that does not track learners is let off here. In every other mode the file is
    // written whatever the sign-in and recording settings are.
    if (m_nPublishMode == kv::kModeApp && !TracksLearners(*m_pDoc)) {
        return TRUE;
    }
    // Every mode other than the web database one that gets this far, not just the app and the
    // remote web mode, takes the second target.
    const auto target = m_nPublishMode == kv::kModeWebDatabase ? kv::targets::AspConfigTarget::WebDatabase
                                                               : kv::targets::AspConfigTarget::AppOrRemote;
    CString error;
    if (!kv::targets::CreateConfigAsp(*m_pDoc, ServerTextsOf(m_profileItems), target, m_strTargetFolder,
                                      GetBaseFolder(), error)) {
        StepError = error;
        return FALSE;
    }
    return TRUE;
}

BOOL CPublish::CreatePayPalConfigAsp() {
    // The warnings are collected before the write, so the author sees them even when the file then
    // fails.
    AddWarnings(Warnings, kv::targets::PayPalWarnings(*m_pDoc));
    CString error;
    if (!kv::targets::CreatePayPalConfigAsp(*m_pDoc, GetBaseFolder(), error)) {
        StepError = error;
        return FALSE;
    }
    return TRUE;
}

// A failed write is only a warning here: the step still returns TRUE and the app run goes on
// without the file.
BOOL CPublish::CreateAppInfoText() {
    if (m_nPublishMode != kv::kModeApp) {
        return TRUE;
    }
    if (!kv::targets::CreateAppInfoText(*m_pDoc, m_strTargetFolder)) {
        Warnings.push_back(u"appinfo.txt could not be written in " + m_strTargetFolder + u".");
    }
    return TRUE;
}

BOOL CPublish::CreateIconSplash() {
    if (m_nPublishMode != kv::kModeApp) {
        return TRUE;
    }
    // The run's own warning list is handed over, so problems with the pictures can be added to it
    // directly; they do not stop the run.
    kv::targets::CreateIconSplash(*m_pDoc, m_strTargetFolder, Warnings);
    return TRUE;
}

// In app mode a package that cannot be built fails the step, in contrast to the app's info text
// and pictures, which leave the result at TRUE. In the other modes it does nothing and counts as
// done.
BOOL CPublish::CreateAppZipFile() {
    if (m_nPublishMode != kv::kModeApp) {
        return TRUE;
    }
    CString package;
    CString error;
    if (!kv::targets::CreateAppZipFile(*m_pDoc, m_strTargetFolder, GetBaseFolder(),
                                       kv::targets::ReadTargetSettings(), package, error)) {
        StepError = error;
        return FALSE;
    }
    return TRUE;
}

BOOL CPublish::UpdateMDB() {
    // Both the app and the remote web target register a course only when it signs learners in
    // and records their data: only then does the run-time copy bring the database.
    const bool applies =
        (m_nPublishMode == kv::kModeApp || m_nPublishMode == kv::kModeWebRemote) && TracksLearners(*m_pDoc);
    // A run the registration does not apply to counts as successful, so the steps after it are not
    // held up.
    if (!applies) {
        return TRUE;
    }
    return kv::targets::UpdateMDB(*m_pDoc, GetBaseFolder(),
                                  kv::targets::ReadTargetSettings().trackingConnection);
}
