// The "Ken Burns Effect" dialog over a text box's four effects (a card, no picture).
#pragma once

namespace kv {
struct TextEffects;

// Shows the dialog with the effects; true when the author pressed OK and they were changed.
bool EditTextEffects(TextEffects& effects);
} // namespace kv
