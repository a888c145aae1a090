/*
 * Builds the Publish form and connects its controls to a presenter that does the publishing. The
 * constructor registers the strings and makes the host, and the initial update then creates the
 * presenter from the course and that host, so the command handlers do nothing before it. A publish
 * command passes on the testing-mode box and afterwards refreshes the open buttons from the
 * presenter. Server labels are set at the initial update and again through a callback that the
 * settings pages can trigger, which the destructor removes.
 */
#include "app/views/PublishFrmVw.h"

#include "app/views/PublishForm.h"
#include "document/KestrovaDoc.h"
#include "document/ui/KestrovaDocument.h"
#include "editor/pane/LeftPane.h"
#include "editor/view/EditFrmVw.h"
#include "platform/base/strings/StringTable.h"
#include "platform/base/system/MessageBox.h"
#include "platform/gfx/CDC.h"
#include "platform/ui/controls/ToolTip.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/dialogs/DialogTemplate.h"
#include "platform/ui/framework/WinApp.h"
#include "platform/ui/window/MessageMap.h"
#include "platform/ui/window/Messages.h"
#include "platform/ui/window/Paint.h"
#include "platform/ui/window/WindowStyles.h"
#include "publish/view/PublishViewTexts.h"
#include "settingsview/presenters/PublishViewRelabel.h"

using namespace kv::app::publish_form;
using kv::ui::DlgItem;
using kv::ui::DlgItemKind;

namespace {
// The tips of the open buttons, the targets' descriptions and the testing mode's help.
constexpr kv::StringResource kPublishStrings[] = {
    {IDC_PREVIEW, u"Preview published course"},
    {1528, u"Open published course's folder"},
    {1529, u"Open published course's folder"},
    {1530, u"Open published course's folder"},
    {1531, u"Open published course's folder"},
    {1532, u"Open published course's folder"},
    {IDC_OPEN_APP, u"Open published course's folder"},
    {25020,
     u"A course that runs from a folder in any browser, on a computer, a shared drive or a CD. It keeps no "
     u"records of its learners."},
    {25021,
     u"A course that keeps its learners' sign-in and results in a database on this computer or the local "
     u"network."},
    {25022,
     u"A course for a web server (ASP or PHP) that keeps its learners' sign-in and results in the server's "
     u"database."},
    {25023, u"A SCORM package for a learning management system, which tracks its learners itself."},
    {25024, u"A web-based database course whose pages and server scripts run on different (cross-domain) "
            u"servers."},
    {25025, u"The web course sent to be built into an app for phones and tablets."},
    {IDS_TESTING_HELP,
     u"Some courses move from screen to screen only by swiping, which a mouse alone cannot do.\n\n"},
    {IDS_TESTING_HELP_MORE,
     u"With 'testing mode' set, such a course can be tested on a device that is not touch-enabled. "
     u"Clear the box again before you publish the course for your learners."},
};

// Sent to the main window as a menu command by the publish settings link.
constexpr UINT kFilePublishSettings = 32926;
// Goes to the application object rather than the main window when the Settings link is clicked.
constexpr UINT kWindowsSettings = 32911;

// Expands to the five controls of one target, placed from the row's top edge y. With y = 38 the
// picture and name start at 38, the description and open button at 49 and the publish button at
// 50. The open button starts disabled.
#define KV_PUBLISH_ROW(row, y)                                                                               \
    {DlgItemKind::LText, kPictures[row], "", 7, y, 42, 32},                                                  \
        {DlgItemKind::LText, kNames[row], kNameTexts[row], 56, y, 240, 10},                                  \
        {DlgItemKind::LText, kDescriptions[row], "", 56, y + 11, 240, 26},                                   \
        {DlgItemKind::PushButton, kPublishButtons[row], "Publish now", 305, y + 12, 62, 14}, {               \
        DlgItemKind::PushButton, kOpenButtons[row], "", 372, y + 11, 18, 16, BS_OWNERDRAW | WS_DISABLED      \
    }

// Rows are 40 units apart, from 38 to 238. The preview button stands apart from the macro because
// just the standalone row has one: its top of 49 is that row's y + 11, and its left edge of 394
// clears the open button, which ends at 390. The server labels sit at the row's own y, above the
// publish button that begins 12 units lower.
const DlgItem kPublishFormItems[] = {
    {DlgItemKind::LText, IDC_TITLE, "Publishing options", 7, 7, 300, 12},
    {DlgItemKind::LText, IDC_INTRO, "", 7, 22, 440, 10},
    KV_PUBLISH_ROW(0, 38),
    {DlgItemKind::PushButton, IDC_PREVIEW, "", 394, 49, 18, 16, BS_OWNERDRAW | WS_DISABLED},
    KV_PUBLISH_ROW(1, 78),
    KV_PUBLISH_ROW(2, 118),
    {DlgItemKind::LText, IDC_LABEL_WEB, "", 305, 118, 100, 10},
    KV_PUBLISH_ROW(3, 158),
    {DlgItemKind::LText, IDC_LABEL_REMOTE, "", 305, 158, 100, 10},
    KV_PUBLISH_ROW(4, 198),
    {DlgItemKind::LText, IDC_LABEL_LMS, "", 305, 198, 100, 10},
    KV_PUBLISH_ROW(5, 238),
    {DlgItemKind::LText, IDC_LABEL_APP, "", 305, 238, 100, 10},
    {DlgItemKind::AutoCheckBox, IDC_TESTING_MODE,
     "Set 'testing mode' to allow courses that use only swipes to be tested on non touch-enabled devices", 7,
     280, 380, 12},
    {DlgItemKind::PushButton, IDC_TESTING_HELP, "?", 392, 278, 16, 16, BS_OWNERDRAW},
    {DlgItemKind::PushButton, IDC_SETTINGS_LINK, "File > Preferences > Publish settings...", 7, 300, 170, 12},
    {DlgItemKind::PushButton, IDC_COURSE_SETTINGS_LINK, "Settings", 185, 300, 60, 12},
};
#undef KV_PUBLISH_ROW
} // namespace

