// Pictures of windows as they are on screen, saved as PNG files (screenshots in tests, dumps in
// tools).
#pragma once

#include "platform/base/strings/CString.h"
#include "platform/ui/window/Wnd.h"

namespace kv::ui {
// Draws the window (with its children) into a picture and writes it; FALSE when the window has
// no size yet or the file cannot be written.
BOOL SaveWindowImage(CWnd* w, const CString& pngPath);
// The colour of one pixel of the window's picture (client coordinates); CLR_NONE-like
// 0xFFFFFFFF when outside.
COLORREF GetWindowPixel(CWnd* w, CPoint point);
} // namespace kv::ui
