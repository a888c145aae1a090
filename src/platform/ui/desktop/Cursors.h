// Mouse cursors: the system's standard shapes, the program's own (registered under resource
// ids), and the cursor shown over a window.
#pragma once

#include "platform/base/core/Types.h"
#include "platform/ui/window/Handles.h"

struct HICON__;
using HICON = HICON__*;
using HCURSOR = HICON;

// Standard cursor ids (LoadCursor with no module).
constexpr UINT IDC_ARROW = 32512;
constexpr UINT IDC_IBEAM = 32513;
constexpr UINT IDC_WAIT = 32514;
constexpr UINT IDC_CROSS = 32515;
constexpr UINT IDC_UPARROW = 32516;
constexpr UINT IDC_SIZENWSE = 32642;
constexpr UINT IDC_SIZENESW = 32643;
constexpr UINT IDC_SIZEWE = 32644;
constexpr UINT IDC_SIZENS = 32645;
constexpr UINT IDC_SIZEALL = 32646;
constexpr UINT IDC_NO = 32648;
constexpr UINT IDC_HAND = 32649;
constexpr UINT IDC_APPSTARTING = 32650;

// Shows the cursor over the window whose message is being handled (or the one holding the
// capture); returns the cursor shown before. Null shows the arrow.
HCURSOR SetCursor(HCURSOR hCursor);
HCURSOR GetCursor();

namespace kv::ui {
// One of the standard cursors (IDC_*); the arrow for an unknown id. Cursors live for the process.
HCURSOR LoadStandardCursor(UINT id);
// The program's cursor resources: registered by the application, found by id (null when none).
void RegisterCursorResource(UINT id, HCURSOR cursor);
HCURSOR LoadCursorResource(UINT id);
// The cursors of drags in the course tree and the thumbnail list: an arrow with a box (the drop
// goes into the item under it) and an arrow with a bar (the drop goes after it).
HCURSOR DropIntoCursor();
HCURSOR DropAfterCursor();
// The id a cursor was made from (standard ids, 1 and 2 for the two drop cursors); 0 for others.
UINT CursorId(HCURSOR cursor);
} // namespace kv::ui