// The constructor hands this template's id to CFormView, so the id in both places has to stay the
// same.
KV_DIALOG_TEMPLATE(IDD_PUBLISH, nullptr, WS_CHILD | DS_SETFONT, 0, 0, 460, 320, "MS Sans Serif", 8,
                   kPublishFormItems);

// The Edit view's parts of a publish.
class CPublishFrmVw::Host : public kv::PublishViewHost {
public:
    void FillEmptyTopics(CKestrovaDoc& doc) override { doc.FillEmptyTopics(); }
    BOOL SaveCourse(CKestrovaDoc& doc) override { return doc.SaveCourse(); }
    // Without an Edit view the presenter gets the host's own empty tree instead of a null pointer.
    kv::CourseTree* GetCourseTree() override {
        CEditFrmVw* edit = CEditFrmVw::Instance();
        return edit != nullptr ? &edit->PaneOps()->Tree() : &m_empty;
    }

private:
    // A member rather than a local, because its address is handed out and must stay valid after
    // the call.
    kv::CourseTree m_empty;
};

// The numbers here repeat the ids of PublishForm.h, so a changed id has to be changed in both
// places. Note that 1163 and 1532 belong to the remote target, 1162 and 1531 to the LMS.
BEGIN_MESSAGE_MAP(CPublishFrmVw, CFormView)
ON_WM_CTLCOLOR()
ON_COMMAND(1160, &CPublishFrmVw::OnPublishStandalone)
ON_COMMAND(1386, &CPublishFrmVw::OnPublishLan)
ON_COMMAND(1161, &CPublishFrmVw::OnPublishWeb)
ON_COMMAND(1163, &CPublishFrmVw::OnPublishWebRemote)
ON_COMMAND(1164, &CPublishFrmVw::OnPublishApp)
ON_COMMAND(1162, &CPublishFrmVw::OnPublishLms)
ON_COMMAND(1527, &CPublishFrmVw::OnPreview)
ON_COMMAND(1528, &CPublishFrmVw::OnOpenStandaloneFolder)
ON_COMMAND(1529, &CPublishFrmVw::OnOpenLanFolder)
ON_COMMAND(1530, &CPublishFrmVw::OnOpenWebFolder)
ON_COMMAND(1531, &CPublishFrmVw::OnOpenLmsFolder)
ON_COMMAND(1532, &CPublishFrmVw::OnOpenWebRemoteFolder)
ON_COMMAND(1533, &CPublishFrmVw::OnOpenAppFolder)
ON_COMMAND(2023, &CPublishFrmVw::OnPublishSettings)
ON_COMMAND(2024, &CPublishFrmVw::OnCourseSettings)
ON_COMMAND(1678, &CPublishFrmVw::OnTestingMode)
ON_COMMAND(2035, &CPublishFrmVw::OnTestingModeHelp)
ON_NOTIFY_EX(TTN_NEEDTEXTW, 0, &CPublishFrmVw::OnToolTipText)
END_MESSAGE_MAP()

