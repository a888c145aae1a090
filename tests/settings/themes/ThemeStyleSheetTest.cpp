/*
 * Checks how theme style sheets are read: single directive lines, the arithmetic that turns a size
 * value into points, and the three scans that copy directives into font settings. The first two
 * tests are tables run against one function each, and the scans then apply those rules to whole
 * files written to a temporary folder. In the settings, index 0 holds the body font and index 1
 * the course name in the top bar; the scans differ in which directives they read and which index
 * they fill.
 */
#include "settings/themes/ThemeStyleSheet.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

// A directive has to start in the first column. Its key runs to the next blank and is lower-cased,
// while "default:" is matched in its exact case, so "Default: 12px" leaves the value empty. The
// search for "default:" also covers the key, which is why ":::default:x" gives both the key
// "default:x" and the value "x".
TEST(ThemeStyleSheet, ParsesDirectiveLines) {
    struct Case {
        const char* line;
        bool directive;
        const char* key;
        const char* value;
    } cases[] = {
        {":::bodyfontsize default: 120% ", true, "bodyfontsize", "120%"},
        {":::\t BodyFontSize\tdefault:12px", true, "bodyfontsize", "12px"},
        {":::bodyfontsize Default: 12px", true, "bodyfontsize", ""},
        {":::toppanelbordercolor", true, "toppanelbordercolor", ""},
        {":::a default: x default: y", true, "a", "x default: y"},
        {":::default:x", true, "default:x", "x"},
        {"  :::bodyfontsize default: 9px", false, "", ""},
        {"body { color: red; }", false, "", ""},
        {":::", true, "", ""},
    };
    for (const Case& c : cases) {
        kv::ThemeDirective d;
        ASSERT_EQ(kv::ParseThemeDirective(c.line, d) != FALSE, c.directive) << c.line;
        if (c.directive) {
            EXPECT_EQ(d.key, c.key) << c.line;
            EXPECT_EQ(d.value, c.value) << c.line;
        }
    }
}

// A percentage is taken of the base, rounded up and then scaled. The px rows fit (size - 4) x
// scale + 4 with the fraction dropped: 16 at 1.5 gives 12 x 1.5 + 4 = 22. Text without a number
// counts as 0 and ends at the minimum, and a result too large for an int stops at 2147483647.
TEST(ThemeStyleSheet, SizeRules) {
    struct Case {
        const char* value;
        int base;
        double scale;
        // The first two are passed in: whether a number without a unit counts as px, and whether
        // results below 7 are raised to 7. The third is the expected return value.
        bool unitless, minimum7, changed;
        const char* size;
    } cases[] = {
        {"120%", 12, 1.0, true, true, true, "15"},  // ceil(14.4) = 15
        {"120%", 12, 0.5, true, true, true, "7"},   // 7.5, and never below 7
        {"18px", 36, 0.8, false, true, true, "15"}, // 14 x 0.8 + 4 = 15.2
        {"5px", 12, 1.0, true, true, true, "7"},
        {"14pt", 12, 1.0, true, true, true, "14"},
        {"16", 12, 1.5, true, true, true, "22"}, // body without a unit: px rule
        {"16", 36, 1.5, false, true, false, ""}, // banner without a unit: unchanged
        {"150%", 36, 1.0, false, true, true, "54"},
        {"5px", 36, 1.0, true, false, true, "5"}, // top bar: no minimum
        {"abc", 12, 1.0, true, true, true, "7"},
        {"99999999999px", 12, 100.0, true, true, true, "2147483647"},
    };
    for (const Case& c : cases) {
        // A marker that must survive when the function returns FALSE.
        CString size = "unchanged";
        BOOL changed = kv::ThemeFontSize(c.value, c.base, c.scale, c.unitless, c.minimum7, size);
        EXPECT_EQ(changed != FALSE, c.changed) << c.value;
        EXPECT_EQ(size, c.changed ? CString(c.size) : CString("unchanged")) << c.value << " at " << c.scale;
    }
    EXPECT_DOUBLE_EQ(kv::ThemeDefaultsScale(1008, 680), 1.0);
    // The smaller ratio wins: 2016 / 1008 is 2, 340 / 680 is 0.5.
    EXPECT_DOUBLE_EQ(kv::ThemeDefaultsScale(2016, 340), 0.5);
}

