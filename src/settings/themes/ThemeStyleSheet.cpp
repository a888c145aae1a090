/*
 * Scans a style sheet for directive lines and turns them into font, size and colour settings.
 * ForEachDirective reads the file and passes the parsed directives in file order to a callback;
 * the three Apply functions differ in the keys they take and the slots they write. A later line
 * with the same key overwrites an earlier one. Apart from the two sizes that ApplyThemeDefaults
 * computes from the scale, a setting whose key is absent keeps its value.
 */
#include "settings/themes/ThemeStyleSheet.h"

#include "platform/base/strings/TextNumbers.h"
#include "settings/themes/ThemeColour.h"
#include "settings/themes/ThemeTextFile.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

namespace kv {
namespace {
bool IsWordBreak(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

// Truncation toward zero, held inside the int range.
int TruncToInt(double v) {
    // NaN is the one value unequal to itself. Converting it, or a number outside the int range, to
    // int would be undefined behaviour.
    if (!(v == v)) {
        return 0;
    }
    v = std::trunc(v);
    if (v >= static_cast<double>(INT_MAX)) {
        return INT_MAX;
    }
    if (v <= static_cast<double>(INT_MIN)) {
        return INT_MIN;
    }
    return static_cast<int>(v);
}

int PixelRule(int n, double scale) {
    return TruncToInt((static_cast<double>(n) - 4.0) * scale + 4.0);
}

// Face and family list from a family directive.
void ApplyFamily(const CString& value, CString& name, CString& family) {
    // "Verdana, Arial" gives the name "Verdana" and the whole list as family; a single name leaves
    // family as it was.
    int comma = value.Find(u',');
    if (comma >= 0) {
        name = value.Left(comma);
        name.Trim();
        family = value;
    } else {
        name = value;
    }
}

struct KindKey {
    const char* key;
    int kind;
};
const KindKey kFamilyKeys[] = {
    {"bodyfontfamily", 0}, {"coursenamefontfamily", 1}, {"bannerfontfamily", 4}, {"footerfontfamily", 5}};
const KindKey kWeightKeys[] = {
    {"bodyfontweight", 0}, {"coursenamefontweight", 1}, {"bannerfontweight", 4}, {"footerfontweight", 5}};
const KindKey kColourKeys[] = {
    {"bodyfontcolor", 0}, {"coursenamefontcolor", 1}, {"bannerfontcolor", 4}, {"footerfontcolor", 5}};

int KindOf(const KindKey (&table)[4], const CString& key) {
    for (const KindKey& k : table) {
        if (key == k.key) {
            return k.kind;
        }
    }
    return -1;
}

template <class F> BOOL ForEachDirective(const CString& path, F&& f) {
    std::vector<CString> lines;
    if (!ReadThemeTextLines(path, lines)) {
        return FALSE;
    }
    ThemeDirective d;
    for (const CString& line : lines) {
        if (ParseThemeDirective(line, d)) {
            f(d);
        }
    }
    return TRUE;
}

CString Decimal(int v) {
    return CString::Formatted("%d", v);
}
} // namespace

BOOL ParseThemeDirective(const CString& line, ThemeDirective& directive) {
    if (line.Left(3) != ":::") {
        return FALSE;
    }
    int i = 3;
    const int n = line.GetLength();
    while (i < n && IsWordBreak(line[i])) {
        ++i;
    }
    int start = i;
    while (i < n && !IsWordBreak(line[i])) {
        ++i;
    }
    directive.key = line.Mid(start, i - start);
    directive.key.MakeLower();
    // The 8 below is the length of "default:". The line ":::BodyFontSize default: 12px" gives the
    // key "bodyfontsize" and the value "12px".
    int d = line.Find("default:");
    directive.value = d >= 0 ? line.Mid(d + 8) : CString();
    directive.value.Trim();
    return TRUE;
}

double ThemeDefaultsScale(int courseWidth, int courseHeight) {
    // A 1008 by 340 course gives min(1, 0.5) = 0.5, so the tighter side decides.
    return std::min(courseWidth / 1008.0, courseHeight / 680.0);
}

BOOL ThemeFontSize(const CString& value, int base, double scale, BOOL unitless, BOOL minimum7,
                   CString& size) {
    int result;
    int p;
    if ((p = value.Find(u'%')) >= 0) {
        double n = LeadingInt(value.Left(p));
        // The percentage is rounded up to a whole size before scaling: 110% of base 12 is 13.2, so
        // 14, and at scale 1.5 the result is 21.
        result = TruncToInt(std::trunc(std::ceil(n * base / 100.0)) * scale);
    } else if ((p = value.Find("px")) >= 0 || (p = value.Find("pt")) >= 0) {
        result = PixelRule(LeadingInt(value.Left(p)), scale);
    } else if (unitless) {
        result = PixelRule(LeadingInt(value), scale);
    } else {
        // size is untouched here, so a banner or footer directive without a unit leaves the
        // earlier size in place.
        return FALSE;
    }
    if (minimum7) {
        result = std::max(7, result);
    }
    size = Decimal(result);
    return TRUE;
}

BOOL ApplyThemeDefaults(const CString& styleSheetPath, double scale, ThemeFontSettings& s) {
    BOOL opened = ForEachDirective(styleSheetPath, [&](const ThemeDirective& d) {
        int k;
        if ((k = KindOf(kFamilyKeys, d.key)) >= 0) {
            ApplyFamily(d.value, s.FontName[k], s.FontFamily[k]);
        } else if ((k = KindOf(kWeightKeys, d.key)) >= 0) {
            s.FontWeight[k] = d.value;
        } else if ((k = KindOf(kColourKeys, d.key)) >= 0) {
            s.FontColor[k] = ColourFromHexText(d.value);
        } else if (d.key == "bodyfontsize") {
            ThemeFontSize(d.value, 12, scale, TRUE, TRUE, s.FontSizePoints[0]);
        } else if (d.key == "bannerfontsize") {
            ThemeFontSize(d.value, 36, scale, FALSE, TRUE, s.FontSizePoints[4]);
        } else if (d.key == "footerfontsize") {
            ThemeFontSize(d.value, 36, scale, FALSE, TRUE, s.FontSizePoints[5]);
        } else if (d.key == "bodybackground") {
            s.ThemeBgColor = s.BgColor = ColourFromHexText(d.value);
        }
    });
    // At scale 0.5 the two sizes are 18 and 7, the second raised from 6.
    s.FontSizePoints[1] = Decimal(std::max(7, TruncToInt(36 * scale)));
    s.FontSizePoints[3] = Decimal(std::max(7, TruncToInt(12 * scale)));
    return opened;
}

BOOL ApplyBackgroundTheme(const CString& styleSheetPath, ThemeFontSettings& s) {
    return ForEachDirective(styleSheetPath, [&](const ThemeDirective& d) {
        if (d.key == "bodybackground") {
            s.ThemeBgColor = s.BgColor = ColourFromHexText(d.value);
        }
    });
}

BOOL ApplyTopBarTheme(const CString& styleSheetPath, double courseScale, ThemeFontSettings& s) {
    return ForEachDirective(styleSheetPath, [&](const ThemeDirective& d) {
        if (d.key == "bodyfontfamily") {
            ApplyFamily(d.value, s.FontName[1], s.FontFamily[1]);
        } else if (d.key == "bodyfontsize") {
            // The base is 36 here, not the 12 of the body text, so 100% gives 36 at scale 1.
            // Without the minimum, a small scale can go below 7.
            ThemeFontSize(d.value, 36, courseScale, TRUE, FALSE, s.FontSizePoints[1]);
        } else if (d.key == "bodyfontweight") {
            s.FontWeight[1] = d.value;
        } else if (d.key == "bannerfontcolor") {
            // The colour comes from the banner directive, while the other three settings come from
            // body directives.
            s.FontColor[1] = ColourFromHexText(d.value);
        }
    });
}
} // namespace kv
