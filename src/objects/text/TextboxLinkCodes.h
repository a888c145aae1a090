// The link codes the rich-text control keeps in its link fields: "^U" address, "^X" screen and
// "^J" script, each with a title after "^T" (the screen code: "^X" flag;width;height;id;title).
#pragma once

#include "objects/text/URLLink.h"

#include <optional>

namespace kv {
// The look of a link in the control: this colour, underlined.
constexpr COLORREF kLinkCodeColour = RGB(0, 38, 255);

// Backslashes doubled, then a backslash before every double quotation mark.
CString EscapeLinkScript(const CString& script);
// The code for a record; empty when its values give no kind of link.
CString MakeLinkCode(const CURLLink& link);

// A code read back. An address or script runs from its marker to the first "^T" (all of the rest
// without one), the title from there to a further "^T" or the end; a screen code's title is all
// after its fourth ";". A code with none of the three markers reads as kNone.
struct LinkCodeValues {
    enum Kind { kNone, kWeb, kScreen, kScript };
    Kind kind = kNone;
    CString address; // the address, or the script as stored (escaped)
    CString title;
    BOOL newWindow = FALSE;
    int width = 0;
    int height = 0;
    int screenId = -1;
};
LinkCodeValues ReadLinkCode(const CString& code);

// The record a code stands for (kind, target, new-window flag and size, script unescaped, title);
// none for a code without an address, script or screen.
std::optional<CURLLink> LinkFromCode(const CString& code);
// The code for a record whose target the code gives back as it is; empty when it gives no kind
// of link or another target (an address or script holding "^T").
CString CodeKeepingTarget(const CURLLink& link);
} // namespace kv
