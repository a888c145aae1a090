// What the question panels draw into any device context: the placeholder of the thumbnails and
// the flat likeness of a panel's live controls for printing and screenshots.
#pragma once

#include "platform/base/core/Geometry.h"
#include "platform/gfx/CGdiObject.h"

#include <initializer_list>

class CDC;
class CRichEditCtrlEx;
class CWnd;

namespace kv::qeditors {
// 446 for a course page wider than high, else 580.
UINT PlaceholderBitmapFor(int pageWidth, int pageHeight);
// A sunken edge, the placeholder bitmap stretched 10 pixels inside it, and while the question or
// activity is invalid two red diagonals inset 40 pixels from the sides and 20 from top and bottom.
void DrawPanelPlaceholder(CDC& dc, const RECT& rect, UINT bitmapId, bool valid);
// The two red diagonals of an invalid question or activity, inset 40 pixels from the sides and 20
// from top and bottom.
void DrawInvalidCross(CDC& dc, const RECT& rect);
// The same with the question placeholder of the current page.
void DrawQuestionPlaceholder(CDC& dc, const RECT& rect, bool valid);

// Draws controls of a panel at their places in the panel's client area, each as enabled.
class PreviewPainter {
public:
    // Fills the rectangle white and makes the title and label fonts for the context.
    PreviewPainter(CWnd& panel, CDC& dc, const RECT& rect);
    ~PreviewPainter();
    PreviewPainter(const PreviewPainter&) = delete;
    PreviewPainter& operator=(const PreviewPainter&) = delete;

    void Title(int id);
    void Labels(std::initializer_list<int> ids);
    void StatusBox(int id);
    // Outlined, the plain text inset by 3; the edit's selection is collapsed afterwards.
    void MultiLineEdit(CRichEditCtrlEx& edit);
    // Outlined, the text moved right and down by 3.
    void OptionEdit(CRichEditCtrlEx& edit);
    void PlainEdit(int id);
    // With a caption: a box as high as the control, the caption beside it widened by widen;
    // without one: the box over the whole control.
    void CheckBox(int id, int widen = 200);
    void Radio(int id, int widen = 350);
    void BitmapButton(int id, UINT bitmap);
    void PushButton(int id);

private:
    CRect ControlRect(int id) const;
    void Button(int id, UINT kind, int widen);
    void TextIn(const CString& text, CRect rect, UINT format, CFont* font);

    CWnd& m_panel;
    CDC& m_dc;
    CFont m_titleFont;
    CFont m_labelFont;
};
} // namespace kv::qeditors
