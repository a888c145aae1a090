// The escapers of markup, script strings and addresses, against the inputs that break the weak ones.
#include "platform/base/strings/JsEscaping.h"
#include "platform/base/strings/MarkupEscaping.h"
#include "platform/base/strings/UrlEncoding.h"

#include <gtest/gtest.h>

#include <string>

namespace {
using namespace kv;
using Escaper = CString (*)(const CString&);

// Goes through the length of the view, so a NUL inside the text is kept instead of ending it.
CString Text(std::u16string_view s) {
    return CString(std::u16string(s));
}

// True when the bytes are well-formed UTF-8 (no lone surrogate, no overlong or cut sequence).
bool IsUtf8(const std::string& s) {
    for (size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        // The lead byte gives the length: its top bits 110 (6) mean two bytes, 1110 (14) three,
        // 11110 (30) four. For 0xC3, 0xC3 >> 5 is 6, so n is 2. A stray continuation byte such as
        // 0x80 fits none and gives 0.
        const size_t n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + n > s.size()) {
            return false;
        }
        // The mask strips the length bits: 0x1F for two bytes, 0x0F for three, 0x07 for four. C3
        // A9 starts as 3 and becomes (3 << 6) | 0x29, which is 0xE9.
        char32_t cp = n == 1 ? b : b & (0x7F >> n);
        for (size_t k = 1; k < n; ++k) {
            const auto c = static_cast<unsigned char>(s[i + k]);
            if ((c & 0xC0) != 0x80) {
                return false;
            }
            cp = (cp << 6) | (c & 0x3F);
        }
        // Indexed by n: the smallest code point that needs that many bytes. C0 80 decodes to 0,
        // below 0x80, and is refused as overlong.
        const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < least[n] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) {
            return false;
        }
        i += n;
    }
    return true;
}

// The texts are views so that a row can carry a NUL by giving its length.
struct Case {
    const char* name;
    Escaper escape;
    std::u16string_view in;
    std::u16string_view out;
};

TEST(Escaping, EachFormWritesTheHardCasesAsItsReaderNeeds) {
    const Case cases[] = {
        {"xml text", XmlEscapeText, u"<a href=\"x\">&amp;'</a>", u"&lt;a href=\"x\"&gt;&amp;amp;'&lt;/a&gt;"},
        {"xml text", XmlEscapeText, u"</script>\u2028", u"&lt;/script&gt;\u2028"},
        {"xml attribute", XmlEscapeAttribute, u"\"a\" & 'b' <c>", u"&quot;a&quot; &amp; 'b' &lt;c&gt;"},
        {"html attribute", HtmlEscapeAttribute, u"\"a\" & 'b' <c>",
         u"&quot;a&quot; &amp; &#39;b&#39; &lt;c&gt;"},
        {"cdata", XmlCData, u"a]]>b]]>", u"<![CDATA[a]]]]><![CDATA[>b]]]]><![CDATA[>]]>"},
        {"xml allowed", XmlAllowedText, std::u16string_view(u"a\0b\x01\t\n\r\uFFFE\uFFFFc", 11),
         u"ab\t\n\rc"},
        {"xml allowed", XmlAllowedText, u"\xD800x\xDC00\xD83D\xDE00\xD83D", u"x\xD83D\xDE00"},
        {"js script", JsStringEscape, u"a\\b\"c'd\r\n\t</script>\u2028\u2029",
         u"a\\\\b\\\"c\\'d\\r\\n\\t<\\/script>\\u2028\\u2029"},
        {"js script", JsStringEscape, std::u16string_view(u"a\0b\x1F/c", 6), u"a\\u0000b\\u001F/c"},
        {"js script", JsStringEscape, u"\xD800-\xDC00-\xD83D\xDE00", u"\\uD800-\\uDC00-\xD83D\xDE00"},
        {"js attribute", JsStringEscapeForAttribute, u"a\\b\"c'd<e>&`</script>",
         u"a\\\\b\\x22c\\x27d\\x3Ce\\x3E\\x26\\x60\\x3C/script\\x3E"},
        {"js attribute", JsStringEscapeForAttribute, std::u16string_view(u"\0\n\u2028\xDBFF", 4),
         u"\\u0000\\n\\u2028\\uDBFF"},
        {"json", JsonStringEscape, u"a\"b'c\\</script>\u2029\x01", u"a\\\"b'c\\\\<\\/script>\\u2029\\u0001"},
        {"json", JsonStringEscape, u"\xDC00\xD83D\xDE00", u"\\udc00\xD83D\xDE00"},
        {"url component", PercentEncodeComponent, u"a b&c=d/\u00e9~._-", u"a%20b%26c%3Dd%2F%C3%A9~._-"},
        {"url component", PercentEncodeComponent, std::u16string_view(u"\0\"<", 3), u"%00%22%3C"},
        {"url address", PercentEncodeAddress, u"http://x.org/p?q=1&r=\u00e9 `\"'<>",
         u"http://x.org/p?q=1&r=%C3%A9%20%60%22%27%3C%3E"},
        {"url address", PercentEncodeAddress, u"\xD800", u"%EF%BF%BD"},
    };
    for (const Case& c : cases) {
        const CString out = c.escape(Text(c.in));
        EXPECT_EQ(out, Text(c.out)) << c.name << ": " << Text(c.in).ToUtf8();
        // Checked apart from the comparison, so an expected text that itself held a lone surrogate
        // would still be caught.
        EXPECT_TRUE(IsUtf8(out.ToUtf8())) << c.name;
    }
}

// A local path keeps its slashes; its other bytes are encoded as they stand, UTF-8 or not.
TEST(Escaping, PathBytesForFileAddresses) {
    const struct {
        // Byte strings, because a path need not be valid UTF-8. The last row states its length of
        // 4 to keep the NUL.
        std::string in, out;
    } cases[] = {
        {"/tmp/a b/c~d_e-f.odp", "/tmp/a%20b/c~d_e-f.odp"},
        {"/h/\xC3\xA9#?%", "/h/%C3%A9%23%3F%25"},
        {std::string("/\xFF\0:", 4), "/%FF%00%3A"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PercentEncodePath(c.in), c.out) << c.in;
    }
}

// Text decoded from broken UTF-8 comes out of every escaper as well-formed UTF-8.
TEST(Escaping, TextFromInvalidUtf8StaysWellFormed) {
    // In turn: a lead byte followed by "(", a byte that never occurs in UTF-8, an encoded
    // surrogate (ED A0 80 is D800), and a three-byte sequence cut after two. The two characters in
    // between give the escapers something to escape.
    const CString broken = CString::FromUtf8("\xC3(\xFF\xED\xA0\x80<\"\xE2\x80");
    for (Escaper escape :
         {XmlEscapeText, XmlEscapeAttribute, HtmlEscapeAttribute, XmlAllowedText, JsStringEscape,
          JsStringEscapeForAttribute, JsonStringEscape, PercentEncodeComponent, PercentEncodeAddress}) {
        const std::string out = escape(broken).ToUtf8();
        EXPECT_TRUE(IsUtf8(out)) << out;
    }
}
} // namespace
