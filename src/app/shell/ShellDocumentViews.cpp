/*
 * Forwards the document's screen and selection requests to the Edit view, looked up afresh at each
 * call; without one, setters do nothing and getters return false or null.
 */
#include "app/shell/ShellDocumentViews.h"

#include "app/views/EditFrmVw.h"

CShellDocumentViews::CShellDocumentViews() : m_previous(kv::SetDocumentViews(this)) {}

// Puts back the handler found at construction, so nested objects must be destroyed in reverse
// order.
CShellDocumentViews::~CShellDocumentViews() { kv::SetDocumentViews(m_previous); }

bool CShellDocumentViews::HasEditView() { return CEditFrmVw::Instance() != nullptr; }

void CShellDocumentViews::SetCurrentScreen(CMetaMPage* screen) {
    if (CEditFrmVw* view = CEditFrmVw::Instance()) {
        view->SetCurrentScreen(screen);
    }
}

CMetaMPage* CShellDocumentViews::GetCurrentScreen() {
    CEditFrmVw* view = CEditFrmVw::Instance();
    return view != nullptr ? view->GetCurrentScreen() : nullptr;
}

void CShellDocumentViews::ClearCanvasSelection() {
    if (CEditFrmVw* view = CEditFrmVw::Instance()) {
        view->ClearCanvasSelection();
    }
}
