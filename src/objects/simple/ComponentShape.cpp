/*
 * Implements the rectangle and the ellipse in one base class; the two concrete classes supply only
 * a type code, a figure and a way to make another of their kind. The style struct is the shared
 * state: setters change one value in it and then run UpdateData(FALSE), which passes the whole
 * struct to the edit window. Painting and the record read the same struct, so they work without a
 * window.
 */
#include "objects/simple/ComponentShape.h"

#include "objects/ComponentTypes.h"
#include "objects/FieldDump.h"
#include "platform/base/files/Archive.h"

// The base has a pure virtual method and cannot be created by class name, so it gets run-time type
// information only, while the two concrete kinds are serializable.
IMPLEMENT_DYNAMIC(CComponentShape, CComponentWindowed)
IMPLEMENT_SERIAL(CComponentRectangle, CComponentShape, 1)
IMPLEMENT_SERIAL(CComponentEllipse, CComponentShape, 1)

CComponentShape::CComponentShape(int typeCode, kv::ShapeFigure figure, CScrollViewEx* parentView)
    : CComponentWindowed(typeCode, parentView), m_figure(figure) {
    // The edit window is not made here but in each concrete constructor, so the maker receives an
    // object that already has its final type.
    m_rect = CRect(10, 10, 400, 400);
}

CComponentRectangle::CComponentRectangle()
    : CComponentShape(kv::kRectangle, kv::ShapeFigure::Rectangle, nullptr) {
    MakeEditWindow(false);
}

CComponentRectangle::CComponentRectangle(CScrollViewEx* parentView)
    : CComponentShape(kv::kRectangle, kv::ShapeFigure::Rectangle, parentView) {
    MakeEditWindow(false);
}

CComponentEllipse::CComponentEllipse() : CComponentShape(kv::kEllipse, kv::ShapeFigure::Ellipse, nullptr) {
    MakeEditWindow(false);
}

CComponentEllipse::CComponentEllipse(CScrollViewEx* parentView)
    : CComponentShape(kv::kEllipse, kv::ShapeFigure::Ellipse, parentView) {
    MakeEditWindow(false);
}

void CComponentShape::SetPosition(const RECT& rect, BOOL /*repaint*/) {
    m_rect = rect;
    MoveWindowToRect();
}

void CComponentShape::UpdateData(BOOL fromWindow) {
    if (fromWindow) {
        ExchangeWindowData();
        return;
    }
    // Style set before the system window exists is not lost: EnsureSystemWindow calls
    // UpdateData(FALSE) again right after creating the window.
    if (!HasSystemWindow()) {
        return;
    }
    if (auto* window = dynamic_cast<kv::ShapeWindow*>(m_pWindow.get())) {
        window->SetShapeStyle(m_style);
    }
    MoveWindowToRect();
}

void CComponentShape::Draw(CDC* dc) {
    if (dc != nullptr) {
        kv::PaintShape(*dc, m_rect, m_style, m_figure);
    }
}

CComponentBase* CComponentShape::Clone(BOOL samePosition) {
    // MakeSameKind picks the concrete class, so this one Clone serves both kinds and the copy's
    // figure and type code come from its own constructor.
    CComponentShape* copy = MakeSameKind();
    PlaceCopy(copy, samePosition);
    copy->m_style = m_style;
    copy->UpdateData(FALSE);
    return copy;
}

void CComponentShape::SetFilled(BOOL filled) {
    m_style.filled = filled;
    UpdateData(FALSE);
}

void CComponentShape::SetFillColour(COLORREF colour) {
    m_style.fillColour = colour;
    UpdateData(FALSE);
}

void CComponentShape::SetOutlined(BOOL outlined) {
    m_style.outlined = outlined;
    UpdateData(FALSE);
}

void CComponentShape::SetLineColour(COLORREF colour) {
    m_style.outlineColour = colour;
    UpdateData(FALSE);
}

void CComponentShape::SetLineWidth(int width) {
    m_style.lineWidth = width;
    UpdateData(FALSE);
}

void CComponentShape::SerializeComponent(CArchive& ar) {
    if (ar.IsStoring()) {
        UpdateData(TRUE);
        StoreFrame(ar);
        // The record does not hold the figure, which follows from the class. The order is filled,
        // fill colour, outlined, outline colour, line width, and loading depends on it.
        ar << m_style.filled << static_cast<unsigned int>(m_style.fillColour) << m_style.outlined
           << static_cast<unsigned int>(m_style.outlineColour) << m_style.lineWidth;
        return;
    }
    LoadRect(ar, true);
    // The colours were stored as unsigned int, so they are read into variables of that type before
    // going into the COLORREF members.
    unsigned int fill = 0;
    unsigned int outline = 0;
    ar >> m_style.filled >> fill;
    m_style.fillColour = fill;
    ar >> m_style.outlined >> outline;
    m_style.outlineColour = outline;
    ar >> m_style.lineWidth;
    UpdateData(FALSE);
}

void CComponentShape::DumpFields(kv::FieldDump& out) {
    out.Field("filled", m_style.filled);
    out.Colour("fill colour", m_style.fillColour);
    out.Field("outlined", m_style.outlined);
    out.Colour("outline colour", m_style.outlineColour);
    out.Field("line width", m_style.lineWidth);
}
