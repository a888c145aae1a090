/*
 * Keeps the course tree and the canvas on the same screen and turns actions in the tree into
 * document changes. A selection change runs through OnSelChanged, which brings the old screen's
 * thumbnail up to date and hides that screen before the host shows the chosen one. The icon drag
 * keeps its state in m_bDragging, m_nDragKind and m_hLastUnder: BeginIconDrag captures the mouse,
 * OnMouseMove marks where a drop is accepted, and OnLButtonUp ends the drag and makes the edit.
 * SetPane must come first, because selecting, renaming and dropping change nothing while m_pane is
 * null.
 */
#include "editor/pane/PropPageTree.h"

#include "dialogs/remediation/DlgRemediation.h"
#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "document/PageTypes.h"
#include "editor/CanvasRenderer.h"
#include "editor/pane/LeftPane.h"
#include "editor/pane/PaneIds.h"
#include "editor/tree/CourseTreeSync.h"
#include "editor/tree/TreeEdits.h"
#include "editor/tree/TreeMessages.h"
#include "objects/ComponentTypes.h"
#include "objects/pictures/ComponentTopicImage.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/dialogs/DialogTemplate.h"
#include "platform/ui/window/Messages.h"
#include "platform/ui/window/Paint.h"
#include "platform/ui/window/WindowStyles.h"
#include "questions/ComponentRemediation.h"

#include <algorithm>

using kv::CourseTree;
using namespace kv::editor;

namespace {
using kv::ui::DlgItem;
using kv::ui::DlgItemKind;
// TVS_EDITLABELS allows the in-place renaming that ends in OnEndLabelEdit, and TVS_SHOWSELALWAYS
// keeps the current screen marked while the focus is on the canvas. The size here is only a start
// value, since Layout fits the tree to the page.
const DlgItem kTreePageItems[] = {
    {DlgItemKind::Control, IDC_COURSE_TREE, "", 0, 0, 120, 260,
     TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_EDITLABELS | TVS_SHOWSELALWAYS |
         TVS_FULLROWSELECT | WS_BORDER | WS_TABSTOP,
     0, "SysTreeView32"},
};
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kFrameColour = RGB(193, 215, 245);
} // namespace

KV_DIALOG_TEMPLATE(IDD_PROPPAGE_TREE, "   Tree     ", WS_CHILD | WS_CAPTION | WS_SYSMENU, 0, 0, 120, 280,
                   "MS Sans Serif", 8, kTreePageItems);

IMPLEMENT_DYNCREATE(CPropPageTree, CMFCPropertyPage)

BEGIN_MESSAGE_MAP(CPropPageTree, CMFCPropertyPage)
ON_WM_SIZE()
ON_WM_CTLCOLOR()
ON_WM_PAINT()
ON_WM_LBUTTONDOWN()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONUP()
ON_WM_KEYDOWN()
ON_STN_CLICKED(IDC_CONTAINER_ICON, &CPropPageTree::OnContainerIcon)
ON_STN_CLICKED(IDC_REMEDIATION_ICON, &CPropPageTree::OnRemediationIcon)
ON_NOTIFY(TVN_SELCHANGED, IDC_COURSE_TREE, &CPropPageTree::OnSelChanged)
ON_NOTIFY(TVN_ENDLABELEDIT, IDC_COURSE_TREE, &CPropPageTree::OnEndLabelEdit)
END_MESSAGE_MAP()

CPropPageTree::CPropPageTree() : CMFCPropertyPage(IDD_PROPPAGE_TREE) {
    m_whiteBrush.CreateSolidBrush(kWhite);
    m_hArrow = kv::ui::LoadStandardCursor(IDC_ARROW);
    m_hNoEntry = kv::ui::LoadStandardCursor(IDC_NO);
}

// A page destroyed in the middle of a drag still has to end it, because the drag image belongs to
// the system-wide image list drag and not to this object.
CPropPageTree::~CPropPageTree() {
    if (m_bDragging) {
        CImageList::EndDrag();
    }
    m_treeImages.DeleteImageList();
}

// The tree control keeps its own pointer to the pane, so both are set together here and must not
// drift apart.
void CPropPageTree::SetPane(LeftPane* pane) {
    m_pane = pane;
    m_tree.SetPane(pane);
}

void CPropPageTree::DoDataExchange(CDataExchange* pDX) {
    CMFCPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_COURSE_TREE, m_tree);
}

