/*
 * Keeps a box of HTML text and hands it to an edit window, when there is one. SetHtml is the
 * common path for given and loaded text: it fills m_html, which is what gets stored, and passes
 * the same text to the window. The system window comes with the first Show on a parent view; until
 * then, moves only change the stored rectangle.
 */
#include "objects/text/ComponentHTMLEditor.h"

#include "objects/ComponentTypes.h"
#include "objects/FieldDump.h"
#include "objects/text/HtmlTextWindow.h"
#include "platform/base/files/Archive.h"

IMPLEMENT_DYNAMIC(CComponentHTMLEditor, CComponentBase)

CComponentHTMLEditor::CComponentHTMLEditor(CScrollViewEx* canvas)
    : CComponentBase(kv::kHTMLEditor), m_parentView(canvas) {
    std::unique_ptr<kv::ObjectWindow> made = kv::MakeObjectWindow(kv::kHTMLEditor, this);
    // The window (a web view, slow to start) is made when the box is first shown.
    if (auto* window = dynamic_cast<kv::HtmlTextWindow*>(made.get())) {
        // Ownership moves only after the cast has succeeded. A window of another kind stays with
        // made, which destroys it, and m_pWindow stays null.
        made.release();
        m_pWindow.reset(window);
        if (canvas != nullptr) {
            m_pWindow->PrepareToShow();
        }
    }
}

CComponentHTMLEditor::~CComponentHTMLEditor() {
    m_pWindow.reset();
}

void CComponentHTMLEditor::UpdateData(BOOL fromWindow) {
    if (!fromWindow && m_pWindow && m_pWindow->GetWindow()) {
        m_pWindow->MoveObjectWindow(m_rect);
    }
}

void CComponentHTMLEditor::SetPosition(const RECT& rect, BOOL repaint) {
    CComponentBase::SetPosition(rect, repaint);
    if (repaint && m_pWindow && m_pWindow->GetWindow()) {
        m_pWindow->MoveObjectWindow(m_rect);
    }
}

void CComponentHTMLEditor::Show() {
    if (m_pWindow && m_pWindow->GetWindow() == nullptr && m_parentView != nullptr) {
        m_pWindow->CreateObjectWindow(m_parentView, m_rect, true);
    }
    // Tested again because the creation above may have been skipped, for want of a parent view, or
    // have failed.
    if (m_pWindow && m_pWindow->GetWindow()) {
        m_pWindow->ShowObjectWindow(TRUE);
    }
}

void CComponentHTMLEditor::Hide() {
    if (m_pWindow && m_pWindow->GetWindow()) {
        m_pWindow->ShowObjectWindow(FALSE);
    }
}

CWnd* CComponentHTMLEditor::GetWnd() {
    return m_pWindow ? m_pWindow->GetWindow() : nullptr;
}

void CComponentHTMLEditor::EnableTextEditing(BOOL enable) {
    if (m_pWindow) {
        if (enable) {
            m_pWindow->EnableEditing();
        } else {
            m_pWindow->DisableEditing();
        }
    }
}

void CComponentHTMLEditor::SetHtml(const CString& html) {
    m_html = html;
    if (m_pWindow) {
        m_pWindow->SetHtml(html);
    }
}

CComponentBase* CComponentHTMLEditor::Clone(BOOL /*samePosition*/) {
    // Callers must be ready for a null result.
    return nullptr;
}

void CComponentHTMLEditor::SerializeComponent(CArchive& ar) {
    if (ar.IsStoring()) {
        StoreFrame(ar);
        ar << m_fileName << m_html;
        return;
    }
    LoadRect(ar, false);
    // Read into a local so that SetHtml can give the text to the window too; the order of reading
    // matches the storing branch.
    CString html;
    ar >> m_fileName >> html;
    SetHtml(html);
    UpdateData(FALSE);
}

void CComponentHTMLEditor::DumpFields(kv::FieldDump& out) {
    out.Field("file name", m_fileName);
    out.Field("html", m_html);
}
