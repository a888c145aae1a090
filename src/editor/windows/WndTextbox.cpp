/*
 * Runs the on-canvas edit window of a text box: the window paints the frame, and a rich edit child
 * shows the text model that the object owns. CreateObjectWindow attaches the model, creates the
 * edit, then sets up colour, tooltip and layout; later frame changes arrive through RefreshFrame,
 * which applies those three again. LayOut, OnPaint, DrawPreview and PrintToDC read the same
 * Frame() and Corners(), so the text area and the painted frame agree. The preview reads its text
 * through the edit member, while printing formats the object's edit directly.
 */
#include "editor/windows/WndTextbox.h"

#include "editor/view/EditorFrame.h"
#include "editor/windows/TextboxMenu.h"
#include "objects/text/ComponentTextbox.h"
#include "objects/textframe/TextboxCorners.h"
#include "objects/textframe/TextboxPainting.h"
#include "platform/gfx/CDC.h"
#include "platform/rtf/RichTextDC.h"
#include "platform/ui/controls/ToolTip.h"
#include "platform/ui/window/MessageMap.h"
#include "platform/ui/window/Messages.h"
#include "platform/ui/window/Paint.h"
#include "platform/ui/window/WindowStyles.h"
#include "richtext/core/TextboxTexts.h"
#include "shell/CoursePage.h"

namespace {

// The plain text of the edit, each line followed by "\n".
CString LinesOf(CRichEditCtrlEx& edit) {
    CString text;
    const int lines = edit.GetLineCount();
    for (int i = 0; i < lines; ++i) {
        CString line;
        edit.GetLine(i, line);
        // A line may still carry its own break, so trailing \r and \n go before one "\n" is added:
        // "ab\r" and "ab" both give "ab\n".
        while (!line.IsEmpty() && (line.Right(1) == u"\r" || line.Right(1) == u"\n")) {
            line = line.Left(line.GetLength() - 1);
        }
        text += line;
        text += u"\n";
    }
    return text;
}

// The font of the text's default format, selected into dc; null when it cannot be made.
CFont* SelectTextFont(CDC& dc, CFont& font, const CRichEditCtrlEx& edit) {
    CHARFORMAT2 cf;
    edit.GetDefaultCharFormat(cf);
    // yHeight is in twips, 1440 to the inch, and becomes pixels at 96 dpi: 240 twips (12 points)
    // give -16. The minus sign asks for character height rather than cell height.
    const int height = -MulDiv(static_cast<int>(cf.yHeight), 96, 1440);
    if (height == 0 || !font.CreateFont(height, 0, 0, 0, (cf.dwEffects & CFE_BOLD) ? FW_BOLD : FW_NORMAL,
                                        (cf.dwEffects & CFE_ITALIC) ? TRUE : FALSE, FALSE, FALSE, 0, 0, 0, 0,
                                        0, CString(cf.szFaceName))) {
        return nullptr;
    }
    // Hands back the font selected before; the caller must select it again before the new font is
    // destroyed.
    return dc.SelectObject(&font);
}
} // namespace

// The EN_SELCHANGE entry is keyed to child id 1, the id that CreateObjectWindow gives the edit, so
// the two must change together.
BEGIN_MESSAGE_MAP(CWndTextbox, CEditWindow)
ON_WM_PAINT()
ON_WM_SIZE()
ON_NOTIFY(EN_SELCHANGE, 1, &CWndTextbox::OnSelChange)
ON_MESSAGE(0x13A2, &CWndTextbox::OnSelectFromEdit)
END_MESSAGE_MAP()

CWndTextbox::CWndTextbox(CComponentBase* object)
    : CObjectEditWindow<kv::TextboxWindow>(object, kv::editor::TextboxWindowKind()) {
    kv::editor::RegisterTextboxMenu();
}