// The base call comes first: it runs DoDataExchange, which attaches m_tree to its window, and
// everything below needs that window. The icons are created at rough places, and Layout moves them
// once they all exist.
BOOL CPropPageTree::OnInitDialog() {
    CMFCPropertyPage::OnInitDialog();
    m_tree.SetBkColor(kWhite);
    m_tree.SetTextColor(RGB(0, 0, 0));
    const DWORD iconStyle = WS_CHILD | WS_VISIBLE | SS_BITMAP | SS_CENTERIMAGE | SS_NOTIFY | SS_SUNKEN;
    m_containerIcon.Create(u"Container", iconStyle, CRect(0, 0, 90, 32), this, IDC_CONTAINER_ICON);
    if (m_containerBitmap.LoadBitmap(IDB_CONTAINER_ICON)) {
        m_containerIcon.SetBitmap(m_containerBitmap.GetSafeHandle());
    }
    m_dragImages.Create(18, 16, ILC_COLOR32, 2, 0);
    // The order of the two ids matters: image 0 is the container and image 1 the remediation, and
    // BeginIconDrag passes the drag kind straight on as the image index.
    for (UINT id : {IDB_CONTAINER_DRAG, IDB_REMEDIATION_DRAG}) {
        CBitmap picture;
        if (picture.LoadBitmap(id)) {
            m_dragImages.Add(&picture, static_cast<CBitmap*>(nullptr));
        } else {
            // A picture that fails to load is replaced by an empty one of the same size. Skipping
            // it would move the remediation picture from index 1 to index 0.
            CBitmap blank;
            blank.CreateBitmap(18, 16, 1, 32, nullptr);
            m_dragImages.Add(&blank, static_cast<CBitmap*>(nullptr));
        }
    }
    m_remediationIcon.Create(u"Remediation", iconStyle, CRect(94, 0, 184, 32), this, IDC_REMEDIATION_ICON);
    if (m_remediationBitmap.LoadBitmap(IDB_REMEDIATION_ICON)) {
        m_remediationIcon.SetBitmap(m_remediationBitmap.GetSafeHandle());
    }
    m_tree.ModifyStyle(0, TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT);
    m_treeImages.Create(18, 16, ILC_COLOR32, 19, 4);
    // Images are chosen by their place in kTreeImageBitmaps, so a bitmap that cannot be loaded
    // still takes up its slot; otherwise all later pictures would shift by one.
    for (UINT id : kTreeImageBitmaps) {
        CBitmap picture;
        if (!picture.LoadBitmap(id)) {
            picture.CreateBitmap(18, 16, 1, 32, nullptr);
        }
        m_treeImages.Add(&picture, static_cast<CBitmap*>(nullptr));
    }
    m_tree.SetImageList(&m_treeImages, TVSIL_NORMAL);
    EnableToolTips(TRUE);
    m_toolTip.Create(this);
    m_toolTip.SetMaxTipWidth(200);
    m_toolTip.AddTool(&m_containerIcon, CString(kContainerIconTip));
    m_toolTip.AddTool(&m_remediationIcon, CString(kRemediationIconTip));
    m_toolTip.Activate(TRUE);
    Layout();
    m_bInitialised = TRUE;
    return TRUE;
}

// The tooltip control only learns of mouse movement over the icons through RelayEvent, so it sees
// each message before anything can consume it. The window check covers messages that come before
// OnInitDialog has created the tooltip.
BOOL CPropPageTree::PreTranslateMessage(MSG* pMsg) {
    if (m_toolTip.m_hWnd != nullptr) {
        m_toolTip.RelayEvent(pMsg);
    }
    if (kv::editor::PassTabToNextPane(m_pane, *pMsg, m_tree)) {
        return TRUE;
    }
    return CMFCPropertyPage::PreTranslateMessage(pMsg);
}

void CPropPageTree::OnSize(UINT nType, int cx, int cy) {
    CMFCPropertyPage::OnSize(nType, cx, cy);
    Layout();
}

