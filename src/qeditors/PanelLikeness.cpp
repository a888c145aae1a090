/*
 * Paints a dialog template into a device context without creating a window. DrawPanelLikeness
 * finds the template, clips and whitens the target area, selects the pen, brush and text colour,
 * and has a LikenessPainter go through the items in template order. For each visible item the
 * painter computes a pixel rectangle, chooses the drawing by control kind and takes ticks and text
 * from the PanelContent, with the template's text as the fallback. The context's earlier state is
 * restored at the end.
 */
#include "qeditors/PanelLikeness.h"

#include "platform/gfx/CDC.h"
#include "platform/gfx/CGdiObject.h"
#include "platform/ui/dialogs/DialogTemplate.h"
#include "platform/ui/window/WindowStyles.h"
#include "qeditors/PanelDrawing.h"
#include "qeditors/PanelIds.h"

#include <algorithm>

namespace kv::qeditors {
namespace {
using kv::ui::DlgItem;
using kv::ui::DlgItemKind;

// Keeps references to the context, template and content, so it must not outlive them. It selects
// no pen or brush of its own: the outline and white ground of Field come from those its caller has
// selected.
class LikenessPainter {
public:
    LikenessPainter(CDC& dc, const kv::ui::DlgTemplate& t, const PanelContent& content, const CRect& area)
        : m_dc(dc), m_template(t), m_content(content), m_origin(area.TopLeft()), m_reachRight(area.right) {
        const int dpi = dc.GetDeviceCaps(LOGPIXELSY);
        m_titleFont.CreateFont(-MulDiv(18, dpi, 72), 0, 0, 0, 600, 0, 0, 0, 0, 0, 0, 0, 0, u"Arial");
        // A template without a font size or face gets 8 point MS Sans Serif, which at 96 dpi is a
        // height of -11.
        m_labelFont.CreateFont(-MulDiv(t.fontSize > 0 ? t.fontSize : 8, dpi, 72), 0, 0, 0, FW_NORMAL, 0, 0, 0,
                               0, 0, 0, 0, 0, CString(t.fontFace ? t.fontFace : "MS Sans Serif"));
    }

    void Item(const DlgItem& item) {
        const DWORD style = kv::ui::DlgItemStyle(item);
        // A control hidden in the template stays out even when the content has a value for its id.
        if (!(style & WS_VISIBLE)) {
            return;
        }
        CRect r = kv::ui::DlgItemPixelRect(m_template, item);
        r.OffsetRect(m_origin);
        // What other panels cover is not drawn; a label's text may run on to the right and a
        // group box's caption stands above its frame.
        const CRect reach(r.left, r.top - 8, std::max(r.right, m_reachRight), r.bottom);
        if (!m_dc.RectVisible(&reach)) {
            return;
        }
        switch (item.kind) {
        case DlgItemKind::LText:
        case DlgItemKind::CText:
        case DlgItemKind::RText: {
            const UINT align = item.kind == DlgItemKind::CText   ? DT_CENTER
                               : item.kind == DlgItemKind::RText ? DT_RIGHT
                                                                 : DT_LEFT;
            // A label one line high stays on its line, as wide as its text.
            const UINT lines = item.cy >= 16 ? DT_WORDBREAK : DT_SINGLELINE | DT_NOCLIP;
            // The 16 tested above is in dialog units, eight to a character's height, so only an
            // item with room for two lines wraps.
            Text(TextOf(item), r, align | lines, item.id == IDC_TITLE ? &m_titleFont : &m_labelFont);
            break;
        }
        // Three-state boxes share the two-state drawing, because the content holds a plain bool
        // for each id.
        case DlgItemKind::CheckBox:
        case DlgItemKind::AutoCheckBox:
        case DlgItemKind::State3:
        case DlgItemKind::Auto3State:
            Box(item, r, DFCS_BUTTONCHECK);
            break;
        case DlgItemKind::RadioButton:
        case DlgItemKind::AutoRadioButton:
            Box(item, r, DFCS_BUTTONRADIO);
            break;
        case DlgItemKind::PushButton:
        case DlgItemKind::DefPushButton:
            m_dc.DrawFrameControl(&r, DFC_BUTTON, DFCS_BUTTONPUSH);
            // The button type is a number in the low style bits, not a flag, hence the mask before
            // comparing. An owner-drawn button's text may be just the name of its bitmaps, as with
            // CBitmapButton, so only its frame is drawn.
            if ((style & BS_TYPEMASK) != BS_OWNERDRAW) {
                Text(TextOf(item), r, DT_CENTER | DT_VCENTER | DT_SINGLELINE, &m_labelFont);
            }
            break;
        case DlgItemKind::GroupBox:
            m_dc.DrawEdge(&r, EDGE_ETCHED, BF_RECT);
            // The caption's band straddles the frame's top edge: with the top at 100 it runs from
            // 94 to 110.
            Text(TextOf(item), CRect(r.left + 6, r.top - 6, r.right, r.top + 10), DT_SINGLELINE,
                 &m_labelFont);
            break;
        case DlgItemKind::ComboBox: {
            // The template's height includes the dropped list: the box is one line high.
            CRect box(r.left, r.top, r.right, r.top + std::min(r.Height(), 22));
            // The drop button is as wide as the box is high: in a box from 0 to 100, 22 high, it
            // covers 78 to 100.
            const int button = box.Height();
            Field(box, TextOf(item), DT_SINGLELINE);
            CRect drop(box.right - button, box.top, box.right, box.bottom);
            m_dc.DrawFrameControl(&drop, DFC_BUTTON, DFCS_BUTTONPUSH);
            break;
        }
        case DlgItemKind::EditText:
        case DlgItemKind::ListBox:
        case DlgItemKind::Control:
            // Only an edit without ES_MULTILINE stays on one line; list boxes and custom controls
            // wrap whatever their style bits, since that bit has another meaning for them.
            Field(r, TextOf(item),
                  (style & ES_MULTILINE) || item.kind != DlgItemKind::EditText ? DT_WORDBREAK
                                                                               : DT_SINGLELINE);
            break;
        case DlgItemKind::Icon:
        case DlgItemKind::ScrollBar:
            break;
        }
    }

private:
    // An entry in the content wins even when it is empty; the template's text appears only for an
    // id that has no entry.
    CString TextOf(const DlgItem& item) const {
        auto it = m_content.texts.find(item.id);
        return it != m_content.texts.end() ? it->second : CString(item.text ? item.text : "");
    }
    bool Checked(const DlgItem& item) const {
        auto it = m_content.checks.find(item.id);
        return it != m_content.checks.end() && it->second;
    }

