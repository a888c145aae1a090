/*
 * Runs the editing view: it builds a splitter with the left pane and the canvas, then passes
 * sizing, scrolling, keys and screen changes on to them. The constructor records the view in one
 * static slot and installs its links, and the destructor undoes this in a set order. The windows
 * are made on the first initial update, so handlers that can run earlier test the window or the
 * canvas pointer first. The canvas pointer is raw and becomes null again when the canvas reports
 * its own end. On a change of screen, LeaveCurrentScreen works on the stored current page, so it
 * must run before SetCurrentPage replaces it.
 */
#include "editor/view/EditFrmVw.h"

#include "editor/ScreenPictures.h"
#include "editor/presenters/PrintPresenter.h"

#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "document/PageTypes.h"
#include "document/builders/ScreenLayoutService.h"
#include "document/ui/KestrovaDocument.h"
#include "editor/pane/LeftPane.h"
#include "editor/view/EditorForms.h"
#include "editor/view/EditorLinks.h"
#include "editor/view/ScrollSteps.h"
#include "editor/view/ScrollViewEx.h"
#include "objects/ComponentBase.h"
#include "platform/base/core/InvalidArgException.h"
#include "platform/base/system/MessageBox.h"
#include "platform/ui/desktop/DragDrop.h"
#include "platform/ui/dialogs/DialogTemplate.h"
#include "platform/ui/framework/WinApp.h"
#include "platform/ui/window/MessageMap.h"
#include "platform/ui/window/Messages.h"
#include "platform/ui/window/Paint.h"
#include "platform/ui/window/WindowStyles.h"
#include "shell/CoursePage.h"

#include <algorithm>

using namespace kv::editor;

namespace {
constexpr DWORD kFormStyle = WS_CHILD | DS_SETFONT;
constexpr const char16_t* kImportNewDocumentLater =
    u"\"Import new document...\" is available once the course has been built from its documents: "
    u"use \"Import document(s) now\" in the Import view first.";
// A C++ array cannot be empty, so the template carries one blank static of 1 by 1 unit. What the
// user sees comes from the panes made in CreatePanes.
const kv::ui::DlgItem kNoItems[] = {
    {kv::ui::DlgItemKind::LText, IDC_STATIC, "", 0, 0, 1, 1, 0, 0, nullptr, WS_VISIBLE},
};

// Returns a reference, so the constructor and destructor can write the slot as well as read it.
CEditFrmVw*& TheEditView() {
    static CEditFrmVw* view = nullptr;
    return view;
}

// GetKeyState sets the high bit while a key is down. It reports the state as of the message being
// handled, so a modifier released since then still counts.
bool KeyHeld(int key) {
    return (GetKeyState(key) & 0x8000) != 0;
}
} // namespace

KV_DIALOG_TEMPLATE(IDD_EDIT_VIEW_FORM, nullptr, kFormStyle, 0, 0, 400, 290, "MS Sans Serif", 8, kNoItems);

IMPLEMENT_DYNCREATE(CEditFrmVw, CFormView)

CEditFrmVw::CEditFrmVw()
    : CFormView(IDD_EDIT_VIEW_FORM), m_pLeftPane(std::make_unique<CPropertySheetView>()) {
    // A view constructed later takes over the slot. The left pane object already exists here, but
    // its window does not.
    TheEditView() = this;
    InstallEditorLinks(this);
    InstallLayoutService();
}

CEditFrmVw::~CEditFrmVw() {
    // The pictures were built on the canvas's renderer, so they go before the link to the canvas
    // is cut.
    m_pScreenPictures.reset();
    if (m_pDropTarget) {
        // Revoked before it is freed, so that no drop can be delivered to a deleted target.
        m_pDropTarget->Revoke();
        m_pDropTarget.reset();
    }
    if (m_pCanvas) {
        // The canvas holds a pointer back to this view and must not keep it past this point.
        m_pCanvas->SetEditView(nullptr);
    }
    m_clipboardCommands.Clear();
    // Reset by hand because members are destroyed in reverse order of declaration: left to that,
    // the pane and its pages would go only after the command groups had gone.
    m_pLeftPane.reset();
    RemoveLayoutService();
    RemoveEditorLinks(this);
    // Another view may have taken the slot since, and its entry must stay.
    if (TheEditView() == this) {
        TheEditView() = nullptr;
    }
}

CEditFrmVw* CEditFrmVw::Instance() {
    return TheEditView();
}

void CEditFrmVw::CanvasDestroyed(CScrollViewEx* canvas) {
    // A canvas other than the current one changes nothing. For the current one the pictures go
    // first, while its renderer still exists.
    if (m_pCanvas == canvas) {
        m_pScreenPictures.reset();
        m_pCanvas = nullptr;
    }
}

