#include "editor/windows/WndHTMLEditor.h"

#include "editor/view/FormatTargets.h"
#include "editor/windows/TextboxMenu.h"
#include "objects/text/ComponentHTMLEditor.h"
#include "platform/gfx/CDC.h"
#include "platform/rtf/RichEditModel.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Paint.h"

#include <algorithm>
#include <array>

namespace ed = kv::editor;

namespace {
constexpr UINT kHtmlPasteTextAlso = 32849;

CEditWindow::Kind HtmlEditorKind() {
    CEditWindow::Kind kind;
    kind.forwarded = CEditWindow::kForwardAll;
    kind.rightButton = CEditWindow::RightButton::Menu;
    kind.menu = ed::kTextboxMenu;
    // The box cannot be copied: a cut would only delete it, so neither is offered.
    kind.commands.bringToTop = ed::ID_TB_BRING_TO_TOP;
    kind.commands.sendToBack = ed::ID_TB_SEND_TO_BACK;
    return kind;
}

// The menu items this window carries out; every other item is greyed.
constexpr std::array<UINT, 7> kHtmlMenuCommands{ed::ID_TB_COPY_TEXT,     ed::ID_TB_PASTE_TEXT,  kHtmlPasteTextAlso,
                                                ed::ID_TB_BULLETED,      ed::ID_TB_NUMBERS,     ed::ID_TB_BRING_TO_TOP,
                                                ed::ID_TB_SEND_TO_BACK};

void GreyOtherItems(CMenu& menu) {
    for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
        if (CMenu* sub = menu.GetSubMenu(i)) {
            GreyOtherItems(*sub);
            continue;
        }
        const UINT id = menu.GetMenuItemID(i);
        if (id == 0 || id == static_cast<UINT>(-1)) {
            continue; // separators
        }
        if (std::find(kHtmlMenuCommands.begin(), kHtmlMenuCommands.end(), id) == kHtmlMenuCommands.end()) {
            menu.EnableMenuItem(static_cast<UINT>(i), MF_BYPOSITION | MF_GRAYED);
        }
    }
}
} // namespace

BEGIN_MESSAGE_MAP(CWndHTMLEditor, CEditWindow)
    ON_WM_PAINT()
    ON_WM_SIZE()
    ON_EN_CHANGE(1, &CWndHTMLEditor::OnEditChange)
    ON_MESSAGE(0x13A2, &CWndHTMLEditor::OnSelectFromEdit)
END_MESSAGE_MAP()

CWndHTMLEditor::CWndHTMLEditor(CComponentBase* object)
    : CObjectEditWindow<kv::HtmlTextWindow>(object, HtmlEditorKind()) {
    ed::RegisterTextboxMenu();
}

CWndHTMLEditor::~CWndHTMLEditor() {
    if (m_edit.m_hWnd) {
        m_edit.DestroyWindow();
    }
}

CComponentHTMLEditor* CWndHTMLEditor::Box() const { return dynamic_cast<CComponentHTMLEditor*>(m_pObject); }

BOOL CWndHTMLEditor::CreateObjectWindow(CScrollViewEx* parent, const RECT& rect, bool topmost) {
    if (!CreateOnCanvas(parent, rect, topmost)) {
        return FALSE;
    }
    CRect client;
    GetClientRect(&client);
    // Created disabled: editing starts when the box is selected.
    if (!m_edit.CreateEx(client, this, 1, m_pObject)) {
        return FALSE;
    }
    m_edit.SetEventMask(m_edit.GetEventMask() | ENM_CHANGE);
    ShowText(m_html);
    return TRUE;
}

void CWndHTMLEditor::ShowText(const CString& html) {
    if (!m_edit.m_hWnd) {
        return;
    }
    m_showing = true;
    CString text = html;
    // One paragraph mark per line break.
    text.Replace(u"\r\n", u"\r");
    text.Replace(u"\n", u"\r");
    kv::rtf::RichEditModel& model = m_edit.Model();
    model.SetSel(0, -1);
    model.ReplaceSel(text, FALSE);
    model.SetSel(0, 0);
    model.SetModify(FALSE);
    m_edit.ContentChanged();
    m_showing = false;
}

void CWndHTMLEditor::SetHtml(const CString& html) {
    m_html = html;
    ShowText(html);
}

HRESULT CWndHTMLEditor::GetHtml(CString& html) {
    if (!m_edit.m_hWnd) {
        return E_NOINTERFACE;
    }
    const kv::rtf::RichEditModel& model = m_edit.Model();
    html = kv::rtf::PlainText(model.GetStory(), 0, static_cast<int>(model.GetTextLength()), false);
    return S_OK;
}

void CWndHTMLEditor::EnableEditing() {
    if (m_edit.m_hWnd) {
        m_edit.EnableWindow(TRUE);
    }
}

void CWndHTMLEditor::DisableEditing() {
    if (m_edit.m_hWnd) {
        m_edit.EnableWindow(FALSE);
    }
}

void CWndHTMLEditor::OnEditChange() {
    if (m_showing) {
        return;
    }
    CString html;
    if (GetHtml(html) == S_OK) {
        m_html = html;
        if (CComponentHTMLEditor* box = Box()) {
            box->TakeEditedHtml(html);
        }
    }
}

LRESULT CWndHTMLEditor::OnSelectFromEdit(WPARAM, LPARAM) {
    if (CWnd* parent = GetParent()) {
        parent->SendMessage(0x13A2, 0, reinterpret_cast<LPARAM>(m_pObject));
    }
    return 0;
}

void CWndHTMLEditor::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    CBrush* old = static_cast<CBrush*>(dc.SelectStockObject(NULL_BRUSH));
    dc.Rectangle(&client);
    dc.SelectObject(old);
}

void CWndHTMLEditor::OnSize(UINT, int cx, int cy) {
    Default();
    if (m_edit.m_hWnd) {
        m_edit.MoveWindow(0, 0, cx, cy, TRUE);
    }
    Invalidate(TRUE);
}

void CWndHTMLEditor::PrepareMenu(CMenu& popup) { GreyOtherItems(popup); }

BOOL CWndHTMLEditor::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(static_cast<DWORD>(wParam));
    if (lParam == 0) {
        CComponentHTMLEditor* box = Box();
        switch (id) {
        case ed::ID_TB_COPY_TEXT:
            m_edit.OnCopyText();
            return TRUE;
        case ed::ID_TB_PASTE_TEXT:
        case kHtmlPasteTextAlso:
            m_edit.OnPasteText();
            return TRUE;
        case ed::ID_TB_BULLETED:
            if (box != nullptr) {
                box->SetHtml(ed::ToggleHtmlBulletList(box->GetHtml()));
            }
            return TRUE;
        case ed::ID_TB_NUMBERS:
            if (box != nullptr) {
                box->SetHtml(ed::ToggleHtmlNumberedList(box->GetHtml()));
            }
            return TRUE;
        case ed::ID_TB_CUT_TEXT:
        case ed::ID_TB_FONT:
        case ed::ID_TB_BOLD:
        case ed::ID_TB_ITALIC:
        case ed::ID_TB_UNDERLINE:
        case ed::ID_TB_DELETE_LINK:
            return TRUE; // not for HTML text
        default:
            break;
        }
    }
    return CEditWindow::OnCommand(wParam, lParam);
}
