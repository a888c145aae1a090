/*
 * Translates a look command id into a description of the look and merges it into the current
 * colour scheme. LookForId is a fixed table and ApplyLook a pure function, so applying and keeping
 * the result is up to the caller.
 */
#include "app/frame/AppLooks.h"

#include "app/frame/ShellIds.h"

namespace kv::app {
AppLook LookForId(UINT id) {
    switch (id) {
    case ID_LOOK_AQUA:
        return {LookFamily::Office2007, LookStyle::Aqua, RGB(212, 218, 233), false, true};
    case ID_LOOK_SILVER:
        return {LookFamily::Office2007, LookStyle::Silver, RGB(208, 212, 221), false, true};
    case ID_LOOK_BLACK:
        return {LookFamily::Office2007, LookStyle::ObsidianBlack, RGB(225, 226, 229), false, true};
    case ID_LOOK_BLUE:
        return {LookFamily::Office2007, LookStyle::LunaBlue, RGB(237, 243, 254), false, true};
    case ID_LOOK_WHITE:
        // Keeps the family but still sets the style: {Office2003, LunaBlue} becomes {Office2003,
        // Silver}.
        return {LookFamily::KeepCurrent, LookStyle::Silver, RGB(242, 242, 242), false, true};
    case ID_LOOK_VS2005:
        // The colour 0 in this and the next three looks is a filler, as the system window colour
        // is used.
        return {LookFamily::VisualStudio2005, LookStyle::Unchanged, 0, true, true};
    case ID_LOOK_OFFICE2003:
        return {LookFamily::Office2003, LookStyle::Unchanged, 0, true, true};
    case ID_LOOK_WINDOWS:
        return {LookFamily::WindowsTheme, LookStyle::Unchanged, 0, true, true};
    case ID_LOOK_BASE:
        return {LookFamily::Base, LookStyle::Unchanged, 0, true, true};
    case ID_LOOK_STORED_SILVER:
        return {LookFamily::Office2007, LookStyle::Silver, RGB(242, 242, 242), false, true};
    default:
        // Other ids still switch the family to Office2007; only style and colour stay.
        return {LookFamily::Office2007, LookStyle::Unchanged, 0, false, false};
    }
}

LookScheme ApplyLook(const LookScheme& before, const AppLook& look) {
    LookScheme after = before;
    if (look.family != LookFamily::KeepCurrent) {
        after.family = look.family;
    }
    if (look.style != LookStyle::Unchanged) {
        after.style = look.style;
    }
    return after;
}

} // namespace kv::app
