// A small application built from the framework: a frame with a menu table, accelerators, a
// toolbar with a check button and a font box, a status bar, a form view and a document. The
// tests follow commands along their route and the update handlers into menus and buttons.
#include "platform/base/files/Archive.h"
#include "platform/base/files/ArchiveException.h"
#include "platform/base/system/MessageBox.h"
#include "platform/gfx/Gdi.h"
#include "platform/ui/bars/StatusBar.h"
#include "platform/ui/bars/ToolBar.h"
#include "platform/ui/commands/CmdUI.h"
#include "platform/ui/controls/Controls.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/dialogs/DialogTemplate.h"
#include "platform/ui/dialogs/ModalDriver.h"
#include "platform/ui/framework/CommandLineInfo.h"
#include "platform/ui/framework/DocTemplate.h"
#include "platform/ui/framework/Document.h"
#include "platform/ui/framework/FormView.h"
#include "platform/ui/framework/Frame.h"
#include "platform/ui/framework/Toolkit.h"
#include "platform/ui/framework/WinApp.h"
#include "platform/ui/testing/InputSimulation.h"
#include "platform/ui/window/NativePeer.h"
#include "support/TempDir.h"
#include "support/ui/GuiTest.h"

#include <wx/textctrl.h>

#include <memory>
#include <string>
#include <vector>

