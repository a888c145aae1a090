/*
 * Turns a COLORREF into fractions, runs it through a list of named modifiers one after another and
 * packs the result back into bytes. Luminance and saturation changes go through HSL and back,
 * while tints and shades work on linear light, channel by channel. Each step starts from the
 * clamped result of the step before, so the order of the modifiers matters. Rounding to bytes
 * happens once, at the end.
 */
#include "platform/office/DeckColours.h"

#include <algorithm>
#include <cmath>

namespace kv::office {
namespace {
struct DeckRgb {
    double r, g, b; // 0..1, sRGB
};
struct DeckHsl {
    double h, s, l; // h in 0..1
};

DeckHsl DeckToHsl(const DeckRgb& c) {
    const double hi = std::max({c.r, c.g, c.b});
    const double lo = std::min({c.r, c.g, c.b});
    DeckHsl out{0, 0, (hi + lo) / 2};
    const double d = hi - lo;
    // A grey has no hue, and returning here also avoids dividing by zero below for black, white
    // and the greys between.
    if (d <= 0) {
        return out;
    }
    out.s = out.l > 0.5 ? d / (2 - hi - lo) : d / (hi + lo);
    // Hue is counted in sixths of the circle, from the strongest channel. Adding 6 keeps reds that
    // lean to blue positive: (1, 0, 0.5) gives -0.5 + 6 = 5.5, so h is about 0.917.
    double h = hi == c.r   ? (c.g - c.b) / d + (c.g < c.b ? 6 : 0)
               : hi == c.g ? (c.b - c.r) / d + 2
                           : (c.r - c.g) / d + 4;
    out.h = h / 6;
    return out;
}

double DeckHueChannel(double p, double q, double t) {
    // The callers pass the hue shifted by a third either way, so one turn back into 0..1 is
    // enough.
    if (t < 0)
        t += 1;
    if (t > 1)
        t -= 1;
    if (t < 1.0 / 6)
        return p + (q - p) * 6 * t;
    if (t < 0.5)
        return q;
    if (t < 2.0 / 3)
        return p + (q - p) * (2.0 / 3 - t) * 6;
    return p;
}

DeckRgb DeckFromHsl(const DeckHsl& c) {
    if (c.s <= 0) {
        return {c.l, c.l, c.l};
    }
    const double q = c.l < 0.5 ? c.l * (1 + c.s) : c.l + c.s - c.l * c.s;
    const double p = 2 * c.l - q;
    return {DeckHueChannel(p, q, c.h + 1.0 / 3), DeckHueChannel(p, q, c.h),
            DeckHueChannel(p, q, c.h - 1.0 / 3)};
}

double DeckToLinear(double v) {
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}
double DeckFromLinear(double v) {
    return v <= 0.0031308 ? v * 12.92 : 1.055 * std::pow(v, 1 / 2.4) - 0.055;
}

// Halves round down: half of white is 7F7F7F, as the presentation program gives it.
int DeckChannel(double v) {
    return static_cast<int>(std::clamp(std::ceil(std::clamp(v, 0.0, 1.0) * 255 - 0.5), 0.0, 255.0));
}

template <typename F> DeckRgb DeckEachLinear(const DeckRgb& c, F f) {
    auto one = [&](double v) {
        return std::clamp(DeckFromLinear(std::clamp(f(DeckToLinear(v)), 0.0, 1.0)), 0.0, 1.0);
    };
    return {one(c.r), one(c.g), one(c.b)};
}
} // namespace

COLORREF DeckModifiedColour(COLORREF colour, const std::vector<DeckColourModifier>& modifiers) {
    DeckRgb c{GetRValue(colour) / 255.0, GetGValue(colour) / 255.0, GetBValue(colour) / 255.0};
    for (const auto& [name, raw] : modifiers) {
        // An amount that is not finite counts as 0, so a NaN never reaches the channels.
        const double amount = std::isfinite(raw) ? std::clamp(raw, -1000.0, 1000.0) : 0.0;
        if (name == "lumMod" || name == "lumOff" || name == "satMod" || name == "satOff") {
            DeckHsl h = DeckToHsl(c);
            // The first letter picks luminance or saturation and the fourth picks the operation:
            // "lumMod" has M and multiplies, "satOff" has O and adds.
            double& v = name[0] == 'l' ? h.l : h.s;
            v = std::clamp(name[3] == 'M' ? v * amount : v + amount, 0.0, 1.0);
            c = DeckFromHsl(h);
        } else if (name == "tint") {
            const double a = std::clamp(amount, 0.0, 1.0);
            // An amount of 1 keeps the colour and 0 gives white; shade below runs the same way
            // towards black.
            c = DeckEachLinear(c, [a](double v) { return 1 - (1 - v) * a; });
        } else if (name == "shade") {
            const double a = std::clamp(amount, 0.0, 1.0);
            c = DeckEachLinear(c, [a](double v) { return v * a; });
        }
    }
    return RGB(DeckChannel(c.r), DeckChannel(c.g), DeckChannel(c.b));
}
} // namespace kv::office
