// The directive lines of a theme's style sheet and the font and colour defaults they give.
//
// A line beginning with ":::" is a directive. Its key is the first word after the colons
// (words separated by blanks, tabs, CR and LF), compared in lower case; its value is the text
// after the first "default:" (exact case), trimmed; no "default:" gives an empty value.
#pragma once

#include "platform/base/strings/CString.h"

namespace kv {
struct ThemeDirective {
    CString key; // lower case
    CString value;
};
// FALSE when the line is not a directive.
BOOL ParseThemeDirective(const CString& line, ThemeDirective& directive);

// Kinds of text (fontPageType): 0 main body, 1 course name, 2 outline, 3 glossary, 4 banner, 5 footer.
inline constexpr int kTextKinds = 6;

// The course settings that the style-sheet scans write (named as the document names them).
struct ThemeFontSettings {
    CString FontName[kTextKinds];
    CString FontFamily[kTextKinds];
    CString FontWeight[kTextKinds];
    CString FontSizePoints[kTextKinds];
    COLORREF FontColor[kTextKinds] = {};
    COLORREF BgColor = RGB(255, 255, 255);
    COLORREF ThemeBgColor = RGB(255, 255, 255);
};

// The scale of the theme defaults: the smaller of width / 1008 and height / 680.
double ThemeDefaultsScale(int courseWidth, int courseHeight);

// A size directive's value as the size text: "%" gives trunc(trunc(ceil(n / 100 * base)) * scale),
// "px" or "pt" give trunc((n - 4) * scale + 4), n being the number before the unit. A value with
// none of the units reads its leading number with the px rule when unitless is set, and gives
// FALSE otherwise. With minimum7 every result is at least 7.
BOOL ThemeFontSize(const CString& value, int base, double scale, BOOL unitless, BOOL minimum7, CString& size);

// The full scan of the theme's style sheet (the theme's font and background defaults); the
// course-name and glossary sizes are then set from the scale alone. FALSE when the style sheet
// cannot be opened (the two fixed sizes are set all the same).
BOOL ApplyThemeDefaults(const CString& styleSheetPath, double scale, ThemeFontSettings& settings);
// Only the bodybackground directive; nothing changes when the file cannot be opened.
BOOL ApplyBackgroundTheme(const CString& styleSheetPath, ThemeFontSettings& settings);
// The theme's main-body directives applied to the course-name text, at the course scale.
BOOL ApplyTopBarTheme(const CString& styleSheetPath, double courseScale, ThemeFontSettings& settings);
} // namespace kv
