/*
 * Small lookups and conversions for the token writers, each independent of the others and without
 * state of its own. They read the document and change nothing in it; where a setting gives no
 * answer they fall back to a default, an empty text or null.
 */
#include "publish/engine/TokenHelpers.h"

#include "document/KestrovaDoc.h"
#include "objects/ComponentBase.h"
#include "objects/ComponentRoles.h"
#include "objects/ComponentTypes.h"
#include "shell/ThemeCss.h"

namespace kv {
CString HexColour(COLORREF colour) {
    // The low byte is printed first because it holds red: 0x00332211 gives "#112233".
    return CString::Formatted(u"#%02X%02X%02X", colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

CComponentBase* FindBackgroundPart(const CKestrovaDoc& doc, int part) {
    if (doc.BackgroundScreen == nullptr) {
        return nullptr;
    }
    for (CComponentBase* c : doc.BackgroundScreen->ComponentsOfType(kBackgroundImage)) {
        // An object without the numbered-part role is passed over by the cast instead of being
        // misread. If two parts share a code, the first in the list is returned.
        if (auto* numbered = dynamic_cast<NumberedPartRole*>(c);
            numbered != nullptr && numbered->GetPartNumber() == part) {
            return c;
        }
    }
    return nullptr;
}

CString CharsetName(const CString& setting) {
    const int open = setting.Find(u'[');
    const int close = setting.Find(u']');
    // "Western [iso-8859-1]" gives "iso-8859-1". A setting lacking either bracket gives "utf-8",
    // whereas "[]" or brackets in the wrong order give an empty name.
    if (setting.IsEmpty() || open < 0 || close < 0) {
        return u"utf-8";
    }
    return close > open ? setting.Mid(open + 1, close - open - 1) : CString();
}

CString ThemeColourValue(const CKestrovaDoc& doc, const CString& chosenTheme, const char* token,
                         const CString& defaultValue) {
    // The course's own theme needs no lookup, because the passed default already applies to it.
    // That name is compared with case, "default" without.
    if (chosenTheme.IsEmpty() || chosenTheme == doc.Theme || chosenTheme.CompareNoCase(u"default") == 0) {
        return defaultValue;
    }
    CString value;
    GetThemeCssDefault(chosenTheme, CString(token), value);
    return value;
}
} // namespace kv