CKestrovaDoc* CEditFrmVw::GetCourse() const {
    // The cast gives null both for no document and for a document of another class. The course
    // belongs to the document, so the pointer is valid only as long as that is.
    auto* doc = dynamic_cast<CKestrovaDocument*>(GetDocument());
    return doc ? &doc->Course() : nullptr;
}

void CEditFrmVw::SetCurrentPage(CMetaMPage* screen) {
    // Only stores the pointer: nothing is hidden, shown or redrawn here.
    m_pCurrentPage = screen;
}

BOOL CEditFrmVw::SetLeftPanePage(int index, std::unique_ptr<CPropertyPage> page) {
    return m_pLeftPane->ReplacePage(index, std::move(page));
}

CPropertyPage* CEditFrmVw::GetLeftPanePage(int index) const {
    return m_pLeftPane->PageAt(index);
}

CComponentBase* CEditFrmVw::GetSelectedComponent() const {
    return m_pCanvas ? m_pCanvas->GetSelectedComponent() : nullptr;
}

int CEditFrmVw::GetMultiSelectionCount() const {
    return m_pCanvas ? m_pCanvas->GetMultiTracker().GetCount() : 0;
}

void CEditFrmVw::SelectComponent(CComponentBase* object) {
    if (m_pCanvas) {
        // Calls the canvas's message handler directly, with the object's address in lParam as the
        // message would carry it.
        m_pCanvas->OnSelectComponent(0, reinterpret_cast<LPARAM>(object));
    }
}

// Life cycle.

void CEditFrmVw::OnInitialUpdate() {
    CFormView::OnInitialUpdate();
    // This can run again with another document. The page pointer and the tree item belong to the
    // previous content, so both are dropped before anything can use them; the thumbnail index
    // returns to -1.
    m_pCurrentPage = nullptr;
    m_place = {};
    // A copied screen belongs to the course it was copied from.
    m_clipboardCommands.Clear();
    // The windows are made once and kept for later documents.
    if (m_bFirstTime) {
        CreatePanes();
        m_bFirstTime = FALSE;
        EnableScrollBarCtrl(SB_BOTH, FALSE);
        m_layout.ResetBackgroundLayout();
    }
    if (m_pCanvas) {
        // Tested again because CreatePanes leaves the pointer null when the canvas window cannot
        // be made.
        m_pCanvas->OnInitialUpdate();
    }
    PaneOps()->ResetView();
}

// Makes the drop target, the left pane, the canvas and then the splitter, which needs both panes'
// windows. If either is missing there is no splitter, and OnSize and SetPaneVisible then leave it
// alone.
void CEditFrmVw::CreatePanes() {
    RegisterDropTarget();
    m_pLeftPane->SetKeyTarget(this);
    if (m_pLeftPane->Create(this, WS_CHILD | WS_VISIBLE, 0)) {
        // SWP_NOMOVE makes the two zeros meaningless; only the width and a provisional height of
        // 10 are applied.
        m_pLeftPane->SetWindowPos(nullptr, 0, 0, kLeftPaneWidth, 10,
                                  SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE);
        m_pLeftPane->ModifyStyle(WS_BORDER, 0);
        m_pLeftPane->ModifyStyleEx(0, WS_EX_STATICEDGE);
    }
    auto* canvas = new CScrollViewEx;
    // Set before Create, so that messages handled during creation already find the view.
    canvas->SetEditView(this);
    CCreateContext context;
    // The canvas is created by hand, so it gets its document through this context.
    context.m_pCurrentDoc = GetDocument();
    if (!canvas->Create(nullptr, u"ScrollView", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), this, IDC_CANVAS,
                        &context)) {
        delete canvas;
        canvas = nullptr;
    }
    m_pCanvas = canvas;
    if (m_pCanvas != nullptr) {
        // Needs the canvas's renderer, hence made only after the canvas was created.
        m_pScreenPictures = std::make_unique<kv::editor::ScreenPictures>(m_pCanvas->Renderer());
    }
    CRect client;
    GetClientRect(&client);
    if (m_pCanvas && m_pLeftPane->m_hWnd &&
        m_wndSplitter.Create(WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | CSSplitter::splitVertical, this,
                             m_pLeftPane.get(), m_pCanvas, IDC_EDIT_SPLITTER, client, 0, 110)) {
        m_wndSplitter.ModifyStyle(WS_BORDER, 0);
        if (m_wndSplitter.m_hWnd) {
            m_wndSplitter.SetSplitterPos(kSplitterBarX);
        }
    }
}

