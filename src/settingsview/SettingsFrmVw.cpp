/*
 * Runs the Settings step: a category tree on the left picks which settings page shows beside it.
 * OnCreate makes the page objects without windows; OnInitialUpdate then fills the tree and gives
 * each category either a real window or a windowless presenter. Page() replaces a presenter with a
 * window the first time the category is asked for after that. Setting up either form writes
 * defaults into the course, so the right settings are put back or applied again afterwards. Later
 * document updates go to whichever form a category has at the time.
 */
#include "settingsview/SettingsFrmVw.h"

#include "document/NewCourseDefaults.h"
#include "document/ui/KestrovaDocument.h"
#include "platform/gfx/CGdiObject.h"
#include "platform/ui/dialogs/DialogTemplate.h"
#include "platform/ui/framework/WinApp.h"
#include "platform/ui/itemviews/TreeCtrl.h"
#include "platform/ui/window/MessageMap.h"
#include "platform/ui/window/Messages.h"
#include "platform/ui/window/WindowStyles.h"
#include "settingsview/ChildDlgAccessibility.h"
#include "settingsview/ChildDlgAssessment.h"
#include "settingsview/ChildDlgBackground.h"
#include "settingsview/ChildDlgButtonsNew.h"
#include "settingsview/ChildDlgConstruction.h"
#include "settingsview/ChildDlgFontsNew.h"
#include "settingsview/ChildDlgGeneral.h"
#include "settingsview/ChildDlgGraphics.h"
#include "settingsview/ChildDlgInteractivity.h"
#include "settingsview/ChildDlgInternationalisation.h"
#include "settingsview/ChildDlgManagement.h"
#include "settingsview/ChildDlgParagraphQuest.h"
#include "settingsview/ChildDlgTemplates.h"
#include "settingsview/ChildDlgThemes.h"
#include "settingsview/HeadlessPages.h"
#include "settingsview/SettingsIds.h"
#include "settingsview/SettingsViewLinks.h"
#include "settingsview/presenters/ThemesPresenter.h"
#include "shell/widgets/WindowHelpers.h"

using namespace kv::settings;

namespace kv::settings {
// The captions stand in SettingsCategory order, so a new category needs its text at the same
// position: kFonts is 4 and gets the fifth text, "Fonts". An index outside the range gives an
// empty string. OnSelChangedTree finds the chosen category by comparing captions, so no two may be
// equal.
CString CategoryCaption(int category) {
    static const char16_t* const kCaptions[kCategoryCount] = {
        u"General",      u"Themes",     u"Background",           u"Templates",    u"Fonts",
        u"Graphics",     u"Buttons",    u"Interactivity",        u"Questions",    u"Assessment",
        u"Construction", u"Management", u"Internationalization", u"Accessibility"};
    return category >= 0 && category < kCategoryCount ? CString(kCaptions[category]) : CString();
}
} // namespace kv::settings

namespace {
// The tree is the form's one template control; the pages are windows of their own. It starts at 7
// and is 96 wide, so it ends at 103 of the form's 660 dialog units and leaves the rest to the
// pages.
const kv::ui::DlgItem kSettingsItems[] = {
    {kv::ui::DlgItemKind::Control, IDC_SETTINGS_CATEGORY_TREE, "", 7, 13, 96, 340,
     WS_BORDER | WS_TABSTOP | WS_HSCROLL | TVS_FULLROWSELECT | TVS_SHOWSELALWAYS, 0, "SysTreeView32"},
};

// The pages in the order their windows are made: the Fonts page before the Themes page, which
// refreshes it while it sets itself up.
constexpr SettingsCategory kCreationOrder[] = {
    kGeneral,      kBackground, kTemplates, kGraphics, kButtons,   kInteractivity,        kAssessment,
    kConstruction, kManagement, kFonts,     kThemes,   kQuestions, kInternationalisation, kAccessibility};

// The pages whose windows are made at start-up: the one shown first, and the Internationalization
// page, whose window's load brings the course's sundry texts in.
bool MadeAtStartUp(int category) {
    return category == kGeneral || category == kInternationalisation;
}

// True for F1 and for Ctrl with 1 to 4 on the main keyboard. The virtual-key codes of those digits
// equal their characters, while the numeric pad sends other codes and does not match.
bool IsViewSwitchKey(const MSG& msg) {
    if (msg.message != WM_KEYDOWN) {
        return false;
    }
    // GetKeyState sets the high bit while the key is down; the low bit is only its toggle state,
    // hence the mask.
    const bool ctrl = (GetKeyState(VK_CONTROL) & 0x8000) != 0;
    return msg.wParam == VK_F1 || (ctrl && msg.wParam >= '1' && msg.wParam <= '4');
}

// Climbs from the focused window through its parents, so a focused control counts for the page it
// sits in, at whatever depth. With no focused window the loop does not run and the answer is
// false.
bool HoldsFocus(CWnd* page) {
    for (CWnd* w = CWnd::GetFocus(); w; w = w->GetParent()) {
        if (w == page) {
            return true;
        }
    }
    return false;
}
} // namespace

