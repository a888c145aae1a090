/*
 * Holds one rich text with its links, frame, effects and corners, and shows it in a window that
 * works on the object's own text model. Methods that need the system window go through
 * EnsureWindow, which makes it on demand. Changes to links go through Markup(), which brings text,
 * records and numbering together, while lookups search the records by number. The record stores
 * the name of an RTF file, not the text, which passes through GetRtf and SetRtf.
 */
#include "objects/text/ComponentTextbox.h"

#include "objects/ComponentTypes.h"
#include "objects/FieldDump.h"
#include "objects/text/TextFormatting.h"
#include "objects/text/TextboxWindow.h"
#include "platform/base/files/Archive.h"

IMPLEMENT_DYNAMIC(CComponentTextbox, CComponentBase)

CComponentTextbox::CComponentTextbox(CScrollViewEx* canvas)
    : CComponentBase(kv::kTextbox), m_parentView(canvas) {
    std::unique_ptr<kv::ObjectWindow> made = kv::MakeObjectWindow(kv::kTextbox, this);
    if (auto* window = dynamic_cast<kv::TextboxWindow*>(made.get())) {
        made.release();
        m_pWindow.reset(window); // its system window is made when first needed (EnsureWindow)
    }
}

bool CComponentTextbox::EnsureWindow() {
    if (kv::CreateWindowIfMissing(m_pWindow.get(), m_parentView, m_rect, false)) {
        // Gives a newly made system window the object's frame and rectangle.
        UpdateData(FALSE);
    }
    return kv::SystemWindowOf(m_pWindow.get()) != nullptr;
}

CComponentTextbox::~CComponentTextbox() {
    // The window shows the object's own text model, so it must go before that model does.
    m_pWindow.reset();
}

void CComponentTextbox::SetPosition(const RECT& rect, BOOL repaint) {
    m_rect = rect;
    if (repaint && m_pWindow && m_pWindow->GetWindow()) {
        m_pWindow->MoveObjectWindow(m_rect);
    }
}

void CComponentTextbox::Show() {
    if (EnsureWindow()) {
        m_pWindow->ShowObjectWindow(TRUE);
    }
}

void CComponentTextbox::Hide() {
    if (m_pWindow && m_pWindow->GetWindow()) {
        m_pWindow->ShowObjectWindow(FALSE);
    }
}

CWnd* CComponentTextbox::GetWnd() {
    return EnsureWindow() ? m_pWindow->GetWindow() : nullptr;
}

void CComponentTextbox::EnableTextEditing(BOOL enable) {
    if (m_pWindow) {
        m_pWindow->EnableTextEditing(enable);
    }
}

void CComponentTextbox::ClearTextSelection() {
    // The model's selection is cleared even when there is no window.
    m_edit.SetSel(0, 0);
    if (m_pWindow) {
        m_pWindow->ClearTextSelection();
    }
}

CRichEditCtrlEx* CComponentTextbox::GetSlotControl() {
    // Makes the system window if need be, so collecting the spell-check controls can make one for
    // a box that was never shown. Null means that no window could be had.
    return EnsureWindow() ? m_pWindow->GetRichEdit() : nullptr;
}

void CComponentTextbox::AppendSpellCheckControls(std::vector<CRichEditCtrlEx*>& out) {
    if (CRichEditCtrlEx* edit = GetSlotControl()) {
        out.push_back(edit);
    }
}

kv::LinkMarkup<CURLLink> CComponentTextbox::Markup() {
    return kv::LinkMarkup<CURLLink>(m_edit, m_links, m_nextLinkNumber, kv::LinkOwner::TextBox);
}

void CComponentTextbox::UpdateData(BOOL fromWindow) {
    // The window reads the object's own values (its text is the object's model): nothing to fetch.
    if (!fromWindow && m_pWindow && m_pWindow->GetWindow()) {
        m_pWindow->RefreshFrame();
        m_pWindow->MoveObjectWindow(m_rect);
    }
}

