/*
 * Lets the user choose the kind of course, the source documents and the options of an import, and
 * starts it. The view keeps little state of its own: handlers pass what a control shows to the
 * presenter, and ShowState writes the presenter's state back to the controls. The rows of the two
 * lists are copied both ways, by FillLists to the screen and by ReadLists to the presenter, so
 * edits must be read before the presenter works on them. The presenter is made in the first
 * OnInitialUpdate that finds a course. The import itself runs through hooks handed over in
 * OnCreateCourseNow.
 */
#include "importview/ImportFrmVw.h"

#include "document/KestrovaDoc.h"
#include "document/Topic.h"
#include "document/ui/KestrovaDocument.h"
#include "editor/pane/LeftPane.h"
#include "editor/view/EditFrmVw.h"
#include "import/ImportRun.h"
#include "importview/ImportIds.h"
#include "importview/ImportServicesInstall.h"
#include "importview/ImportViewLinks.h"
#include "platform/base/files/Path.h"
#include "platform/base/system/MessageBox.h"
#include "platform/ui/dialogs/CommonDialogs.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/dialogs/DialogTemplate.h"
#include "platform/ui/framework/WinApp.h"
#include "platform/ui/window/MessageMap.h"
#include "platform/ui/window/Messages.h"
#include "platform/ui/window/WindowStyles.h"

#include <filesystem>

using namespace kv::importview;

namespace {
// A form view lives inside a frame, so its template is a child window without caption or border.
constexpr DWORD kImportFormStyle = WS_CHILD | DS_SETFONT;
// One filter entry: the text shown, a bar, the patterns separated by semicolons, and two bars as
// the end. A new file type has to be added to both halves.
constexpr const char16_t* kImportFilter =
    u"All Available (*.doc,*.docx,*.ppt,*.pptx,*.rtf,*.txt)|*.doc;*.docx;*.ppt;*.pptx;*.rtf;*.txt||";
// Report view is what gives the lists their columns, and the selected row stays visible while
// another control has the focus.
constexpr DWORD kImportListStyle = LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP;

using kv::ui::DlgItemKind;
// Positions and sizes are in dialog units, and the order of the entries is the tab order. Labels
// and buttons with an empty caption get their text in OnInitialUpdate.
const kv::ui::DlgItem kImportItems[] = {
    {DlgItemKind::LText, IDC_IMPORT_PROMPT, "", 7, 7, 330, 8},
    {DlgItemKind::PushButton, IDC_IMPORT_TYPE_HELP, "", 340, 5, 14, 12},
    {DlgItemKind::AutoRadioButton, IDC_IMPORT_LINEAR, "", 14, 20, 200, 10, WS_GROUP | WS_TABSTOP},
    {DlgItemKind::LText, IDC_IMPORT_SOURCE_LABEL, "", 26, 34, 60, 8},
    {DlgItemKind::EditText, IDC_IMPORT_SOURCE, "", 90, 32, 260, 13, ES_AUTOHSCROLL},
    {DlgItemKind::PushButton, IDC_IMPORT_BROWSE, "Browse...", 355, 32, 50, 13},
    {DlgItemKind::AutoCheckBox, IDC_IMPORT_ASSESSABLE, "", 26, 48, 200, 10},
    {DlgItemKind::AutoRadioButton, IDC_IMPORT_MENU, "", 14, 62, 200, 10},
    {DlgItemKind::Control, IDC_IMPORT_TOPICS, "", 26, 75, 480, 120, kImportListStyle, 0, "SysListView32"},
    {DlgItemKind::AutoCheckBox, IDC_IMPORT_FORCE_ORDER, "Force completion of topics in order", 26, 198, 160,
     10},
    {DlgItemKind::AutoCheckBox, IDC_IMPORT_MENU_LIST, "Display menu items in a list", 190, 198, 140, 10},
    {DlgItemKind::AutoCheckBox, IDC_IMPORT_NO_MENU_IMAGES, "Do not display any main menu images", 334, 198,
     170, 10},
    {DlgItemKind::AutoCheckBox, IDC_IMPORT_BANNERS, "Show banner names", 26, 210, 160, 10},
    {DlgItemKind::AutoCheckBox, IDC_IMPORT_FAST, "Faster Powerpoint import (reduces font accuracy)", 14, 226,
     220, 10},
    {DlgItemKind::AutoCheckBox, IDC_IMPORT_SLIDES, "Import each Powerpoint slide as an image", 240, 226, 200,
     10},
    {DlgItemKind::AutoCheckBox, IDC_IMPORT_FINAL, "Add final performance screens", 14, 238, 200, 10},
    {DlgItemKind::LText, IDC_STATIC, "Glossary documents", 14, 252, 100, 8},
    {DlgItemKind::PushButton, IDC_IMPORT_GLOSSARY_HELP, "", 118, 250, 14, 12},
    {DlgItemKind::Control, IDC_IMPORT_GLOSSARY, "", 14, 264, 490, 80, kImportListStyle, 0, "SysListView32"},
    {DlgItemKind::DefPushButton, IDC_IMPORT_NOW, "", 400, 350, 104, 16},
};
} // namespace

