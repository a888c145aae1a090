// Any bytes read as a theme's style sheet or description.txt (themes are installed by users): the
// lines in each encoding, every directive and size value, and the three style-sheet scans.
#include "settings/themes/ThemeStyleSheet.h"
#include "settings/themes/ThemeTextFile.h"
#include "support/FuzzInputFile.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const kvtest::FuzzInputFile input(u".css");
    const CString& path = input.Write(data, size);
    std::vector<CString> lines;
    if (kv::ReadThemeTextLines(path, lines)) {
        for (const CString& line : lines) {
            kv::ThemeDirective directive;
            if (kv::ParseThemeDirective(line, directive)) {
                CString text;
                kv::ThemeFontSize(directive.value, 16, 0.75, TRUE, TRUE, text);
                kv::ThemeFontSize(directive.value, 0, 2.0, FALSE, FALSE, text);
            }
        }
    }
    kv::ThemeFontSettings settings;
    kv::ApplyThemeDefaults(path, kv::ThemeDefaultsScale(1008, 680), settings);
    kv::ApplyBackgroundTheme(path, settings);
    kv::ApplyTopBarTheme(path, 1.5, settings);
    return 0;
}
