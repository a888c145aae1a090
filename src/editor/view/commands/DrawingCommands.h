// The Edit view's drawing tools and the colours and line styles of shapes.
#pragma once

#include "platform/base/strings/CString.h"
#include "platform/gfx/GdiTypes.h"

class CEditFrmVw;

namespace kv::editor {
class DrawingCommands {
public:
    explicit DrawingCommands(CEditFrmVw& view) : m_view(view) {}

    void OnRectangle();
    void OnLine();
    void OnCircle();
    void OnFillColor();
    void OnLineColor();
    void OnLineStyle();
    LRESULT OnColourChosen(WPARAM wParam, LPARAM lParam);
    LRESULT OnLineStyleChosen(WPARAM wParam, LPARAM lParam);
    // Whether the next colour reply fills (Fill Color) rather than outlines (Line Color).
    bool ColourTargetFill() const { return m_colourTargetFill; }
    void SetColourTargetFill(bool fill) { m_colourTargetFill = fill; }

private:
    CEditFrmVw& m_view;
    // What a colour reply changes on a rectangle or ellipse: the fill (Fill Color) or the
    // outline (Line Color), until the next of the two commands.
    bool m_colourTargetFill = true;
};
} // namespace kv::editor