TEST(ThemeStyleSheet, FullScanSetsFontsBackgroundAndTheFixedSizes) {
    // The sheet mixes CRLF and LF line ends after a UTF-8 byte-order mark, and the mark must not
    // hide the directive on the first line.
    kvtest::TempDir dir;
    std::string css =
        dir.Write("T/T.css", "\xEF\xBB\xBF:::bodyfontfamily default: Verdana, Geneva, sans-serif\r\n"
                             "body {\r\n"
                             ":::coursenamefontfamily default: Georgia\n"
                             ":::BODYFONTSIZE default: 120%\n"
                             ":::bannerfontsize default: 18px\n"
                             ":::footerfontsize default: 16\n"
                             ":::bodyfontweight default: bold\n"
                             ":::footerfontcolor default: #0000FF\n"
                             ":::bodybackground default: #F0E8D0\n"
                             ":::coursenamefontsize default: 99px\n"
                             "}\n");
    kv::ThemeFontSettings s;
    // Markers for two fields the scan has to leave alone: the course name directive sets the face
    // but not the family list, and a footer size without a unit is ignored.
    s.FontFamily[1] = "kept";
    s.FontSizePoints[5] = "footer";
    ASSERT_TRUE(kv::ApplyThemeDefaults(CString::FromUtf8(css), 0.8, s));
    // The name is the first face of the list; the family keeps the whole list.
    EXPECT_EQ(s.FontName[0], "Verdana");
    EXPECT_EQ(s.FontFamily[0], "Verdana, Geneva, sans-serif");
    EXPECT_EQ(s.FontName[1], "Georgia");
    EXPECT_EQ(s.FontFamily[1], "kept");
    EXPECT_EQ(s.FontSizePoints[0], "12"); // trunc(15 x 0.8)
    // 18px by the px rule: 14 x 0.8 + 4 = 15.2.
    EXPECT_EQ(s.FontSizePoints[4], "15");
    EXPECT_EQ(s.FontSizePoints[5], "footer");
    EXPECT_EQ(s.FontSizePoints[1], "28"); // 36 x 0.8, whatever the style sheet says
    EXPECT_EQ(s.FontSizePoints[3], "9");
    EXPECT_EQ(s.FontWeight[0], "bold");
    EXPECT_EQ(s.FontColor[5], RGB(0, 0, 255));
    EXPECT_EQ(s.BgColor, RGB(0xF0, 0xE8, 0xD0));
    EXPECT_EQ(s.ThemeBgColor, s.BgColor);

    kv::ThemeFontSettings missing;
    // Without a file the scan returns FALSE but has still set the fixed sizes: 36 x 0.1 = 3.6 is
    // raised to 7.
    EXPECT_FALSE(kv::ApplyThemeDefaults(CString::FromUtf8(dir / "none.css"), 0.1, missing));
    EXPECT_EQ(missing.FontSizePoints[1], "7");
    EXPECT_EQ(missing.FontSizePoints[3], "7");
}

TEST(ThemeStyleSheet, BackgroundAndTopBarScans) {
    kvtest::TempDir dir;
    // UTF-16LE with its byte-order mark
    std::u16string text = u":::bodyfontfamily default: Tahoma\n:::bodyfontsize default: 50%\n"
                          u":::bodyfontweight default: 600\n:::bannerfontcolor default: #112233\n"
                          u":::bodybackground default: #abcdef\n";
    std::string bytes = "\xFF\xFE";
    // Low byte first, as the mark FF FE announces.
    for (char16_t c : text) {
        bytes += static_cast<char>(c & 0xFF);
        bytes += static_cast<char>(c >> 8);
    }
    CString path = CString::FromUtf8(dir.Write("t.css", bytes));

    kv::ThemeFontSettings s;
    ASSERT_TRUE(kv::ApplyBackgroundTheme(path, s));
    EXPECT_EQ(s.BgColor, RGB(0xAB, 0xCD, 0xEF));
    // The background scan passes over the font directives in the same file.
    EXPECT_EQ(s.FontName[0], "");

    ASSERT_TRUE(kv::ApplyTopBarTheme(path, 0.5, s));
    // The top bar scan puts the body's family, size and weight into index 1, but takes the colour
    // from the banner directive.
    EXPECT_EQ(s.FontName[1], "Tahoma");
    // 50% of the base 36 gives the 18 that is scaled here.
    EXPECT_EQ(s.FontSizePoints[1], "9"); // trunc(18 x 0.5): no minimum here
    EXPECT_EQ(s.FontWeight[1], "600");
    EXPECT_EQ(s.FontColor[1], RGB(0x11, 0x22, 0x33));

    kv::ThemeFontSettings untouched;
    EXPECT_FALSE(kv::ApplyTopBarTheme(CString::FromUtf8(dir / "none.css"), 1.0, untouched));
    EXPECT_FALSE(kv::ApplyBackgroundTheme(CString::FromUtf8(dir / "none.css"), untouched));
    // A failed scan leaves the default white background.
    EXPECT_EQ(untouched.BgColor, RGB(255, 255, 255));
}