// The arguments are ignored, so every update is a full rebuild of the background, the thumbnails,
// the tree and the main menu. Without a left pane window only the selection is cleared.
void CEditFrmVw::OnUpdate(CView*, LPARAM, CObject*) {
    if (m_pLeftPane->m_hWnd) {
        Layout().BuildBackgroundScreen();
        if (PaneOps()->ThumbList()) {
            PaneOps()->BuildThumbnails();
        }
        if (PaneOps()->TreeCtrl()) {
            PaneOps()->FillCourseTree();
        }
        CKestrovaDoc* course = GetCourse();
        if (course && course->MultipleTopicCourse == 1) {
            // The main menu is rebuilt only when MultipleTopicCourse is exactly 1. File version
            // 10000062 still passes TRUE for both arguments; 10000063 passes FALSE for both.
            if (course->FileVersion <= 10000062) {
                Layout().RebuildMainMenu(TRUE, TRUE);
            } else {
                Layout().RebuildMainMenu(FALSE, FALSE);
            }
        }
    }
    ClearCanvasSelection();
}

// Size, paint and the view's own scrolling.

void CEditFrmVw::OnSize(UINT nType, int cx, int cy) {
    CFormView::OnSize(nType, cx, cy);
    // Size messages can arrive before the splitter has a window.
    if (m_wndSplitter.m_hWnd) {
        CRect client;
        GetClientRect(&client);
        m_wndSplitter.MoveWindow(&client, TRUE);
    }
}

void CEditFrmVw::OnPaint() {
    {
        CPaintDC dc(this); // validates the view; the panes paint themselves
    }
    // The left pane is not invalidated from here: its repaint repaints the view beneath it, which
    // would invalidate it again without end.
    if (m_pCanvas) {
        // Rebuilt only when the background screen changed since the last build.
        m_pCanvas->RefreshBackgroundBitmap();
    }
}

void CEditFrmVw::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
    const int now = GetScrollPos(SB_VERT);
    CRect client;
    GetClientRect(&client);
    const int next =
        ScrollBarTarget(nSBCode, now, GetScrollLimit(SB_VERT), client.Height(), static_cast<int>(nPos));
    if (next != now) {
        SetScrollPos(SB_VERT, next, TRUE);
        // The content moves against the scroll position: going from 40 to 60 scrolls the window by
        // 40 - 60 = -20, that is 20 pixels up.
        ScrollWindow(0, now - next);
    }
    // Goes to CWnd and not to CFormView, so that the form's own scrolling does not move the
    // content a second time.
    CWnd::OnVScroll(nSBCode, nPos, pScrollBar);
}

void CEditFrmVw::RepaintCanvas() {
    if (m_pCanvas && m_pCanvas->m_hWnd) {
        m_pCanvas->Invalidate(TRUE);
    }
}

void CEditFrmVw::SetPaneVisible(BOOL visible) {
    // Stored before the window test, so the choice is kept even when there is no splitter to apply
    // it to.
    m_bSorterVisible = visible;
    if (!m_wndSplitter.m_hWnd) {
        return;
    }
    // Only TRUE (1) brings the pane back; any other value hides it.
    if (visible == 1) {
        m_wndSplitter.RestoreFirstPane();
    } else {
        m_wndSplitter.HideFirstPane();
    }
}

BOOL CEditFrmVw::StartsWithNoCase(const CString& text, const CString& prefix) {
    // With the prefix "Topic", the text "Topic 12" gives TRUE, while "topic" gives FALSE because 5
    // >= 5. An empty prefix matches any text that is not empty.
    if (prefix.GetLength() >= text.GetLength()) {
        return FALSE;
    }
    CString head = text.Left(prefix.GetLength());
    return head.CompareNoCase(prefix) == 0;
}

// Screens.

void CEditFrmVw::ShowAddedScreen(CMetaMPage* screen) {
    // The screen must not be null. It enters the panes first, because the labelling and numbering
    // that follow have to include it.
    PaneOps()->AddScreenToPanes(screen);
    PaneOps()->LabelThumbs();
    screen->ShowComponents();
    // Marked dirty so that LeaveCurrentScreen draws its thumbnail when the user moves on from it.
    screen->SetThumbDirty(TRUE);
    if (CKestrovaDoc* course = GetCourse()) {
        course->SetModifiedFlag(TRUE);
    }
    PaneOps()->NumberScreens();
    PaneOps()->TreeChanged();
}

