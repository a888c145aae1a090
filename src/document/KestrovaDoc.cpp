/*
 * Manages the life of a course document: claiming the global course context, resetting everything
 * for a new course, and freeing the screens and profile data it owns. It also answers small
 * questions about feedback sounds, passwords, backup names and screen ids. Windows are reached
 * only through GetDocumentViews, mostly after HasEditView, so the same code runs without a GUI.
 */
#include "document/KestrovaDoc.h"

#include "document/DocumentViews.h"
#include "document/PasswordVault.h"
#include "document/kinds/AllKinds.h"
#include "objects/CourseContext.h"
#include "platform/base/files/FileOps.h"
#include "platform/base/system/Time.h"
#include "shell/AppState.h"
#include "shell/CoursePage.h"
#include "shell/Scaling.h"

IMPLEMENT_DYNCREATE(CKestrovaDoc, CObject)

CKestrovaDoc::CKestrovaDoc() : m_passwords(std::make_unique<kv::PasswordVault>()) {
    kv::RegisterAllKinds();
    TopPanelBorderWidth = 0;
    // Only a document made while no context is set becomes the current course; a later one leaves
    // the existing context alone. m_bCurrentCourse records the claim for the destructor.
    if (kv::GetCourseContext() == nullptr) {
        kv::SetCourseContext(this);
        m_bCurrentCourse = true;
    }
}

// A staging document never claims the course context, so it can exist beside the current course
// without replacing it.
CKestrovaDoc::CKestrovaDoc(Staging) : m_passwords(std::make_unique<kv::PasswordVault>()) {
    kv::RegisterAllKinds();
}

CKestrovaDoc::~CKestrovaDoc() {
    DeleteOwnedContents();
    // The second test matters when another document has since been made the context: that one must
    // not be cleared here.
    if (m_bCurrentCourse && kv::GetCourseContext() == this) {
        kv::SetCourseContext(nullptr);
    }
}

// Frees everything for the destructor, including the profile entries and navigation buttons that
// DeleteContents keeps.
void CKestrovaDoc::DeleteOwnedContents() {
    DeleteImportTopics();
    GlossaryDocuments.RemoveAll();
    DeleteAllScreens();
    DeleteAllPopupScreens();
    DeleteAllGlossaryScreens();
    ProfileEntries.reset();
    NavButtonSet.reset();
    delete BackgroundScreen;
    BackgroundScreen = nullptr;
    // The folder pointers are cleared, not deleted, so that none is left pointing at a screen
    // freed above.
    AssessmentFolderScreen = nullptr;
    PopupsFolderScreen = nullptr;
    GlossaryFolderScreen = nullptr;
    FinalPerformanceFolderScreen = nullptr;
}

// Empties the document but keeps the object usable. The records of the file on disk are reset too,
// so the next contents are not compared with the previous file. ProfileEntries and NavButtonSet
// survive.
void CKestrovaDoc::DeleteContents() {
    m_fileOnDisk = FileOnDisk{};
    m_fileRead = FileOnDisk{};
    DeleteAllScreens();
    DeleteAllPopupScreens();
    DeleteAllGlossaryScreens();
    delete BackgroundScreen;
    BackgroundScreen = nullptr;
    AssessmentFolderScreen = nullptr;
    PopupsFolderScreen = nullptr;
    GlossaryFolderScreen = nullptr;
    FinalPerformanceFolderScreen = nullptr;
    DeleteImportTopics();
    GlossaryDocuments.RemoveAll();
}

// Resets in layers: built-in values first, then the defaults files on top, then lists and screens,
// and the views last, when the document already holds its new state.
BOOL CKestrovaDoc::OnNewDocument() {
    m_strPathName.Empty();
    m_fileKnown = FileOnDisk{};
    m_bModified = FALSE;

    // Every member, those the defaults files leave alone included, takes its built-in value.
    ApplyBuiltInValues();
    FileVersion = kv::kCourseFileVersion;
    HasScreens = FALSE;
    AssessmentFolderScreen = nullptr;
    GlossaryFolderScreen = nullptr;
    FinalPerformanceFolderScreen = nullptr;
    kv::SetCoursePageSize(CourseWidth, CourseHeight);
    kv::GetAppState().m_fPageScale = kv::GetMaxScale();
    DatabaseBranches.clear();
    ReadNewCourseDefaults();

    // Both category lists are emptied before the built-in ones are added, otherwise each new
    // course would add them again.
    PriorityGraphicsCategories.RemoveAll();
    GraphicsCategories.RemoveAll();
    for (const CString& c : kv::BuiltInGraphicsCategories()) {
        GraphicsCategories.AddTail(c);
    }
    DeleteImportTopics();
    GlossaryDocuments.RemoveAll();
    DeleteAllScreens();
    DeleteAllPopupScreens();
    DeleteAllGlossaryScreens();
    PopupsFolderScreen = nullptr;
    delete BackgroundScreen;
    BackgroundScreen = nullptr;
    *m_passwords = kv::PasswordVault();

    kv::DocumentViews& views = kv::GetDocumentViews();
    if (views.HasEditView()) {
        views.SetCurrentScreen(nullptr);
    }
    views.UpdateAllViews();
    if (views.HasEditView()) {
        // The order counts: the old picture is dropped and the page size set before the background
        // screen is built, and the bitmap is rendered from that screen.
        views.FreeBackgroundBitmap();
        views.SetCanvasPageSize(kv::GetCoursePageWidth(), kv::GetCoursePageHeight());
        views.BuildBackgroundScreen();
        views.BuildBackgroundBitmap();
        if (views.GetCurrentScreen() != nullptr) {
            views.SetCurrentScreen(nullptr);
            views.ClearCanvasSelection();
            views.FreeBackgroundBitmap();
        }
    }

    // The first new document stays unmodified, so an untouched one does not count as changed; each
    // later one is marked modified at once.
    if (FirstNewDocument) {
        FirstNewDocument = FALSE;
    } else {
        SetModifiedFlag(TRUE);
    }
    LastPublishFolder.Empty();
    return TRUE;
}

