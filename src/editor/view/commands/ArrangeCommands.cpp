// The Edit view's alignment and centring of the canvas's selected objects.
#include "editor/view/commands/ArrangeCommands.h"

#include "editor/view/EditFrmVw.h"
#include "editor/view/ScrollViewEx.h"

// Forwards each command to the view's canvas, and does nothing while the view has none. The six
// alignments go through AlignOnCanvas with a mode: 0 to 2 for left, centre and right, 3 to 5 for
// top, middle and bottom. Centring calls CentreSelection directly, true for vertical and false for
// horizontal.
void kv::editor::ArrangeCommands::OnAlignLefts() {
    AlignOnCanvas(0);
}

void kv::editor::ArrangeCommands::OnAlignCenters() {
    AlignOnCanvas(1);
}

void kv::editor::ArrangeCommands::OnAlignRights() {
    AlignOnCanvas(2);
}

void kv::editor::ArrangeCommands::OnAlignTops() {
    AlignOnCanvas(3);
}

void kv::editor::ArrangeCommands::OnAlignMiddles() {
    AlignOnCanvas(4);
}

void kv::editor::ArrangeCommands::OnAlignBottoms() {
    AlignOnCanvas(5);
}

void kv::editor::ArrangeCommands::OnCenterVertical() {
    if (m_view.GetCanvas()) {
        m_view.GetCanvas()->CentreSelection(true);
    }
}

void kv::editor::ArrangeCommands::OnCenterHorizontal() {
    if (m_view.GetCanvas()) {
        m_view.GetCanvas()->CentreSelection(false);
    }
}

void kv::editor::ArrangeCommands::OnCenterBoth() {
    if (m_view.GetCanvas()) {
        m_view.GetCanvas()->CentreSelection(true);
        m_view.GetCanvas()->CentreSelection(false);
    }
}

// The mode is passed on unchecked, so callers must keep to AlignSelection's numbering.
void kv::editor::ArrangeCommands::AlignOnCanvas(int mode) {
    if (m_view.GetCanvas()) {
        m_view.GetCanvas()->AlignSelection(mode);
    }
}
