// Registers the activity kinds (crossword to Flash question) with the component factory.
#pragma once

namespace kv {
void RegisterActivityKinds();
} // namespace kv
