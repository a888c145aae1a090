/*
 * Holds a theme's buttons and its two caption font records, and answers lookups on them. SetType
 * maps a type name to the kind that FindButton searches by, and the font getters go through
 * GetFont, which checks the index.
 */
#include "settings/themes/ButtonsFromXML.h"

IMPLEMENT_DYNAMIC(ButtonFromXML, CObject)
IMPLEMENT_DYNAMIC(ButtonsFromXML, CObject)

namespace {
// The position is the kind, so the order must match ThemeButtonKind: "back" at 1 is kButtonBack. A
// new kind needs a name here and an enumerator before kButtonUnknown, which bounds the search
// loop.
const char* const kKindNames[] = {"next",   "back", "quit", "menu", "glossary", "outline", "help",
                                  "shrink", "grow", "done", "play", "stop",     "print",   "search"};
} // namespace

int ButtonFromXML::KindOfName(const CString& name) {
    for (int k = 0; k < kButtonUnknown; ++k) {
        if (name.CompareNoCase(kKindNames[k]) == 0) {
            return k;
        }
    }
    return kButtonUnknown;
}

void ButtonFromXML::SetType(const CString& name) {
    m_strType = name;
    m_nType = KindOfName(name);
}

ButtonFromXML* ButtonsFromXML::FindButton(int kind) const {
    for (const auto& b : m_buttons) {
        if (b->m_nType == kind) {
            return b.get();
        }
    }
    return nullptr;
}

const ButtonFontFromXML* ButtonsFromXML::GetFont(int i) const {
    return i == kNavFont || i == kSundryFont ? &m_fonts[i] : nullptr;
}

// This is the face, m_strName; the record's m_strFamily comes from GetFontFallback.
CString ButtonsFromXML::GetFontFamily(int i) const {
    return GetFont(i) ? GetFont(i)->m_strName : CString();
}
CString ButtonsFromXML::GetFontFallback(int i) const {
    return GetFont(i) ? GetFont(i)->m_strFamily : CString();
}
CString ButtonsFromXML::GetFontSize(int i) const {
    return GetFont(i) ? GetFont(i)->m_strSize : CString();
}
CString ButtonsFromXML::GetFontWeight(int i) const {
    return GetFont(i) ? GetFont(i)->m_strWeight : CString();
}
// Returns the raw small capitals text, such as "yes", not a CSS variant keyword.
CString ButtonsFromXML::GetFontVariant(int i) const {
    return GetFont(i) ? GetFont(i)->m_strSmallCaps : CString();
}
CString ButtonsFromXML::GetFontAntialias(int i) const {
    return GetFont(i) ? GetFont(i)->m_strAntialias : CString();
}
CString ButtonsFromXML::GetTextAlign(int i) const {
    return GetFont(i) ? GetFont(i)->m_strAlignment : CString();
}
