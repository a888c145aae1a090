// The output folder tree: emptied (after asking) and built with the folders the mode needs.
#include "document/KestrovaDoc.h"
#include "platform/base/files/Path.h"
#include "platform/base/system/MessageBox.h"
#include "publish/engine/InstalledFiles.h"
#include "publish/engine/Publish.h"
#include "publish/engine/PublishTexts.h"
#include "shell/FolderHelpers.h"

namespace {
// Paths relative to the target folder, each parent before its children, created for every publish
// mode.
constexpr const char16_t* kBaseTree[] = {
    u"content",
    u"content/media",
    u"content/media/default_audio",
    u"content/media/questions",
    u"content/media/html5activities",
    u"content/media/questions/audio",
    u"content/media/activities",
    u"content/images",
    u"content/images/questions",
    u"content/images/slideshow",
    u"content/images/magnifier",
    u"content/scripts",
    u"content/scripts/pics",
    u"content/scripts/pics/slideshow",
    u"content/scripts/pics/mc",
    u"content/scripts/pics/tree",
    u"content/glossary",
};
} // namespace

// Strips a trailing "/project", 8 characters long: "out/course/project" gives "out/course", while
// "out/course" comes back unchanged. In the first case, folders placed under this base lie beside
// the project folder, not inside it.
CString CPublish::GetBaseFolder() const {
    const CString& t = m_strTargetFolder;
    if (t.GetLength() >= 8 && t.Right(8) == "/project") {
        return t.Left(t.GetLength() - 8);
    }
    return t;
}

// Returns 1 when the tree stands, 0 when deleting or creating failed and -1 when the user
// declined. The folder emptied is the argument, but the tree is built under m_strTargetFolder, so
// the caller has to pass a folder that fits it.
int CPublish::BuildTargetDirectoryAndSubDirectories(const CString& folder, BOOL ask) {
    if (kv::CountFilesInFolder(folder, TRUE) > 0) {
        // Only the value 1 asks; with another value the contents are deleted without a question.
        if (ask == 1) {
            const CString question = CString::Formatted(kv::publish_text::kFolderExists, m_strTargetFolder);
            if (AfxMessageBox(question, MB_YESNO | MB_ICONEXCLAMATION) != IDYES) {
                return -1;
            }
        }
        if (!kv::DeleteFolderContents(folder, TRUE, TRUE)) {
            // Stale files must never mix with new output: name the first one that stayed.
            const std::vector<CString> left = kv::ListFolderFiles(folder, true);
            // The list holds files only, so when just folders or links remain it is empty and the
            // message names the folder itself.
            const CString name = left.empty() ? folder : kv::PathJoin(folder, left.front());
            StepError = CString::Formatted(kv::publish_text::kNotDeleted, name);
            AfxMessageBox(StepError, MB_OK | MB_ICONEXCLAMATION);
            return 0;
        }
    }
    if (!kv::CreateFolderPath(m_strTargetFolder)) {
        return 0;
    }
    std::vector<CString> folders;
    for (const char16_t* sub : kBaseTree) {
        folders.push_back(m_strTargetFolder + u"/" + sub);
    }
    const int mode = m_nPublishMode;
    const CString base = GetBaseFolder();
    // An app course needs both sign-in and recording to get the Tracking folder, while
    // kModeWebRemote gets it regardless.
    const BOOL tracking = m_pDoc->SignIn && m_pDoc->RecordData;
    if (mode == kv::kModeWebRemote || (mode == kv::kModeApp && tracking)) {
        folders.push_back(base + u"/Tracking");
    }
    if (mode == kv::kModeApp) {
        for (const char16_t* sub : {u"IconSplash", u"IconSplash/Android", u"IconSplash/Apple"}) {
            folders.push_back(m_strTargetFolder + u"/" + sub);
        }
    }
    // These two modes take ksv_ipn under the base folder; kModeWebDatabase below puts it in the
    // target folder, and only with ASP.
    if ((mode == kv::kModeApp || mode == kv::kModeWebRemote) && m_pDoc->PayPalIntegration) {
        folders.push_back(base + u"/ksv_ipn");
    }
    if (mode == kv::kModeWebDatabase) {
        folders.push_back(m_strTargetFolder + u"/content/include");
        if (!m_pDoc->UseASP) {
            for (const char16_t* sub : {u"content/adodb", u"content/adodb/drivers", u"content/adodb/lang"}) {
                folders.push_back(m_strTargetFolder + u"/" + sub);
            }
        } else if (m_pDoc->PayPalIntegration) {
            folders.push_back(m_strTargetFolder + u"/ksv_ipn");
        }
    }
    if (mode == kv::kModeLms && !m_pDoc->SCORM12) {
        for (const char16_t* sub : {u"common", u"extend", u"unique", u"vocab"}) {
            folders.push_back(m_strTargetFolder + u"/" + sub);
        }
    }
    // Parents were added before their children, and the first folder that cannot be created ends
    // the step.
    for (const CString& f : folders) {
        if (!kv::CreateFolderPath(f)) {
            return 0;
        }
    }
    return 1;
}
