// Preview drawing beyond the shared painter: plain edits in the context's font, picture frames,
// combo boxes and colour buttons, each at its control's place in the panel's client area.
#pragma once

#include "platform/base/core/Geometry.h"
#include "platform/gfx/GdiTypes.h"

class CDC;
class CString;
class CWnd;

namespace kv::qeditors {
// The control's window rectangle in the panel's client coordinates (empty without the control).
CRect PanelControlRect(CWnd& panel, int id);
// Outlined, the text moved right and down by 3, in the context's current font.
void PreviewEditText(CDC& dc, const CRect& place, const CString& text);
// Outlined, the text inset by 3, in the context's current font.
void PreviewInsetText(CDC& dc, const CRect& place, const CString& text);
// Outlined one pixel outside the place, the place filled white and the bitmap (when there is one)
// stretched over it.
void PreviewStretchedPicture(CDC& dc, const CRect& place, HBITMAP bitmap);
// A square as high as the control holding its text, and a drop button beside it.
void PreviewComboBox(CDC& dc, CWnd& panel, int id);
// A box over the control's width holding its text, the drop button at its right end.
void PreviewDropList(CDC& dc, CWnd& panel, int id);
// A push button whose face, 3 pixels in, shows the colour.
void PreviewColourButton(CDC& dc, CWnd& panel, int id, COLORREF colour);
} // namespace kv::qeditors
