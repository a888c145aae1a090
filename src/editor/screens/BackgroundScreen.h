// The background screen built again from the theme and the interface settings: its interface
// parts are thrown away and made anew at the places of the page-element layout, and the author's
// own objects come back above them.
#pragma once

class CKestrovaDoc;
class CMetaMPage;
class CScrollViewEx;

namespace kv::editor {
class TextMeasurer;
struct BackgroundLayoutState;

// Shown for a navigation button whose picture is missing (%s: 'Next', 'Back' ...).
inline constexpr const char* kMissingButtonImageMessage =
    "Unable to find button image for %s button.\nTheme may be damaged or incomplete.";

// Builds the background screen (made when the course has none); new parts are made for canvas.
// The current screen's objects are shown again. state takes the page size and its
// reset flag is cleared.
void BuildBackgroundScreen(CKestrovaDoc& doc, TextMeasurer& measurer, BackgroundLayoutState& state,
                           CScrollViewEx* canvas, CMetaMPage* current);
} // namespace kv::editor
