// Registers the edit window of each page-object kind that has one, so that objects made for the
// canvas get their window.
#pragma once

namespace kv::editor {
void RegisterEditWindows();
} // namespace kv::editor
