// The Format textbox dialog over a text box's frame and corners, for both text box kinds.
#pragma once

namespace kv {
struct TextboxFrame;
struct TextCorners;

namespace editor {
// Shows the dialog with the frame's and corners' values; only OK writes them back (true).
bool EditTextboxFrame(TextboxFrame& frame, TextCorners& corners);
} // namespace editor
} // namespace kv
