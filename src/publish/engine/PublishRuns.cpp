// The five runs: the order of their steps, the status rule that links them, the progress window
// and the final message.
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
            const auto* question =
                dynamic_cast<const CComponentFreeFormText*>(screen->Components.GetNext(at));
            if (question != nullptr && question->m_bEmailResponse) {
                names += (names.IsEmpty() ? u"\"" : u", \"") + screen->GetName() + u"\"";
                break;
            }
        }
    }
    return names;
}

CString PicsFolder(const CPublish& engine) {
    return engine.GetTargetFolder() + u"/content/scripts/pics/";
}
} // namespace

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

void CPublish::PublishStandalone() {
    if (IsTreeEmpty()) {
        AfxMessageBox(kv::publish_text::kNoScreen, MB_OK);
        return;
    }
    m_nPublishMode = kv::kModeStandalone;
    kv::PublishWaitCursor cursor;
    NumberScreens(*this, m_pTree, *m_pDoc);
    Run run(*this, Names::BeforeTest);
    run.OpenProgress(13);
    if (!run.FolderTree(false)) {
        return;
    }
    const CString pics = PicsFolder(*this);
    run.Status(u"CopySourceFiles2Target", [&] { return CopySourceFiles2Target(FALSE); });
    run.Guarded(u"SaveButtonsForPublish", [&] { return SaveButtonsForPublish(pics); });
    run.Guarded(u"SaveQuestionComposeComponentsForPublish",
                [&] { return SaveQuestionComposeComponentsForPublish(pics); });
    run.Guarded(u"SaveBackgroundForPublish", [&] { return SaveBackgroundForPublish(pics); });
    run.Status(u"CreateIndexWebPage", [&] { return CreateIndexWebPage(); });
    run.Always(u"ProcessSourceFiles", [&] { ProcessSourceFiles(); });
    run.Status(u"CreateKsvCss", [&] { return CreateKsvCss(); });
    run.Status(u"BuildPagesJS", [&] { return BuildPagesJS(); });
    run.Status(u"CreatePrefsJS", [&] { return CreatePrefsJS(FALSE); });
    run.Status(u"CreateKeysJS", [&] { return CreateKeysJS(); });
    run.Status(u"WriteInternationalisationVariables", [&] { return WriteInternationalisationVariables(); });
    run.Status(u"WriteGlossaryItems", [&] { return WriteGlossaryItems(); });
    run.Status(u"BuildContents", [&] { return BuildContents(); });
    run.Always(
        u"CreateOutline", [&] { CreateOutline(); }, false);
    run.Always(
        u"CreateSearchHtml", [&] { CreateSearchHtml(); }, false);
    run.CloseProgress();
    ShowFinalMessage(run.status);
}

void CPublish::PublishLanDatabase() {
    if (IsTreeEmpty()) {
        AfxMessageBox(kv::publish_text::kNoScreen, MB_OK);
        return;
    }
    m_nPublishMode = kv::kModeLanDatabase;
    for (const CString& w : kv::targets::LanDatabaseWarnings(*m_pDoc)) {
        Warnings.push_back(w);
    }
    kv::PublishWaitCursor cursor;
    NumberScreens(*this, m_pTree, *m_pDoc);
    Run run(*this, Names::None);
    if (!run.FolderTree(true)) {
        return;
    }
    run.OpenProgress(12);
    const CString pics = PicsFolder(*this);
    run.Status(u"CopySourceFiles2Target", [&] { return CopySourceFiles2Target(FALSE); });
    run.Guarded(u"SaveButtonsForPublish", [&] { return SaveButtonsForPublish(pics); });
    run.Guarded(u"SaveQuestionComposeComponentsForPublish",
                [&] { return SaveQuestionComposeComponentsForPublish(pics); });
    run.Guarded(u"SaveBackgroundForPublish", [&] { return SaveBackgroundForPublish(pics); });
    run.Status(u"CreateIndexWebPage", [&] { return CreateIndexWebPage(); });
    run.Always(u"ProcessSourceFiles", [&] { ProcessSourceFiles(); });
    run.Status(u"CreateKsvCss", [&] { return CreateKsvCss(); });
    run.Status(u"BuildPagesJS", [&] { return BuildPagesJS(); });
    run.Status(u"CreatePrefsJS", [&] { return CreatePrefsJS(FALSE); });
    run.Status(u"CreateKeysJS", [&] { return CreateKeysJS(); });
    run.Status(u"WriteInternationalisationVariables", [&] { return WriteInternationalisationVariables(); });
    run.Status(u"WriteGlossaryItems", [&] { return WriteGlossaryItems(); });
    run.Status(u"BuildContents", [&] { return BuildContents(); });
    run.Always(u"CreateOutline", [&] { CreateOutline(); });
    run.Always(u"CreateSearchHtml", [&] { CreateSearchHtml(); });
    run.CloseProgress();
    ShowFinalMessage(run.status);
}