KV_DIALOG_TEMPLATE(IDD_SETTINGS_FORM, nullptr, WS_CHILD | DS_SETFONT, 0, 0, 660, 360, "MS Sans Serif", 8,
                   kSettingsItems);

IMPLEMENT_DYNCREATE(CSettingsFrmVw, CFormView)

BEGIN_MESSAGE_MAP(CSettingsFrmVw, CFormView)
ON_WM_CREATE()
ON_WM_CTLCOLOR()
ON_NOTIFY(TVN_SELCHANGED, IDC_SETTINGS_CATEGORY_TREE, &CSettingsFrmVw::OnSelChangedTree)
END_MESSAGE_MAP()

CSettingsFrmVw::CSettingsFrmVw() : CFormView(IDD_SETTINGS_FORM) {}

// The links made in OnCreate go first, before the pages they were installed alongside. The windows
// are then destroyed while their page objects still exist, since the array frees those objects
// only after this body ends.
CSettingsFrmVw::~CSettingsFrmVw() {
    RemoveSettingsViewLinks(this);
    for (auto& page : m_pages) {
        if (page && page->m_hWnd) {
            page->DestroyWindow();
        }
    }
}

// Null when there is no document or it is of another type, so callers test the result before
// reaching the course.
CKestrovaDocument* CSettingsFrmVw::GetDocument() const {
    return dynamic_cast<CKestrovaDocument*>(CFormView::GetDocument());
}

CWnd* CSettingsFrmVw::GetCategoryTree() {
    return GetDlgItem(IDC_SETTINGS_CATEGORY_TREE);
}

// Asking for a page can have side effects: once the view is initialised it may create the window
// and reload the other pages. Use HasPageWindow to look without creating. Before that point the
// page may come back without a window, and a category out of range gives null.
CSettingsPage* CSettingsFrmVw::Page(int category) {
    if (category < 0 || category >= kCategoryCount) {
        return nullptr;
    }
    if (m_initialised) {
        MakePageWindow(category);
    }
    return m_pages[static_cast<size_t>(category)].get();
}

bool CSettingsFrmVw::HasPageWindow(int category) const {
    if (category < 0 || category >= kCategoryCount) {
        return false;
    }
    const CSettingsPage* page = m_pages[static_cast<size_t>(category)].get();
    return page != nullptr && page->m_hWnd != nullptr;
}

// Fills all fourteen slots, which OnSelChangedTree relies on when it uses each page without a null
// test. The links are installed last, when the pages they may lead to exist.
int CSettingsFrmVw::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CFormView::OnCreate(lpCreateStruct) == -1) {
        return -1;
    }
    m_pages[kGeneral] = std::make_unique<CChildDlgGeneral>(this);
    m_pages[kThemes] = std::make_unique<CChildDlgThemes>(this);
    m_pages[kBackground] = std::make_unique<CChildDlgBackground>(this);
    m_pages[kTemplates] = std::make_unique<CChildDlgTemplates>(this);
    m_pages[kFonts] = std::make_unique<CChildDlgFontsNew>(this);
    m_pages[kGraphics] = std::make_unique<CChildDlgGraphics>(this);
    m_pages[kButtons] = std::make_unique<CChildDlgButtonsNew>(this);
    m_pages[kInteractivity] = std::make_unique<CChildDlgInteractivity>(this);
    m_pages[kQuestions] = std::make_unique<CChildDlgParagraphQuest>(this);
    m_pages[kAssessment] = std::make_unique<CChildDlgAssessment>(this);
    m_pages[kConstruction] = std::make_unique<CChildDlgConstruction>(this);
    m_pages[kManagement] = std::make_unique<CChildDlgManagement>(this);
    m_pages[kInternationalisation] = std::make_unique<CChildDlgInternationalisation>(this);
    m_pages[kAccessibility] = std::make_unique<CChildDlgAccessibility>(this);
    InstallSettingsViewLinks(this);
    return 0;
}