IMPLEMENT_DYNCREATE(CPublishFrmVw, CFormView)

CPublishFrmVw::CPublishFrmVw() : CFormView(IDD_PUBLISH), m_host(std::make_unique<Host>()) {
    // Has to come before the initial update, which loads the target descriptions from this table.
    kv::AddStringTable(kPublishStrings);
}

CPublishFrmVw::~CPublishFrmVw() {
    // The registered callback captures this view, so it must be removed before the view is gone.
    kv::settings::SetPublishViewRelabel(nullptr);
}

CKestrovaDoc* CPublishFrmVw::Course() const {
    // The cast gives null for a missing document or one of another type, and callers test the
    // result for that.
    auto* document = dynamic_cast<CKestrovaDocument*>(GetDocument());
    return document != nullptr ? &document->Course() : nullptr;
}

void CPublishFrmVw::DoDataExchange(CDataExchange* pDX) {
    CFormView::DoDataExchange(pDX);
    // Ties each picture member to its row's control by index, so m_pictures and kPictures must
    // keep the same order. UpdateServerLabels comes through here again with its UpdateData call.
    for (size_t i = 0; i < m_pictures.size(); ++i) {
        DDX_Control(pDX, kPictures[i], m_pictures[i]);
    }
    DDX_Control(pDX, IDC_SETTINGS_LINK, m_settingsLink);
    DDX_Control(pDX, IDC_COURSE_SETTINGS_LINK, m_courseSettingsLink);
}

namespace {
// A font of the form's face, its height from the point size at the screen's resolution.
void MakePublishFont(CWnd* wnd, CFont& font, int points, BOOL underline) {
    CClientDC dc(wnd);
    // Points become pixels at 72 points to the inch, with 36 added as half the divisor for
    // rounding. At 96 dots per inch, 10 points give -(960 + 36) / 72 = -13 and 8 points give -(768
    // + 36) / 72 = -11. The negative sign asks for character height rather than cell height.
    const int height = -(points * dc.GetDeviceCaps(LOGPIXELSY) + 36) / 72;
    font.CreateFont(height, 0, 0, 0, 600, FALSE, underline, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                    CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                    u"Microsoft Sans Serif");
}
} // namespace

