// The five runs: the course prepared and numbered, the progress window, the folder tree, the
// target's table of steps (RunSteps.cpp) and the final message.
#include "document/CourseTree.h"
#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "document/ThemeSets.h"
#include "platform/base/system/MessageBox.h"
#include "publish/engine/Publish.h"
#include "publish/engine/PublishFile.h"
#include "publish/engine/PublishRun.h"
#include "publish/engine/PublishTexts.h"
#include "publish/targets/ServerConfig.h"
#include "questions/quiz/ComponentFreeFormText.h"
#include "shell/AppState.h"
#include "shell/LibraryLocation.h"

#include <memory>

namespace {
// Prepares the course before walking it, because PrepareCourse may remove broken links, and
// assigns the screen IDs last since they depend on the result of the walk.
bool NumberScreens(CPublish& engine, kv::CourseTree* tree, CKestrovaDoc& doc) {
    engine.PrepareCourse(nullptr);
    const BOOL hasMenu = engine.WalkCourseTree();
    kv::AssignScreenIds(*tree, doc, !hasMenu);
    return true;
}

// The names of the screens whose free-text question asks for its responses to be e-mailed.
CString EmailedResponseScreens(const CKestrovaDoc& doc) {
    CString names;
    for (POSITION pos = doc.Screens.GetHeadPosition(); pos != nullptr;) {
        const CMetaMPage* screen = doc.Screens.GetNext(pos);
        for (POSITION at = screen->Components.GetHeadPosition(); at != nullptr;) {
            // The cast gives null for components of other kinds, which are passed over.
            const auto* question =
                dynamic_cast<const CComponentFreeFormText*>(screen->Components.GetNext(at));
            if (question != nullptr && question->m_bEmailResponse) {
                // Builds a quoted list: screens Intro and Survey give "Intro", "Survey" with the
                // quotes included.
                names += (names.IsEmpty() ? u"\"" : u", \"") + screen->GetName() + u"\"";
                // One matching question is enough; going on would list the screen twice.
                break;
            }
        }
    }
    return names;
}
} // namespace

// A null previewScreen means the whole course is being published. With a screen given, broken
// links stay in the document and no e-mail warning is added.
void CPublish::PrepareCourse(CMetaMPage* previewScreen) {
    kv::EnsureThemeSets(*m_pDoc);
    kv::FindGraphicsLibrary();
    kv::GetAppState().EnsureSpecialCharacters();
    if (previewScreen == nullptr) {
        m_pDoc->RemoveBrokenLinks(nullptr);
    }
    // Only the web-database course on a PHP server sends mail; the ASP, app and remote servers do not.
    const bool mails = m_nPublishMode == kv::kModeWebDatabase && !m_pDoc->UseASP;
    if (previewScreen == nullptr && !mails) {
        if (const CString names = EmailedResponseScreens(*m_pDoc); !names.IsEmpty()) {
            Warnings.push_back(CString::Formatted(kv::publish_text::kEmailNeedsServer, names));
        }
    }
}

// Returns false when the course has no screens or the folder tree was declined; status is then
// untouched and the callers show no final message. True means only that the steps were gone
// through, and status tells whether they succeeded.
bool CPublish::RunTarget(kv::RunKind kind, int mode, const kv::StepArgs& args, BOOL& status) {
    if (IsTreeEmpty()) {
        AfxMessageBox(kv::publish_text::kNoScreen, MB_OK);
        return false;
    }
    const kv::RunTable& table = kv::GetRunTable(kind);
    // Must be set before NumberScreens, because PrepareCourse reads the mode to decide on the
    // e-mail warning, and before the steps, whose names may depend on it.
    m_nPublishMode = mode;
    if (table.warnings != nullptr) {
        for (const CString& w : table.warnings(*m_pDoc)) {
            Warnings.push_back(w);
        }
    }
    // Lasts until this method returns, so the wait cursor has ended by the time the caller shows
    // the final message.
    kv::PublishWaitCursor cursor;
    NumberScreens(*this, m_pTree, *m_pDoc);
    Run run(*this, table.names);
    run.OpenProgress(table.progressUpper);
    if (!run.FolderTree(table.folderTree)) {
        return false;
    }
    run.Steps(table.steps, args);
    // Closed here so that the window is gone before the final message appears.
    run.CloseProgress();
    status = run.status;
    return true;
}

void CPublish::PublishStandalone() {
    if (BOOL status = FALSE; RunTarget(kv::RunKind::Standalone, kv::kModeStandalone, {}, status)) {
        ShowFinalMessage(status);
    }
}

void CPublish::PublishLanDatabase() {
    if (BOOL status = FALSE; RunTarget(kv::RunKind::LanDatabase, kv::kModeLanDatabase, {}, status)) {
        ShowFinalMessage(status);
    }
}

void CPublish::PublishWebDatabase() {
    if (BOOL status = FALSE; RunTarget(kv::RunKind::WebDatabase, kv::kModeWebDatabase, {}, status)) {
        ShowFinalMessage(status);
    }
}

// Runs the same app table for all three targets; only the mode differs. The final message is
// returned instead of shown, and it is empty when the run did not take place.
CString CPublish::PublishApp(kv::AppRunTarget target, const kv::StepArgs& args) {
    const int mode = target == kv::AppRunTarget::App         ? kv::kModeApp
                     : target == kv::AppRunTarget::WebRemote ? kv::kModeWebRemote
                                                             : kv::kModeWebDatabase;
    BOOL status = FALSE;
    return RunTarget(kv::RunKind::App, mode, args, status) ? FinalMessage(status) : CString();
}

void CPublish::PublishLms() {
    if (BOOL status = FALSE; RunTarget(kv::RunKind::Lms, kv::kModeLms, {}, status)) {
        ShowFinalMessage(status);
    }
}