// The import button is the lowest item and ends at 350 + 16 = 366, within the height of 372.
// Another row below it needs a larger form.
KV_DIALOG_TEMPLATE(IDD_IMPORT_FORM, nullptr, kImportFormStyle, 0, 0, 520, 372, "MS Sans Serif", 8,
                   kImportItems);

namespace {
// Passes the colour request on to the main frame, so the form is painted with the frame's colours.
// A null brush is returned while there is no main window.
HBRUSH ImportFrameColours(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
    CWnd* frame = AfxGetMainWnd();
    if (!frame || !frame->m_hWnd) {
        return nullptr;
    }
    // The three arguments travel as one pointer to a local. That works because SendMessage returns
    // only after the message has been handled; a posted message would find the local gone.
    kv::ui::CtlColorArgs args{pDC, pWnd, nCtlColor};
    return reinterpret_cast<HBRUSH>(frame->SendMessage(WM_CTLCOLOR, 0, reinterpret_cast<LPARAM>(&args)));
}
} // namespace

// Lets the framework create the view from its class information, for which the default constructor
// is needed.
IMPLEMENT_DYNCREATE(CImportFrmVw, CFormView)

BEGIN_MESSAGE_MAP(CImportFrmVw, CFormView)
ON_WM_CTLCOLOR()
ON_BN_CLICKED(IDC_IMPORT_LINEAR, &CImportFrmVw::OnLinearCourse)
ON_BN_CLICKED(IDC_IMPORT_MENU, &CImportFrmVw::OnMenuCourse)
ON_EN_CHANGE(IDC_IMPORT_SOURCE, &CImportFrmVw::OnSourceDocumentChanged)
ON_EN_KILLFOCUS(IDC_IMPORT_SOURCE, &CImportFrmVw::OnSourceDocumentChanged)
ON_BN_CLICKED(IDC_IMPORT_BROWSE, &CImportFrmVw::OnBrowseSourceDocument)
ON_BN_CLICKED(IDC_IMPORT_ASSESSABLE, &CImportFrmVw::OnQuestionsAssessable)
ON_BN_CLICKED(IDC_IMPORT_FORCE_ORDER, &CImportFrmVw::OnForceTopicOrder)
ON_BN_CLICKED(IDC_IMPORT_MENU_LIST, &CImportFrmVw::OnMenuItemsAsList)
ON_BN_CLICKED(IDC_IMPORT_NO_MENU_IMAGES, &CImportFrmVw::OnNoMainMenuImages)
ON_BN_CLICKED(IDC_IMPORT_TYPE_HELP, &CImportFrmVw::OnCourseTypeHelp)
ON_BN_CLICKED(IDC_IMPORT_GLOSSARY_HELP, &CImportFrmVw::OnGlossaryHelp)
ON_BN_CLICKED(IDC_IMPORT_FAST, &CImportFrmVw::OnFastPowerpointImport)
ON_BN_CLICKED(IDC_IMPORT_SLIDES, &CImportFrmVw::OnSlidesAsImages)
ON_BN_CLICKED(IDC_IMPORT_FINAL, &CImportFrmVw::OnFinalPerformanceScreens)
ON_BN_CLICKED(IDC_IMPORT_BANNERS, &CImportFrmVw::OnShowBannerNames)
ON_BN_CLICKED(IDC_IMPORT_NOW, &CImportFrmVw::OnCreateCourseNow)
ON_MESSAGE(UWM_LIST_CHANGED, &CImportFrmVw::OnListRowEdited)
END_MESSAGE_MAP()

CImportFrmVw::CImportFrmVw() : CFormView(IDD_IMPORT_FORM) {}
CImportFrmVw::~CImportFrmVw() {
    // Counterpart of SetImportViewLinksView in OnInitialUpdate. Without it the links could go on
    // pointing to a destroyed view.
    ClearImportViewLinksView(this);
}