// Drops the loaded entries together with the file name, so entries of the old profile cannot
// remain under the default name.
void CKestrovaDoc::ResetProfile() {
    ProfileEntries.reset();
    InternationalProfileFilename = kv::DefaultProfileFilename();
}

void CKestrovaDoc::FreeProfileEntries() {
    ProfileEntries.reset();
}

void CKestrovaDoc::FreeThemeButtons() {
    NavButtonSet.reset();
}

void CKestrovaDoc::AddGlossaryScreenInEditView(const CString& term, const CString& text) {
    kv::DocumentViews& views = kv::GetDocumentViews();
    if (views.HasEditView()) {
        views.AddGlossaryScreen(term, text);
    }
}

void CKestrovaDoc::FillEmptyTopics() {
    kv::DocumentViews& views = kv::GetDocumentViews();
    if (views.HasEditView()) {
        views.InsertTopicContent();
    }
}

// The correct and wrong sounds have no on/off switch here, unlike try-again and the three
// assessment sounds, which give an empty name when switched off, even if a file is set.
void CKestrovaDoc::GetFeedbackAudioCorrect(CString& out) const {
    out = AudioCorrectUseDefault ? DefaultAudioCorrect : AudioCorrectFile;
}

void CKestrovaDoc::GetFeedbackAudioWrong(CString& out) const {
    out = AudioWrongUseDefault ? DefaultAudioWrong : AudioWrongFile;
}

void CKestrovaDoc::GetFeedbackAudioTryAgain(CString& out) const {
    if (!AudioTryAgainOn) {
        out.Empty();
        return;
    }
    out = AudioTryAgainUseDefault ? DefaultAudioTryAgain : AudioTryAgainFile;
}

void CKestrovaDoc::GetAssessmentFeedbackAudioCorrect(CString& out) const {
    if (!AssessmentAudioCorrectOn) {
        out.Empty();
        return;
    }
    out = AssessmentAudioCorrectUseDefault ? DefaultAssessmentAudioCorrect : AssessmentAudioCorrectFile;
}

void CKestrovaDoc::GetAssessmentFeedbackAudioWrong(CString& out) const {
    if (!AssessmentAudioWrongOn) {
        out.Empty();
        return;
    }
    out = AssessmentAudioWrongUseDefault ? DefaultAssessmentAudioWrong : AssessmentAudioWrongFile;
}

void CKestrovaDoc::GetAssessmentFeedbackAudioTryAgain(CString& out) const {
    if (!AssessmentAudioTryAgainOn) {
        out.Empty();
        return;
    }
    out = AssessmentAudioTryAgainUseDefault ? DefaultAssessmentAudioTryAgain : AssessmentAudioTryAgainFile;
}

// The order of members must follow the PasswordField values, since field serves both as index and
// as enum value. Out-of-range numbers give false before either use.
bool CKestrovaDoc::PasswordMustBeEnteredAgain(int field) const {
    const CString* members[kv::kPasswordFieldCount] = {&LANDbPassword, &WebASPDbPassword, &PayPalPassword,
                                                       &WebPHPPassword};
    if (field < 0 || field >= kv::kPasswordFieldCount) {
        return false;
    }
    // Both conditions are needed: once the user has typed a password the member is no longer
    // empty, and the request ends although the vault still reports the field.
    return m_passwords->MustBeEnteredAgain(static_cast<kv::PasswordField>(field)) &&
           members[field]->IsEmpty();
}

// Uses the file's modification time, not the current time. On failure out keeps its old value, so
// check the result first.
BOOL CKestrovaDoc::MakeBackupTimeStamp(const CString& path, CString& out) {
    kv::FileStatus status;
    if (!kv::GetFileStatus(path, status)) {
        return FALSE;
    }
    const CTime t(status.modified);
    // Zero padding keeps the parts at fixed width, so stamps sort by time as text: month 3, day 5,
    // 9:04:07 ends in "0305-090407".
    out.Format(u"%d%02d%02d-%02d%02d%02d", t.GetYear(), t.GetMonth(), t.GetDay(), t.GetHour(), t.GetMinute(),
               t.GetSecond());
    return TRUE;
}

// The background screen is held outside the screen lists, so it needs its own test; a listed
// screen with the same id wins. The document keeps ownership of the result, and nullptr means no
// match.
kv::ComponentScreen* CKestrovaDoc::FindCourseScreen(int id) {
    if (CMetaMPage* screen = FindScreenInAllLists(id)) {
        return screen;
    }
    if (BackgroundScreen != nullptr && BackgroundScreen->GetId() == id) {
        return BackgroundScreen;
    }
    return nullptr;
}