namespace {
// This one id keys the menu, the accelerators, the toolbar, the button bitmap and the document
// template. A resource registered under another id would not be found when the frame is built.
constexpr UINT IDR_TESTFRAME = 128;
constexpr UINT IDD_TESTFORM = 9101;
constexpr UINT ID_CMD_VIEWONLY = 32801;
constexpr UINT ID_CMD_BOTH = 32802;
constexpr UINT ID_CMD_FRAME = 32803;
constexpr UINT ID_CMD_APP = 32804;
constexpr UINT ID_CMD_DOC = 32805;
constexpr UINT ID_CMD_GATED = 32806;
constexpr UINT ID_CMD_CHECKED = 32807;
constexpr UINT ID_CMD_TOGGLE = 32808;
// No message map here has an entry for this command. It stands in the menu to show that an item
// nobody handles is disabled.
constexpr UINT ID_CMD_NOHANDLER = 32809;
constexpr UINT ID_FONT_NAME = 32828;
constexpr UINT ID_PANE_POS = 59144;
constexpr int IDC_NAME = 1001;

// Handlers append "owner.command" here, so a test can compare who ran, how often and in which
// order. SetUp empties it; a test that runs several cases empties it again before each one.
std::vector<std::string> g_log;

// Tests open a popup by its position, counted from 0, so index 1 is "&Test". A popup added before
// it would shift that number. The key named after a tab is only label text; keys work through
// kAccel.
const kv::ui::MenuTableItem kMenu[] = {
    KV_MENU_POPUP("&File"),
    KV_MENU_ITEM(ID_FILE_NEW, "&New\tCtrl+N"),
    KV_MENU_ITEM(ID_FILE_SAVE, "&Save\tCtrl+S"),
    KV_MENU_SEPARATOR(),
    KV_MENU_ITEM(ID_APP_EXIT, "E&xit"),
    KV_MENU_END(),
    KV_MENU_POPUP("&Test"),
    KV_MENU_ITEM(ID_CMD_VIEWONLY, "View only"),
    KV_MENU_ITEM(ID_CMD_BOTH, "&Both\tCtrl+B"),
    KV_MENU_ITEM(ID_CMD_FRAME, "Frame"),
    KV_MENU_ITEM(ID_CMD_APP, "Application"),
    KV_MENU_ITEM(ID_CMD_DOC, "Document"),
    KV_MENU_ITEM(ID_CMD_GATED, "&Gated\tCtrl+G"),
    KV_MENU_ITEM(ID_CMD_CHECKED, "Checked"),
    KV_MENU_ITEM(ID_CMD_NOHANDLER, "Nobody"),
    KV_MENU_END(),
};

const ACCEL kAccel[] = {
    {FVIRTKEY | FCONTROL, 'N', static_cast<WORD>(ID_FILE_NEW)},
    {FVIRTKEY | FCONTROL, 'B', static_cast<WORD>(ID_CMD_BOTH)},
    {FVIRTKEY | FCONTROL, 'G', static_cast<WORD>(ID_CMD_GATED)},
};

// The 0 is a separator and takes no image. The other four entries are buttons, which is why SetUp
// makes a strip of four images.
const UINT kToolbar[] = {ID_CMD_GATED, ID_CMD_TOGGLE, 0, ID_FONT_NAME, ID_CMD_FRAME};
// The order fixes the pane numbers: pane 0 takes the frame's message text and ID_PANE_POS is pane
// 1. OnCreate passes the count 2 by hand, so it must change with this list.
const UINT kIndicators[] = {ID_SEPARATOR, ID_PANE_POS};

const kv::ui::DlgItem kFormItems[] = {
    {kv::ui::DlgItemKind::LText, IDC_STATIC, "Name:", 7, 9, 30, 8},
    {kv::ui::DlgItemKind::EditText, IDC_NAME, "", 40, 7, 100, 14, ES_AUTOHSCROLL},
};
KV_DIALOG_TEMPLATE(IDD_TESTFORM, nullptr, WS_CHILD | DS_SETFONT, 0, 0, 200, 60, "MS Sans Serif", 8,
                   kFormItems);

// A dialog page placed on the form, as a sheet or a pane would be.
constexpr UINT IDD_TESTCHILD = 9102;
const kv::ui::DlgItem kChildItems[] = {
    {kv::ui::DlgItemKind::LText, IDC_STATIC, "Inside", 7, 7, 40, 8},
};
// The page needs WS_VISIBLE because the test creates it and never calls ShowWindow. At y = 30 it
// lies below the form's edit field, which ends at 7 + 14 = 21.
KV_DIALOG_TEMPLATE(IDD_TESTCHILD, nullptr, WS_CHILD | WS_VISIBLE | DS_SETFONT, 0, 30, 120, 30,
                   "MS Sans Serif", 8, kChildItems);

// A window that notes the keys and characters it is sent.
class KeyLog : public CWnd {
public:
    // Key codes and characters are kept apart because one keystroke can give both: Ctrl+B is noted
    // as key 'B' and as character 0x02. A key taken by an accelerator leaves neither.
    std::vector<UINT> keys;
    CString chars;

protected:
    afx_msg void OnKeyDown(UINT nChar, UINT, UINT) { keys.push_back(nChar); }
    afx_msg void OnChar(UINT nChar, UINT, UINT) { chars += static_cast<char16_t>(nChar); }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(KeyLog, CWnd)
ON_WM_KEYDOWN()
ON_WM_CHAR()
END_MESSAGE_MAP()

// Test images: a coloured square per button.
HBITMAP MakeStrip(int count, int w, int h) {
    kv::gfx::BitmapPixels px;
    px.width = w * count;
    px.height = h;
    px.hasAlpha = true;
    // Zero in all four bytes is a fully transparent pixel, so whatever the loops below leave out
    // stays see-through: a margin of two pixels around each image.
    px.bgra.assign(static_cast<size_t>(px.width * px.height * 4), 0);
    const COLORREF colors[] = {RGB(200, 40, 40), RGB(40, 160, 40), RGB(40, 40, 200), RGB(200, 160, 0)};
    for (int i = 0; i < count; ++i) {
        // The colours repeat after the fourth image, so any count works.
        COLORREF c = colors[i % 4];
        for (int y = 2; y < h - 2; ++y) {
            for (int x = 2; x < w - 2; ++x) {
                // The images lie side by side in one wide bitmap, so a row step is the whole
                // strip's width. With four images of 16 by 15 the width is 64, and pixel (2, 2) of
                // image 1 starts at byte (2 * 64 + 16 + 2) * 4 = 584.
                size_t o = static_cast<size_t>(((y * px.width) + i * w + x) * 4);
                // The bytes go in the order blue, green, red, alpha.
                px.bgra[o] = GetBValue(c);
                px.bgra[o + 1] = GetGValue(c);
                px.bgra[o + 2] = GetRValue(c);
                px.bgra[o + 3] = 255;
            }
        }
    }
    return kv::gfx::CreateBitmapFromPixels(px);
}

class TestDoc : public CDocument {
    DECLARE_DYNCREATE(TestDoc)

public:
    CString m_text = "hello";
    bool failStore = false;
    // Counts the initialisations that got past the base class, so a test can tell a document
    // reused by File New from one left alone.
    int newCount = 0;

