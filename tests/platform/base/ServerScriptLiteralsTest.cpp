// The string literals of the server configuration files against the values that break weak ones;
// PHP itself reads the PHP literals back.
#include "platform/base/strings/ServerScriptLiterals.h"

#include "support/RunCommand.h"
#include "support/TempDir.h"
#include "support/ToolCheck.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <string>
#include <vector>

namespace {
using namespace kv;

CString Text(std::u16string_view s) {
    return CString(std::u16string(s));
}

// The digits are lower case to match the output of PHP's bin2hex. Going through unsigned char
// keeps bytes above 0x7F from giving a negative index.
std::string Hex(const std::string& bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (unsigned char b : bytes) {
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

// Quotes, backslashes (one at the end too), PHP's variables and closing tags, ASP's, NUL, line
// breaks, an unpaired surrogate (written to the file as U+FFFD), and a script element's end.
const std::u16string_view kHard[] = {
    u"plain",
    u"it's",
    u"say \"hi\"",
    u"C:\\data\\",
    u"\\'",
    u"\\\\'",
    u"$user and {$x} ${y}",
    u"?> <?php echo 1; ?>",
    u"%> <% Response.Write 1 %>",
    std::u16string_view(u"a\0b", 3),
    u"one\ntwo\r\nthree\r",
    u"lone \xD800 surrogate",
    u"</script>\u2028",
    u"",
};
} // namespace

TEST(ServerScriptLiterals, PhpReadsBackEveryValue) {
    KV_REQUIRE_OR_SKIP(::access("/usr/bin/php", X_OK) == 0 ? "" : "php is not installed");
    kvtest::TempDir dir;
    std::string script = "<?php\n";
    std::vector<std::string> expected;
    for (std::u16string_view value : kHard) {
        // Printing hex keeps NULs and line breaks out of the output, so each value takes exactly
        // one line: "it's" is printed as 69742773.
        script += "echo bin2hex(" + PhpStringLiteral(Text(value)).ToUtf8() + "), \"\\n\";\n";
        // The expected bytes go through ToUtf8 like the script, so an unpaired surrogate is
        // replaced the same way on both sides.
        expected.push_back(Hex(Text(value).ToUtf8()));
    }
    const std::string file = dir.Write("literals.php", script);
    // The -n option makes PHP ignore its ini files, and 2>&1 brings error messages into the output
    // shown when the check fails.
    const kvtest::CommandRun run = kvtest::RunCommand("/usr/bin/php -n '" + file + "' 2>&1");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::string want;
    for (const std::string& line : expected) {
        want += line + "\n";
    }
    EXPECT_EQ(run.output, want);
}

TEST(ServerScriptLiterals, Forms) {
    struct Case {
        std::u16string_view in;
        std::u16string_view php;
        std::u16string_view vb;
    };
    // In PHP's single quotes just the quote and the backslash need escaping; $x and ?> stand for
    // themselves. Without its doubling, the last backslash of "end\" would escape the closing
    // quote. The VB text doubles double quotes and comes without the quotes around it.
    const Case cases[] = {
        {u"a'b\\c\"d", u"'a\\'b\\\\c\"d'", u"a'b\\c\"\"d"},
        {u"", u"''", u""},
        {u"say \"hi\" \\ 'x'", u"'say \"hi\" \\\\ \\'x\\''", u"say \"\"hi\"\" \\ 'x'"},
        {u"$x ?> %>", u"'$x ?> %>'", u"$x ?> %>"},
        {u"end\\", u"'end\\\\'", u"end\\"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PhpStringLiteral(Text(c.in)), Text(c.php)) << Text(c.in).ToUtf8();
        EXPECT_EQ(VbStringText(Text(c.in)), Text(c.vb)) << Text(c.in).ToUtf8();
    }
    // These rows leave the php field empty. The expression includes its quotes: CR LF becomes
    // vbCrlf, NUL becomes Chr(0), and a lone line feed is dropped. "%>" is split over two strings
    // because ASP ends a script block there even inside a literal, and "<%" is split too. In
    // "%\n>" the split is needed as well, since dropping the line feed would bring the two
    // characters together.
    const Case mails[] = {
        {u"One", u"", u"\"One\""},
        {u"One\r\nTwo", u"", u"\"One\" + vbCrlf + \"Two\""},
        {u"One\r\n\r\nTwo", u"", u"\"One\" + vbCrlf + vbCrlf + \"Two\""},
        {u"Ends\r\n", u"", u"\"Ends\" + vbCrlf"},
        {u"Say \"hi\"\nnow", u"", u"\"Say \"\"hi\"\"now\""},
        {u"50%> off, %>", u"", u"\"50%\" + \"> off, %\" + \">\""},
        {u"%\n> <%=", u"", u"\"%\" + \"> <\" + \"%=\""},
        {std::u16string_view(u"a\0b\0\r\n", 6), u"", u"\"a\" + Chr(0) + \"b\" + Chr(0) + vbCrlf"},
        {u"", u"", u"\"\""},
    };
    for (const Case& m : mails) {
        EXPECT_EQ(VbStringExpression(Text(m.in)).ToUtf8(), Text(m.vb).ToUtf8()) << Text(m.in).ToUtf8();
    }
}