// Gives the tree all but the bottom 40 pixels and centres the two icons in that strip. In a client
// area of 200 by 300 the tree is 260 high, c is 100 and y is 280, so the icons span 8 to 98 and
// 102 to 192 across and 264 to 296 down.
void CPropPageTree::Layout() {
    // WM_SIZE can arrive before OnInitDialog has attached the tree or created the icons, hence
    // this check and the one below; in between, the tree alone is placed.
    if (m_tree.m_hWnd == nullptr) {
        return;
    }
    CRect client;
    GetClientRect(&client);
    // A page lower than 40 pixels gives the tree height 0 instead of a negative one.
    m_tree.MoveWindow(client.left, client.top, client.Width(), std::max(0, client.Height() - 40));
    if (m_containerIcon.m_hWnd == nullptr || m_remediationIcon.m_hWnd == nullptr) {
        return;
    }
    const int c = (client.left + client.right) / 2;
    const int y = client.bottom - 20;
    if (c - 92 >= 0) {
        m_containerIcon.MoveWindow(c - 92, y - 16, 90, 32);
        m_remediationIcon.MoveWindow(c - 92 + 94, y - 16, 90, 32);
    } else {
        const int w = std::min(static_cast<int>(client.Width()), 90);
        m_containerIcon.MoveWindow(0, y - 16, w, 32);
        m_remediationIcon.MoveWindow(94, y - 16, w, 32);
    }
}

// The dialog's own colour request doubles as the moment to recolour the tree: white while this
// page is active, the frame colour otherwise. The returned brush is a member because Windows goes
// on using it after the handler returns.
HBRUSH CPropPageTree::OnCtlColor(CDC* /*pDC*/, CWnd* pWnd, UINT nCtlColor) {
    if (nCtlColor == CTLCOLOR_DLG && pWnd == this && m_tree.m_hWnd != nullptr) {
        m_tree.SetBkColor(m_bPageActive ? kWhite : kFrameColour);
        m_tree.SetTextColor(RGB(0, 0, 0));
    }
    return static_cast<HBRUSH>(m_whiteBrush);
}

void CPropPageTree::OnPaint() {
    // Constructing the paint DC validates the update region. Without it Windows would send
    // WM_PAINT again and again.
    CPaintDC dc(this);
}

// Brings the selection back to the pane's current item, which may have changed while another page
// was showing. This happens only while a screen is current and the item is found in the tree.
BOOL CPropPageTree::OnSetActive() {
    if (m_pane != nullptr && m_pane->Host().CurrentScreen() != nullptr) {
        if (HTREEITEM item = m_tree.ItemOf(m_pane->m_pCurrentItem)) {
            m_tree.Select(item, TVGN_CARET);
        }
    }
    m_bPageActive = TRUE;
    return CMFCPropertyPage::OnSetActive();
}

BOOL CPropPageTree::OnKillActive() {
    m_bPageActive = FALSE;
    return CMFCPropertyPage::OnKillActive();
}

