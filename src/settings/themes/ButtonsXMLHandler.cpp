/*
 * Turns the SAX events of a buttons file into a ButtonsFromXML. A start tag is mapped to a code
 * and pushed; buttons are built at once from their attributes, while font properties are element
 * texts stored when the element ends. The font element only selects the record, in m_nFont, that
 * later property elements write to. ReadButtonsXML runs the parse with a fresh handler and passes
 * the set on.
 */
#include "settings/themes/ButtonsXMLHandler.h"

#include "platform/base/strings/TextNumbers.h"
#include "settings/themes/ThemeColour.h"

namespace {
// CollectsText tests ranges of these values, so the text elements must stay within 2 to 11 and 13
// to 15. The container kColours, 12, sits between the ranges and collects nothing.
enum Code {
    kButtons = 0,
    kFont = 1,
    kName = 2,
    kFamily,
    kSize,
    kWeight,
    kStyled,
    kSmallCaps,
    kAntialias,
    kAlignment,
    kXOffset = 10,
    kYOffset = 11,
    kColours = 12,
    kNormal = 13,
    kOver = 14,
    kInactive = 15,
    kButton = 16,
    kOther = 20
};

struct NameCode {
    const char* name;
    int code;
};
const NameCode kElements[] = {
    {"buttons", kButtons},     {"font", kFont},           {"name", kName},       {"family", kFamily},
    {"size", kSize},           {"weight", kWeight},       {"styled", kStyled},   {"smallcaps", kSmallCaps},
    {"antialias", kAntialias}, {"alignment", kAlignment}, {"xoffset", kXOffset}, {"yoffset", kYOffset},
    {"colours", kColours},     {"normal", kNormal},       {"over", kOver},       {"inactive", kInactive},
    {"button", kButton},
};

// Unlisted names get kOther, so unknown elements are still pushed and popped but change nothing in
// the set.
int CodeOf(const CString& localName) {
    for (const NameCode& e : kElements) {
        if (localName.CompareNoCase(e.name) == 0) {
            return e.code;
        }
    }
    return kOther;
}

bool CollectsText(int code) {
    return (code >= kName && code <= kYOffset) || (code >= kNormal && code <= kInactive);
}
} // namespace

void ButtonsXMLHandler::startElement(const CString&, const CString& localName, const CString&,
                                     const kv::SaxAttributes& attributes) {
    m_bCollectText = FALSE;
    const int code = CodeOf(localName);
    // Done for unknown elements too, because endElement pops once for each end tag.
    PushElement(code, CollectsText(code));
    switch (code) {
    case kButtons:
        // A further buttons element keeps the set already begun, so its content is added to it.
        if (!m_pResult) {
            m_pResult = std::make_unique<ButtonsFromXML>();
        }
        break;
    case kFont:
        if (m_pResult) {
            // A missing type means the navigation record. The comparison is exact, so any other
            // text, "Nav" included, selects the sundry record. The choice holds until the next
            // font element, since the end of a font does not reset it.
            m_nFont = GetSAXAttributeValue(attributes, "type", "nav") == "nav" ? ButtonsFromXML::kNavFont
                                                                               : ButtonsFromXML::kSundryFont;
        }
        break;
    case kButton:
        if (m_pResult) {
            auto button = std::make_unique<ButtonFromXML>();
            // A button without a type gets the name "unknown", which matches no kind and so yields
            // kButtonUnknown.
            button->SetType(GetSAXAttributeValue(attributes, "type", "unknown"));
            button->m_nLeft = kv::LeadingInt(GetSAXAttributeValue(attributes, "left", "0"));
            button->m_nTop = kv::LeadingInt(GetSAXAttributeValue(attributes, "top", "0"));
            button->m_nWidth = kv::LeadingInt(GetSAXAttributeValue(attributes, "width", "75"));
            button->m_nHeight = kv::LeadingInt(GetSAXAttributeValue(attributes, "height", "53"));
            button->m_strLabel = GetSAXAttributeValue(attributes, "label", "");
            m_pButton = button.get();
            m_pResult->m_buttons.push_back(std::move(button));
        }
        break;
    default:
        break;
    }
}

void ButtonsXMLHandler::endElement(const CString&, const CString& localName, const CString&) {
    // Popped before the early return so that the stack stays in step with the tags. The local
    // entry also owns the holder that text refers to below, so it must live until the end of the
    // method.
    ElementEntry entry = PopElement();
    if (!m_pResult || !entry.text) {
        return;
    }
    const CString& text = entry.text->GetText();
    ButtonFontFromXML& f = m_pResult->m_fonts[m_nFont];
    // Only elements that collected text get here. An empty element stores an empty text, and when
    // a property is repeated within a record the last one wins.
    switch (CodeOf(localName)) {
    case kName:
        f.m_strName = text;
        break;
    case kFamily:
        f.m_strFamily = text;
        break;
    case kSize:
        f.m_strSize = text;
        break;
    case kWeight:
        f.m_strWeight = text;
        break;
    case kStyled:
        f.m_strStyled = text;
        break;
    case kSmallCaps:
        f.m_strSmallCaps = text;
        break;
    case kAntialias:
        f.m_strAntialias = text;
        break;
    case kAlignment:
        f.m_strAlignment = text;
        break;
    case kXOffset:
        f.m_nXOffset = kv::LeadingInt(text);
        break;
    case kYOffset:
        f.m_nYOffset = kv::LeadingInt(text);
        break;
    case kNormal:
        f.m_crNormal = kv::ColourFromHexText(text);
        break;
    case kOver:
        f.m_crOver = kv::ColourFromHexText(text);
        break;
    case kInactive:
        f.m_crInactive = kv::ColourFromHexText(text);
        break;
    default:
        break;
    }
}

BOOL ReadButtonsXML(const CString& path, std::unique_ptr<ButtonsFromXML>& result) {
    ButtonsXMLHandler handler;
    // A parse that fails midway may have built part of a set; it is dropped with the handler.
    if (!RunSAXRead(path, handler)) {
        return FALSE;
    }
    result = handler.TakeResult();
    return TRUE;
}
