/*
 * Sums advances into text widths and supplies fixed metrics computed from the font size alone,
 * without any font.
 */
#include "platform/rtf/Measurer.h"

namespace kv::rtf {

int Measurer::Width(const CharFormat& f, std::u16string_view text) {
    std::vector<int> adv;
    Advances(f, text, adv);
    int w = 0;
    for (int a : adv) {
        w += a;
    }
    return w;
}

FontMetrics FixedMeasurer::Metrics(const CharFormat& f) {
    // The descent is the remainder, so both add up to the size despite integer division: size 11
    // gives 8 and 3.
    return {f.size * 4 / 5, f.size - f.size * 4 / 5};
}

void FixedMeasurer::Advances(const CharFormat& f, std::u16string_view text, std::vector<int>& out) {
    out.clear();
    const int a = m_advance > 0 ? m_advance : f.size / 2;
    for (size_t i = 0; i < text.size(); ++i) {
        bool low =
            text[i] >= 0xDC00 && text[i] <= 0xDFFF && i > 0 && text[i - 1] >= 0xD800 && text[i - 1] <= 0xDBFF;
        out.push_back(low ? 0 : a);
    }
}

} // namespace kv::rtf
