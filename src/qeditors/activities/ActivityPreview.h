// The flat likeness of an activity panel's live controls for printing and screenshots: what the
// question panels' painter draws, and the edits, spins, combo box and wrapped description of the
// activity panels.
#pragma once

#include "platform/base/core/Geometry.h"
#include "platform/gfx/CGdiObject.h"
#include "qeditors/PanelDrawing.h"

#include <initializer_list>

class CDC;
class CWnd;

namespace kv::qeditors::act {
class ActivityPreview {
public:
    // Fills the rectangle white and makes the title and body fonts for the context.
    ActivityPreview(CWnd& panel, CDC& dc, const RECT& rect);
    ActivityPreview(const ActivityPreview&) = delete;
    ActivityPreview& operator=(const ActivityPreview&) = delete;

    void Title(int id) { m_painter.Title(id); }
    void StatusBox(int id) { m_painter.StatusBox(id); }
    void CheckBoxes(std::initializer_list<int> ids);
    void PushButton(int id) { m_painter.PushButton(id); }
    void Labels(std::initializer_list<int> ids) { m_painter.Labels(ids); }
    // Outlined, the current text inside it made 3 smaller, in the context's own font.
    void Edits(std::initializer_list<int> ids);
    // An outline filled grey.
    void Spins(std::initializer_list<int> ids);
    // The outline and text left of a square as wide as the control is high, the drop-down
    // button in that square.
    void Combo(int id);
    // The text word-wrapped in its rectangle, in the body font.
    void Description(int id);

private:
    CRect ControlRect(int id) const;

    CWnd& m_panel;
    CDC& m_dc;
    PreviewPainter m_painter;
    CFont m_bodyFont;
};
} // namespace kv::qeditors::act