HBRUSH CImportFrmVw::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
    return ImportFrameColours(pDC, pWnd, nCtlColor);
}

// Null when the view has no document or one of another type, so callers test the result before
// using it.
CKestrovaDoc* CImportFrmVw::Course() const {
    auto* document = dynamic_cast<CKestrovaDocument*>(GetDocument());
    return document != nullptr ? &document->Course() : nullptr;
}

void CImportFrmVw::DoDataExchange(CDataExchange* pDX) {
    CFormView::DoDataExchange(pDX);
    // Ties the two list members to their windows. The columns and rows set up elsewhere in this
    // class need this to have happened.
    DDX_Control(pDX, IDC_IMPORT_TOPICS, m_topics);
    DDX_Control(pDX, IDC_IMPORT_GLOSSARY, m_glossary);
}

// Asks the control itself, so it gives the state after the click that is being handled. A control
// that does not exist counts as unchecked.
BOOL CImportFrmVw::Checked(UINT id) {
    CWnd* w = GetDlgItem(id);
    return w != nullptr && w->SendMessage(BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void CImportFrmVw::OnInitialUpdate() {
    // The base class goes first, since in MFC it runs the data exchange that attaches the two
    // lists used below.
    CFormView::OnInitialUpdate();
    CKestrovaDoc* course = Course();
    if (course == nullptr) {
        return;
    }
    // The framework can call this more than once for the same view. The guard keeps the columns
    // from being added twice and the presenter from being replaced; the later calls only refresh
    // the form.
    if (!m_bInitialised) {
        m_presenter = std::make_unique<ImportPresenter>(*course);
        SetDlgItemText(
            IDC_IMPORT_PROMPT,
            CString(u"Do you want a linear, single topic, or a menu-based, multiple topic, course?"));
        SetDlgItemText(IDC_IMPORT_NOW, CString(u"Import document(s) now"));
        SetDlgItemText(IDC_IMPORT_LINEAR, CString(u"Linear, single topic, course"));
        SetDlgItemText(IDC_IMPORT_MENU, CString(u"Menu-based, multiple topic, course"));
        SetDlgItemText(IDC_IMPORT_ASSESSABLE, CString(u"Questions are assessable"));
        SetDlgItemText(IDC_IMPORT_SOURCE_LABEL, CString(u"Source Document"));
        SetDlgItemText(IDC_IMPORT_TYPE_HELP, CString(u"?"));
        SetDlgItemText(IDC_IMPORT_GLOSSARY_HELP, CString(u"?"));
        for (CDropDownListCtrl* list : {&m_topics, &m_glossary}) {
            list->SetExtendedStyle(list->GetExtendedStyle() | LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
            list->SetBrowseFilter(CString(kImportFilter));
            // A starting value. ShowState sets it again from the presenter's rowDeletion, here and
            // in the glossary list.
            list->m_deleteAndRenumber = TRUE;
        }
        // The column numbers match the positions within a TopicRow, which FillLists and ReadLists
        // copy by index. A new or moved column has to be changed in both of them as well.
        m_topics.InsertColumn(0, u"Topic No.", LVCFMT_LEFT, 60);
        m_topics.InsertColumn(1, u"Topic Name", LVCFMT_LEFT, 192);
        m_topics.InsertColumn(2, u"Banner Name", LVCFMT_LEFT, 100);
        m_topics.InsertColumn(3, u"Source Document", LVCFMT_LEFT, 350);
        m_topics.InsertColumn(4, u"Assessable Questions", LVCFMT_LEFT, 120);
        // The topic number cannot be edited, the source document offers a file dialog and the last
        // column is a check box.
        m_topics.SetReadOnlyColumn(0);
        m_topics.SetBrowseColumn(3);
        m_topics.SetCheckColumn(4);
        m_glossary.InsertColumn(0, u"No", LVCFMT_LEFT, 60);
        m_glossary.InsertColumn(1, u"Source Document", LVCFMT_LEFT, 655);
        m_glossary.SetReadOnlyColumn(0);
        m_glossary.SetBrowseColumn(1);
        // Follows the column setup and comes before UpdateFromDocument, which fills the first
        // rows.
        m_presenter->Initialise();
        // Done last, so others reach the view through the links only once its presenter and
        // columns exist.
        SetImportViewLinksView(this);
        m_bInitialised = TRUE;
    }
    UpdateFromDocument();
}

// Rebuilds both lists from the presenter's rows, dropping what they showed before. Edits that
// ReadLists has not yet fetched are lost.
void CImportFrmVw::FillLists() {
    std::vector<TopicRow>& topics = m_presenter->TopicRows();
    m_topics.DeleteAllItems();
    for (std::size_t i = 0; i < topics.size(); ++i) {
        const int row = m_topics.InsertItem(static_cast<int>(i), topics[i][0]);
        for (int c = 1; c < 5; ++c) {
            CString text = topics[i][static_cast<std::size_t>(c)];
            if (c == 4) {
                // The check column holds exactly "true" or "false". "TRUE" becomes "true", while
                // an empty text or "yes" becomes "false".
                text = text.CompareNoCase(u"true") == 0 ? CString(u"true") : CString(u"false");
            }
            m_topics.SetItemText(row, c, text);
        }
    }
    std::vector<CString>& glossary = m_presenter->GlossaryRows();
    m_glossary.DeleteAllItems();
    for (std::size_t i = 0; i < glossary.size(); ++i) {
        // The number shown is the row's index plus 1 and is not stored, which is why ReadLists
        // takes column 1 alone for the glossary.
        const int row =
            m_glossary.InsertItem(static_cast<int>(i), CString::Formatted(u"%d", static_cast<int>(i) + 1));
        m_glossary.SetItemText(row, 1, glossary[i]);
    }
}

// The reverse of FillLists: the presenter's rows are cleared and replaced by what the lists show,
// edited or not. Since these are the presenter's own vectors, no further call is needed to hand
// them over.
void CImportFrmVw::ReadLists() {
    std::vector<TopicRow>& topics = m_presenter->TopicRows();
    topics.clear();
    for (int i = 0; i < m_topics.GetItemCount(); ++i) {
        TopicRow row;
        for (int c = 0; c < 5; ++c) {
            row[static_cast<std::size_t>(c)] = m_topics.GetItemText(i, c);
        }
        topics.push_back(row);
    }
    std::vector<CString>& glossary = m_presenter->GlossaryRows();
    glossary.clear();
    for (int i = 0; i < m_glossary.GetItemCount(); ++i) {
        glossary.push_back(m_glossary.GetItemText(i, 1));
    }
}

// Writes the presenter's state to the controls and takes nothing back. Handlers whose change can
// affect other controls call it after the presenter.
void CImportFrmVw::ShowState() {
    const ImportViewState& s = m_presenter->State();
    auto enable = [this](UINT id, BOOL on) {
        if (CWnd* w = GetDlgItem(id)) {
            w->EnableWindow(on);
        }
    };
    auto check = [this](UINT id, BOOL on) { CheckDlgButton(id, on ? BST_CHECKED : BST_UNCHECKED); };
    // Both radio buttons are set from the state, so the pair shows what the presenter decided,
    // even if that differs from the button clicked.
    check(IDC_IMPORT_LINEAR, s.linearChecked);
    check(IDC_IMPORT_MENU, s.menuChecked);
    enable(IDC_IMPORT_LINEAR, s.linearEnabled);
    // There is one flag for the pair, so the two kinds of course are enabled or disabled together.
    enable(IDC_IMPORT_MENU, s.linearEnabled);
    enable(IDC_IMPORT_SOURCE, s.sourceEnabled);
    enable(IDC_IMPORT_BROWSE, s.sourceEnabled);
    enable(IDC_IMPORT_SOURCE_LABEL, s.sourceEnabled);
    enable(IDC_IMPORT_TOPICS, s.topicListEnabled);
    enable(IDC_IMPORT_FORCE_ORDER, s.forceOrderEnabled);
    enable(IDC_IMPORT_MENU_LIST, s.menuListEnabled);
    enable(IDC_IMPORT_NO_MENU_IMAGES, s.noMenuImagesEnabled);
    enable(IDC_IMPORT_BANNERS, s.showBannerEnabled);
    enable(IDC_IMPORT_ASSESSABLE, s.assessableEnabled);
    enable(IDC_IMPORT_NOW, s.importEnabled);
    check(IDC_IMPORT_FORCE_ORDER, s.forceOrder);
    check(IDC_IMPORT_MENU_LIST, s.menuList);
    check(IDC_IMPORT_NO_MENU_IMAGES, s.noMenuImages);
    check(IDC_IMPORT_FINAL, s.finalScreens);
    check(IDC_IMPORT_FAST, s.fastImport);
    check(IDC_IMPORT_SLIDES, s.slidesAsImages);
    check(IDC_IMPORT_BANNERS, s.showBanners);
    check(IDC_IMPORT_ASSESSABLE, s.assessable);
    CString shown;
    GetDlgItemText(IDC_IMPORT_SOURCE, shown);
    // Setting the text makes the edit box report a change, which leads back to
    // OnSourceDocumentChanged. Writing it only when it differs avoids that round trip and leaves
    // the caret where the user is typing.
    if (shown != s.source) {
        SetDlgItemText(IDC_IMPORT_SOURCE, s.source);
    }
    // Names and sources are locked together, and the browse function is the exact opposite of
    // read-only: a locked source column must not offer a file dialog. The banner name and the
    // check column are not affected.
    m_topics.SetReadOnlyColumn(1, s.namesAndSourcesReadOnly);
    m_topics.SetReadOnlyColumn(3, s.namesAndSourcesReadOnly);
    m_topics.SetBrowseColumn(3, !s.namesAndSourcesReadOnly);
    m_glossary.SetReadOnlyColumn(1, s.namesAndSourcesReadOnly);
    m_glossary.SetBrowseColumn(1, !s.namesAndSourcesReadOnly);
    m_topics.m_deleteAndRenumber = s.rowDeletion;
    m_glossary.m_deleteAndRenumber = s.rowDeletion;
}

// Can be called before the form is set up and then does nothing. Otherwise the presenter reads the
// course first, since the lists and controls are filled from its result.
void CImportFrmVw::UpdateFromDocument() {
    if (!m_presenter) {
        return;
    }
    m_presenter->UpdateFromDocument();
    FillLists();
    ShowState();
}

void CImportFrmVw::OnLinearCourse() {
    m_presenter->OnLinearCourse();
    ShowState();
}

void CImportFrmVw::OnMenuCourse() {
    m_presenter->OnMenuCourse();
    ShowState();
}

// Runs on each change and once more when the box loses the focus, so the presenter can receive the
// same text twice. The controls are not refreshed here.
void CImportFrmVw::OnSourceDocumentChanged() {
    CString text;
    GetDlgItemText(IDC_IMPORT_SOURCE, text);
    m_presenter->OnSourceDocumentChanged(text);
}

void CImportFrmVw::OnBrowseSourceDocument() {
    CString current;
    GetDlgItemText(IDC_IMPORT_SOURCE, current);
    // The dialog opens on the path already in the box, or without a name when the box is empty.
    CFileDialog dialog(TRUE, nullptr, current.IsEmpty() ? nullptr : current.GetString(),
                       OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kImportFilter, this);
    if (dialog.DoModal() == IDOK) {
        SetDlgItemText(IDC_IMPORT_SOURCE, dialog.GetPathName());
        // Tells the presenter directly, so the new path arrives without relying on the change
        // message of the edit box. Cancelling the dialog leaves both as they were.
        m_presenter->OnSourceDocumentChanged(dialog.GetPathName());
    }
}

void CImportFrmVw::OnQuestionsAssessable() {
    // The check box switches itself before the click is reported, so Checked gives the new state.
    m_presenter->OnQuestionsAssessable(Checked(IDC_IMPORT_ASSESSABLE));
}
void CImportFrmVw::OnForceTopicOrder() {
    m_presenter->OnForceTopicOrder(Checked(IDC_IMPORT_FORCE_ORDER));
}

void CImportFrmVw::OnMenuItemsAsList() {
    // The presenter's answer decides whether the main menu is rebuilt. Without an edit view there
    // is no menu on screen, and the setting alone is passed on.
    if (m_presenter->OnMenuItemsAsList(Checked(IDC_IMPORT_MENU_LIST))) {
        if (CEditFrmVw* edit = CEditFrmVw::Instance()) {
            edit->Layout().RebuildMainMenu();
        }
    }
}

void CImportFrmVw::OnNoMainMenuImages() {
    // Works like OnMenuItemsAsList: the setting goes to the presenter, and the menu is rebuilt if
    // it says so.
    if (m_presenter->OnNoMainMenuImages(Checked(IDC_IMPORT_NO_MENU_IMAGES))) {
        if (CEditFrmVw* edit = CEditFrmVw::Instance()) {
            edit->Layout().RebuildMainMenu();
        }
    }
}

void CImportFrmVw::OnCourseTypeHelp() {
    AfxMessageBox(ImportPresenter::CourseTypeHelp(), MB_ICONINFORMATION);
}
void CImportFrmVw::OnGlossaryHelp() {
    AfxMessageBox(ImportPresenter::GlossaryHelp(), MB_ICONINFORMATION);
}

void CImportFrmVw::OnFastPowerpointImport() {
    m_presenter->OnFastPowerpointImport(Checked(IDC_IMPORT_FAST));
    // The whole form is refreshed, so whatever the presenter changed besides this option shows at
    // once.
    ShowState();
}

void CImportFrmVw::OnSlidesAsImages() {
    m_presenter->OnSlidesAsImages(Checked(IDC_IMPORT_SLIDES));
    ShowState();
}

void CImportFrmVw::OnFinalPerformanceScreens() {
    m_presenter->OnFinalPerformanceScreens(Checked(IDC_IMPORT_FINAL));
}
void CImportFrmVw::OnShowBannerNames() {
    m_presenter->OnShowBannerNames(Checked(IDC_IMPORT_BANNERS));
}

LRESULT CImportFrmVw::OnListRowEdited(WPARAM, LPARAM) {
    // The rows are read first because both presenter calls below work on them.
    ReadLists();
    // The lists share one message, so their flags tell which was edited. A flag is cleared once
    // its edit is handled; left set, it would make the next message repeat the work.
    if (m_topics.m_modified) {
        m_presenter->OnTopicListEdited();
        m_topics.m_modified = FALSE;
    }
    if (m_glossary.m_modified) {
        m_presenter->ReadGlossaryList();
        m_glossary.m_modified = FALSE;
    }
    ShowState();
    return 0;
}

void CImportFrmVw::OnCreateCourseNow() {
    // Fetches the rows as they stand, so the import works with what the user sees.
    ReadLists();
    ImportRunHooks hooks;
    hooks.fileExists = [](const CString& path) {
        std::error_code ec;
        // With the error code passed, a path that cannot be examined counts as missing instead of
        // throwing.
        return std::filesystem::exists(std::filesystem::path(kv::NativePath(path)), ec);
    };
    hooks.showView = [](bool edit) { kv::importview::ShowStepView(edit); };
    hooks.importTopics = [](CKestrovaDoc& doc, CTypedPtrList<CPtrList, CTopic*>& topics, BOOL menu,
                            int& entries) {
        // The wait cursor lasts until this function returns, so the topics import is covered and
        // the glossary import is not.
        CWaitCursor wait;
        const kv::import::TopicsImported imported = kv::import::ImportTopics(doc, topics, menu);
        // The number of glossary entries is handed back even when the import did not complete.
        entries = imported.glossaryEntries;
        return imported.completed;
    };
    hooks.importGlossary = [](CKestrovaDoc& doc) { return kv::import::ImportGlossaryDocuments(doc); };
    hooks.rebuildMainMenu = [] {
        if (CEditFrmVw* edit = CEditFrmVw::Instance()) {
            edit->Layout().RebuildMainMenu(FALSE, TRUE);
        }
    };
    hooks.rebuildBackground = [] {
        if (CEditFrmVw* edit = CEditFrmVw::Instance()) {
            edit->Layout().BuildBackgroundScreen();
        }
    };
    CKestrovaDoc* course = Course();
    // Remembered before the call, because the change from allowed to not allowed is what shows
    // that a course was built.
    const BOOL wasAllowed = course != nullptr && course->ImportAllowed;
    m_presenter->CreateCourseNow(
        hooks,
        [this](const CString& caption, const CString& text) {
            // Only Yes counts as agreement; closing the question in another way does not.
            return MessageBox(text, caption, MB_YESNO | MB_ICONEXCLAMATION) == IDYES;
        },
        [](const CString& text) { AfxMessageBox(text); },
        [this] {
            if (CWnd* w = GetDlgItem(IDC_IMPORT_SOURCE)) {
                w->SetFocus();
            }
        });
    // wasAllowed can be true only with a course, so the pointer needs no second test here.
    if (wasAllowed && !course->ImportAllowed) {
        // The course is built: the Edit view shows it from its first screen, as an opened course,
        // rather than the last screen the importer made.
        if (CEditFrmVw* edit = CEditFrmVw::Instance()) {
            edit->PaneOps()->ResetView();
        }
    }
    // Done after a failed or refused import too, so the lists and controls match the presenter's
    // rows and state again.
    FillLists();
    ShowState();
}
