#include "platform/base/system/LargePages.h"

#include "platform/base/files/UserFolders.h"

#include <cstdlib>
#include <cstring>
#include <fstream>

#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define KV_OWN_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define KV_OWN_ALLOCATOR 1
#endif
#endif

namespace kv {
namespace {
constexpr const char* kTunables = "GLIBC_TUNABLES";
constexpr const char* kLargePages = "glibc.malloc.hugetlb";
// Set for the restarted process: "-" when the tunables were unset, else "=" and their value.
constexpr const char* kRestarted = "KV_TUNABLES_BEFORE_RESTART";

// Huge pages only where asked for: then the tunable makes the difference.
[[maybe_unused]] bool SystemGivesHugePagesOnRequest() {
    std::ifstream in("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string modes;
    std::getline(in, modes);
    return modes.find("[madvise]") != std::string::npos;
}

void RestoreTunables(const char* before) {
    if (before[0] == '=') {
        ::setenv(kTunables, before + 1, 1);
    } else {
        ::unsetenv(kTunables);
    }
    ::unsetenv(kRestarted);
}
} // namespace

std::optional<std::string> TunablesWithLargePages(const char* current) {
    const std::string value = current != nullptr ? current : "";
    if (value.find(kLargePages) != std::string::npos) {
        return std::nullopt;
    }
    std::string tunables = value;
    if (!tunables.empty()) {
        tunables += ':';
    }
    tunables += kLargePages;
    tunables += "=1";
    return tunables;
}

void UseLargeMemoryPages(char** argv) {
    if (const char* before = std::getenv(kRestarted)) {
        RestoreTunables(before);
        return;
    }
#ifdef KV_OWN_ALLOCATOR
    (void)argv;
#else
    const char* current = std::getenv(kTunables);
    const std::optional<std::string> tunables = TunablesWithLargePages(current);
    if (!tunables || argv == nullptr || argv[0] == nullptr || !SystemGivesHugePagesOnRequest()) {
        return;
    }
    const std::string before = current != nullptr ? std::string("=") + current : std::string("-");
    ::setenv(kRestarted, before.c_str(), 1);
    ::setenv(kTunables, tunables->c_str(), 1);
    // By the program file's own name, which the restarted process keeps (the system's link to it
    // would name the process "exe"); by the link when the file was replaced meanwhile.
    const std::string self = GetProgramFilePath();
    if (!self.empty()) {
        ::execv(self.c_str(), argv);
    }
    ::execv("/proc/self/exe", argv);
    // Not restarted: go on with small pages.
    RestoreTunables(before.c_str());
#endif
}

} // namespace kv
