// The main frame's command table: for every command id the frame answers or shows, where the
// command goes and which update rule decides the item's state.
#pragma once

#include <span>

namespace kv::commands {

enum class Route {
    EditView,    // the frame calls the named handler of the Edit view
    Canvas,      // the frame calls the named handler of the Edit view's canvas
    Application, // the frame calls the application object
    Own,         // the frame's own handler
    Empty,       // the frame answers with a handler that does nothing
    Elsewhere,   // the frame has no command entry; `handler` names who answers
};

// The update entry that uses the application-look radio rule instead of a numbered rule.
inline constexpr int kLookRule = -1;

struct CommandEntry {
    unsigned id;
    Route route;
    const char* handler; // handler name, or for Elsewhere the object that answers
    int argument;        // the one argument passed to the handler, or -1
    int rule;            // update rule number, kLookRule, or 0 when the frame has no update entry
};

std::span<const CommandEntry> CommandTable();
// The entry for `id`, or null. Ids of the look range map to the range's entry.
const CommandEntry* FindCommand(unsigned id);
// Whether the frame's command entry of `id` acts on the combo box's changed selection.
bool IsSelectionChangeCommand(unsigned id);

inline constexpr unsigned kLookFirst = 33092;
inline constexpr unsigned kLookLast = 33109;

} // namespace kv::commands
