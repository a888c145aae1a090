// The application looks: each look id of the range 33092-33109 chooses a colour scheme of the
// frame (the family of the drawing style and its variant) and the look colour in which the
// program's dialogs paint their background.
#pragma once

#include "platform/gfx/GdiTypes.h"

namespace kv::app {
enum class LookFamily { Office2007, KeepCurrent, VisualStudio2005, Office2003, WindowsTheme, Base };
enum class LookStyle { Unchanged, Aqua, Silver, ObsidianBlack, LunaBlue };

struct AppLook {
    LookFamily family;
    LookStyle style;
    // The look colour; ignored when systemWindowColour is set (the system's window colour then).
    COLORREF colour;
    bool systemWindowColour;
    // false: the colour stays as it was (ids of the range without a look of their own).
    bool setsColour;
};

// The look of a command id (any id: those outside the table keep the style and the colour).
AppLook LookForId(UINT id);

// The scheme in effect after applying a look to the one before: KeepCurrent keeps the family
// and only its Office 2007 style changes, Unchanged keeps the style.
struct LookScheme {
    LookFamily family = LookFamily::Office2007;
    LookStyle style = LookStyle::LunaBlue;
};
LookScheme ApplyLook(const LookScheme& before, const AppLook& look);

} // namespace kv::app
