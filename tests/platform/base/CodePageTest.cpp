#include "platform/base/strings/CodePage.h"

#include <gtest/gtest.h>

namespace {
TEST(CodePage, AnsiIsWindows1252) {
    EXPECT_EQ(kv::ResolveCodePage(CP_ACP), 1252u);
    EXPECT_EQ(kv::ResolveCodePage(0xFFFFFFFFu), 1252u);
    EXPECT_EQ(kv::AnsiToString("caf\xE9 \x80 \x9F \x81"), CString(u"caf\u00E9 \u20AC \u0178 \u0081"));
    EXPECT_EQ(kv::StringToAnsi(CString(u"caf\u00E9 \u20AC \u0178 \u0081")), "caf\xE9 \x80 \x9F \x81");
}

TEST(CodePage, WritingUsesTheStandInAndTheCompositeCheck) {
    bool used = false;
    // a + combining diaeresis composes to U+00E4, which 1252 holds.
    EXPECT_EQ(kv::WideToMultiByte(1252, WC_COMPOSITECHECK | WC_SEPCHARS, u"a\u0308", '#', &used), "\xE4");
    EXPECT_FALSE(used);
    // Without a precomposed form the mark alone is replaced.
    EXPECT_EQ(kv::WideToMultiByte(1252, WC_COMPOSITECHECK | WC_SEPCHARS, u"q\u0308", '#', &used), "q#");
    EXPECT_TRUE(used);
    // One stand-in per code point, surrogate pairs included; lone surrogates too.
    EXPECT_EQ(kv::WideToMultiByte(1252, 0, u"\u4E2D\U0001F600x\xD800", '#'), "##x#");
    EXPECT_EQ(kv::WideToMultiByte(CP_UTF8, 0, u"\u00E9\xD800"), "\xC3\xA9\xEF\xBF\xBD");
}

TEST(CodePage, ReadingPrecomposesAndReplacesWhatDoesNotDecode) {
    EXPECT_EQ(kv::MultiByteToWide(CP_UTF8, 0, "\xC3\xA9\xFFz"), u"\u00E9\uFFFDz");
    // Decomposed input is composed on request.
    EXPECT_EQ(kv::MultiByteToWide(CP_UTF8, 0, "e\xCC\x81"), u"e\u0301");
    EXPECT_EQ(kv::MultiByteToWide(1252, MB_PRECOMPOSED, "abc"), u"abc");
    // Other code pages go through ICU.
    EXPECT_EQ(kv::MultiByteToWide(1251, MB_PRECOMPOSED, "\xC0"), u"\u0410");
    EXPECT_EQ(kv::WideToMultiByte(1251, WC_COMPOSITECHECK, u"\u0410\u00E9", '#'), "\xC0#");
}
} // namespace
