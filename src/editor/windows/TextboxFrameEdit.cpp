/*
 * Copies a text box's frame and corner values into the format dialog and, after OK, back again.
 * The array positions tell the sides and corners apart, so both directions must use the same
 * order.
 */
#include "editor/windows/TextboxFrameEdit.h"

#include "dialogs/textbox/DlgTextboxFormat.h"
#include "objects/textframe/TextboxFormat.h"

namespace kv::editor {
bool EditTextboxFrame(TextboxFrame& frame, TextCorners& corners) {
    CDlgTextboxFormat dlg;
    // The frame has no value for all sides together, so that field starts from the left side.
    // Borders of 1, 2, 3 and 4 open as all 1, left 1, right 2, top 3 and bottom 4.
    dlg.m_nBorderAll = frame.border[0];
    dlg.m_nBorderLeft = frame.border[0];
    dlg.m_nBorderRight = frame.border[1];
    dlg.m_nBorderTop = frame.border[2];
    dlg.m_nBorderBottom = frame.border[3];
    dlg.m_nMarginAll = frame.margin[0];
    dlg.m_nMarginLeft = frame.margin[0];
    dlg.m_nMarginRight = frame.margin[1];
    dlg.m_nMarginTop = frame.margin[2];
    dlg.m_nMarginBottom = frame.margin[3];
    dlg.m_crBorder = frame.borderColour;
    dlg.m_crBackground = frame.backColour;
    dlg.m_strBorderStyle = frame.borderStyle;
    dlg.m_bBackground = frame.backgroundOn ? 1 : 0;
    dlg.m_bNoBackground = frame.backgroundOn ? 0 : 1;
    dlg.m_nTransparency = frame.transparency;
    dlg.m_bRoundedCorners = corners.rounded ? 1 : 0;
    // Unlike borders and margins, the radii do store the common value, at index 0, and the corners
    // follow from 1.
    dlg.m_nRadiusAll = corners.radii[0];
    dlg.m_nRadiusTopLeft = corners.radii[1];
    dlg.m_nRadiusTopRight = corners.radii[2];
    dlg.m_nRadiusBottomLeft = corners.radii[3];
    dlg.m_nRadiusBottomRight = corners.radii[4];
    // Only OK changes the box: Cancel leaves every value as it was.
    if (dlg.DoModal() != IDOK) {
        return false;
    }
    // Only the four separate sides are read back, not the all-sides fields.
    frame.border[0] = dlg.m_nBorderLeft;
    frame.border[1] = dlg.m_nBorderRight;
    frame.border[2] = dlg.m_nBorderTop;
    frame.border[3] = dlg.m_nBorderBottom;
    frame.margin[0] = dlg.m_nMarginLeft;
    frame.margin[1] = dlg.m_nMarginRight;
    frame.margin[2] = dlg.m_nMarginTop;
    frame.margin[3] = dlg.m_nMarginBottom;
    frame.borderColour = dlg.m_crBorder;
    frame.backColour = dlg.m_crBackground;
    CString style = dlg.m_strBorderStyle;
    // The style is kept in lower case, so "Solid" is stored as "solid".
    style.MakeLower();
    frame.borderStyle = style;
    frame.backgroundOn = dlg.m_bBackground ? TRUE : FALSE;
    frame.transparency = dlg.m_nTransparency;
    corners.rounded = dlg.m_bRoundedCorners ? TRUE : FALSE;
    corners.radii[0] = dlg.m_nRadiusAll;
    corners.radii[1] = dlg.m_nRadiusTopLeft;
    corners.radii[2] = dlg.m_nRadiusTopRight;
    corners.radii[3] = dlg.m_nRadiusBottomLeft;
    corners.radii[4] = dlg.m_nRadiusBottomRight;
    return true;
}
} // namespace kv::editor