// The tree and pages are built on the first call only. The flag is set after both steps, so that
// during the set-up Page() creates no windows and tree selection changes are ignored.
void CSettingsFrmVw::OnInitialUpdate() {
    CFormView::OnInitialUpdate();
    if (m_initialised) {
        return;
    }
    BuildTree();
    CreatePages();
    m_initialised = TRUE;
}

void CSettingsFrmVw::BuildTree() {
    auto* tree = static_cast<CTreeCtrl*>(GetCategoryTree());
    m_images.Create(32, 32, ILC_COLOR24, 30, 1);
    // Loads 28 pictures, two for each category. Category k shows images 2k and 2k+1: Fonts, 4,
    // uses 8 and 9, from bitmaps 9628 and 9629. The pairing depends on each bitmap loading, as
    // images are numbered in the order they are added.
    for (UINT i = 0; i < 2 * kCategoryCount; ++i) {
        CBitmap picture;
        if (picture.LoadBitmap(IDB_SETTINGS_CATEGORY_FIRST + i)) {
            m_images.Add(&picture, static_cast<CBitmap*>(nullptr));
        }
    }
    ModifyStyle(WS_BORDER, 0);
    ModifyStyleEx(WS_EX_CLIENTEDGE, 0);
    tree->SetImageList(&m_images, TVSIL_NORMAL);
    for (int k = 0; k < kCategoryCount; ++k) {
        tree->InsertItem(CategoryCaption(k), 2 * k, 2 * k + 1);
    }
}

// Setting a page up runs its defaults: the windows of the pages made at start-up, the others'
// presenters without a window. For the first course after start-up the author's saved defaults
// then apply again, and a course opened from a file keeps what it stores.
void CSettingsFrmVw::CreatePages() {
    CKestrovaDocument* document = GetDocument();
    CKestrovaDoc* course = document ? &document->Course() : nullptr;
    const bool opened = course && !course->GetPathName().IsEmpty();
    const BOOL modified = course ? course->IsModified() : FALSE;
    std::unique_ptr<CourseSettings> stored;
    // Taken before any page is set up, because the defaults written below would otherwise replace
    // the settings read from the file.
    if (opened) {
        stored = std::make_unique<CourseSettings>(static_cast<const CourseSettings&>(*course));
    }
    for (SettingsCategory c : kCreationOrder) {
        if (course && !MadeAtStartUp(c)) {
            m_headless[c] = MakeHeadlessPage(c, *course, *this);
        }
        // A category without a presenter falls through to a real window. That covers the start-up
        // pages, and all pages when there is no course.
        if (m_headless[c]) {
            m_headless[c]->SetDefaults();
            continue;
        }
        CSettingsPage* page = m_pages[c].get();
        page->CreatePage();
        page->ShowWindow(c == kGeneral ? SW_SHOW : SW_HIDE);
    }
    if (!course) {
        return;
    }
    if (stored) {
        // Assigning through the CourseSettings base replaces only that part of the course and
        // leaves its other members alone.
        static_cast<CourseSettings&>(*course) = *stored;
    } else {
        kv::ApplySavedCourseDefaults(*course);
    }
    // Opening the view must not make the course look edited, so the flag returns to its value from
    // before the set-up. The update that follows reloads the pages, which may still show the
    // defaults.
    course->SetModifiedFlag(modified);
    OnUpdate(nullptr, 0, nullptr);
}

