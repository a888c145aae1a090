// Libraries opened on first use: the functions of a library that is there are bound and called;
// whatever is missing (a library, a function, a start that fails) leaves no table and a sentence
// that names it, however often it is asked for.
#include "platform/base/system/LazyLibrary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// The table of function pointers that a bind function fills; callers reach the library through it.
struct ZlibFunctions {
    const char* (*version)();
};
using ZlibLibrary = kv::LazyLibrary<ZlibFunctions>;

// The symbol is looked up by name at run time, so the compiler cannot check it: the pointer type
// in the table must match the real function.
void BindVersion(kv::LibraryBinder& lib, ZlibFunctions& f) {
    lib.Bind(f.version, "zlibVersion");
}
void BindMissing(kv::LibraryBinder& lib, ZlibFunctions& f) {
    lib.Bind(f.version, "kv_no_such_function");
}
// A start function returns null for success, or the reason for the failure, which ends up in
// Error(). It runs after binding and can already call through the table.
const char* StartsFine(const ZlibFunctions& f) {
    return f.version()[0] == '1' ? nullptr : "wrong version";
}
const char* NeverStarts(const ZlibFunctions&) {
    return "zlib refused to start";
}

TEST(LazyLibrary, BindsAndStartsALibraryThatIsThere) {
    ZlibLibrary zlib("zlib (compression)", {"libz.so.1"}, &BindVersion, &StartsFine);
    const ZlibFunctions* f = zlib.Get();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->version()[0], '1');
    // The second call returns the same table, so callers may keep the pointer while the library
    // object lives.
    EXPECT_EQ(zlib.Get(), f);
    EXPECT_TRUE(zlib.Error().IsEmpty());
}

TEST(LazyLibrary, WhatIsMissingIsNamedAndNothingIsBound) {
    struct Case {
        const char* name;
        std::vector<std::string> sonames;
        ZlibLibrary::BindAll bind;
        ZlibLibrary::StartUp start;
        // Text the error must contain, so that it names the very library, function or reason at
        // fault. In the second case libz.so.1 is there, but one missing library is enough to leave
        // no table.
        const char* named;
    } cases[] = {
        {"missing library",
         {"libkv-no-such-library.so.3"},
         &BindVersion,
         nullptr,
         "libkv-no-such-library.so.3 could not be loaded ("},
        {"second library missing",
         {"libz.so.1", "libkv-no-such-library.so.3"},
         &BindVersion,
         nullptr,
         "libkv-no-such-library.so.3 could not be loaded ("},
        {"missing function",
         {"libz.so.1"},
         &BindMissing,
         nullptr,
         "the function kv_no_such_function is missing"},
        {"start fails", {"libz.so.1"}, &BindVersion, &NeverStarts, "zlib refused to start"},
    };
    for (const Case& c : cases) {
        ZlibLibrary zlib("zlib (compression)", c.sonames, c.bind, c.start);
        EXPECT_EQ(zlib.Get(), nullptr) << c.name;
        EXPECT_EQ(zlib.Get(), nullptr) << c.name << ": asked again";
        const std::string error = zlib.Error().ToUtf8();
        // With 0 as the start position, rfind can match at the very beginning alone, so a result
        // of 0 means the sentence starts with the display name.
        EXPECT_EQ(error.rfind("zlib (compression) is not available: ", 0), 0u) << c.name << ": " << error;
        EXPECT_NE(error.find(c.named), std::string::npos) << c.name << ": " << error;
    }
}

TEST(LazyLibrary, LibrariesNamedForATestReplaceTheOwnBeforeTheFirstUse) {
    // The start function may be left out, for a library that needs no start.
    ZlibLibrary zlib("zlib (compression)", {"libz.so.1"}, &BindVersion);
    // The replacement has to come before the first Get, which is what opens the libraries.
    zlib.UseLibrariesForTesting({"libkv-no-such-library.so.3"});
    EXPECT_EQ(zlib.Get(), nullptr);
    EXPECT_NE(zlib.Error().ToUtf8().find("libkv-no-such-library.so.3"), std::string::npos);
}
} // namespace