// Leaving the current screen: its thumbnail is drawn again when it changed (and the background
// screen is rebuilt when asked and it is the one left), its objects go from the canvas.
void CEditFrmVw::LeaveCurrentScreen(bool rebuildBackground) {
    CMetaMPage* screen = m_pCurrentPage;
    if (screen == nullptr) {
        return;
    }
    // The thumbnail is updated while the objects are still shown and the flag still set; both are
    // undone below. The current page pointer itself stays, and the caller replaces it.
    if (screen->IsThumbDirty()) {
        PaneOps()->UpdateCurrentThumb();
        if (rebuildBackground && screen->GetType() == kv::pt_background) {
            // The screen is built before the canvas makes its bitmap of it.
            Layout().BuildBackgroundScreen();
            if (m_pCanvas) {
                m_pCanvas->BuildBackgroundBitmap();
            }
        }
    }
    screen->SetThumbDirty(FALSE);
    screen->HideComponents();
    ClearCanvasSelection();
}

// Keys.

BOOL CEditFrmVw::PreTranslateMessage(MSG* pMsg) {
    // Windows sends F10, and keys pressed with Alt, as WM_SYSKEYDOWN, so both messages count.
    const bool keyDown = pMsg->message == WM_KEYDOWN || pMsg->message == WM_SYSKEYDOWN;
    const UINT key = static_cast<UINT>(pMsg->wParam);
    // Ctrl+Alt with F1 to F10 inserts a question. Returning TRUE keeps the key from the control
    // that has the focus; F11 and F12 pass on.
    if (keyDown && KeyHeld(VK_CONTROL) && KeyHeld(VK_MENU) && key >= VK_F1 && key <= VK_F10) {
        Questions().InsertQuestionForKey(key);
        return TRUE;
    }
    if (pMsg->message == WM_SYSKEYDOWN && key == VK_F10 && KeyHeld(VK_CONTROL)) {
        // Ctrl+F10 comes as a system key, which OnKeyDown would not receive, so it is sent again
        // to this view as a plain key press.
        SendMessage(WM_KEYDOWN, VK_F10, 1);
        return TRUE;
    }
    return CFormView::PreTranslateMessage(pMsg);
}

void CEditFrmVw::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    // With Alt or Shift held none of the shortcuts below applies.
    if (KeyHeld(VK_MENU) || KeyHeld(VK_SHIFT)) {
        CFormView::OnKeyDown(nChar, nRepCnt, nFlags);
        return;
    }
    if (KeyHeld(VK_CONTROL)) {
        // Virtual key codes of letters equal their capitals, so Caps Lock makes no difference.
        if (nChar == 'C') {
            Clipboard().OnCopyScreen();
            return;
        }
        if (nChar == 'V') {
            Clipboard().OnPasteScreen();
            return;
        }
        if (nChar == 'F') {
            Tools().OnSearchAndReplace();
            return;
        }
        if (nChar >= VK_F1 && nChar <= VK_F12) {
            Inserts().AddLayoutScreen(nChar);
            // F10 ends here; the other function keys go on to the base class after the insertion.
            if (nChar == VK_F10) {
                return;
            }
        }
        CFormView::OnKeyDown(nChar, nRepCnt, nFlags);
        return;
    }
    if (nChar == VK_F1) {
        if (EditorFrame* frame = GetEditorFrame()) {
            frame->ShowHelp();
        }
    } else if (nChar == VK_F5) {
        if (CanAddScreenAtSelection()) {
            PaneOps()->OnNewScreen();
        }
    } else if (nChar == VK_F6) {
        CKestrovaDoc* course = GetCourse();
        // F6 imports only while ImportAllowed is clear. With it set the user gets the message
        // instead, and without a course nothing happens.
        if (course && !course->ImportAllowed) {
            Inserts().OnImportNewDocument();
        } else if (course) {
            // Greyed in the menus until then: the key says why.
            AfxMessageBox(CString(kImportNewDocumentLater), MB_OK | MB_ICONINFORMATION);
        }
    }
    CFormView::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CEditFrmVw::OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags) {
    CFormView::OnKeyUp(nChar, nRepCnt, nFlags);
}

HBRUSH CEditFrmVw::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
    CWnd* frame = AfxGetMainWnd();
    if (!frame || !frame->m_hWnd) {
        return nullptr;
    }
    // The arguments travel by address in a local struct. That works because SendMessage returns
    // only after the frame has answered; a posted message would find the struct gone.
    kv::ui::CtlColorArgs args{pDC, pWnd, nCtlColor};
    return reinterpret_cast<HBRUSH>(frame->SendMessage(WM_CTLCOLOR, 0, reinterpret_cast<LPARAM>(&args)));
}
