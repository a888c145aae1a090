// Mouse cursors and icons: the standard shapes, the program's own cursor pictures, and the cursor
// shown over a window (SetCursor holds until the next WM_SETCURSOR, as on the platform).
#pragma once

#include "platform/base/Types.h"
#include "platform/gfx/GdiTypes.h"
#include "platform/ui/Handles.h"
#include "platform/ui/WinStructs.h"

struct HICON__;
using HICON = HICON__*;
using HCURSOR = HICON;

#define MAKEINTRESOURCE(i) (reinterpret_cast<LPCTSTR>(static_cast<ULONG_PTR>(static_cast<WORD>(i))))
#define IS_INTRESOURCE(p) ((reinterpret_cast<ULONG_PTR>(p) >> 16) == 0)

#define IDC_ARROW MAKEINTRESOURCE(32512)
#define IDC_IBEAM MAKEINTRESOURCE(32513)
#define IDC_WAIT MAKEINTRESOURCE(32514)
#define IDC_CROSS MAKEINTRESOURCE(32515)
#define IDC_UPARROW MAKEINTRESOURCE(32516)
#define IDC_SIZENWSE MAKEINTRESOURCE(32642)
#define IDC_SIZENESW MAKEINTRESOURCE(32643)
#define IDC_SIZEWE MAKEINTRESOURCE(32644)
#define IDC_SIZENS MAKEINTRESOURCE(32645)
#define IDC_SIZEALL MAKEINTRESOURCE(32646)
#define IDC_NO MAKEINTRESOURCE(32648)
#define IDC_HAND MAKEINTRESOURCE(32649)
#define IDC_APPSTARTING MAKEINTRESOURCE(32650)
#define IDC_HELP MAKEINTRESOURCE(32651)

#define IDI_APPLICATION MAKEINTRESOURCE(32512)
#define IDI_HAND MAKEINTRESOURCE(32513)
#define IDI_QUESTION MAKEINTRESOURCE(32514)
#define IDI_EXCLAMATION MAKEINTRESOURCE(32515)
#define IDI_ASTERISK MAKEINTRESOURCE(32516)
#define IDI_WARNING IDI_EXCLAMATION
#define IDI_ERROR IDI_HAND
#define IDI_INFORMATION IDI_ASTERISK

// A standard cursor (hInstance null, id IDC_*) or a cursor of the program (its resource id).
HCURSOR LoadCursor(HINSTANCE hInstance, LPCTSTR lpCursorName);
inline HCURSOR LoadCursor(HINSTANCE hInstance, UINT nID) { return LoadCursor(hInstance, MAKEINTRESOURCE(nID)); }
HICON LoadIcon(HINSTANCE hInstance, LPCTSTR lpIconName);
// Shows the cursor over the window under the pointer (and the window with the capture); returns
// the previous one. A null cursor hides it.
HCURSOR SetCursor(HCURSOR hCursor);
HCURSOR GetCursor();
int ShowCursor(BOOL bShow);
BOOL DestroyCursor(HCURSOR hCursor);
BOOL DestroyIcon(HICON hIcon);
BOOL SetCursorPos(int x, int y);

namespace kv::ui {
// A cursor from a picture (transparent where the picture's alpha is 0) with its hot spot.
HCURSOR CreateCursorFromBitmap(HBITMAP picture, int hotX, int hotY);
// An icon from a picture (the picture is copied).
HICON CreateIconFromBitmap(HBITMAP picture);
// The picture of an icon (borrowed; null for the standard icons without one).
HBITMAP IconBitmap(HICON icon);
// Where LoadCursor and LoadIcon find the program's own cursors and icons by resource id.
using CursorResourceLoader = HCURSOR (*)(UINT id);
void SetCursorResourceLoader(CursorResourceLoader loader);
using IconResourceLoader = HICON (*)(UINT id);
void SetIconResourceLoader(IconResourceLoader loader);
// The standard cursor id (IDC_* value) a cursor shows, or 0 for a program cursor (for tests).
UINT StandardCursorId(HCURSOR cursor);
} // namespace kv::ui