CWndTextbox::~CWndTextbox() {
    // The tooltip goes first because its tools are this window and the edit. The model is the
    // object's, so it is detached rather than destroyed.
    m_tooltip.reset();
    if (m_edit.m_hWnd) {
        m_edit.DestroyWindow();
    }
    m_edit.DetachModel();
}

CComponentTextbox* CWndTextbox::Box() const {
    return dynamic_cast<CComponentTextbox*>(m_pObject);
}

BOOL CWndTextbox::CreateObjectWindow(CScrollViewEx* parent, const RECT& rect, bool topmost) {
    if (!CreateOnCanvas(parent, rect, topmost)) {
        return FALSE;
    }
    CComponentTextbox* box = Box();
    if (kv::richtext::CourseRightToLeft()) {
        ModifyStyleEx(0, WS_EX_LAYOUTRTL);
    } else {
        ModifyStyleEx(WS_EX_LAYOUTRTL, 0);
    }
    if (box != nullptr) {
        m_edit.AttachModel(&box->GetEdit());
    }
    CRect client;
    GetClientRect(&client);
    m_edit.CreateEx(client, this, 1, m_pObject);
    // Added to the mask already set; without ENM_SELCHANGE the edit sends no EN_SELCHANGE and the
    // font boxes would not follow the selection.
    m_edit.SetEventMask(m_edit.GetEventMask() | ENM_SELCHANGE);
    m_edit.SendMessage(EM_SETTYPOGRAPHYOPTIONS, TO_ADVANCEDTYPOGRAPHY,
                       TO_ADVANCEDTYPOGRAPHY); // justified lines
    ApplyBackColor();
    m_tooltip = std::make_unique<CToolTipCtrl>();
    // The tools start with blank text, which ApplyFade fills in. A failed creation leaves
    // m_tooltip null, which ApplyFade and PreTranslateMessage take as no tooltip.
    if (m_tooltip->Create(this, TTS_ALWAYSTIP)) {
        m_tooltip->AddTool(this, u"");
        m_tooltip->AddTool(&m_edit, u"");
        ApplyFade();
    } else {
        m_tooltip.reset();
    }
    LayOut();
    return TRUE;
}

void CWndTextbox::EnableTextEditing(BOOL enable) {
    if (m_edit.m_hWnd) {
        m_edit.EnableWindow(enable);
    }
}

void CWndTextbox::ClearTextSelection() {
    if (m_edit.m_hWnd) {
        m_edit.SetSel(0, 0);
    }
}

void CWndTextbox::RefreshFrame() {
    ApplyBackColor();
    ApplyFade();
    LayOut();
    if (m_hWnd) {
        Invalidate(TRUE);
    }
}

void CWndTextbox::ApplyBackColor() {
    CComponentTextbox* box = Box();
    if (box != nullptr) {
        m_edit.SetBackgroundColor(FALSE,
                                  box->Frame().backgroundOn ? box->Frame().backColour : RGB(255, 255, 255));
    }
}

void CWndTextbox::ApplyFade() {
    CComponentTextbox* box = Box();
    // Stored before the tooltip test, so GetTooltipText is current even when there is no tooltip
    // control.
    m_tooltipText = box ? kv::richtext::FadeTooltipText(box->Effects()) : CString();
    if (!m_tooltip) {
        return;
    }
    if (m_tooltipText.IsEmpty()) {
        m_tooltip->Activate(FALSE);
        return;
    }
    m_tooltip->Activate(TRUE);
    m_tooltip->UpdateTipText(m_tooltipText, this);
    m_tooltip->UpdateTipText(m_tooltipText, &m_edit);
}

void CWndTextbox::LayOut() {
    CComponentTextbox* box = Box();
    // Size messages can arrive before the edit exists; they must do nothing then, and
    // CreateObjectWindow lays out at its end.
    if (!m_hWnd || !m_edit.m_hWnd || box == nullptr) {
        return;
    }
    CRect client;
    GetClientRect(&client);
    const CRect area =
        kv::textframe::TextAreaInWindow(box->Frame(), box->Corners(), client.Width(), client.Height());
    m_edit.MoveWindow(&area, TRUE);
    m_edit.Invalidate(TRUE);
}

