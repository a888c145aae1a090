/*
 * Finds the extent of one line of text by creating the requested font, selecting it and letting
 * DrawText calculate without drawing; the offscreen class does this on a memory context created
 * per call.
 */
#include "editor/screens/DcTextMeasurer.h"

#include "platform/gfx/CDC.h"
#include "platform/gfx/CGdiObject.h"

namespace kv::editor {
CSize MeasureLineOnDC(CDC& dc, const CString& text, const CString& face, int fontHeight, int weight) {
    CFont font;
    font.CreateFont(fontHeight, 0, 0, 0, weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                    CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY, DEFAULT_PITCH, face);
    CFont* old = dc.SelectObject(&font);
    CRect r(0, 0, 0, 0);
    CString line = text;
    dc.DrawText(line, &r, DT_CALCRECT | DT_SINGLELINE);
    // The old font goes back first, because the local font is deleted on return.
    dc.SelectObject(old);
    return r.Size();
}

CSize OffscreenTextMeasurer::MeasureLine(const CString& text, const CString& face, int fontHeight,
                                         int weight) {
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    return MeasureLineOnDC(dc, text, face, fontHeight, weight);
}
} // namespace kv::editor
