/*
 * Checks the escaping helpers and the exact bytes that kv::XmlWriter builds, then reads the saved
 * file back through kv::SaxReader, where TextOf gathers the character data and the attribute v.
 */
#include "platform/xml/XmlWriter.h"
#include "platform/xml/SaxReader.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {
class TextOf : public kv::SaxContentHandler {
public:
    void characters(const char16_t* p, int n) override { text += CString(p, n); }
    void startElement(const CString&, const CString&, const CString&, const kv::SaxAttributes& a) override {
        CString v;
        if (a.find("v", v)) {
            attribute = v;
        }
    }
    CString text;
    CString attribute;
};
} // namespace

TEST(XmlWriter, EscapesTextAttributesAndCData) {
    EXPECT_EQ(kv::XmlEscapeText("a & b < c > d \"e\""), "a &amp; b &lt; c &gt; d \"e\"");
    EXPECT_EQ(kv::XmlEscapeAttribute("a & \"b\" <c>"), "a &amp; &quot;b&quot; &lt;c&gt;");
    // A CDATA section cannot contain ]]>, so it is closed after ]] and a new one opens with the >.
    // A reader joins the two parts into the original text.
    EXPECT_EQ(kv::XmlCData("x]]>y"), "<![CDATA[x]]]]><![CDATA[>y]]>");
    EXPECT_EQ(kv::XmlCData(""), "<![CDATA[]]>");
}

TEST(XmlWriter, WritesExactBytesThatReadBack) {
    kvtest::TempDir dir;
    const CString value = "R&D \"<team>\" ]]> \xC3\xA9";
    kv::XmlWriter w;
    w.WriteDeclaration();
    w.WriteLine(0, "<root v=\"" + kv::XmlEscapeAttribute(value) + "\">");
    w.WriteLine(1, "<a>" + kv::XmlEscapeText(value) + "</a>");
    w.WriteLine(2, "<b>" + kv::XmlCData(value) + "</b>");
    w.Write("</root>");
    EXPECT_EQ(w.GetBytes(), "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                            "<root v=\"R&amp;D &quot;&lt;team&gt;&quot; ]]&gt; \xC3\xA9\">\n"
                            "\t<a>R&amp;D \"&lt;team&gt;\" ]]&gt; \xC3\xA9</a>\n"
                            "\t\t<b><![CDATA[R&D \"<team>\" ]]]]><![CDATA[> \xC3\xA9]]></b>\n"
                            "</root>");
    std::string path = dir / "out.xml";
    ASSERT_TRUE(w.SaveToFile(CString::FromUtf8(path)));
    EXPECT_EQ(kvtest::ReadBytes(path), w.GetBytes());

    TextOf h;
    kv::SaxReader r;
    r.putContentHandler(&h);
    ASSERT_TRUE(r.parseFile(CString::FromUtf8(path)));
    EXPECT_EQ(h.attribute, value);
    // The line ends and the tabs of indentation come back as text around the two values. Write
    // adds no line end, so nothing follows </root>.
    EXPECT_EQ(h.text, "\n\t" + value + "\n\t\t" + value + "\n");

    // Built with FALSE and without a declaration, the output is the line alone, with no byte order
    // mark.
    kv::XmlWriter plain(FALSE);
    plain.WriteLine(0, "<x/>");
    EXPECT_EQ(plain.GetBytes(), "<x/>\n");
    // Saving does not create missing folders; it fails.
    EXPECT_FALSE(plain.SaveToFile(CString::FromUtf8(dir / "no/such/folder/x.xml")));
}
