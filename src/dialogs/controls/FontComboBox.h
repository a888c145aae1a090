// An owner-drawn combo box of font names, each with a small font picture, in ascending order,
// with a sunken double 3-D border.
#pragma once

#include "platform/gfx/CGdiObject.h"
#include "platform/ui/controls/Controls.h"

#include <deque>

constexpr UINT IDB_FONT_PICTURE = 169;

class CFontComboBox : public CComboBox {
public:
    CFontComboBox();
    // Inserts the name at its place in ascending order; returns its index.
    int AddFontName(const CString& name);
    // Negative when item 1's text sorts before item 2's.
    virtual int CompareItem(const CString& text1, const CString& text2) const;
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    // Draws the border on the window DC.
    void DrawBorder();

protected:
    afx_msg void OnPaint();
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnSetFocusReflect();
    afx_msg void OnKillFocusReflect();
    DECLARE_MESSAGE_MAP()

private:
    CString m_text;
    COLORREF m_hilight, m_light, m_darkShadow, m_shadow, m_face;
    BYTE m_hasFocus = 0;
    BYTE m_hover = 0;
    CBitmap m_picture;
    std::deque<CString> m_names; // item data points here
};
