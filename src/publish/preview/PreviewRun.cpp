// The screen preview's run: the shared first steps into the preview folder, then only the
// current screen and the background screen, then the preview page in the program's own window.
#include "document/CourseMedia.h"
#include "document/CourseTree.h"
#include "document/KestrovaDoc.h"
#include "document/PageTypes.h"
#include "platform/base/files/Path.h"
#include "platform/base/system/MessageBox.h"
#include "publish/engine/Publish.h"
#include "publish/engine/PublishFile.h"
#include "publish/engine/PublishRun.h"
#include "publish/engine/PublishedName.h"
#include "publish/engine/TextEscaping.h"
#include "publish/pages/ScreenPageFile.h"
#include "publish/preview/PreviewWindow.h"
#include "shell/FolderHelpers.h"
#include "shell/ProgramInfo.h"
#include "shell/TextFiles.h"

namespace {
constexpr const char16_t* kPreviewIncomplete = u"Question or activity is incomplete and cannot be previewed.";
constexpr const char16_t* kPreviewNoTemplate = u"Preview Error:\nCould not open file\n%s";
// The UTF-8 byte-order mark as read in the ANSI code page.
constexpr const char16_t* kPreviewAnsiBom = u"\u00ef\u00bb\u00bf";

// Writes one screen's media and page file; a page file that cannot be written is told.
void PreviewScreenFiles(CPublish& engine, CMetaMPage* screen) {
    if (screen == nullptr) {
        return;
    }
    engine.CopyPreviewScreenMedia(screen);
    try {
        kv::WriteScreenPageFile(engine, screen);
    } catch (const kv::PublishFileError& e) {
        AfxMessageBox(e.Text(), MB_OK);
    }
}

// Resets the preview state of the engine when the run ends, however it ends.
struct PreviewFlagReset {
    std::function<void()> reset;
    ~PreviewFlagReset() { reset(); }
};
} // namespace

void CPublish::PublishPreview(CMetaMPage* screen) {
    m_pPreviewScreen = screen;
    if (screen == nullptr) {
        return;
    }
    if ((screen->Type == kv::pt_question || screen->Type == kv::pt_activity) && !screen->IsQuestionValid()) {
        AfxMessageBox(kPreviewIncomplete, MB_OK);
        return;
    }
    m_bPreview = TRUE;
    m_nPublishMode = kv::kModePreview;
    PreviewFlagReset flag{[this] { m_bPreview = FALSE; }};
    kv::PublishWaitCursor cursor;
    PrepareCourse(screen);
    const BOOL hasMenu = WalkCourseTree();
    if (m_pTree != nullptr) {
        kv::AssignScreenIds(*m_pTree, *m_pDoc, !hasMenu);
    }

    const kv::RunTable& table = kv::GetRunTable(kv::RunKind::Preview);
    Run run(*this, table.names);
    run.OpenProgress(table.progressUpper);
    if (!run.FolderTree(table.folderTree)) {
        return;
    }
    run.Steps(table.steps, kv::StepArgs{});

    // Whatever the status: the logo, the two screens, the preview page.
    const CString content = m_strTargetFolder + u"/content";
    if (m_pDoc->Logo && !m_pDoc->LogoImage.IsEmpty()) {
        kv::CopyLogoForPreview(content, m_pDoc->LogoImage);
    }
    PreviewScreenFiles(*this, screen);
    PreviewScreenFiles(*this, m_pDoc->BackgroundScreen);

    const CString templatePath = kv::GetAppFolder() + u"source/PlaceHolderText/preview.txt";
    CString text;
    if (!kv::ReadTextFile(kv::ResolveExistingPath(templatePath), text)) {
        AfxMessageBox(CString::Formatted(kPreviewNoTemplate, templatePath), MB_OK);
        return;
    }
    if (text.Left(3) == kPreviewAnsiBom) {
        text.Replace(kPreviewAnsiBom, u"");
    }
    CString logo;
    if (m_pDoc->Logo && !m_pDoc->LogoImage.IsEmpty()) {
        logo = CString::Formatted(
            u"<div id=\"logo\"><img title=\"logo\" alt=\"logo\" id=\"logoImg\" name=\"logoImg\" src=\"images/%s\"></div>\n",
            kv::HtmlEscapeAttribute(kv::PublishedName(m_pDoc->LogoImage)));
    }
    const CString pathToken = content + u"/";
    text.Replace(u"<~prefix~>", m_strPrefix);
    text.Replace(u"<~page~>", screen->PublishId);
    // The name stands in the page's markup: escaped, so "&" or "<" in it cannot break the page.
    text.Replace(u"<~coursename~>", kv::XmlEscapeText(m_pDoc->CourseName));
    text.Replace(u"<~logo~>", logo);
    text.Replace(u"<~path~>", pathToken);

    const CString intermediate = pathToken + u"preview.HTx";
    const CString page = pathToken + u"preview.HTA";
    try {
        kv::WriteUtf8File(intermediate, text, false);
        ProcessTemplateFile(intermediate, page);
    } catch (const kv::PublishFileError& e) {
        AfxMessageBox(e.Text(), MB_OK);
    }
    kv::DeleteFileByBatch(intermediate);

    if (kv::PreviewWindowService* windows = kv::GetPreviewWindowService()) {
        const CString title = kv::PreviewWindowTitle(*m_pDoc);
        windows->Close(title);
        windows->Open(title, page, content);
        windows->Raise(title);
    }
}