    // The text is set after the base call because the base class empties the document through
    // DeleteContents; set earlier, it would be lost.
    BOOL OnNewDocument() override {
        if (!CDocument::OnNewDocument()) {
            return FALSE;
        }
        ++newCount;
        m_text = "hello";
        return TRUE;
    }
    void Serialize(CArchive& ar) override {
        if (ar.IsStoring()) {
            ar << m_text;
            // The exception comes after the text has gone into the archive, so a failed save is
            // one that breaks off with data already written, not one that never began.
            if (failStore) {
                AfxThrowArchiveException(CArchiveException::genericException);
            }
        } else {
            ar >> m_text;
        }
    }
    // The framework calls this before it fills the document anew. The same object serves one file
    // after another, so anything not cleared here would carry over.
    void DeleteContents() override { m_text.Empty(); }

protected:
    afx_msg void OnDocCommand() { g_log.push_back("doc.doc"); }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(TestDoc, CDocument)
BEGIN_MESSAGE_MAP(TestDoc, CDocument)
ON_COMMAND(ID_CMD_DOC, &TestDoc::OnDocCommand)
END_MESSAGE_MAP()

class TestView : public CFormView {
    DECLARE_DYNCREATE(TestView)

public:
    TestView() : CFormView(IDD_TESTFORM) {}
    // The cast holds because the template in InitInstance pairs this view with TestDoc.
    TestDoc* GetTestDoc() const { return static_cast<TestDoc*>(GetDocument()); }
    int initialUpdates = 0;

protected:
    // One line serves both directions: the exchange object decides whether the field is filled
    // from the document or read back into it. It needs the document attached, since the text is
    // bound straight to its member.
    void DoDataExchange(CDataExchange* pDX) override { DDX_Text(pDX, IDC_NAME, GetTestDoc()->m_text); }
    // The base call runs the data exchange that puts the document's text into the field. The count
    // is 1 after the start and 2 after a File New that reuses the view.
    void OnInitialUpdate() override {
        ++initialUpdates;
        CFormView::OnInitialUpdate();
    }
    afx_msg void OnViewOnly() { g_log.push_back("view.viewonly"); }
    afx_msg void OnBoth() { g_log.push_back("view.both"); }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(TestView, CFormView)
BEGIN_MESSAGE_MAP(TestView, CFormView)
ON_COMMAND(ID_CMD_VIEWONLY, &TestView::OnViewOnly)
ON_COMMAND(ID_CMD_BOTH, &TestView::OnBoth)
END_MESSAGE_MAP()

class TestFrame : public CFrameWndEx {
    DECLARE_DYNCREATE(TestFrame)

public:
    CMFCMenuBar m_wndMenuBar;
    CMFCToolBar m_wndToolBar;
    CMFCStatusBar m_wndStatusBar;
    BOOL m_gateOpen = FALSE;
    BOOL m_toggle = FALSE;
    int m_resets = 0;

