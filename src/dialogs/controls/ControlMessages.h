// Messages the editor's custom controls send to their parents (always with SendMessage).
#pragma once

#include "platform/base/core/Types.h"

// Drop-down list: a row changed (0, 0); the choices of a combo column are wanted (column,
// CStringList*); a cell edit ended (the list's id, NMLVDISPINFO*).
constexpr UINT UWM_LIST_CHANGED = 0x13A1;
constexpr UINT UWM_GET_COMBO_CHOICES = 0x83FC;
constexpr UINT UWM_CELL_EDITED = 0x83FD;

// Colour popup: highlight moved, accepted, cancelled (COLORREF, 1 for the default box).
constexpr UINT UWM_COLOUR_CHANGED = 0x7E9;
constexpr UINT UWM_COLOUR_ACCEPTED = 0x7EC;
constexpr UINT UWM_COLOUR_CANCELLED = 0x7ED;

// Line-width popup: accepted or cancelled (width in points, 0).
constexpr UINT UWM_LINE_WIDTH_ACCEPTED = 0xBD1;
constexpr UINT UWM_LINE_WIDTH_CANCELLED = 0xBD2;
