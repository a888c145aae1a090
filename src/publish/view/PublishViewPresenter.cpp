/*
 * Carries out the publish commands and remembers where each one wrote, so that the open buttons
 * can find the result. A command first goes through Prepare, which may end it, then builds a
 * CPublish engine for the chosen folder and prefix and passes it to Run. Afterwards the folder is
 * kept in m_last and the matching entry of m_enabled is set. The LMS command can nest a web
 * publish inside itself, using m_bSilent to suppress questions, saving and messages. The free
 * functions work out folders, screen counts and labels from the document alone.
 */
#include "publish/view/PublishViewPresenter.h"

#include "document/KestrovaDoc.h"
#include "document/PageTypes.h"
#include "platform/base/files/FileOps.h"
#include "platform/base/system/MessageBox.h"
#include "platform/base/system/Process.h"
#include "publish/engine/Publish.h"
#include "publish/view/CoursePrefix.h"
#include "publish/view/PublishViewTexts.h"
#include "publish/view/TargetRun.h"

namespace kv {
namespace {
namespace texts = publish_view_text;

// First of seven consecutive button ids; an id minus this value is its index in m_enabled, so 1531
// (LMS) is entry 4.
constexpr UINT kPreviewButton = 1527;

// The location setting of a target: its "Use the default location" flag and its folder.
void LocationOf(const CKestrovaDoc& doc, PublishTarget target, BOOL& useDefault, CString& folder) {
    switch (target) {
    case PublishTarget::Standalone:
        useDefault = doc.StandaloneUseDefaultFolder;
        folder = doc.StandalonePublishFolder;
        return;
    case PublishTarget::Lan:
        useDefault = doc.LanUseDefaultFolder;
        folder = doc.LanPublishFolder;
        return;
    case PublishTarget::Lms:
        useDefault = doc.LmsUseDefaultFolder;
        folder = doc.LmsPublishFolder;
        return;
    // Web, WebRemote and App share the web location setting; their folder names keep their outputs
    // apart.
    default:
        useDefault = doc.WebUseDefaultFolder;
        folder = doc.WebPublishFolder;
        return;
    }
}

// The folder without a trailing "/project" (case-sensitive).
CString WithoutProject(const CString& folder) {
    // Undoes the "/project" that PublishTargetFolderName adds for the remote and App targets; 8 is
    // the length of that suffix.
    return folder.Right(8) == u"/project" ? folder.Left(folder.GetLength() - 8) : folder;
}

// The text before the last separator; the text itself when it holds none.
CString ParentOf(const CString& folder) {
    const int slash = folder.ReverseFind(u'/');
    return slash >= 0 ? folder.Left(slash) : folder;
}
} // namespace

CString PublishTargetFolderName(PublishTarget target) {
    switch (target) {
    case PublishTarget::Standalone:
        return u"Standalone";
    case PublishTarget::Lan:
        return u"Lan-based database";
    case PublishTarget::Web:
        return u"Web-based database";
    case PublishTarget::WebRemote:
        return u"Web-based Remote Database/project";
    case PublishTarget::App:
        return u"App Source/project";
    case PublishTarget::Lms:
        return u"LMS";
    }
    return CString();
}

// An empty result tells Prepare to end the command. The folder is only named here, not created.
CString ChooseOutputFolder(CKestrovaDoc& doc, PublishTarget target) {
    BOOL useDefault = TRUE;
    CString custom;
    LocationOf(doc, target, useDefault, custom);
    const CString name = PublishTargetFolderName(target);
    if (useDefault == 1 || custom.IsEmpty()) {
        const CString& course = doc.GetPathName();
        const int slash = course.ReverseFind(u'/');
        const CString file = course.Mid(slash + 1);
        // The extension is taken to be a dot and three characters, so a name of four characters or
        // fewer leaves nothing to name the folder. "/c/Intro.abc" published for LMS gives
        // "/c/Intro Published files/LMS".
        if (file.GetLength() <= 4) {
            return CString();
        }
        return course.Left(slash + 1) + file.Left(file.GetLength() - 4) + u" Published files/" + name;
    }
    if (IsExistingFolder(custom)) {
        // Trailing separators are trimmed so that "/out//" gives "/out/LMS"; the length test stops
        // the loop at a single "/".
        while (custom.GetLength() > 1 && custom.Right(1) == u"/") {
            custom = custom.Left(custom.GetLength() - 1);
        }
        return custom + u"/" + name;
    }
    AfxMessageBox(texts::kLocationMissing, MB_OK | MB_ICONSTOP);
    return CString();
}

int CountContentScreens(const CKestrovaDoc& doc) {
    int n = 0;
    for (POSITION pos = doc.Screens.GetHeadPosition(); pos != nullptr;) {
        n += doc.Screens.GetNext(pos)->Type == pt_document ? 1 : 0;
    }
    return n;
}

int CountQuestionScreens(const CKestrovaDoc& doc) {
    int n = 0;
    for (POSITION pos = doc.Screens.GetHeadPosition(); pos != nullptr;) {
        const int type = doc.Screens.GetNext(pos)->Type;
        // Both question types count; a screen that is neither a question nor pt_document enters
        // neither count.
        n += type == pt_question || type == pt_branching_question ? 1 : 0;
    }
    return n;
}

BOOL TooFewQuestions(const CKestrovaDoc& doc) {
    const int content = CountContentScreens(doc);
    const int questions = CountQuestionScreens(doc);
    // Integer division rounds down: with a limit of 3, 11 content screens and 3 questions give 3
    // and pass, while 12 and 3 give 4 and count as too few. Without questions the content count
    // itself is compared, which also avoids dividing by zero.
    return (questions == 0 ? content : content / questions) > doc.ContentScreenCount;
}

ServerLabels MakeServerLabels(const CKestrovaDoc& doc) {
    ServerLabels labels;
    // Only the web label follows UseASP. The remote and App labels are fixed to ASP, and their
    // buttons are enabled only when the course uses ASP.
    labels.web = doc.UseASP ? texts::kServerAsp : texts::kServerPhp;
    labels.serverButtonsEnabled = doc.UseASP ? TRUE : FALSE;
    labels.remote = texts::kServerAsp;
    labels.app = texts::kServerAsp;
    labels.lms = doc.SCORM12 ? texts::kScorm12 : texts::kScorm2004;
    return labels;
}

BOOL PublishViewPresenter::Prepare(PublishTarget target, CString& folder, CString& prefix) {
    // Before the save as well as in the engine's run: the saved course holds no broken link.
    m_doc.RemoveBrokenLinks(nullptr);
    if (!m_bSilent && m_doc.WarnInteractTooLow == 1 && TooFewQuestions(m_doc)) {
        const CString text = CString::Formatted(texts::kTooFewQuestions, m_doc.ContentScreenCount);
        // Yes ends the command; any other answer goes on publishing.
        if (AfxMessageBox(text, MB_YESNO | MB_ICONQUESTION) == IDYES) {
            return FALSE;
        }
    }
    // Topics are filled before the save so that the saved course contains the placeholder screens.
    // In silent mode this still happens, but the save is skipped.
    m_host.FillEmptyTopics(m_doc);
    if (!m_bSilent && !m_host.SaveCourse(m_doc)) {
        return FALSE;
    }
    // Folder and prefix are both derived after the save, from the path the document has by then.
    folder = ChooseOutputFolder(m_doc, target);
    if (folder.IsEmpty()) {
        return FALSE;
    }
    prefix = CoursePrefixFromPath(m_doc.GetPathName());
    return TRUE;
}

CString PublishViewPresenter::Run(CPublish& engine, PublishTarget target, BOOL lessonExport) {
    if (RunOverride) {
        return RunOverride(engine, target, lessonExport);
    }
    // The last argument is the folder of the latest web-type publish, which an LMS run with a
    // lesson export has just set. It is empty if there has been none in this session.
    return RunPublishTarget(engine, m_doc, target, lessonExport, m_last[ServerCourse]);
}

void PublishViewPresenter::PublishFileTarget(PublishTarget target, BOOL testingMode) {
    CString folder;
    CString prefix;
    if (!Prepare(target, folder, prefix)) {
        return;
    }
    // Written to the document after Prepare has saved it, and before the engine runs on that same
    // document.
    m_doc.TestingMode = testingMode;
    {
        // The inner block destroys the engine before the output folder is recorded.
        CPublish engine(&m_doc, folder, prefix, m_host.GetCourseTree());
        Run(engine, target, FALSE);
    }
    if (target == PublishTarget::Standalone) {
        m_last[StandaloneOut] = folder;
        m_enabled[0] = m_enabled[1] = TRUE;
    } else {
        m_last[LanOut] = folder;
        m_enabled[2] = TRUE;
    }
}

void PublishViewPresenter::PublishStandalone(BOOL testingMode) {
    PublishFileTarget(PublishTarget::Standalone, testingMode);
}
void PublishViewPresenter::PublishLan(BOOL testingMode) {
    PublishFileTarget(PublishTarget::Lan, testingMode);
}

void PublishViewPresenter::PublishWebCourse(BOOL lessonExport, BOOL app, BOOL remote, BOOL testingMode) {
    // App takes precedence over remote; with neither flag set the plain web target is used.
    const PublishTarget target = app      ? PublishTarget::App
                                 : remote ? PublishTarget::WebRemote
                                          : PublishTarget::Web;
    CString folder;
    CString prefix;
    if (!Prepare(target, folder, prefix)) {
        return;
    }
    m_doc.TestingMode = testingMode;
    // Must be set before Run, which hands this entry to the target run.
    m_last[ServerCourse] = folder;
    CString text;
    {
        CPublish engine(&m_doc, folder, prefix, m_host.GetCourseTree());
        text = Run(engine, target, lessonExport);
    }
    m_last[WebOut] = folder;
    // The text returned by the run is shown only once the engine is gone, and not at all during a
    // silent lesson export.
    if (!text.IsEmpty() && !m_bSilent) {
        AfxMessageBox(text, MB_OK);
    }
}

void PublishViewPresenter::PublishWeb(BOOL testingMode) {
    PublishWebCourse(FALSE, FALSE, FALSE, testingMode);
    m_enabled[3] = TRUE;
}

void PublishViewPresenter::PublishWebRemote(BOOL testingMode) {
    PublishWebCourse(FALSE, FALSE, TRUE, testingMode);
    // The shared body records its folder in WebOut, so it is copied to this target's own entry
    // before another web publish replaces it. PublishApp does the same.
    m_last[WebRemoteOut] = m_last[WebOut];
    m_enabled[5] = TRUE;
}

void PublishViewPresenter::PublishApp(BOOL testingMode) {
    // Checked before Prepare, so a refused App publish neither changes nor saves the course.
    if (!CheckAppTarget(m_doc)) {
        return;
    }
    PublishWebCourse(FALSE, TRUE, FALSE, testingMode);
    m_last[AppOut] = m_last[WebOut];
    m_enabled[6] = TRUE;
}

void PublishViewPresenter::PublishLms(BOOL testingMode) {
    CString folder;
    CString prefix;
    if (!Prepare(PublishTarget::Lms, folder, prefix)) {
        return;
    }
    // The lesson export is a complete web publish run ahead of the LMS one. It leaves its folder
    // in m_last[ServerCourse], which Run then passes to the LMS target.
    if (m_doc.LmsVorlani) {
        const BOOL useAsp = m_doc.UseASP;
        // ASP is forced for the nested publish only. Silent mode keeps Prepare from saving the
        // course while the flag is changed, and from asking the question-density question a second
        // time. The author's own choice is put back afterwards.
        m_doc.UseASP = TRUE;
        m_bSilent = TRUE;
        PublishWebCourse(TRUE, FALSE, FALSE, testingMode);
        m_bSilent = FALSE;
        m_doc.UseASP = useAsp;
    }
    m_doc.TestingMode = testingMode;
    {
        CPublish engine(&m_doc, folder, prefix, m_host.GetCourseTree());
        Run(engine, PublishTarget::Lms, FALSE);
    }
    m_last[LmsOut] = folder;
    m_enabled[4] = TRUE;
}

BOOL PublishViewPresenter::IsOpenButtonEnabled(UINT buttonId) const {
    // The range test comes before the subtraction, because a smaller unsigned id would wrap round
    // and index outside the array.
    return buttonId >= kPreviewButton && buttonId <= kPreviewButton + 6 ? m_enabled[buttonId - kPreviewButton]
                                                                        : FALSE;
}

CString PublishViewPresenter::OpenTarget(UINT buttonId) const {
    switch (buttonId) {
    case 1527:
        return m_last[StandaloneOut] + u"/index.htm";
    case 1528:
        return m_last[StandaloneOut];
    case 1529:
        return m_last[LanOut];
    case 1530:
        return m_last[WebOut];
    case 1531: {
        const CString& lms = m_last[LmsOut];
        if (m_doc.LmsVorlani) {
            // The lesson folder lies beside the "LMS" folder: with ".../Intro Published files/LMS"
            // the result is ".../Intro Published files/" plus VorlaniLessonFolder. This case takes
            // precedence over CreateZip.
            return ParentOf(lms) + u"/" + m_doc.VorlaniLessonFolder;
        }
        // With CreateZip set, the folder above the output is opened instead of the output itself.
        return m_doc.CreateZip ? ParentOf(lms) : lms;
    }
    case 1532:
        // Opens the folder above "project", for example ".../App Source" for the App target in the
        // next case.
        return WithoutProject(m_last[WebRemoteOut]);
    case 1533:
        return WithoutProject(m_last[AppOut]);
    default:
        return CString();
    }
}

void PublishViewPresenter::Open(UINT buttonId) const {
    const CString target = OpenTarget(buttonId);
    // Unknown ids, and folder buttons whose target has no recorded output, end here without
    // opening anything.
    if (target.IsEmpty()) {
        return;
    }
    if (OpenOverride) {
        OpenOverride(target);
        return;
    }
    OpenWithDefaultApplication(target);
}
} // namespace kv
