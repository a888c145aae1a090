// Text measurement for layout: font metrics and per-character advances in twips. Layout asks only
// this interface, so that tests can lay out with fixed metrics.
#pragma once

#include "platform/rtf/Formats.h"

#include <string_view>
#include <vector>

namespace kv::rtf {

struct FontMetrics {
    int ascent = 0;  // twips above the baseline
    int descent = 0; // twips below it
};

class Measurer {
public:
    virtual ~Measurer() = default;
    virtual FontMetrics Metrics(const CharFormat& f) = 0;
    // One advance per UTF-16 unit of text (the second unit of a surrogate pair gets 0).
    virtual void Advances(const CharFormat& f, std::u16string_view text, std::vector<int>& out) = 0;
    int Width(const CharFormat& f, std::u16string_view text);
};

// Every character is `advance` twips wide (or half the font size when advance is 0); the
// ascent is 4/5 and the descent 1/5 of the size.
class FixedMeasurer : public Measurer {
public:
    explicit FixedMeasurer(int advance = 0) : m_advance(advance) {}
    FontMetrics Metrics(const CharFormat& f) override;
    void Advances(const CharFormat& f, std::u16string_view text, std::vector<int>& out) override;

private:
    int m_advance;
};

// Measures with pango at a resolution-independent scale (no hinting), through fontconfig.
Measurer& PangoTextMeasurer();

} // namespace kv::rtf
