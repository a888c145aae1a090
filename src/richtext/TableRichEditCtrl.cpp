/*
 * Runs a table cell's link operations on one of two sets of data: the attached cell's text and
 * records, or the control's own. Markup, Links, LinkRecords and GetNextLinkNumber make that choice
 * from m_cell, and the link methods go through Markup. Those that insert, toggle, delete, mark,
 * import or export links then call ContentChanged, because the markup works on the model and not
 * through the window.
 */
#include "richtext/TableRichEditCtrl.h"

#include "objects/text/ComponentTable.h"

IMPLEMENT_DYNAMIC(CTableRichEditCtrl, CRichEditCtrlEx)

CTableRichEditCtrl::CTableRichEditCtrl() = default;

CTableRichEditCtrl::~CTableRichEditCtrl() {
    // The model may belong to a table cell that lives on, so the control lets go of it before its
    // own members are destroyed.
    DetachModel();
    m_ownLinks.clear();
}

// The cell is not owned, only pointed to, so it has to stay alive until another cell or null is
// attached. Text and records switch together, which keeps link numbers in the text matched to
// their records.
void CTableRichEditCtrl::AttachCell(CTableCell* cell) {
    m_cell = cell;
    AttachModel(cell ? &cell->Edit() : nullptr);
}

kv::LinkMarkup<CURLLink> CTableRichEditCtrl::Markup() const {
    // The cast is needed because Model() is called from a const method; the own records are
    // mutable for the same reason. A new markup object is made on each call, so a change of cell
    // takes effect at once.
    auto* self = const_cast<CTableRichEditCtrl*>(this);
    if (m_cell) {
        return m_cell->Markup();
    }
    return kv::LinkMarkup<CURLLink>(self->Model(), m_ownLinks, m_ownNext, kv::LinkOwner::TableCell);
}

kv::LinkList& CTableRichEditCtrl::Links() {
    return m_cell ? m_cell->Links() : m_ownLinks;
}

kv::TextLinkRecords CTableRichEditCtrl::LinkRecords() {
    return m_cell ? m_cell->LinkRecords() : kv::TextLinkRecords{&m_ownLinks, &m_ownNext};
}

int CTableRichEditCtrl::GetNextLinkNumber() const {
    return m_cell ? m_cell->GetNextLinkNumber() : m_ownNext;
}

BOOL CTableRichEditCtrl::InsertLink(const CString& text, int start, int kind, int targetScreen,
                                    const CString& address, BOOL popup, BOOL isScript, BOOL useDefaultSize,
                                    int height, int width, const CString& title) {
    const CURLLink values(text, -1, start, kind, targetScreen, address, popup, isScript, useDefaultSize,
                          height, width, title);
    const bool ok = Markup().InsertLink(text, start, values);
    // The window is told even when no link was inserted; only the return value shows the failure.
    ContentChanged();
    return ok ? TRUE : FALSE;
}

void CTableRichEditCtrl::ToggleLink() {
    Markup().ToggleLink();
    ContentChanged();
}

void CTableRichEditCtrl::DeleteLink() {
    Markup().DeleteLink();
    ContentChanged();
}

CURLLink* CTableRichEditCtrl::FindLink(int number) const {
    return Markup().FindLink(number);
}

BOOL CTableRichEditCtrl::RemoveLinkIfText(const CString& text, int number) {
    return Markup().RemoveLinkIfText(text, number) ? TRUE : FALSE;
}

int CTableRichEditCtrl::ApplyLinkMarkers(CURLLink& record, BOOL usePosition) {
    const int r = Markup().ApplyLinkMarkers(record, usePosition != FALSE);
    ContentChanged();
    return r;
}

void CTableRichEditCtrl::ImportLinks(BOOL dropLinksWithoutAddress) {
    Markup().ImportLinks(dropLinksWithoutAddress != FALSE);
    ContentChanged();
}

void CTableRichEditCtrl::ExportLinks() {
    Markup().ExportLinks();
    ContentChanged();
}

int CTableRichEditCtrl::GetLinkCount() const {
    return Markup().GetLinkCount();
}
BOOL CTableRichEditCtrl::IsScreenLink(int number) const {
    return Markup().IsScreenLink(number);
}
BOOL CTableRichEditCtrl::IsScriptLink(int number) const {
    return Markup().IsScriptLink(number);
}
BOOL CTableRichEditCtrl::IsPopupLink(int number) const {
    return Markup().IsPopupLink(number);
}
int CTableRichEditCtrl::GetLinkHeight(int number) const {
    return Markup().GetLinkHeight(number);
}
int CTableRichEditCtrl::GetLinkWidth(int number) const {
    return Markup().GetLinkWidth(number);
}

void CTableRichEditCtrl::GetLinkTarget(CString& out, int number,
                                       const std::function<CString(int)>& publishIdOf) const {
    out = Markup().GetLinkTarget(number, publishIdOf);
}

void CTableRichEditCtrl::GetLinkExtraText(CString& out, int number) const {
    out = Markup().GetLinkExtraText(number);
}

void CTableRichEditCtrl::BecomeCurrentCell() {
    // The hook is optional: without one the current cell stays as it is.
    if (m_currentCellHook) {
        m_currentCellHook(this);
    }
}
