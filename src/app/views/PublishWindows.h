// The windows publishing shows: the progress window and the wait cursor of a run, and the
// preview window (a top-level window of the program with a web view).
#pragma once

namespace kv::app {
void InstallPublishWindows();
} // namespace kv::app