void CWndTextbox::OnSize(UINT, int, int) {
    Default();
    LayOut();
}

void CWndTextbox::OnPaint() {
    // Made before the null test because it validates the update region; otherwise an early return
    // would bring WM_PAINT back at once.
    CPaintDC dc(this);
    CComponentTextbox* box = Box();
    if (box == nullptr) {
        return;
    }
    CRect client;
    GetClientRect(&client);
    kv::textframe::PaintTextboxFrame(dc, client, box->Frame(), box->Corners());
}

void CWndTextbox::OnSelChange(NMHDR*, LRESULT* pResult) {
    *pResult = 0;
    CHARFORMAT2 cf;
    // A mask bit is set only when the whole selection shares that attribute, so mixed faces or
    // sizes leave the toolbar alone. Twips over 20 are points: 240 gives 12.
    const DWORD mask = m_edit.GetSelectionCharFormat(cf);
    if ((mask & CFM_SIZE) && (mask & CFM_FACE)) {
        if (kv::editor::EditorFrame* frame = kv::editor::GetEditorFrame()) {
            frame->SetFontToolbarValues(CString(cf.szFaceName), static_cast<int>(cf.yHeight) / 20);
        }
    }
}

LRESULT CWndTextbox::OnSelectFromEdit(WPARAM, LPARAM) {
    if (CWnd* parent = GetParent()) {
        parent->SendMessage(0x13A2, 0, reinterpret_cast<LPARAM>(m_pObject));
    }
    return 0;
}

BOOL CWndTextbox::PreTranslateMessage(MSG* pMsg) {
    if (m_tooltip && m_tooltip->m_hWnd) {
        m_tooltip->RelayEvent(pMsg);
    }
    return CEditWindow::PreTranslateMessage(pMsg);
}

void CWndTextbox::DrawPreview(CDC* dc, const CRect& rect) {
    CComponentTextbox* box = Box();
    if (dc == nullptr || box == nullptr) {
        return;
    }
    kv::textframe::PaintTextboxFrame(*dc, rect, box->Frame(), box->Corners());
    const CString sketch = kv::richtext::SketchOfText(LinesOf(m_edit));
    CFont font;
    CFont* old = SelectTextFont(*dc, font, m_edit);
    CRect area = kv::textframe::TextAreaInPreview(box->Frame(), box->Corners(), rect);
    const int oldMode = dc->SetBkMode(TRANSPARENT);
    dc->DrawText(sketch, &area, 0);
    dc->SetBkMode(oldMode);
    // The old font must be back in the device context before the local font is destroyed at the
    // end of the scope.
    if (old != nullptr) {
        dc->SelectObject(old);
    }
}

void CWndTextbox::PrintToDC(CDC* dc, const CRect& rect) {
    CComponentTextbox* box = Box();
    if (dc == nullptr || box == nullptr) {
        return;
    }
    // The viewport origin moves to rect's corner, so everything is measured from zero: a rect of
    // (100, 50, 400, 250) is painted as (0, 0, 300, 200).
    CRect at(0, 0, rect.Width(), rect.Height());
    const CPoint oldOrigin = dc->SetViewportOrg(rect.left, rect.top);
    kv::textframe::PaintTextboxFrame(*dc, at, box->Frame(), box->Corners());
    const CRect area = kv::textframe::TextAreaInPreview(box->Frame(), box->Corners(), at);
    const int oldMode = dc->SetBkMode(TRANSPARENT);
    kv::rtf::FormatRichEditRange(*dc, box->GetEdit(), area, 0, -1, true);
    dc->SetBkMode(oldMode);
    dc->SetViewportOrg(oldOrigin);
}
