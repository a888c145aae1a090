/*
 * Runs a table of HTML snippets through HtmlPlainText and compares each result with the text
 * expected, broken markup and empty input included.
 */
#include "platform/xml/HtmlPlainText.h"

#include <gtest/gtest.h>

// Block tags part words even where the source has no blank: "</p><p>" gives the space before
// "three", while a lone "<" at the end stays as text.
TEST(HtmlPlainText, TheTextAReaderSees) {
    const struct {
        const char* name;
        const char* html;
        const char16_t* text;
    } cases[] = {
        {"tags at word edges", "<p>One <b>two</b></p><p>three</p>", u"One two three"},
        {"entities, named and numeric", "Caf&eacute; &amp; &#233;&#x41; &lt;b&gt; &quot;q&quot;",
         u"Caf\u00e9 & \u00e9A <b> \"q\""},
        {"script, style and comments",
         "a<script>if (x < y) document.write('<b>')</script><style>p{}</style><!-- c > d -->b", u"a b"},
        {"white space folded and trimmed", "  \r\n<div>\t x \n\n y </div>&nbsp;", u"x y"},
        {"unclosed and stray tags", "<table><tr><td>a<td>b</table></i>c<", u"a b c<"},
        {"a quoted > in an attribute", "<a title=\"1 > 0\">link</a>", u"link"},
        {"plain text", "no markup", u"no markup"},
        {"empty", "", u""},
    };
    for (const auto& c : cases) {
        // The source is read as UTF-8 and the expected text is UTF-16. The name tells which row
        // failed, and the rows after it still run.
        EXPECT_EQ(kv::HtmlPlainText(CString::FromUtf8(c.html)), CString(c.text)) << c.name;
    }
}