void CComponentTextbox::SetDefaultFont(const CString& face, int pointSize, COLORREF colour) {
    m_fontFace = face;
    m_fontSize = pointSize;
    m_fontColour = colour;
    // The size goes over in twips, 20 to the point: 12 points become 240.
    kv::ApplyDefaultCharFormat(m_edit, face, pointSize * 20, colour, false);
}

void CComponentTextbox::SetDefaultFontImported(const CString& face, int pointSize, COLORREF colour) {
    m_fontFace = face;
    m_fontSize = pointSize;
    m_fontColour = colour;
    // Imported text is scaled by 14 instead of 20, so size 12 gives 168 twips, or 8.4 points.
    // m_fontSize still holds 12.
    kv::ApplyDefaultCharFormat(m_edit, face, pointSize * 14, colour, false);
}

void CComponentTextbox::SetAlignment(int alignment) {
    kv::ApplyAlignment(m_edit, alignment);
}

void CComponentTextbox::SetAlignmentByName(const CString& name) {
    // Case is ignored, and a name that matches none of the three leaves the alignment as it is.
    if (name.CompareNoCase(u"AlignLeft") == 0) {
        SetAlignment(PFA_LEFT);
    } else if (name.CompareNoCase(u"AlignRight") == 0) {
        SetAlignment(PFA_RIGHT);
    } else if (name.CompareNoCase(u"AlignCenter") == 0) {
        SetAlignment(PFA_CENTER);
    }
}

CString CComponentTextbox::GetRtf() {
    return kv::RtfOf(m_edit);
}

void CComponentTextbox::SetRtf(const CString& rtf) {
    m_edit.SetRTF(rtf);
}

BOOL CComponentTextbox::IsTextEmpty() {
    return kv::HasNoVisibleText(m_edit);
}

void CComponentTextbox::RenumberLinks(BOOL dropLinksWithoutAddress) {
    // Text and records should both be in place before this call, since the markup is given the two
    // together.
    Markup().ImportLinks(dropLinksWithoutAddress != FALSE);
}

void CComponentTextbox::SyncLinksWithMarkers() {
    Markup().ExportLinks();
}

BOOL CComponentTextbox::InsertLink(const CString& text, int position, int kind, int targetScreenId,
                                   const CString& address, BOOL popup, BOOL isScript, BOOL useDefaultSize,
                                   int popupHeight, int popupWidth, const CString& title) {
    // The link text must lie wholly inside the box's text: with 10 characters, a text of 4 may
    // start at 6 at the latest.
    if (text.IsEmpty() || position < 0 || position + text.GetLength() > m_edit.GetTextLength()) {
        return FALSE;
    }
    // Field by field: the record's constructors live with the document.
    CURLLink values;
    values.Kind = kind;
    values.TargetScreenId = targetScreenId;
    values.Address = address;
    values.Popup = popup;
    values.IsScript = isScript;
    values.UseDefaultSize = useDefaultSize;
    values.PopupHeight = popupHeight;
    values.PopupWidth = popupWidth;
    values.Title = title;
    return Markup().InsertLink(text, position, values) ? TRUE : FALSE;
}

CURLLink* CComponentTextbox::FindLink(int number) const {
    // The first record with the number wins. The pointer belongs to m_links and is good only while
    // that record stays there.
    for (const auto& l : m_links) {
        if (l->Number == number) {
            return l.get();
        }
    }
    return nullptr;
}

BOOL CComponentTextbox::IsLinkToScreen(int number) const {
    const CURLLink* l = FindLink(number);
    // A Kind other than zero means a screen target, the same test as in GetLinkTarget. An unknown
    // number gives FALSE, just as a link to an address does.
    return l != nullptr && l->Kind != 0;
}

BOOL CComponentTextbox::HasLinkValue7(int number) const {
    const CURLLink* l = FindLink(number);
    // The answer comes from the record's IsScript field.
    return l != nullptr && l->IsScript != 0;
}

int CComponentTextbox::GetLinkValue6(int number) const {
    const CURLLink* l = FindLink(number);
    // Returns the Popup field; 0 can also mean that no link has this number.
    return l != nullptr ? l->Popup : 0;
}

