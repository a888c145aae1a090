/*
 * Reads the sundry controls' geometry from attributes alone. Enclosing elements set up a context
 * of current control, size and orientation, and a layout element then writes its numbers into the
 * slots this context selects. The context is kept in members and is not reset by end tags, so
 * document order decides where a layout goes.
 */
#include "settings/themes/SundryControlsXMLHandler.h"

#include "platform/base/strings/TextNumbers.h"

namespace {
// The values index the names in SundryCodeOf, and kSundryOther bounds that loop, so both lists
// must keep the same order and length.
enum SundryCode { kControls = 0, kControl, kConfiguration, kHorizontal, kVertical, kLayout, kSundryOther };

int SundryCodeOf(const CString& localName) {
    const char* const names[] = {"controls", "control", "configuration", "horizontal", "vertical", "layout"};
    for (int i = 0; i < kSundryOther; ++i) {
        if (localName.CompareNoCase(names[i]) == 0) {
            return i;
        }
    }
    return kSundryOther;
}
} // namespace

void SundryControlsXMLHandler::startElement(const CString&, const CString& localName, const CString&,
                                            const kv::SaxAttributes& attributes) {
    m_bCollectText = FALSE;
    const int code = SundryCodeOf(localName);
    // No element's text is wanted here, but the entry is still pushed to match the pop in
    // endElement.
    PushElement(code, false);
    switch (code) {
    case kControls:
        if (!m_pResult) {
            m_pResult = std::make_unique<SundryControlsFromXML>();
        }
        break;
    case kControl:
        if (m_pResult) {
            auto control = std::make_unique<SundryControlFromXML>();
            // A control without a type counts as a progress bar.
            control->SetType(GetSAXAttributeValue(attributes, "type", "progress bar"));
            // The raw pointer is taken before the move empties the unique_ptr. It stays valid when
            // the vector grows, because the control itself does not move.
            m_pControl = control.get();
            m_pResult->m_controls.push_back(std::move(control));
        }
        break;
    case kConfiguration: {
        CString size = GetSAXAttributeValue(attributes, "size", "regular");
        if (size == "regular") {
            m_nSize = 2;
        } else if (size == "medium") {
            m_nSize = 1;
        } else if (size == "small") {
            m_nSize = 0;
        }
        break;
    }
    case kHorizontal:
        m_nOrientation = 0;
        break;
    case kVertical:
        m_nOrientation = 1;
        break;
    case kLayout:
        ReadLayout(attributes);
        break;
    default:
        break;
    }
}

// Writes one layout's numbers into the current control. With size medium, a vertical element and
// shrinkgrow="1", width="40" goes to slot 20 + 10 + 4 + 1 = 35.
void SundryControlsXMLHandler::ReadLayout(const kv::SaxAttributes& attributes) {
    const int layout = kv::LeadingInt(GetSAXAttributeValue(attributes, "shrinkgrow", "0"));
    if (layout < 0 || layout >= SundryControlFromXML::kLayouts) {
        return; // a layout the geometry has no place for
    }
    m_nLayout = layout;
    if (m_pControl == nullptr) {
        return;
    }
    const char* const fields[] = {"left", "top", "width", "height"};
    // The names in fields stand in the order of SundryControlField, as f indexes both. An
    // attribute that is absent stores 0.
    for (int f = kFieldLeft; f <= kFieldHeight; ++f) {
        int value = kv::LeadingInt(GetSAXAttributeValue(attributes, fields[f], "0"));
        m_pControl->Set(m_nSize, m_nOrientation, f, m_nLayout, value);
    }
    CString fontHeight = GetSAXAttributeValue(attributes, "fontheight", "0");
    // Unlike the four fields above, an absent or "0" font height stores nothing, so a value
    // already in that slot stays.
    if (fontHeight != "0") {
        m_pControl->Set(m_nSize, m_nOrientation, kFieldFontHeight, m_nLayout, kv::LeadingInt(fontHeight));
    }
}

void SundryControlsXMLHandler::endElement(const CString&, const CString&, const CString&) {
    PopElement();
}

BOOL ReadSundryControlsXML(const CString& path, std::unique_ptr<SundryControlsFromXML>& result) {
    SundryControlsXMLHandler handler;
    if (!RunSAXRead(path, handler)) {
        return FALSE;
    }
    // This replaces result even when the file had no controls element, and result is then null.
    // After a failed read it keeps its old value.
    result = handler.TakeResult();
    return TRUE;
}