    void Text(const CString& text, CRect r, UINT format, CFont* font) {
        if (text.IsEmpty() || r.IsRectEmpty()) {
            return;
        }
        CFont* old = m_dc.SelectObject(font);
        const int oldMode = m_dc.SetBkMode(TRANSPARENT);
        // With DT_NOPREFIX an ampersand in an author's text is printed, not turned into an
        // underline under the next letter.
        m_dc.DrawText(text, &r, format | DT_NOPREFIX);
        m_dc.SetBkMode(oldMode);
        m_dc.SelectObject(old);
    }

    // An outlined white field, its text inset by 3.
    void Field(CRect r, const CString& text, UINT format) {
        m_dc.Rectangle(&r);
        r.DeflateRect(3, 3);
        Text(text, r, format, &m_labelFont);
    }

    void Box(const DlgItem& item, const CRect& r, UINT kind) {
        const UINT state = kind | (Checked(item) ? DFCS_CHECKED : 0);
        const CString caption = TextOf(item);
        // The box is at most 13 pixels high and centred: in a control 20 high it starts 3 below
        // the top and ends at 16.
        const int side = std::min(r.Height(), 13);
        CRect box(r.left, r.top + (r.Height() - side) / 2, r.left + side,
                  r.top + (r.Height() - side) / 2 + side);
        m_dc.DrawFrameControl(&box, DFC_BUTTON, state);
        if (!caption.IsEmpty()) {
            Text(caption, CRect(box.right + 4, r.top, r.right, r.bottom), DT_SINGLELINE | DT_VCENTER,
                 &m_labelFont);
        }
    }

    CDC& m_dc;
    const kv::ui::DlgTemplate& m_template;
    const PanelContent& m_content;
    CPoint m_origin;
    int m_reachRight;
    CFont m_titleFont;
    CFont m_labelFont;
};

} // namespace

bool DrawPanelLikeness(CDC& dc, const RECT& rect, UINT templateId, const PanelContent& content, bool marks) {
    const kv::ui::DlgTemplate* t = kv::ui::FindDialogTemplate(templateId);
    if (t == nullptr) {
        return false;
    }
    const CRect area(rect);
    // SaveDC also records the clip region, which IntersectClipRect narrows and which reselecting
    // the old pen and brush would not bring back.
    const int saved = dc.SaveDC();
    dc.IntersectClipRect(&area);
    CBrush white(RGB(255, 255, 255));
    dc.FillRect(&area, &white);
    CPen black(PS_SOLID, 1, RGB(0, 0, 0));
    CPen* oldPen = dc.SelectObject(&black);
    CBrush* oldBrush = dc.SelectObject(&white);
    const COLORREF oldColour = dc.SetTextColor(RGB(0, 0, 0));
    {
        LikenessPainter painter(dc, *t, content, area);
        for (std::size_t i = 0; i < t->count; ++i) {
            painter.Item(t->items[i]);
        }
    }
    dc.SetTextColor(oldColour);
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);
    // Drawn after the items so that the cross lies on top of them, and before RestoreDC so that it
    // is still clipped to the area.
    if (marks && !content.valid) {
        DrawInvalidCross(dc, area);
    }
    dc.RestoreDC(saved);
    return true;
}
} // namespace kv::qeditors