    CMFCToolBar& ToolBar() { return m_wndToolBar; }

protected:
    // Returning -1 makes the creation of the window fail, so a bar that cannot be built stops the
    // start instead of leaving half a frame. The base class goes first, and each bar must exist
    // before it is docked.
    afx_msg int OnCreate(LPCREATESTRUCT lpcs) {
        if (CFrameWndEx::OnCreate(lpcs) == -1) {
            return -1;
        }
        if (!m_wndMenuBar.Create(this)) {
            return -1;
        }
        if (!m_wndToolBar.CreateEx(this, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS) ||
            !m_wndToolBar.LoadToolBar(IDR_TESTFRAME)) {
            return -1;
        }
        // The toggle button is a check button; the font box replaces its placeholder.
        m_wndToolBar.SetButtonStyle(m_wndToolBar.CommandToIndex(ID_CMD_TOGGLE), TBBS_CHECKBOX);
        // The box is found and replaced by its command id, so ID_FONT_NAME must already be among
        // the buttons that LoadToolBar made.
        m_wndToolBar.ReplaceButton(ID_FONT_NAME, CMFCToolBarFontComboBox(ID_FONT_NAME, -1));
        if (!m_wndStatusBar.Create(this)) {
            return -1;
        }
        m_wndStatusBar.SetIndicators(kIndicators, 2);
        EnableDocking(CBRS_ALIGN_ANY);
        DockPane(&m_wndMenuBar);
        DockPane(&m_wndToolBar);
        return 0;
    }
    afx_msg void OnBoth() { g_log.push_back("frame.both"); }
    afx_msg void OnFrame() { g_log.push_back("frame.frame"); }
    afx_msg void OnGated() { g_log.push_back("frame.gated"); }
    // This one flag rules the menu item, the toolbar button and the shortcut. Setting it changes
    // nothing on screen until the framework calls this handler again, when a menu opens or in an
    // idle pass.
    afx_msg void OnUpdateGated(CCmdUI* ui) { ui->Enable(m_gateOpen); }
    afx_msg void OnChecked() { g_log.push_back("frame.checked"); }
    // The text differs from the "Checked" of the menu table, so a test can tell that the shown
    // label came from here.
    afx_msg void OnUpdateChecked(CCmdUI* ui) {
        ui->SetCheck(1);
        ui->SetText(u"Checked now");
    }
    // Only the flag changes here. The button's pressed look follows at the next idle pass, through
    // OnUpdateToggle.
    afx_msg void OnToggle() {
        m_toggle = !m_toggle;
        g_log.push_back("frame.toggle");
    }
    afx_msg void OnUpdateToggle(CCmdUI* ui) { ui->SetCheck(m_toggle ? 1 : 0); }
    // The handler looks the box up by command id, as the notification carries no font. If there is
    // no box or no selection, it logs "frame.font.?", which a test sees as a wrong entry instead
    // of a crash.
    afx_msg void OnFontName() {
        auto* box = static_cast<CMFCToolBarFontComboBox*>(CMFCToolBarComboBoxButton::GetByCmd(ID_FONT_NAME));
        const CMFCFontInfo* info = box ? box->GetFontDesc() : nullptr;
        g_log.push_back("frame.font." + (info ? info->m_strName.ToUtf8() : std::string("?")));
    }
    // The message names the toolbar by its resource id, so resets of other toolbars are not
    // counted. One is expected from loading the toolbar at the start.
    afx_msg LRESULT OnToolbarReset(WPARAM wParam, LPARAM) {
        if (wParam == IDR_TESTFRAME) {
            ++m_resets;
        }
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(TestFrame, CFrameWndEx)
BEGIN_MESSAGE_MAP(TestFrame, CFrameWndEx)
ON_WM_CREATE()
ON_COMMAND(ID_CMD_BOTH, &TestFrame::OnBoth)
ON_COMMAND(ID_CMD_FRAME, &TestFrame::OnFrame)
ON_COMMAND(ID_CMD_GATED, &TestFrame::OnGated)
ON_UPDATE_COMMAND_UI(ID_CMD_GATED, &TestFrame::OnUpdateGated)
ON_COMMAND(ID_CMD_CHECKED, &TestFrame::OnChecked)
ON_UPDATE_COMMAND_UI(ID_CMD_CHECKED, &TestFrame::OnUpdateChecked)
ON_COMMAND(ID_CMD_TOGGLE, &TestFrame::OnToggle)
ON_UPDATE_COMMAND_UI(ID_CMD_TOGGLE, &TestFrame::OnUpdateToggle)
ON_CBN_SELCHANGE(ID_FONT_NAME, &TestFrame::OnFontName)
ON_REGISTERED_MESSAGE(AFX_WM_RESETTOOLBAR, &TestFrame::OnToolbarReset)
END_MESSAGE_MAP()

class TestApp : public CWinAppEx {
public:
    // The template must be added before ProcessShellCommand, which uses it to create the document,
    // the frame and the view. With only a program name on the command line the parsed command is
    // File New, so the start ends with an untitled document.
    BOOL InitInstance() override {
        SetRegistryKey(CString("KestrovaTests"));
        LoadStdProfileSettings(4);
        // The application takes over the template with AddDocTemplate and deletes it, so there is
        // no delete here.
        auto* t = new CSingleDocTemplate(IDR_TESTFRAME, RUNTIME_CLASS(TestDoc), RUNTIME_CLASS(TestFrame),
                                         RUNTIME_CLASS(TestView));
        // The fields count by position, separated by newlines: window title, document name,
        // new-file name, filter text, extension, registered type id and type name. An empty field
        // still needs its newline, or the later ones shift.
        t->SetDocStrings(
            CString("Tester\nUntitled\nTester\nTest Files (*.tst)\n.tst\nTester.Document\nTest Document"));
        AddDocTemplate(t);
        CCommandLineInfo info;
        ParseCommandLine(info);
        return ProcessShellCommand(info);
    }

protected:
    afx_msg void OnApp() { g_log.push_back("app.app"); }
    // Last on the route: the view and the frame also handle this command, so "app.both" in the log
    // would mean that both were passed over.
    afx_msg void OnBoth() { g_log.push_back("app.both"); }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(TestApp, CWinAppEx)
ON_COMMAND(ID_FILE_NEW, &CWinApp::OnFileNew)
ON_COMMAND(ID_CMD_APP, &TestApp::OnApp)
ON_COMMAND(ID_CMD_BOTH, &TestApp::OnBoth)
END_MESSAGE_MAP()

class AppFrame : public kvtest::GuiTest {
protected:
    void SetUp() override {
        kvtest::GuiTest::SetUp();
        // A skip in the base SetUp only returns from that function, so the rest must be left out
        // here.
        if (IsSkipped()) {
            return;
        }
        g_log.clear();
        // All resources have to be registered before InitInstance, because the frame loads them
        // while it is being created.
        kv::ui::RegisterMenu(IDR_TESTFRAME, kMenu);
        kv::ui::RegisterAccelerators(IDR_TESTFRAME, kAccel);
        kv::ui::RegisterToolBar(IDR_TESTFRAME, kToolbar);
        kv::gfx::SetBitmapResourceLoader(
            [](UINT id) -> HBITMAP { return id == IDR_TESTFRAME ? MakeStrip(4, 16, 15) : nullptr; });
        // The home is set up before the application and removed after it, so both the start and
        // ExitInstance run while it is in place.
        m_home = std::make_unique<kvtest::ScopedHome>();
        m_app = std::make_unique<TestApp>();
        char arg0[] = "tester";
        char* argv[] = {arg0};
        m_app->SetCommandLine(1, argv);
        m_app->InitApplication();
        ASSERT_TRUE(m_app->InitInstance());
        m_frame = static_cast<TestFrame*>(m_app->m_pMainWnd);
        ASSERT_NE(m_frame, nullptr);
        m_view = static_cast<TestView*>(m_frame->GetActiveView());
        ASSERT_NE(m_view, nullptr);
        kvtest::Pump();
    }
    // This also runs when SetUp was skipped or stopped at an assertion, hence the checks on the
    // application and its window. The order is window, application, bitmap loader, home: each goes
    // before what it may still use.
    void TearDown() override {
        if (m_app) {
            // A test that closed the window leaves m_pMainWnd null, and then m_frame must not be
            // touched.
            if (m_app->m_pMainWnd && IsWindow(m_app->m_pMainWnd->m_hWnd)) {
                if (CDocument* doc = m_frame->GetActiveDocument()) {
                    // A test may leave the document changed; with the flag cleared, no question
                    // about saving can hold up the teardown.
                    doc->SetModifiedFlag(FALSE);
                }
                m_app->m_pMainWnd->DestroyWindow();
            }
            m_app->ExitInstance();
            m_app.reset();
        }
        kv::gfx::SetBitmapResourceLoader(nullptr);
        m_home.reset();
        kvtest::GuiTest::TearDown();
    }
    TestDoc* Doc() { return static_cast<TestDoc*>(m_frame->GetActiveDocument()); }
    // SendMessage returns only after the handler has run, so the log can be checked at once. A
    // zero high word and a zero lParam mark the command as coming from a menu.
    void Command(UINT id) { m_frame->SendMessage(WM_COMMAND, MAKEWPARAM(id, 0), 0); }

    std::unique_ptr<kvtest::ScopedHome> m_home;
    std::unique_ptr<TestApp> m_app;
    // Neither pointer owns its window: both are taken from the running application and are valid
    // only while the main window lives.
    TestFrame* m_frame = nullptr;
    TestView* m_view = nullptr;
};
} // namespace

TEST_F(AppFrame, StartsWithTheViewActiveAndTheDocumentNamed) {
    EXPECT_TRUE(m_frame->IsWindowVisible());
    EXPECT_EQ(m_view->GetDlgCtrlID(), static_cast<int>(AFX_IDW_PANE_FIRST));
    EXPECT_EQ(m_view->initialUpdates, 1);
    EXPECT_EQ(m_view->GetDlgItemText(IDC_NAME), CString("hello"));
    CString title;
    m_frame->GetWindowText(title);
    EXPECT_EQ(title, CString("Untitled - Tester"));
    EXPECT_EQ(m_frame->m_resets, 1);
    // Unsaved changes show in the title once the program is idle, and go with the save.
    for (BOOL modified : {TRUE, FALSE}) {
        Doc()->SetModifiedFlag(modified);
        // Sending the idle message directly refreshes the title without waiting for the message
        // loop.
        m_frame->SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
        m_frame->GetWindowText(title);
        EXPECT_EQ(title, CString(modified ? "Untitled* - Tester" : "Untitled - Tester"));
    }
}

TEST_F(AppFrame, CommandsTakeTheRouteViewDocumentFrameApplication) {
    struct Case {
        UINT id;
        const char* handler;
    };
    const Case cases[] = {
        {ID_CMD_VIEWONLY, "view.viewonly"},
        {ID_CMD_BOTH, "view.both"}, // the view answers before the frame and the application
        {ID_CMD_DOC, "doc.doc"},
        {ID_CMD_FRAME, "frame.frame"},
        {ID_CMD_APP, "app.app"},
    };
    for (const Case& c : cases) {
        g_log.clear();
        Command(c.id);
        // The whole log is compared, so a command that ran its handler and then went on to a
        // second one fails too.
        EXPECT_EQ(g_log, (std::vector<std::string>{c.handler})) << c.id;
    }
    // Without the view on the route the frame comes before the application.
    m_frame->SetActiveView(nullptr);
    g_log.clear();
    Command(ID_CMD_BOTH);
    EXPECT_EQ(g_log, (std::vector<std::string>{"frame.both"}));
}

TEST_F(AppFrame, MenusAcceleratorsAndToolbarButtonsDeliverCommands) {
    EXPECT_TRUE(kv::ui::SimulateMenuOpen(m_frame, 1));
    EXPECT_TRUE(kv::ui::SimulateMenuChoice(m_frame, ID_CMD_FRAME));
    // The key goes to the edit field inside the form, not to the frame. The accelerator must still
    // catch it, and the view, being first on the route, answers.
    kv::ui::SimulateKey(m_view->GetDlgItem(IDC_NAME), 'B', kv::ui::kControl);
    CRect r;
    m_frame->ToolBar().GetItemRect(m_frame->ToolBar().CommandToIndex(ID_CMD_FRAME), &r);
    kv::ui::SimulateClick(&m_frame->ToolBar(), r.CenterPoint());
    EXPECT_EQ(g_log, (std::vector<std::string>{"frame.frame", "view.both", "frame.frame"}));
}

// What the author changes in the main window's panes changes the document; what the program
// writes into a field does not.
TEST_F(AppFrame, AFieldTheAuthorChangesMarksTheDocumentModified) {
    CWnd* field = m_view->GetDlgItem(IDC_NAME);
    ASSERT_NE(field, nullptr);
    Doc()->SetModifiedFlag(FALSE);
    // This half must come first: once the document is marked modified, the check that a program's
    // change leaves it unmarked would prove nothing.
    field->SetWindowText(u"set by the program");
    EXPECT_FALSE(Doc()->IsModified());
    // The test goes down to the native control because SetValue on a wxTextCtrl sends a text
    // event, while SetWindowText on the framework's window is the program's own way of writing.
    auto* text = dynamic_cast<wxTextCtrl*>(kv::ui::NativeOf(field));
    ASSERT_NE(text, nullptr);
    text->SetValue("typed"); // the toolkit's change event, as typing gives it
    EXPECT_TRUE(Doc()->IsModified());
}

TEST_F(AppFrame, AWindowInsideAChildDialogGetsItsKeysBeforeTheFramesAccelerators) {
    CDialog page;
    ASSERT_TRUE(page.Create(IDD_TESTCHILD, m_view));
    KeyLog inPage;
    ASSERT_TRUE(inPage.CreateEx(0, nullptr, u"", WS_CHILD | WS_VISIBLE, CRect(0, 20, 40, 40), &page, 2001));
    KeyLog onForm;
    ASSERT_TRUE(
        onForm.CreateEx(0, nullptr, u"", WS_CHILD | WS_VISIBLE, CRect(150, 0, 190, 20), m_view, 2002));
    struct Case {
        KeyLog* target;
        UINT key;
        UINT modifiers;
        std::vector<std::string> commands;
        std::vector<UINT> keys;
        CString chars;
    };
    // Where the accelerator wins, the window gets neither key nor character. Where it does not,
    // Ctrl+B arrives as key 'B' and character 0x42 - 0x40 = 0x02, and a plain 'A' as key 'A' and a
    // small a, since Shift is not held.
    const Case cases[] = {
        // The page's dialog handling sends the key on to its window: the accelerator never sees it.
        {&inPage, 'B', kv::ui::kControl, {}, {'B'}, u"\x02"},
        // The character that follows a key still arrives.
        {&inPage, 'A', 0, {}, {'A'}, u"a"},
        // A window of the form itself: the frames translate first.
        {&onForm, 'B', kv::ui::kControl, {"view.both"}, {}, u""},
        {&onForm, 'A', 0, {}, {'A'}, u"a"},
    };
    for (const Case& c : cases) {
        g_log.clear();
        c.target->keys.clear();
        c.target->chars.Empty();
        kv::ui::SimulateKey(c.target, c.key, c.modifiers);
        EXPECT_EQ(g_log, c.commands) << c.key << " " << c.target->GetDlgCtrlID();
        EXPECT_EQ(c.target->keys, c.keys) << c.key << " " << c.target->GetDlgCtrlID();
        EXPECT_EQ(c.target->chars, c.chars) << c.key << " " << c.target->GetDlgCtrlID();
    }
    // The windows go while their C++ objects, locals of this test, still exist, and the window
    // inside the page goes before the page. TearDown then destroys a form without them.
    inPage.DestroyWindow();
    onForm.DestroyWindow();
    page.DestroyWindow();
}

TEST_F(AppFrame, UpdateHandlersDisableMenuItemsAndButtonsAndADisabledCommandDoesNotRun) {
    // Opening the menu updates its items and the idle pass updates the toolbar, so both are needed
    // before the two states can be read.
    kv::ui::SimulateMenuOpen(m_frame, 1);
    kv::ui::RunIdle();
    CMFCToolBar& bar = m_frame->ToolBar();
    int gated = bar.CommandToIndex(ID_CMD_GATED);
    EXPECT_FALSE(kv::ui::GetShownMenuItem(m_frame, ID_CMD_GATED).enabled);
    EXPECT_TRUE(bar.GetButtonStyle(gated) & TBBS_DISABLED);
    // Neither the accelerator, the menu, nor the button runs it.
    kv::ui::SimulateKey(m_view, 'G', kv::ui::kControl);
    // The simulation reports whether the choice could be made; a disabled item gives false.
    EXPECT_FALSE(kv::ui::SimulateMenuChoice(m_frame, ID_CMD_GATED));
    CRect r;
    bar.GetItemRect(gated, &r);
    kv::ui::SimulateClick(&bar, r.CenterPoint());
    EXPECT_TRUE(g_log.empty());
    // Once the handler enables it, all three run it.
    m_frame->m_gateOpen = TRUE;
    // Setting the flag updates nothing by itself, so the menu is opened and the idle pass run
    // again. The button's rectangle from above is reused, as enabling does not move it.
    kv::ui::SimulateMenuOpen(m_frame, 1);
    kv::ui::RunIdle();
    EXPECT_TRUE(kv::ui::GetShownMenuItem(m_frame, ID_CMD_GATED).enabled);
    EXPECT_FALSE(bar.GetButtonStyle(gated) & TBBS_DISABLED);
    kv::ui::SimulateKey(m_view, 'G', kv::ui::kControl);
    EXPECT_TRUE(kv::ui::SimulateMenuChoice(m_frame, ID_CMD_GATED));
    kv::ui::SimulateClick(&bar, r.CenterPoint());
    EXPECT_EQ(g_log, (std::vector<std::string>{"frame.gated", "frame.gated", "frame.gated"}));
}

TEST_F(AppFrame, SetCheckAndSetTextShowInTheMenuAndCommandsWithoutHandlerAreDisabled) {
    kv::ui::SimulateMenuOpen(m_frame, 1);
    kv::ui::ShownMenuItem checked = kv::ui::GetShownMenuItem(m_frame, ID_CMD_CHECKED);
    EXPECT_TRUE(checked.found);
    EXPECT_TRUE(checked.checked);
    EXPECT_EQ(checked.label, CString("Checked now"));
    // The application command and the view command have no update handler either; a command
    // handler somewhere on the route is enough to enable an item.
    EXPECT_FALSE(kv::ui::GetShownMenuItem(m_frame, ID_CMD_NOHANDLER).enabled);
    EXPECT_TRUE(kv::ui::GetShownMenuItem(m_frame, ID_CMD_APP).enabled);
    EXPECT_TRUE(kv::ui::GetShownMenuItem(m_frame, ID_CMD_VIEWONLY).enabled);
}

TEST_F(AppFrame, ACheckButtonFollowsItsUpdateHandler) {
    CMFCToolBar& bar = m_frame->ToolBar();
    int toggle = bar.CommandToIndex(ID_CMD_TOGGLE);
    kv::ui::RunIdle();
    EXPECT_FALSE(bar.GetButtonStyle(toggle) & TBBS_CHECKED);
    CRect r;
    bar.GetItemRect(toggle, &r);
    kv::ui::SimulateClick(&bar, r.CenterPoint());
    // The click only flips m_toggle; without this pass the button would still show its old state.
    kv::ui::RunIdle();
    EXPECT_TRUE(m_frame->m_toggle);
    EXPECT_TRUE(bar.GetButtonStyle(toggle) & TBBS_CHECKED);
    // The update must add the checked bit without wiping out the bit that makes this a check
    // button.
    EXPECT_TRUE(bar.GetButtonStyle(toggle) & TBBS_CHECKBOX);
    EXPECT_EQ(g_log, (std::vector<std::string>{"frame.toggle"}));
}

// Idle passes bring the shown bars up to date; a bar hidden meanwhile is brought up to date at the
// first pass after it is shown again.
TEST_F(AppFrame, AToolbarShownAgainFollowsItsUpdateHandlerAtTheNextPass) {
    CMFCToolBar& bar = m_frame->ToolBar();
    const int toggle = bar.CommandToIndex(ID_CMD_TOGGLE);
    kv::ui::RunIdle();
    // If the button were already checked here, the last expectation would hold without any update.
    ASSERT_FALSE(bar.GetButtonStyle(toggle) & TBBS_CHECKED);
    bar.ShowWindow(SW_HIDE);
    // The flag is set directly while the bar is hidden, so no click can have changed the button:
    // only an update pass after the bar is shown can check it.
    m_frame->m_toggle = TRUE;
    kv::ui::RunIdle();
    bar.ShowWindow(SW_SHOW);
    kv::ui::RunIdle();
    EXPECT_TRUE(bar.GetButtonStyle(toggle) & TBBS_CHECKED);
}

TEST_F(AppFrame, TheFontBoxReportsItsSelectionToTheFrame) {
    auto* box = static_cast<CMFCToolBarFontComboBox*>(CMFCToolBarComboBoxButton::GetByCmd(ID_FONT_NAME));
    ASSERT_NE(box, nullptr);
    ASSERT_GT(box->GetCount(), 0);
    // The font must be installed on the machine, or nothing is selected and the description read
    // next would not be there.
    ASSERT_TRUE(box->SetFont(CString("Liberation Sans"), 1, TRUE));
    EXPECT_EQ(box->GetFontDesc()->m_strName, CString("Liberation Sans"));
    // A change of selection by the user reaches the frame's handler.
    CComboBox* combo = box->GetComboBox();
    // This is the message a combo box sends its parent: the control id in the low word, the
    // notification code in the high word and its window handle in lParam.
    combo->GetParent()->SendMessage(WM_COMMAND, MAKEWPARAM(ID_FONT_NAME, CBN_SELCHANGE),
                                    reinterpret_cast<LPARAM>(combo->m_hWnd));
    // One entry only: the selection made above by SetFont was not reported as a user's change.
    EXPECT_EQ(g_log, (std::vector<std::string>{"frame.font.Liberation Sans"}));
}

TEST_F(AppFrame, TheStatusBarShowsPaneTextsAndTheLayoutHoldsTheBars) {
    CMFCStatusBar& status = m_frame->m_wndStatusBar;
    int pane = status.CommandToIndex(ID_PANE_POS);
    ASSERT_EQ(pane, 1);
    status.SetPaneInfo(pane, ID_PANE_POS, SBPS_NORMAL, 60);
    status.SetPaneText(pane, u"-12, 40");
    EXPECT_EQ(status.GetPaneText(pane), CString("-12, 40"));
    m_frame->SetMessageText(u"Ready to test");
    EXPECT_EQ(status.GetPaneText(0), CString("Ready to test"));
    // Bars at the edges, the view in between.
    CRect client;
    m_frame->GetClientRect(&client);
    CRect bar;
    // Window rectangles come in screen coordinates. Each is converted to the frame's client area
    // so that the edges below can be compared.
    m_frame->ToolBar().GetWindowRect(&bar);
    m_frame->ScreenToClient(&bar);
    CRect st;
    status.GetWindowRect(&st);
    m_frame->ScreenToClient(&st);
    CRect view;
    m_view->GetWindowRect(&view);
    m_frame->ScreenToClient(&view);
    // The four checks together say that toolbar, view and status bar fill the client area from top
    // to bottom with no gap or overlap.
    EXPECT_EQ(bar.top, 0);
    EXPECT_EQ(view.top, bar.bottom);
    EXPECT_EQ(view.bottom, st.top);
    EXPECT_EQ(st.bottom, client.bottom);
    kv::ui::RunIdle();
    EXPECT_FALSE(kvtest::Screenshot(m_frame, "app_frame").empty());
}

TEST_F(AppFrame, SavingWritesThroughATemporaryFileAndAFailedSaveKeepsTheOldFile) {
    // The recorder has to exist before the first message box would appear; it notes the texts that
    // the checks below compare.
    kv::MessageBoxRecorder boxes;
    kvtest::TempDir dir;
    std::string path = dir / "course.tst";
    TestDoc* doc = Doc();
    doc->m_text = "first";
    ASSERT_TRUE(doc->OnSaveDocument(CString::FromUtf8(path)));
    std::string saved = kvtest::ReadBytes(path);
    EXPECT_FALSE(saved.empty());
    doc->m_text = "second";
    doc->failStore = true;
    EXPECT_FALSE(doc->OnSaveDocument(CString::FromUtf8(path)));
    // By the time Serialize threw, "second" had already gone into the archive, yet the file must
    // hold the bytes of the first save.
    EXPECT_EQ(kvtest::ReadBytes(path), saved);
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0],
              CString::FromUtf8("An unexpected error occurred while writing " + path + "."));
    // No temporary file is left beside the course.
    int files = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
        (void)e;
        ++files;
    }
    // The count must be taken before bad.tst is written into the same directory below.
    EXPECT_EQ(files, 1);
    // Opening reads the saved text back; a damaged file is reported and leaves nothing half-read.
    doc->failStore = false;
    EXPECT_TRUE(m_app->OpenDocumentFile(CString::FromUtf8(path)) != nullptr);
    EXPECT_EQ(Doc()->m_text, CString("first"));
    EXPECT_EQ(m_view->GetDlgItemText(IDC_NAME), CString("first"));
    // Three bytes do not make up a stored text, so the read in Serialize fails. The length is
    // given explicitly to fix the size of the data.
    std::string bad = dir.Write("bad.tst", std::string("\xFF\xFF\xFF", 3));
    // Clearing the record makes the count of one below belong to this attempt alone.
    boxes.Clear();
    EXPECT_EQ(m_app->OpenDocumentFile(CString::FromUtf8(bad)), nullptr);
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0], CString("Unexpected file format."));
}

TEST_F(AppFrame, ClosingAModifiedDocumentAsksAndCancelKeepsTheWindow) {
    kv::MessageBoxRecorder boxes;
    Doc()->SetModifiedFlag(TRUE);
    // The answer is set before the close message, because the question is asked and answered while
    // SendMessage is still running.
    boxes.Answer(IDCANCEL);
    m_frame->SendMessage(WM_CLOSE);
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0], CString("Save changes to Untitled?"));
    EXPECT_TRUE(IsWindow(m_frame->m_hWnd));
    // No closes without saving, so the window goes this time and the application forgets it.
    boxes.Answer(IDNO);
    m_frame->SendMessage(WM_CLOSE);
    EXPECT_EQ(m_app->m_pMainWnd, nullptr);
    // The frame object is gone with its window, so the fixture's pointer is cleared; TearDown sees
    // the null m_pMainWnd and goes straight on to ExitInstance.
    m_frame = nullptr;
}

TEST_F(AppFrame, FileNewReinitialisesTheOneDocumentInPlace) {
    TestDoc* doc = Doc();
    // Writing to the member directly leaves the modified flag alone, so File New has no reason to
    // ask about saving.
    doc->m_text = "changed";
    int before = doc->newCount;
    // The key goes through the accelerator table to ID_FILE_NEW, which the application's message
    // map hands to OnFileNew.
    kv::ui::SimulateKey(m_view, 'N', kv::ui::kControl);
    EXPECT_EQ(Doc(), doc);
    EXPECT_EQ(doc->newCount, before + 1);
    EXPECT_EQ(doc->m_text, CString("hello"));
    // One update came from the start and one from this File New; a new view would have begun its
    // count again.
    EXPECT_EQ(m_view->initialUpdates, 2);
}
