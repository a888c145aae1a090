/*
 * Collects the caption's style in local values, first the built-in one and then whatever the
 * button set overrides, turns them into an anchor point and a font height, and draws the text
 * once.
 */
#include "objects/pictures/ButtonCaption.h"

#include "objects/pictures/PictureDisplay.h"
#include "platform/base/strings/TextNumbers.h"
#include "settings/themes/ButtonsFromXML.h"

#include <cstdlib>

namespace kv {
void DrawButtonCaption(CxImage& picture, const CString& caption, const ButtonsFromXML* set, int fontIndex,
                       int buttonKind) {
    CString face = u"Arial";
    int size = 8;
    int weight = 400;
    long align = DT_CENTER;
    int indent = 0;
    int top = 46;
    COLORREF colour = 0;
    bool smooth = true;
    bool styled = false;
    if (set != nullptr) {
        // Alignment, offsets, colour and variant are taken only when the set knows this button
        // kind; size, face, weight and smoothing come from the set either way.
        if (set->FindButton(buttonKind) != nullptr) {
            const CString a = set->GetTextAlign(fontIndex);
            align = a.CompareNoCase(u"left") == 0    ? DT_LEFT
                    : a.CompareNoCase(u"right") == 0 ? DT_RIGHT
                                                     : DT_CENTER;
            if (const ButtonFontFromXML* font = set->GetFont(fontIndex)) {
                indent = font->m_nXOffset;
                top = font->m_nYOffset;
                colour = font->m_crNormal;
            }
            styled = set->GetFontVariant(fontIndex) == u"yes";
        }
        size = LeadingInt(set->GetFontSize(fontIndex));
        face = set->GetFontFamily(fontIndex);
        if (set->GetFontWeight(fontIndex).CompareNoCase(u"bold") == 0) {
            weight = 700;
        }
        if (set->GetFontAntialias(fontIndex).CompareNoCase(u"no") == 0) {
            smooth = false;
        }
    }
    const int normalSize = size;
    if (styled) {
        face = u"Christiana";
        // The variant's letters are a tenth larger: 20 becomes 22, and y below moves down by the
        // difference of 2.
        size = static_cast<int>(size * 1.1);
    }
    const int height = -(size * kScreenPixelsPerInch / 96);
    const long w = static_cast<long>(picture.GetWidth());
    // x is the point the alignment refers to. With a width of 100 and an indent of 10 it is 10 for
    // left, 90 for right and 55 for centred, the middle of the space after the indent.
    const long x = align == DT_LEFT ? indent : align == DT_RIGHT ? w - indent : (w - indent) / 2 + indent;
    long y = top + std::abs(height);
    if (styled) {
        y += size - normalSize;
    }
    picture.DrawStringEx(
        x, y, CaptionText(caption, face, height, weight, CaptionCharset(1), align, smooth, colour));
}
} // namespace kv
