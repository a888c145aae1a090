// The Edit view's Fill Color, Line Color and Line Style pop-ups and their replies: a colour goes to
// a shape's fill or outline (by the last of the two colour commands) or to the text of an object
// that carries text; a line width goes to a shape's outline.
#include "editor/view/commands/DrawingCommands.h"

#include "dialogs/controls/ColourPopup.h"
#include "dialogs/controls/LineStylePopup.h"
#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "document/ui/KestrovaDocument.h"
#include "editor/PictureRules.h"
#include "editor/view/EditFrmVw.h"
#include "editor/view/EditorFrame.h"
#include "editor/view/ScrollViewEx.h"
#include "objects/ComponentBase.h"
#include "objects/simple/ComponentLine.h"
#include "objects/simple/ComponentShape.h"

namespace {
constexpr int kLineItem = 23;
constexpr int kRectangleItem = 24;

// Where a pop-up opens: under the Formatting toolbar's item, or at the pointer without a toolbar.
CPoint ColourPopupAnchor(int item) {
    POINT corner{};
    if (kv::editor::EditorFrame* frame = kv::editor::GetEditorFrame();
        frame != nullptr && frame->FormattingItemCorner(item, corner)) {
        return CPoint(corner.x, corner.y);
    }
    CPoint cursor;
    ::GetCursorPos(&cursor);
    return cursor;
}

// Runs the change with the canvas scrolled to its origin, as every change of a shown object does.
template <class Change> void WithCanvasAtOrigin(CScrollViewEx* canvas, Change change) {
    const bool live = canvas && canvas->m_hWnd;
    const CPoint position = live ? canvas->GetScrollPosition() : CPoint(0, 0);
    if (live) {
        canvas->Invalidate(FALSE);
        canvas->ScrollToPosition(CPoint(0, 0));
    }
    change();
    if (live) {
        canvas->ScrollToPosition(position);
        canvas->Invalidate(TRUE);
    }
}
} // namespace

void kv::editor::DrawingCommands::OnFillColor() {
    m_colourTargetFill = true;
    new CColourPopup(ColourPopupAnchor(kRectangleItem), RGB(255, 0, 0), &m_view, u"No Fill", u"More Colors");
}

void kv::editor::DrawingCommands::OnLineColor() {
    m_colourTargetFill = false;
    new CColourPopup(ColourPopupAnchor(kLineItem), RGB(255, 0, 0), &m_view, u"No Line", u"More Colors");
}

void kv::editor::DrawingCommands::OnLineStyle() {
    new CLineStylePopup(ColourPopupAnchor(kRectangleItem), 1, &m_view);
}

LRESULT kv::editor::DrawingCommands::OnColourChosen(WPARAM wParam, LPARAM lParam) {
    CComponentBase* object = m_view.GetSelectedComponent();
    if (object == nullptr) {
        return 1;
    }
    const auto colour = static_cast<COLORREF>(wParam);
    const bool defaultBox = lParam == 1;
    auto* line = dynamic_cast<CComponentLine*>(object);
    auto* shape = dynamic_cast<CComponentShape*>(object);
    if (line == nullptr && shape == nullptr) {
        // Objects that carry text take the colour (black for the default box); others ignore it.
        m_view.Formats().ApplyTextColour(kv::editor::TextColourOfReply(colour, defaultBox));
        return 1;
    }
    WithCanvasAtOrigin(m_view.GetCanvas(), [&] {
        if (line != nullptr) {
            line->SetLineColour(colour);
        } else {
            kv::editor::ShapeColours values{shape->IsFilled(), shape->GetFillColour(), shape->IsOutlined(),
                                            shape->GetLineColour()};
            values = kv::editor::ApplyShapeColour(
                values, m_colourTargetFill ? kv::editor::ColourTarget::Fill : kv::editor::ColourTarget::Line,
                colour, defaultBox);
            shape->SetFilled(values.filled);
            shape->SetFillColour(values.fill);
            shape->SetOutlined(values.outlined);
            shape->SetLineColour(values.line);
        }
        if (m_view.GetCurrentPage()) {
            m_view.GetCurrentPage()->SetThumbDirty(TRUE);
        }
    });
    return 1;
}

LRESULT kv::editor::DrawingCommands::OnLineStyleChosen(WPARAM wParam, LPARAM) {
    CComponentBase* object = m_view.GetSelectedComponent();
    if (object == nullptr) {
        return 1;
    }
    const int width = static_cast<int>(wParam);
    WithCanvasAtOrigin(m_view.GetCanvas(), [&] {
        if (auto* line = dynamic_cast<CComponentLine*>(object)) {
            line->SetLineWidth(width);
        } else if (auto* shape = dynamic_cast<CComponentShape*>(object)) {
            shape->SetLineWidth(width);
        } else {
            return;
        }
        if (m_view.GetCurrentPage()) {
            m_view.GetCurrentPage()->SetThumbDirty(TRUE);
        }
    });
    return 1;
}

// The drawing tools arm the canvas.
void kv::editor::DrawingCommands::OnRectangle() {
    if (m_view.GetCanvas()) {
        m_view.GetCanvas()->SetRectangleTool();
    }
}

void kv::editor::DrawingCommands::OnLine() {
    if (m_view.GetCanvas()) {
        m_view.GetCanvas()->SetLineTool();
    }
}

void kv::editor::DrawingCommands::OnCircle() {
    if (m_view.GetCanvas()) {
        m_view.GetCanvas()->SetEllipseTool();
    }
}