void CPublishFrmVw::OnInitialUpdate() {
    CFormView::OnInitialUpdate();
    // Made once and kept if the initial update runs again. The presenter gets the course and the
    // host by reference; m_host is declared before m_presenter, so it is destroyed after it.
    if (CKestrovaDoc* doc = Course(); doc != nullptr && !m_presenter) {
        m_presenter = std::make_unique<kv::PublishViewPresenter>(*doc, *m_host);
    }
    // The Management page's tabs relabel the view when the server technology or SCORM version changes.
    kv::settings::SetPublishViewRelabel([this] { UpdateServerLabels(); });
    SetDlgItemText(IDC_INTRO, kv::publish_view_text::kIntroduction);
    // Both push buttons are dressed as links: no border or focus frame, blue text aligned left and
    // a hand cursor. The underline comes from m_linkFont further down.
    for (CMFCButton* link : {&m_settingsLink, &m_courseSettingsLink}) {
        link->m_nFlatStyle = CMFCButton::BUTTONSTYLE_NOBORDERS;
        link->m_bDrawFocus = FALSE;
        link->m_nAlignStyle = CMFCButton::ALIGN_LEFT;
        link->SetTextColor(RGB(0, 0, 204));
        link->SetMouseCursorHand();
    }
    m_settingsLink.SetTooltip(u"Click to activate the File > Preferences > Publish settings dialog");
    m_courseSettingsLink.SetTooltip(u"Click to open the Settings view");
    // Shows the course's stored setting; OnTestingMode writes it back when the box is clicked.
    if (CKestrovaDoc* doc = Course()) {
        CheckDlgButton(IDC_TESTING_MODE, doc->TestingMode ? BST_CHECKED : BST_UNCHECKED);
    }
    // The window handle tells whether the member is already attached to its control, so a repeated
    // initial update doesn't attach it twice.
    if (!m_testingHelp.m_hWnd) {
        m_testingHelp.LoadBitmaps(IDB_HELP);
        m_testingHelp.AutoLoad(IDC_TESTING_HELP, this);
    }

    // One test covers the three fonts, since they are made together. They are members because a
    // control uses the font it was given without owning it, so the font has to outlive that use.
    if (!m_titleFont.GetSafeHandle()) {
        MakePublishFont(this, m_titleFont, 10, FALSE);
        MakePublishFont(this, m_nameFont, 8, FALSE);
        MakePublishFont(this, m_linkFont, 8, TRUE);
    }
    if (CWnd* title = GetDlgItem(IDC_TITLE)) {
        title->SetFont(&m_titleFont);
    }
    // One index serves the name, description, picture control and bitmap of a row, which is why
    // the arrays in PublishForm.h must keep the same order.
    for (size_t i = 0; i < m_pictures.size(); ++i) {
        if (CWnd* name = GetDlgItem(kNames[i])) {
            name->SetFont(&m_nameFont);
        }
        CString description;
        description.LoadString(kDescriptionStrings[i]);
        SetDlgItemText(kDescriptions[i], description);
        // A bitmap that is already loaded is kept, as a second load would meet a handle still in
        // use.
        if (!m_bitmaps[i].GetSafeHandle()) {
            m_bitmaps[i].LoadBitmap(kPictureBitmaps[i]);
        }
        m_pictures[i].SetStretch(FALSE);
        m_pictures[i].SetImage(static_cast<HBITMAP>(m_bitmaps[i]));
    }
    m_settingsLink.SetFont(&m_linkFont);
    m_courseSettingsLink.SetFont(&m_linkFont);
    for (size_t i = 0; i < m_openButtons.size(); ++i) {
        // Index 0 is the preview button 1527 and 1 to 6 are the open buttons 1528 to 1533. The
        // index follows the ids and not the rows: 4 is the LMS (1531) and 5 the remote target
        // (1532).
        const UINT id = static_cast<UINT>(IDC_PREVIEW + i);
        CBitmapButton& button = m_openButtons[i];
        if (!button.m_hWnd) {
            button.LoadBitmaps(i == 0 ? IDB_PREVIEW : IDB_OPEN, i == 0 ? IDB_PREVIEW_DOWN : IDB_OPEN_DOWN);
            button.AutoLoad(id, this);
        }
        button.SetWindowText(CString());
        // Stays disabled until a publish command runs UpdateOpenButtons and the presenter allows
        // it.
        button.EnableWindow(FALSE);
    }
    // Needed for the tooltip text requests that OnToolTipText answers.
    EnableToolTips(TRUE);
    UpdateServerLabels();
}

BOOL CPublishFrmVw::OnToolTipText(UINT, NMHDR* pNMHDR, LRESULT* pResult) {
    auto* tip = reinterpret_cast<TOOLTIPTEXTW*>(pNMHDR);
    // Only with this flag does idFrom hold a window handle; without it the cast below would treat
    // a plain id as a handle.
    if (!(tip->uFlags & TTF_IDISHWND)) {
        return FALSE;
    }
    const int id = ::GetDlgCtrlID(reinterpret_cast<HWND>(pNMHDR->idFrom));
    CString text;
    // Control ids double as string ids, so button 1528 finds string 1528. The loaded text itself
    // isn't used: the load only shows that a string exists, and a control without one leaves the
    // request unhandled.
    if (id == 0 || !text.LoadString(static_cast<UINT>(id))) {
        return FALSE;
    }
    // Hands over the string's id in place of a text pointer, so nothing points into the local
    // CString after the return.
    tip->lpszText = const_cast<LPTSTR>(MAKEINTRESOURCE(id));
    tip->hinst = nullptr;
    *pResult = 0;
    return TRUE;
}

HBRUSH CPublishFrmVw::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
    CWnd* frame = AfxGetMainWnd();
    if (!frame || !frame->m_hWnd) {
        return nullptr;
    }
    // The arguments can live on the stack because SendMessage returns only after the main window
    // has answered.
    kv::ui::CtlColorArgs args{pDC, pWnd, nCtlColor};
    return reinterpret_cast<HBRUSH>(frame->SendMessage(WM_CTLCOLOR, 0, reinterpret_cast<LPARAM>(&args)));
}

