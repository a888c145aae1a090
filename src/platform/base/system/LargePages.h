// Large memory pages for the heap. A course of hundreds of screens allocates tens of megabytes as
// it loads, and each small page a process touches first costs a fault (several microseconds on a
// virtual machine). Where the system gives transparent huge pages on request, the C library asks
// for them when its tunable says so; it reads its tunables only as a process starts, so the
// process restarts itself once with the tunable added, and gives the programs it starts the
// environment it was started with.
#pragma once

#include <optional>
#include <string>

namespace kv {

// Called first in main, before any thread starts. Returns at once, without restarting, when the
// tunable is set either way already, when the system gives huge pages always or never, or when
// the program has an allocator of its own (sanitizer builds); also when the restart fails.
void UseLargeMemoryPages(char** argv);

// The tunables' value that asks for large pages as well, or nothing when `current` already says
// whether to use them.
std::optional<std::string> TunablesWithLargePages(const char* current);

} // namespace kv