void CPublish::PublishWebDatabase() {
    if (IsTreeEmpty()) {
        AfxMessageBox(kv::publish_text::kNoScreen, MB_OK);
        return;
    }
    m_nPublishMode = kv::kModeWebDatabase;
    kv::PublishWaitCursor cursor;
    Run run(*this, Names::WhenRun);
    run.OpenProgress(13);
    NumberScreens(*this, m_pTree, *m_pDoc);
    if (!run.FolderTree(false)) {
        return;
    }
    const CString pics = PicsFolder(*this);
    run.Status(u"CopySourceFiles2Target", [&] { return CopySourceFiles2Target(FALSE); });
    run.Guarded(u"SaveButtonsForPublish", [&] { return SaveButtonsForPublish(pics); });
    run.Guarded(u"SaveQuestionComponentsForPublish",
                [&] { return SaveQuestionComposeComponentsForPublish(pics); });
    run.Guarded(u"SaveBackgroundForPublish", [&] { return SaveBackgroundForPublish(pics); });
    run.Status(u"CreateKvConfigFile", [&] { return CreateKvConfigFile(); });
    run.Status(u"CreateIndexWebPage", [&] { return CreateIndexWebPage(); });
    run.Always(
        u"ProcessSourceFiles", [&] { ProcessSourceFiles(); }, false);
    run.Status(u"CreateKsvCss", [&] { return CreateKsvCss(); });
    run.Status(u"BuildPagesJS", [&] { return BuildPagesJS(); });
    run.Status(u"CreatePrefsJS", [&] { return CreatePrefsJS(FALSE); });
    run.Status(u"CreateKeysJS", [&] { return CreateKeysJS(); });
    run.Status(u"WriteInternationalisationVariables", [&] { return WriteInternationalisationVariables(); });
    run.Status(u"WriteGlossaryItems", [&] { return WriteGlossaryItems(); });
    run.Status(u"BuildContents", [&] { return BuildContents(); });
    run.Always(u"CreateOutline", [&] { CreateOutline(); });
    run.Always(u"CreateSearchHtml", [&] { CreateSearchHtml(); });
    run.CloseProgress();
    ShowFinalMessage(run.status);
}

CString CPublish::PublishApp(BOOL lessonExport, BOOL app, BOOL remote) {
    if (IsTreeEmpty()) {
        AfxMessageBox(kv::publish_text::kNoScreen, MB_OK);
        return CString();
    }
    m_nPublishMode = app ? kv::kModeApp : (remote ? kv::kModeWebRemote : kv::kModeWebDatabase);
    const bool appMode = m_nPublishMode == kv::kModeApp;
    const bool mdbShown = appMode || m_nPublishMode == kv::kModeWebRemote;
    kv::PublishWaitCursor cursor;
    Run run(*this, Names::WhenRun);
    run.OpenProgress(18);
    NumberScreens(*this, m_pTree, *m_pDoc);
    if (!run.FolderTree(true)) {
        return CString();
    }
    const CString pics = PicsFolder(*this);
    run.Status(u"CopySourceFiles2Target", [&] { return CopySourceFiles2Target(lessonExport); });
    run.Guarded(u"SaveButtonsForPublish", [&] { return SaveButtonsForPublish(pics); });
    run.Guarded(u"SaveQuestionComposeComponentsForPublish",
                [&] { return SaveQuestionComposeComponentsForPublish(pics); });
    run.Guarded(u"SaveBackgroundForPublish", [&] { return SaveBackgroundForPublish(pics); });
    run.Status(u"CreateIndexWebPage", [&] { return CreateIndexWebPage(); });
    run.Status(
        u"CreateAppInfoTxt", [&] { return CreateAppInfoText(); }, appMode);
    run.Status(
        u"CreateIconSplash", [&] { return CreateIconSplash(); }, appMode);
    run.Always(
        u"ProcessSourceFiles", [&] { ProcessSourceFiles(); }, false);
    run.Status(u"CreateKsvCss", [&] { return CreateKsvCss(); });
    run.Status(u"BuildPagesJS", [&] { return BuildPagesJS(); });
    run.Status(u"CreatePrefsJS", [&] { return CreatePrefsJS(lessonExport); });
    run.Status(u"CreateKeysJS", [&] { return CreateKeysJS(); });
    run.Status(u"WriteInternationalisationVariables", [&] { return WriteInternationalisationVariables(); });
    run.Status(u"WriteGlossaryItems", [&] { return WriteGlossaryItems(); });
    run.Status(u"BuildContents", [&] { return BuildContents(); });
    const BOOL beforeConfig = run.status;
    run.Status(u"CreateConfigAsp", [&] { return CreateConfigAsp(); });
    if (beforeConfig && m_pDoc->PayPalIntegration) {
        run.Forced(u"CreatePayPalConfigAsp", [&] { return CreatePayPalConfigAsp(); });
    } else {
        run.StepBar();
    }
    run.Always(u"CreateOutline", [&] { CreateOutline(); });
    run.Always(u"CreateSearchHtml", [&] { CreateSearchHtml(); });
    run.Status(
        u"CreateAppZipFile", [&] { return CreateAppZipFile(); }, appMode);
    run.Guarded(
        u"UpdateMDB", [&] { return UpdateMDB(); }, mdbShown, true);
    run.CloseProgress();
    return FinalMessage(run.status);
}