// Handles two kinds of change. One made by the program only lets the old screen go, while one made
// by the user carries out the whole switch: save, hide, set current, show. In both cases the old
// thumbnail is updated before HideScreen.
void CPropPageTree::OnSelChanged(NMHDR* pNMHDR, LRESULT* pResult) {
    *pResult = 0;
    // While the tree is being emptied or refilled its selection jumps between items nobody chose,
    // and following it would switch screens.
    if (m_pane == nullptr || m_bDeleting || m_tree.IsRebuilding()) {
        return;
    }
    auto* nm = reinterpret_cast<NMTREEVIEW*>(pNMHDR);
    CWaitCursor wait;
    LeftPaneHost& host = m_pane->Host();
    // Leaving a screen may rebuild the tree's items: the chosen one is kept by its model item.
    CourseTree::Item* chosen = m_tree.ModelOf(nm->itemNew.hItem);
    CMetaMPage* next = chosen != nullptr ? chosen->screen : nullptr;
    CMetaMPage* current = host.CurrentScreen();
    // An action of 0 means the control names neither mouse nor keyboard as the cause, and the zero
    // drag point agrees. IsChoosingByMouse separates out choices that the tree itself makes in
    // code on behalf of a mouse click.
    if (nm->action == 0 && nm->ptDrag.x == 0 && nm->ptDrag.y == 0 && !m_tree.IsChoosingByMouse()) {
        // Selected by the program: the screen is let go; the code that selected the item shows it.
        if (CanvasRenderer* renderer = host.Renderer()) {
            renderer->Shown().clear();
        }
        // If the selected item belongs to the screen that is already current, that screen stays.
        // Otherwise no screen is current until the selecting code sets one.
        if (next != current && current != nullptr) {
            if (current->IsThumbDirty()) {
                m_pane->UpdateThumb(current);
                current->SetThumbDirty(FALSE);
            }
            if (current->GetType() == kv::pt_background) {
                host.RebuildBackgroundBitmap();
            }
            host.HideScreen(current);
            host.SetCurrentScreen(nullptr);
        }
        return;
    }
    // Choosing another item of the same screen, or one without a screen while none is current,
    // needs no switch.
    if (next == current) {
        return;
    }
    if (current != nullptr) {
        if (current->IsThumbDirty()) {
            m_pane->UpdateCurrentThumb();
            current->SetThumbDirty(FALSE);
        }
        // Other screens may be drawn over the background, so when it is left its screen is built
        // first and its bitmap is then made anew, before the next screen is shown.
        if (current->GetType() == kv::pt_background) {
            host.BuildBackgroundScreen();
            host.RebuildBackgroundBitmap();
        }
        host.HideScreen(current);
        host.ClearCanvasSelection();
    }
    // The tracker goes before the current screen changes, whether or not there was an old screen
    // to hide.
    host.RemoveCanvasTracker();
    host.SetCurrentScreen(next);
    m_pane->SetCurrentItem(chosen);
    if (HTREEITEM shown = m_tree.ItemOf(chosen); shown != nullptr && shown != m_tree.GetSelectedItem()) {
        // Leaving the old screen may have rebuilt the tree with the old item selected.
        m_bDeleting = TRUE;
        // The raised flag makes the nested OnSelChanged return at its first check, so the
        // correction is not taken for a new choice. Lowering it afterwards restores the earlier
        // state, since this point is only reached with the flag down.
        m_tree.SelectItem(shown);
        m_bDeleting = FALSE;
    }
    m_pane->SetThumbIndex(m_pane->FindThumbIndex(next));
    // An item without a screen leaves the canvas with no current screen, but the toolbars still
    // have to follow.
    if (next != nullptr) {
        host.ShowScreen(next);
    }
    host.UpdateToolbars();
}

// Carries a container's new name over to the main menu's topic pictures, which are matched by
// position: the nth container under the menu belongs to the nth topic image and the nth status
// image. With the children document, container A, container B, renaming B gives n = 2, so the
// second image of each kind is renamed. Items of other types, or under another parent, are left
// alone. The caller must have checked m_pane.
void CPropPageTree::RenameTopic(HTREEITEM item, const CString& name) {
    HTREEITEM parent = m_tree.GetParentItem(item);
    CMetaMPage* menu = m_tree.ScreenOf(parent);
    if (menu == nullptr || !menu->IsMainMenu()) {
        return;
    }
    int n = 0;
    bool found = false;
    for (HTREEITEM child = m_tree.GetChildItem(parent); child != nullptr;
         child = m_tree.GetNextSiblingItem(child)) {
        CMetaMPage* s = m_tree.ScreenOf(child);
        if (s != nullptr && s->GetType() == kv::pt_container) {
            // Only containers are counted, so documents and questions lying between them do not
            // disturb the numbering.
            ++n;
            if (child == item) {
                found = true;
                break;
            }
        }
        if (child == item) {
            break;
        }
    }
    if (!found) {
        return;
    }
    // The two kinds of image are counted separately, because they can be mixed in any order in the
    // component list.
    int images = 0;
    int statusImages = 0;
    for (POSITION pos = menu->Components.GetHeadPosition(); pos != nullptr;) {
        CComponentBase* c = menu->Components.GetNext(pos);
        if (auto* topic = dynamic_cast<CComponentTopicImage*>(c)) {
            if (++images == n) {
                topic->SetTopicName(name);
            }
        } else if (auto* status = dynamic_cast<CComponentTopicTCImage*>(c)) {
            if (++statusImages == n) {
                status->SetTopicName(name);
            }
        }
    }
    CourseTreeSync sync(m_pane->Tree(), *m_pane->Document());
    sync.topicsChanged = [this] { m_pane->Host().TopicsChanged(); };
    sync.RebuildTopics();
}

// The result stays 0, which tells the control not to take over the typed text; an accepted name is
// therefore written with SetItemText. Returning early leaves the old label in place.
void CPropPageTree::OnEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult) {
    *pResult = 0;
    auto* info = reinterpret_cast<NMTVDISPINFO*>(pNMHDR);
    // The text pointer is null when the user cancelled the edit.
    if (info->item.pszText == nullptr || m_pane == nullptr) {
        return;
    }
    CMetaMPage* screen = m_tree.ScreenOf(info->item.hItem);
    if (screen == nullptr || screen->GetType() == kv::pt_background) {
        return;
    }
    const CString name(info->item.pszText);
    screen->SetName(name);
    m_tree.SetItemText(info->item.hItem, name);
    RenameTopic(info->item.hItem, name);
    m_pane->Document()->SetModifiedFlag(TRUE);
    m_pane->UpdateThumb(screen);
}