// Does nothing when the window already exists, so Page() can call it each time.
void CSettingsFrmVw::MakePageWindow(int category) {
    CSettingsPage* page = m_pages[static_cast<size_t>(category)].get();
    if (page == nullptr || page->m_hWnd != nullptr) {
        return;
    }
    CKestrovaDocument* document = GetDocument();
    CKestrovaDoc* course = document ? &document->Course() : nullptr;
    std::unique_ptr<CourseSettings> held;
    const BOOL modified = course ? course->IsModified() : FALSE;
    if (course) {
        held = std::make_unique<CourseSettings>(static_cast<const CourseSettings&>(*course));
    }
    page->CreatePage();
    page->ShowWindow(SW_HIDE);
    // The presenter is dropped only once the window exists, so the category keeps one form that
    // Refresh can load.
    m_headless[static_cast<size_t>(category)].reset();
    if (course) {
        static_cast<CourseSettings&>(*course) = *held;
        course->SetModifiedFlag(modified);
    }
    // The set-up may have reloaded other pages from its defaults.
    OnUpdate(nullptr, 0, nullptr);
}

void CSettingsFrmVw::OnUpdate(CView*, LPARAM, CObject*) {
    for (int c = 0; c < kCategoryCount; ++c) {
        Refresh(c);
    }
}

// The window takes precedence over the presenter. With neither, as before CreatePages has run, the
// call does nothing, so an early update does no harm.
void CSettingsFrmVw::Refresh(int category) {
    const auto c = static_cast<size_t>(category);
    if (m_pages[c] && m_pages[c]->m_hWnd) {
        m_pages[c]->LoadFromDocument();
    } else if (m_headless[c]) {
        m_headless[c]->LoadFromDocument();
    }
}

// Makes the same choice as Refresh, but passes on the flag that the plain reload has no place for.
void CSettingsFrmVw::RefreshThemes(BOOL applyThemeDefaults) {
    auto* page = dynamic_cast<CChildDlgThemes*>(m_pages[kThemes].get());
    if (page && page->m_hWnd) {
        page->LoadFromDocument(applyThemeDefaults);
    } else if (ThemesPresenter* themes = m_headless[kThemes] ? m_headless[kThemes]->Themes() : nullptr) {
        themes->LoadFromDocument(applyThemeDefaults != FALSE);
    }
}

void CSettingsFrmVw::ShowEditView() {
    // The main window's Edit step command.
    constexpr UINT kEditStepCommand = 32777;
    // SendMessage returns after the command has been handled, so the view switch has been dealt
    // with before the caller goes on.
    if (CWnd* main = AfxGetMainWnd()) {
        main->SendMessage(WM_COMMAND, kEditStepCommand, 0);
    }
}

void CSettingsFrmVw::RunAccessibilityReport() {
    if (CKestrovaDocument* document = GetDocument()) {
        document->OnToolsAccessibilityReport();
    }
}

void CSettingsFrmVw::OnSelChangedTree(NMHDR*, LRESULT* pResult) {
    *pResult = 0;
    if (!m_initialised) {
        return;
    }
    auto* tree = static_cast<CTreeCtrl*>(GetCategoryTree());
    const CString caption = tree->GetItemText(tree->GetSelectedItem());
    for (int c = 0; c < kCategoryCount; ++c) {
        // Reads the array instead of calling Page(), since hiding must not create windows for
        // pages never opened.
        CSettingsPage* page = m_pages[static_cast<size_t>(c)].get();
        if (page->m_hWnd == nullptr) {
            continue;
        }
        // An edit box with the focus finishes its edit before its page hides.
        if ((c == kFonts || c == kManagement) && HoldsFocus(page)) {
            page->SetFocus();
        }
        page->ShowWindow(SW_HIDE);
    }
    for (int c = 0; c < kCategoryCount; ++c) {
        if (caption != CategoryCaption(c)) {
            continue;
        }
        // The first visit to a category creates its window here, hidden, and it is shown only
        // after the reloads below.
        CSettingsPage* page = Page(c);
        if (c == kBackground || c == kButtons || c == kQuestions) {
            page->LoadFromDocument();
        }
        if (c == kGeneral) {
            static_cast<CChildDlgGeneral*>(page)->RefreshMetadata();
        }
        page->ShowWindow(SW_SHOW);
    }
}

// Returning FALSE before the base class sees these keys keeps the form's dialog key handling from
// using them up, so they carry on to normal dispatch.
BOOL CSettingsFrmVw::PreTranslateMessage(MSG* pMsg) {
    if (pMsg && IsViewSwitchKey(*pMsg)) {
        return FALSE;
    }
    return CFormView::PreTranslateMessage(pMsg);
}

HBRUSH CSettingsFrmVw::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
    return kv::app::OnCtlColorCommon(pDC, pWnd, nCtlColor);
}
