// CComponentRectangle (type 10) and CComponentEllipse (type 12): a figure filling the object's
// rectangle, optionally filled and outlined. Both kinds share one record and every operation.
#pragma once

#include "objects/simple/SimplePainting.h"
#include "objects/simple/WindowedComponent.h"

class CComponentShape : public CComponentWindowed {
    DECLARE_DYNAMIC(CComponentShape)

public:
    // Stores the rectangle and moves an existing window to it, whatever repaint says.
    void SetPosition(const RECT& rect, BOOL repaint) override;
    void UpdateData(BOOL fromWindow) override;
    void Draw(CDC* dc) override;
    CComponentBase* Clone(BOOL samePosition) override;
    void SerializeComponent(CArchive& ar) override;
    void DumpFields(kv::FieldDump& out) override;

    void SetFilled(BOOL filled);
    void SetFillColour(COLORREF colour);
    void SetOutlined(BOOL outlined);
    void SetLineColour(COLORREF colour);
    void SetLineWidth(int width);
    BOOL IsFilled() const { return m_style.filled; }
    COLORREF GetFillColour() const { return m_style.fillColour; }
    BOOL IsOutlined() const { return m_style.outlined; }
    COLORREF GetLineColour() const { return m_style.outlineColour; }
    int GetLineWidth() const { return m_style.lineWidth; }
    const kv::ShapeStyle& GetStyle() const { return m_style; }

    kv::ShapeFigure GetFigure() const { return m_figure; }

protected:
    CComponentShape(int typeCode, kv::ShapeFigure figure, CScrollViewEx* parentView);
    // A new object of the same kind with the view constructor.
    virtual CComponentShape* MakeSameKind() const = 0;

private:
    kv::ShapeFigure m_figure;
    kv::ShapeStyle m_style;
};

class CComponentRectangle : public CComponentShape {
    DECLARE_SERIAL(CComponentRectangle)

public:
    CComponentRectangle();
    explicit CComponentRectangle(CScrollViewEx* parentView);

protected:
    CComponentShape* MakeSameKind() const override { return new CComponentRectangle(m_pParentView); }
};

class CComponentEllipse : public CComponentShape {
    DECLARE_SERIAL(CComponentEllipse)

public:
    CComponentEllipse();
    explicit CComponentEllipse(CScrollViewEx* parentView);

protected:
    CComponentShape* MakeSameKind() const override { return new CComponentEllipse(m_pParentView); }
};
