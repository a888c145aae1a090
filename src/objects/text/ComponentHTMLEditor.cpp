#include "objects/text/ComponentHTMLEditor.h"

#include "objects/ComponentTypes.h"
#include "objects/FieldDump.h"
#include "platform/base/Archive.h"

IMPLEMENT_DYNAMIC(CComponentHTMLEditor, CComponentBase)

CComponentHTMLEditor::CComponentHTMLEditor(CScrollViewEx* canvas)
    : CComponentBase(kv::kHTMLEditor), m_parentView(canvas) {}

void CComponentHTMLEditor::UpdateData(BOOL /*fromWindow*/) {}

CComponentBase* CComponentHTMLEditor::Clone(BOOL /*samePosition*/) {
    return nullptr;
}

void CComponentHTMLEditor::SerializeComponent(CArchive& ar) {
    if (ar.IsStoring()) {
        StoreFrame(ar);
        ar << m_fileName << m_html;
        return;
    }
    LoadRect(ar, false);
    ar >> m_fileName >> m_html;
    UpdateData(FALSE);
}

void CComponentHTMLEditor::DumpFields(kv::FieldDump& out) {
    out.Field("file name", m_fileName);
    out.Field("html", m_html);
}