int CComponentTextbox::GetLinkPopupWidth(int number) const {
    const CURLLink* l = FindLink(number);
    // For an unknown number the width of a default record is returned, so the caller gets a usual
    // size and not an error value. The height below works the same way.
    return l != nullptr ? kv::ReportedPopupWidth(*l) : CURLLink().PopupWidth;
}

int CComponentTextbox::GetLinkPopupHeight(int number) const {
    const CURLLink* l = FindLink(number);
    return l != nullptr ? kv::ReportedPopupHeight(*l) : CURLLink().PopupHeight;
}

CString CComponentTextbox::GetLinkTarget(int number, const std::function<CString(int)>& pageNameOf) const {
    const CURLLink* l = FindLink(number);
    if (l == nullptr) {
        return CString();
    }
    if (l->Kind != 0) {
        // The screen's name comes from the caller's function. An empty std::function would throw
        // when called, so it gives an empty name instead.
        return pageNameOf ? pageNameOf(l->TargetScreenId) : CString();
    }
    return l->Address;
}

CString CComponentTextbox::GetLinkTooltip(int number) const {
    const CURLLink* l = FindLink(number);
    return l != nullptr ? l->Title : CString();
}

BOOL CComponentTextbox::DeleteLink(int number) {
    return Markup().RemoveLink(number) ? TRUE : FALSE;
}

void CComponentTextbox::DeleteAllLinks() {
    m_links.clear();
}

void CComponentTextbox::CopyTextAndFrame(CComponentTextbox& copy) const {
    // The default font goes in before the text; applied afterwards, it could change the formatting
    // of the copied story.
    copy.SetDefaultFont(m_fontFace, m_fontSize, m_fontColour);
    // Rich content is copied in memory; the system clipboard is left alone.
    copy.m_edit.SetStory(m_edit.GetStory());
    copy.m_frame = m_frame;
}

CComponentBase* CComponentTextbox::Clone(BOOL samePosition) {
    auto* copy = new CComponentTextbox(m_parentView);
    CopyTextAndFrame(*copy);
    copy->m_effects = m_effects;
    copy->m_corners = m_corners;
    PlaceCopy(copy, samePosition);
    return copy;
}

void CComponentTextbox::SerializeComponent(CArchive& ar) {
    if (ar.IsStoring()) {
        // Brings the records in line with the text before they are written.
        SyncLinksWithMarkers();
        StoreFrame(ar);
        ar << m_rtfFile;
        kv::StoreLinks(ar, m_links);
        ar << static_cast<unsigned int>(m_rightToLeft);
    } else {
        LoadRect(ar, kv::MovesDownInOldFiles(kv::kTextbox));
        ar >> m_rtfFile;
        kv::LoadLinks(ar, m_links, m_nVersionRead, m_nVersionRead);
        // Older files have no such value and the member stays as it was. Reading it regardless
        // would take bytes that belong to the frame.
        if (m_nVersionRead >= 10000032) {
            unsigned int rtl = 0;
            ar >> rtl;
            m_rightToLeft = rtl != 0;
        }
    }
    // These three calls serve both storing and loading, so their order is part of the file format.
    kv::SerializeFrame(ar, m_frame, m_nVersionRead);
    kv::SerializeEffects(ar, m_effects, m_nVersionRead, 0);
    kv::SerializeCorners(ar, m_corners, m_nVersionRead);
    if (ar.IsLoading()) {
        // Done last, so an open window is refreshed only when all values have been read.
        UpdateData(FALSE);
    }
}

void CComponentTextbox::DumpFields(kv::FieldDump& out) {
    out.Field("rtf file", m_rtfFile);
    kv::DumpLinks(out, m_links);
    out.Flag("right to left", m_rightToLeft != 0);
    kv::DumpFrame(out, m_frame);
    kv::DumpEffects(out, m_effects);
    kv::DumpCorners(out, m_corners);
    out.Field("text", kv::VisibleText(m_edit));
}

void CComponentTextbox::ShowProperties() {
    // The command belongs to the window, so the window is made if needed; without one nothing
    // happens.
    if (EnsureWindow()) {
        m_pWindow->ShowWindowProperties();
    }
}
