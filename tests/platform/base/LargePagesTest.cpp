// Asking the C library for large heap pages: the tunables' value a restart is given.
#include "platform/base/system/LargePages.h"

#include <gtest/gtest.h>

#include <cstdlib>

TEST(LargePages, TheTunableIsAddedUnlessTheUserSaidEitherWay) {
    const struct {
        const char* current;
        std::optional<std::string> wanted;
    } cases[] = {
        {nullptr, "glibc.malloc.hugetlb=1"},
        {"", "glibc.malloc.hugetlb=1"},
        {"glibc.malloc.tcache_count=0", "glibc.malloc.tcache_count=0:glibc.malloc.hugetlb=1"},
        {"glibc.malloc.hugetlb=0", std::nullopt},
        {"glibc.malloc.arena_max=2:glibc.malloc.hugetlb=2", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(kv::TunablesWithLargePages(c.current), c.wanted) << (c.current ? c.current : "(unset)");
    }
}

// The restarted process gives the programs it starts the environment it was first started with.
TEST(LargePages, TheRestartedProcessPutsTheTunablesBackAsTheyWere) {
    const struct {
        const char* before;
        const char* restored; // nullptr: unset
    } cases[] = {{"-", nullptr}, {"=glibc.malloc.arena_max=2", "glibc.malloc.arena_max=2"}, {"=", ""}};
    for (const auto& c : cases) {
        ::setenv("KV_TUNABLES_BEFORE_RESTART", c.before, 1);
        ::setenv("GLIBC_TUNABLES", "glibc.malloc.hugetlb=1", 1);
        kv::UseLargeMemoryPages(nullptr);
        const char* now = std::getenv("GLIBC_TUNABLES");
        if (c.restored == nullptr) {
            EXPECT_EQ(now, nullptr) << c.before;
        } else {
            ASSERT_NE(now, nullptr) << c.before;
            EXPECT_STREQ(now, c.restored);
        }
        EXPECT_EQ(std::getenv("KV_TUNABLES_BEFORE_RESTART"), nullptr);
    }
    ::unsetenv("GLIBC_TUNABLES");
}