void CPublishFrmVw::UpdateServerLabels() {
    CKestrovaDoc* doc = Course();
    // The callback may come while the view has no window or course, and then there is nothing to
    // label.
    if (doc == nullptr || !m_hWnd) {
        return;
    }
    const kv::ServerLabels labels = kv::MakeServerLabels(*doc);
    SetDlgItemText(IDC_LABEL_WEB, labels.web);
    SetDlgItemText(IDC_LABEL_REMOTE, labels.remote);
    SetDlgItemText(IDC_LABEL_LMS, labels.lms);
    SetDlgItemText(IDC_LABEL_APP, labels.app);
    // Just the remote (1163) and App (1164) buttons follow the server setting; the other publish
    // buttons are left as they are.
    for (int id : {1163, 1164}) {
        if (CWnd* button = GetDlgItem(id)) {
            button->EnableWindow(labels.serverButtonsEnabled);
        }
    }
    UpdateData(FALSE);
}

BOOL CPublishFrmVw::TestingModeChecked() const {
    return IsDlgButtonChecked(IDC_TESTING_MODE) == BST_CHECKED;
}

// Asks the presenter about each id from 1527 to 1533 and skips buttons not yet attached to a
// control.
void CPublishFrmVw::UpdateOpenButtons() {
    if (!m_presenter) {
        return;
    }
    for (size_t i = 0; i < m_openButtons.size(); ++i) {
        if (m_openButtons[i].m_hWnd) {
            m_openButtons[i].EnableWindow(
                m_presenter->IsOpenButtonEnabled(static_cast<UINT>(IDC_PREVIEW + i)));
        }
    }
}

// Defines one publish handler. The testing mode is read from the box at the moment of the click,
// and the open buttons are refreshed after the presenter returns, because a publish can change
// which of them apply.
#define KV_PUBLISH_COMMAND(handler, call)                                                                    \
    void CPublishFrmVw::handler() {                                                                          \
        if (m_presenter) {                                                                                   \
            m_presenter->call(TestingModeChecked());                                                         \
            UpdateOpenButtons();                                                                             \
        }                                                                                                    \
    }
KV_PUBLISH_COMMAND(OnPublishStandalone, PublishStandalone)
KV_PUBLISH_COMMAND(OnPublishLan, PublishLan)
KV_PUBLISH_COMMAND(OnPublishWeb, PublishWeb)
KV_PUBLISH_COMMAND(OnPublishWebRemote, PublishWebRemote)
KV_PUBLISH_COMMAND(OnPublishApp, PublishApp)
KV_PUBLISH_COMMAND(OnPublishLms, PublishLms)
#undef KV_PUBLISH_COMMAND

#define KV_OPEN_COMMAND(handler, id)                                                                         \
    void CPublishFrmVw::handler() {                                                                          \
        if (m_presenter) {                                                                                   \
            m_presenter->Open(id);                                                                           \
        }                                                                                                    \
    }
KV_OPEN_COMMAND(OnPreview, 1527)
KV_OPEN_COMMAND(OnOpenStandaloneFolder, 1528)
KV_OPEN_COMMAND(OnOpenLanFolder, 1529)
KV_OPEN_COMMAND(OnOpenWebFolder, 1530)
KV_OPEN_COMMAND(OnOpenLmsFolder, 1531)
KV_OPEN_COMMAND(OnOpenWebRemoteFolder, 1532)
KV_OPEN_COMMAND(OnOpenAppFolder, 1533)
#undef KV_OPEN_COMMAND

void CPublishFrmVw::OnPublishSettings() {
    // Takes the same path as a menu choice: WM_COMMAND with the command id in the low word and 0
    // in the high word.
    if (CWnd* frame = AfxGetMainWnd(); frame != nullptr && frame->m_hWnd) {
        frame->SendMessage(WM_COMMAND, MAKEWPARAM(kFilePublishSettings, 0), 0);
    }
}

void CPublishFrmVw::OnCourseSettings() {
    if (CWinApp* app = AfxGetApp()) {
        // Calls the application's command routing directly, with no extra data and no handler
        // query, so the command is carried out at once.
        app->OnCmdMsg(kWindowsSettings, CN_COMMAND, nullptr, nullptr);
    }
}

void CPublishFrmVw::OnTestingMode() {
    if (CKestrovaDoc* doc = Course()) {
        doc->TestingMode = TestingModeChecked();
    }
}

void CPublishFrmVw::OnTestingModeHelp() {
    CString text;
    CString more;
    // The first string ends in a blank line, so the joined message shows two paragraphs.
    text.LoadString(IDS_TESTING_HELP);
    more.LoadString(IDS_TESTING_HELP_MORE);
    AfxMessageBox(text + more, MB_OK | MB_ICONINFORMATION);
}
