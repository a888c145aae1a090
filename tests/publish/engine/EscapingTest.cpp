/*
 * Checks the escaping of text for scripts and the UTF-8 file writer against exact strings and
 * bytes.
 */
#include "publish/engine/PublishFile.h"
#include "publish/engine/TextEscaping.h"
#include "publish/fixture/FixtureCourse.h"

#include <gtest/gtest.h>

TEST(Escaping, EscapeScriptText) {
    const std::pair<const char16_t*, const char16_t*> cases[] = {
        {u"a\r\n\t\"b", u"a\\n \\\"b"},
        {u"  lead and trail \t", u"lead and trail"},
        {u"back\\slash", u"back\\\\slash"},
        {u"", u""},
    };
    for (const auto& [in, out] : cases) {
        CString result;
        // The old content must be replaced, not added to, even when the input is empty.
        result = u"stale";
        kv::EscapeScriptText(in, result);
        EXPECT_EQ(result, CString(out)) << CString(in).ToUtf8();
        EXPECT_EQ(kv::EscapedScriptText(in), CString(out));
    }
}

TEST(Escaping, Utf8FileWithAndWithoutBomHasLfOnly) {
    kvtest::TempDir dir;
    const std::string plain = dir / "plain.txt";
    const std::string bom = dir / "bom.txt";
    kv::WriteUtf8File(CString(plain), u"a\r\nb\rc\n\u00e9", false);
    kv::WriteUtf8File(CString(bom), u"x\n", true);
    // Both the pair CR LF and a lone CR become one LF.
    EXPECT_EQ(kvtest::ReadFile(plain), "a\nb\nc\n\xC3\xA9");
    EXPECT_EQ(kvtest::ReadFile(bom), "\xEF\xBB\xBFx\n");
    // A missing folder is reported by an exception, not by a return value.
    EXPECT_THROW(kv::WriteUtf8File(CString(dir / "missing/folder/x.txt"), u"x", false), kv::PublishFileError);
}
