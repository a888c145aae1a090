// What the token writers share: colours, background parts, file names and the theme colour rule.
#pragma once

#include "platform/base/strings/TextNumbers.h" // LeadingInt, used with these helpers

#include "objects/MediaNames.h"
#include "platform/base/core/Geometry.h"
#include "platform/base/core/Types.h"
#include "platform/base/strings/CString.h"

class CKestrovaDoc;
class CComponentBase;

namespace kv {
// Background part codes of the background screen.
enum BackgroundPart : int {
    kPartNext = 0,
    kPartBack = 1,
    kPartQuit = 2,
    kPartHelp = 3,
    kPartMenu = 4,
    kPartGlossary = 5,
    kPartOutline = 6,
    kPartShrink = 7,
    kPartGrow = 8,
    kPartProgressBar = 13,
    kPartTimer = 14,
    kPartBanner = 17,
    kPartSearch = 32,
};

// "#RRGGBB" of a colour value (red in the low byte).
CString HexColour(COLORREF colour);
// The background-part object (type 39) of the background screen with that part code, or null.
CComponentBase* FindBackgroundPart(const CKestrovaDoc& doc, int part);
// The charset name between the first "[" and the first "]" of the setting, "utf-8" otherwise.
CString CharsetName(const CString& setting);
// The value of a theme colour: the default when the chosen theme is empty, "default" (any case)
// or the course's own theme; otherwise the other theme's default for the same token.
CString ThemeColourValue(const CKestrovaDoc& doc, const CString& chosenTheme, const char* token,
                         const CString& defaultValue);
} // namespace kv