// Fills the dialog from the screen's first remediation record and writes the answer back only
// after OK. Without a record the dialog still opens with its own defaults, but nothing is stored.
void CPropPageTree::EditRemediation(CMetaMPage* screen) {
    if (screen == nullptr || m_pane == nullptr) {
        return;
    }
    CDlgRemediation dlg(this);
    dlg.m_pDoc = m_pane->Document();
    // The lambda captures this page, which is sound because the dialog is modal and ends before
    // this method does.
    dlg.m_caption = [this](CMetaMPage* s) { return m_pane->ThumbCaptionOf(s); };
    CComponentRemediation* record = nullptr;
    for (POSITION pos = screen->Components.GetHeadPosition(); pos != nullptr && record == nullptr;) {
        record = dynamic_cast<CComponentRemediation*>(screen->Components.GetNext(pos));
    }
    if (record != nullptr) {
        CList<int, int> counted;
        record->GetQuestionScreens(counted);
        dlg.SetScreens(counted);
        dlg.m_nScreenAfter = record->GetNextScreen();
        dlg.m_nScreenReverse = record->GetPrevScreen();
        dlg.m_nPassMark = record->m_nPassMark;
    }
    // Every change to the record lies below this point, so Cancel leaves both the record and the
    // document's modified flag untouched.
    if (dlg.DoModal() != IDOK || record == nullptr) {
        return;
    }
    CList<int, int> chosen;
    for (int id : dlg.m_questionScreens) {
        chosen.AddTail(id);
    }
    record->SetQuestionScreens(chosen);
    record->m_nNextScreen = dlg.m_nScreenAfter;
    record->m_nPrevScreen = dlg.m_nScreenReverse;
    record->m_nPassMark = dlg.m_nPassMark;
    m_pane->Document()->SetModifiedFlag(TRUE);
}

void CPropPageTree::AddRemediation(HTREEITEM item) {
    if (m_pane != nullptr) {
        // The item is made current first, as AddRemediation on the host is given no target of its
        // own.
        m_pane->SetCurrentItem(m_tree.ModelOf(item));
        m_pane->Host().AddRemediation();
    }
}

// Starts the drag with picture number kind. The negative hot spot puts the picture 10 pixels right
// of and below the pointer, so that it does not cover the item being aimed at. The capture brings
// all further mouse messages to this page, even when the pointer is over the tree.
void CPropPageTree::BeginIconDrag(int kind) {
    CStatic& icon = kind == 0 ? m_containerIcon : m_remediationIcon;
    m_dragImages.BeginDrag(kind, CPoint(-10, -10));
    CRect rect;
    icon.GetWindowRect(&rect);
    CImageList::DragEnter(nullptr, rect.TopLeft());
    SetCapture();
    ::SetCursor(m_hNoEntry);
    m_bDragging = TRUE;
    m_nDragKind = kind;
}

void CPropPageTree::OnContainerIcon() {
    // The press may be reported both as a notification and as a button message; the flag keeps a
    // second BeginDrag from starting on top of the first.
    if (!m_bDragging) {
        BeginIconDrag(0);
    }
}

void CPropPageTree::OnRemediationIcon() {
    if (!m_bDragging) {
        BeginIconDrag(1);
    }
}

void CPropPageTree::OnLButtonDown(UINT nFlags, CPoint point) {
    if (!m_bDragging) {
        CRect container;
        CRect remediation;
        m_containerIcon.GetWindowRect(&container);
        m_remediationIcon.GetWindowRect(&remediation);
        ScreenToClient(&container);
        ScreenToClient(&remediation);
        if (container.PtInRect(point)) {
            BeginIconDrag(0);
        } else if (remediation.PtInRect(point)) {
            BeginIconDrag(1);
        }
    }
    CMFCPropertyPage::OnLButtonDown(nFlags, point);
}

