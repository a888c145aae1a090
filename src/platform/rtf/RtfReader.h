// A tolerant RTF reader: malformed or truncated input never fails, it loads what it can.
#pragma once

#include "platform/rtf/Story.h"

#include <string_view>

namespace kv::rtf {

// Fields nested deeper than this are read as their result text only, the same for every kind, so
// that what the writer makes of the deepest field (two groups a field, its data a few groups deeper)
// reads back whole.
constexpr int kMaxFieldNesting = 2000;

struct RtfReadOptions {
    bool keepHidden = true; // false: hidden text is dropped
    bool tables = false;    // true: table rows and cells; false: every cell becomes a paragraph
    bool fields = false;    // true: hyperlinks (and our own fields) become fields
    bool pictures = false;  // true: embedded pictures become pictures; false: skipped
};

// The program's test for stored formatted text: longer than five characters, the first five
// being "{\rtf" in any letter case.
bool IsRtfText(std::u16string_view text);

// True when the text starts with "{\rtf" (case-insensitive), after optional white space.
bool LooksLikeRtf(std::u16string_view text);
bool LooksLikeRtf(std::string_view bytes);

// Reads RTF bytes (characters above 127 are bytes of the document's or the font's code page).
// Returns false, leaving the story unchanged, when the input is not RTF.
bool ReadRtf(std::string_view bytes, Story& out, const RtfReadOptions& options = {});
// Reads RTF held in UTF-16 units: a unit above 127 outside a control word is that Unicode
// character itself, not a byte of a code page.
bool ReadRtf(std::u16string_view units, Story& out, const RtfReadOptions& options = {});

} // namespace kv::rtf
