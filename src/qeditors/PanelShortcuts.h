// The program's shortcuts inside an editor panel: the panel stands on the canvas as a dialog of its
// own, whose dialog handling would keep Ctrl+S, F5 and the like from the main window.
#pragma once

#include "platform/ui/window/Wnd.h"

namespace kv::qeditors {
// A key the main window's shortcuts take from a panel: a function key, or a Ctrl or Alt chord
// other than the editing chords the panel's text fields answer (cut, copy, paste, undo, redo,
// select all).
bool IsFrameShortcut(const MSG& msg);
// Lets the frames around the panel translate a shortcut first; TRUE when one took it.
BOOL TranslateFrameShortcut(CWnd& panel, MSG* msg);
} // namespace kv::qeditors