// Moves the drag picture and shows by cursor and highlight whether the item under the pointer
// takes the drop. These cases must agree with the checks in OnLButtonUp, which decide what really
// happens.
void CPropPageTree::OnMouseMove(UINT nFlags, CPoint point) {
    if (m_bDragging) {
        CPoint screen = point;
        ClientToScreen(&screen);
        // DragEnter was given no window, so positions are screen coordinates here as well.
        CImageList::DragMove(screen);
        CPoint inTree = screen;
        m_tree.ScreenToClient(&inTree);
        HTREEITEM item = m_tree.HitTest(inTree);
        if (CMetaMPage* s = m_tree.ScreenOf(item)) {
            // The picture is hidden while the highlight changes, because the tree repainting
            // beneath it would leave traces on the screen.
            CImageList::DragShowNolock(FALSE);
            const bool container = m_nDragKind == 0;
            switch (s->GetType()) {
            case kv::pt_folder:
                if (container) {
                    ::SetCursor(m_hArrow);
                }
                m_tree.SelectDropTarget(item);
                break;
            case kv::pt_container:
                ::SetCursor(m_hNoEntry);
                m_tree.SelectDropTarget(nullptr);
                break;
            case kv::pt_document:
                ::SetCursor(m_hArrow);
                m_tree.SelectDropTarget(item);
                break;
            case kv::pt_question:
                if (container) {
                    ::SetCursor(m_hNoEntry);
                    m_tree.SelectDropTarget(nullptr);
                } else {
                    ::SetCursor(m_hArrow);
                    m_tree.SelectDropTarget(item);
                }
                break;
            default:
                break;
            }
            CImageList::DragShowNolock(TRUE);
        }
        m_hLastUnder = item;
    }
    CMFCPropertyPage::OnMouseMove(nFlags, point);
}

// Ends the drag completely before looking at the target, so a release over empty space or a
// refused item also frees the capture and clears the highlight.
void CPropPageTree::OnLButtonUp(UINT nFlags, CPoint point) {
    CMFCPropertyPage::OnLButtonUp(nFlags, point);
    if (!m_bDragging) {
        return;
    }
    CImageList::DragLeave(nullptr);
    CImageList::EndDrag();
    ReleaseCapture();
    m_bDragging = FALSE;
    m_tree.SelectDropTarget(nullptr);
    CPoint inTree = point;
    ClientToScreen(&inTree);
    m_tree.ScreenToClient(&inTree);
    HTREEITEM item = m_tree.HitTest(inTree);
    CMetaMPage* screen = m_tree.ScreenOf(item);
    // The kind is copied before the reset because the choice of edit below still depends on it.
    const int kind = m_nDragKind;
    m_nDragKind = 0;
    if (screen == nullptr || m_pane == nullptr) {
        return;
    }
    const int type = screen->GetType();
    // A container takes neither kind, and a question takes a remediation but no container.
    if (type == kv::pt_container || (kind == 0 && type == kv::pt_question)) {
        return;
    }
    if (m_hLastUnder != nullptr) {
        m_tree.Expand(m_hLastUnder, TVE_EXPAND);
    }
    CourseTree::Item* target = m_tree.ModelOf(item);
    if (kind == 1) {
        AddRemediation(item);
    } else if (type == kv::pt_folder) {
        CourseTree::Item* added =
            kv::editor::AddContainer(m_pane->Tree(), *m_pane->Document(), target, m_pane);
        m_pane->SetCurrentItem(added);
        m_pane->SyncTree();
    } else if (type == kv::pt_document) {
        CourseTree::Item* added =
            kv::editor::AddContainerToDocument(m_pane->Tree(), *m_pane->Document(), target, m_pane);
        m_pane->SetCurrentItem(added);
        m_pane->SyncTree();
    }
    // Runs for remediations as well as containers, since either can change what the main menu has
    // to show and link to.
    m_pane->Host().RebuildMainMenu(FALSE, FALSE);
    m_pane->Host().UpdateMenuLinks();
}

// The editor gets the key first, through the host's key window or else the parent. Ctrl+F10 ends
// here; other keys also go on to the default handling.
void CPropPageTree::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    CWnd* view = m_pane != nullptr ? m_pane->Host().KeyWindow() : nullptr;
    ForwardEditorKey(view != nullptr ? view : GetParent(), nChar, nRepCnt, nFlags, TRUE);
    if (nChar == VK_F10 && (GetKeyState(VK_CONTROL) & 0x8000)) {
        return;
    }
    CMFCPropertyPage::OnKeyDown(nChar, nRepCnt, nFlags);
}