void CPublish::PublishLms() {
    if (IsTreeEmpty()) {
        AfxMessageBox(kv::publish_text::kNoScreen, MB_OK);
        return;
    }
    m_nPublishMode = kv::kModeLms;
    const bool autoOpen = m_pDoc->LmsOpensNewWindow != FALSE;
    kv::PublishWaitCursor cursor;
    Run run(*this, Names::WhenRun);
    run.OpenProgress(14);
    NumberScreens(*this, m_pTree, *m_pDoc);
    if (!run.FolderTree(true)) {
        return;
    }
    const CString pics = PicsFolder(*this);
    run.Status(u"CopySourceFiles2Target", [&] { return CopySourceFiles2Target(FALSE); });
    run.Guarded(u"SaveButtonsForPublish", [&] { return SaveButtonsForPublish(pics); });
    run.Guarded(u"SaveQuestionComposeComponentsForPublish",
                [&] { return SaveQuestionComposeComponentsForPublish(pics); });
    run.Guarded(u"SaveBackgroundForPublish", [&] { return SaveBackgroundForPublish(pics); });
    if (!autoOpen) {
        run.Status(u"CreateIndexWebPage", [&] { return CreateIndexWebPage(); });
    } else {
        run.StepBar();
    }
    run.Always(
        u"ProcessSourceFiles", [&] { ProcessSourceFiles(); }, false);
    run.Status(u"CreateKsvCss", [&] { return CreateKsvCss(); });
    run.Status(u"BuildPagesJS", [&] { return BuildPagesJS(); });
    run.Status(u"CreatePrefsJS", [&] { return CreatePrefsJS(FALSE); });
    run.Status(u"CreateKeysJS", [&] { return CreateKeysJS(); });
    run.Status(u"WriteInternationalisationVariables", [&] { return WriteInternationalisationVariables(); });
    run.Status(u"WriteGlossaryItems", [&] { return WriteGlossaryItems(); });
    run.Status(u"BuildContents", [&] { return BuildContents(); });
    run.Always(u"CreateOutline", [&] { CreateOutline(); });
    run.Always(u"CreateSearchHtml", [&] { CreateSearchHtml(); });
    run.Status(u"CreateManifestXML", [&] { return CreateManifestXML(); });
    run.Status(u"CreateMetadataManifestXML", [&] { return CreateMetadataManifestXML(); });
    if (autoOpen) {
        run.Always(u"CleanUpAutoOpenPackage", [&] { CleanUpAutoOpenPackage(); });
    } else {
        run.StepBar();
    }
    if (run.status) {
        run.ShowName(u"CreateZipPackage");
    }
    if (m_pDoc->CreateZip) {
        run.Guarded(
            u"CreateZipPackage", [&] { return CreateZipPackage(); }, false);
    } else {
        run.StepBar();
    }
    run.CloseProgress();
    ShowFinalMessage(run.status);
}
