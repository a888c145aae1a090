/*
 * Checks kv::XmlDocument and its nodes: XPath queries, reading, changing and saving a tree, and
 * the bounds at which a load is refused. The tests load text, or files from a temporary folder,
 * and judge the outcome through the root, the selected nodes and GetLastError. After a failed load
 * they expect a message and no loaded document. XPathLiteral supplies the quoting that lets any
 * keyword stand inside a query.
 */
#include "platform/xml/XmlDocument.h"
#include "platform/xml/XPathLiteral.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {
// The names differ just enough to show a wrong match: b lacks the apostrophe, c only begins with
// the wanted name, d holds both kinds of quote, and e is the O that is left if O'Brien is cut at
// its apostrophe.
const char* kCatalogue = R"(<?xml version="1.0" encoding="utf-8"?>
<images>
  <image><file>a.jpg</file><name>O'Brien</name><keywords>[o'brien][irish]</keywords></image>
  <image><file>b.jpg</file><name>OBrien</name><keywords>[obrien]</keywords></image>
  <image><file>c.jpg</file><name>O'Brien's pub</name><keywords>[pub]</keywords></image>
  <image><file>d.jpg</file><name>He said "O'Brien"</name><keywords>[quote]</keywords></image>
  <image><file>e.jpg</file><name>O</name><keywords>[o]</keywords></image>
</images>
)";

// Stands for each selected image by the text of its file child, in the order of the list, so that
// a result can be compared with plain names.
std::vector<std::string> Files(const kv::XmlNodeList& nodes) {
    std::vector<std::string> out;
    for (const kv::XmlNode& n : nodes) {
        out.push_back(n.GetFirstChild("file").GetText().ToUtf8());
    }
    return out;
}
} // namespace

TEST(XPathLiteral, QuotesEveryTextSoThatItReadsBackExactly) {
    EXPECT_EQ(kv::XPathLiteral("red"), "'red'");
    // XPath 1.0 has no escape inside a string literal, so the text decides the quotes: double ones
    // around an apostrophe, and concat when both kinds occur.
    EXPECT_EQ(kv::XPathLiteral("O'Brien"), "\"O'Brien\"");
    EXPECT_EQ(kv::XPathLiteral("a\"b'c"), "concat('a\"b', \"'\", 'c')");
    // A quote at either end adds no empty piece: two characters give two arguments.
    EXPECT_EQ(kv::XPathLiteral("'\""), "concat(\"'\", '\"')");
    EXPECT_EQ(kv::XPathLiteral(""), "''");
}

TEST(XmlDocument, XPathBuiltFromAKeywordWithAnApostropheSelectsOnlyItsRecords) {
    kv::XmlDocument doc;
    ASSERT_TRUE(doc.LoadXml(kCatalogue));
    EXPECT_EQ(Files(doc.SelectNodes("//image[name=" + kv::XPathLiteral("O'Brien") + "]")),
              (std::vector<std::string>{"a.jpg"}));
    EXPECT_EQ(Files(doc.SelectNodes("//image[contains(name, " + kv::XPathLiteral("O'Brien") + ")]")),
              (std::vector<std::string>{"a.jpg", "c.jpg", "d.jpg"}));
    // The brackets belong to the stored keyword, so the search matches a whole keyword and not a
    // part of a longer one.
    EXPECT_EQ(Files(doc.SelectNodes("//image[contains(keywords, " + kv::XPathLiteral("[o'brien]") + ")]")),
              (std::vector<std::string>{"a.jpg"}));
    EXPECT_EQ(Files(doc.SelectNodes("//image[name=" + kv::XPathLiteral("He said \"O'Brien\"") + "]")),
              (std::vector<std::string>{"d.jpg"}));
    // An injection attempt is only a text that no record holds.
    EXPECT_TRUE(doc.SelectNodes("//image[name=" + kv::XPathLiteral("x' or '1'='1") + "]").empty());
    // The same text pasted in without quoting breaks the query: it selects nothing at all.
    EXPECT_TRUE(doc.SelectNodes("//image[name='O'Brien']").empty());
}

TEST(XmlDocument, ReadsNodesAttributesAndText) {
    kv::XmlDocument doc;
    // The declaration turns the first &#38; into &, which leaves &#38; in the entity's value;
    // using &co; then resolves that to a single &.
    ASSERT_TRUE(doc.LoadXml("<!DOCTYPE r [<!ENTITY co 'Dunmarle &#38;#38; Co'>]>"
                            "<r v='1'><item id='x' Name='N'>&co; <![CDATA[<b>]]></item><item id='y'/></r>"));
    kv::XmlNode root = doc.GetRoot();
    EXPECT_EQ(root.GetName(), "r");
    EXPECT_EQ(root.GetAttribute("v"), "1");
    EXPECT_EQ(root.GetAttribute("missing", "dflt"), "dflt");
    kv::XmlNodeList items = root.GetChildElements();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].GetText(), "Dunmarle & Co <b>");
    EXPECT_TRUE(items[0].HasAttribute("Name"));
    EXPECT_FALSE(items[0].HasAttribute("name"));
    // The expression starts from the node itself: .. climbs to r and comes down to the second
    // item. Handles obtained in different ways compare equal when they mean the same node.
    EXPECT_EQ(items[0].SelectSingleNode("../item[@id='y']"), items[1]);
    EXPECT_EQ(items[1].GetParent(), root);
    EXPECT_FALSE(doc.SelectSingleNode("//nothing"));
    EXPECT_TRUE(doc.SelectNodes("//item[").empty()); // invalid expression
}

TEST(XmlDocument, CreatesChangesSavesAndLoadsAgain) {
    kvtest::TempDir dir;
    kv::XmlDocument doc;
    doc.Create("library");
    kv::XmlNode item = doc.GetRoot().AppendChild("item");
    item.SetAttribute("name", "Tom & \"Jerry\" <3");
    // ]]> may not stand raw in character data, so this text reads back only if saving escapes its
    // >.
    item.SetText("a < b & c ]]> d");
    doc.GetRoot().AppendChild("gone").SetText("x");
    kv::XmlNode gone = doc.SelectSingleNode("//gone");
    gone.Remove();
    // Remove also empties the handle it was called on, so the node tests false afterwards.
    EXPECT_FALSE(gone);
    std::string path = dir / "saved file #1.xml";
    ASSERT_TRUE(doc.Save(CString::FromUtf8(path)));
    // rfind with position 0 can match only at the start, so this checks how the file begins.
    EXPECT_EQ(kvtest::ReadBytes(path).rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n", 0), 0u);

    // A second document proves that the values come from the file and not from the tree still in
    // memory.
    kv::XmlDocument again;
    ASSERT_TRUE(again.Load(CString::FromUtf8(path)));
    kv::XmlNode back = again.SelectSingleNode("/library/item");
    EXPECT_EQ(back.GetAttribute("name"), "Tom & \"Jerry\" <3");
    EXPECT_EQ(back.GetText(), "a < b & c ]]> d");
    EXPECT_FALSE(again.SelectSingleNode("//gone"));
    back.RemoveAttribute("name");
    EXPECT_FALSE(back.HasAttribute("name"));
}

TEST(XmlDocument, LoadFailsCleanlyAndNeverReadsExternalEntities) {
    kvtest::TempDir dir;
    kv::XmlDocument doc;
    EXPECT_FALSE(doc.Load(CString::FromUtf8(dir / "missing.xml")));
    EXPECT_FALSE(doc.GetLastError().IsEmpty());
    EXPECT_FALSE(doc.LoadXml("<a><b></a>"));
    EXPECT_FALSE(doc.IsLoaded());
    EXPECT_TRUE(doc.SelectNodes("//a").empty());

    std::string secret = dir.Write("secret.txt", "TOP-SECRET");
    std::string text = "<!DOCTYPE r [<!ENTITY x SYSTEM \"file://" + secret + "\">]><r>[&x;]</r>";
    // Either outcome of the load is accepted; only a document that was read can show the file's
    // text.
    if (doc.LoadXml(text)) {
        EXPECT_EQ(doc.GetRoot().GetText().Find("SECRET"), -1);
    }
}

TEST(XmlDocument, RefusesDocumentsThatExpandBeyondTheBoundsAndReadsOnlyFiles) {
    // 110 KB of declarations whose text expands to about 1 GB.
    std::string bomb = "<!DOCTYPE r [<!ENTITY e0 \"" + std::string(100000, 'x') + "\">";
    // Each level repeats the one below ten times: 100,000 characters times 10^4 make 10^9 for e4.
    for (int i = 1; i <= 4; ++i) {
        bomb += "<!ENTITY e" + std::to_string(i) + " \"";
        for (int k = 0; k < 10; ++k) {
            bomb += "&e" + std::to_string(i - 1) + ";";
        }
        bomb += "\">";
    }
    // Linear growth that the parser's own checks let through: one big entity used many times.
    std::string wide = "<!DOCTYPE r [<!ENTITY big \"" + std::string(60000, 'y') + "\">]><r>";
    for (int i = 0; i < 2000; ++i) {
        wide += "&big;";
    }
    wide += "</r>";
    {
        // Only the reader's own bound refuses this one.
        kv::XmlDocument doc;
        EXPECT_FALSE(doc.LoadXml(wide));
        EXPECT_EQ(doc.GetLastError(), "entity expansion exceeds the allowed size");
    }
    struct Case {
        const char* what;
        std::string text;
    };
    // The declarations in bomb are left open, so each case adds ]> and its own root, which uses e4
    // once as text and once as an attribute value.
    for (const Case& c : {Case{"text", bomb + "]><r>&e4;</r>"}, Case{"attribute", bomb + "]><r a='&e4;'/>"},
                          Case{"linear", wide}}) {
        SCOPED_TRACE(c.what);
        kv::XmlDocument doc;
        EXPECT_FALSE(doc.LoadXml(c.text)) << c.what;
        EXPECT_FALSE(doc.IsLoaded()) << c.what;
        EXPECT_FALSE(doc.GetLastError().IsEmpty()) << c.what;
    }
    // Entities within the bounds still read.
    kv::XmlDocument small;
    // b becomes ab, ab and &, so one use gives abab& and the two uses in the text give it twice.
    ASSERT_TRUE(
        small.LoadXml("<!DOCTYPE r [<!ENTITY a \"ab\"><!ENTITY b \"&a;&a;&amp;\">]><r x='&b;'>&b;&b;</r>"));
    EXPECT_EQ(small.GetRoot().GetText(), "abab&abab&");
    EXPECT_EQ(small.GetRoot().GetAttribute("x"), "abab&");

    kvtest::TempDir dir;
    std::filesystem::create_symlink("/dev/zero", dir / "zero.xml");
    kv::XmlDocument file;
    EXPECT_FALSE(file.Load(CString::FromUtf8(dir / "zero.xml")));
    EXPECT_NE(file.GetLastError().Find("not a file"), -1) << file.GetLastError().ToUtf8();
    // The limit counts the bytes of the file: <r>0123456789</r> has 17, although its text is just
    // 10.
    file.SetMaxFileSize(10);
    EXPECT_FALSE(file.Load(CString::FromUtf8(dir.Write("long.xml", "<r>0123456789</r>"))));
    EXPECT_NE(file.GetLastError().Find("larger than 10 bytes"), -1) << file.GetLastError().ToUtf8();
}

namespace {
// The names a0, a1 and so on are distinct, so no element fails for a duplicate. The value v'>
// holds an apostrophe and a >, both legal between double quotes: a scan that looks for the end of
// the tag must respect the quotes or it would stop at the first attribute.
std::string ElementWithAttributes(int count, const char* name = "e") {
    std::string xml = std::string("<") + name;
    for (int i = 0; i < count; ++i) {
        xml += " a" + std::to_string(i) + "=\"v'>\"";
    }
    return xml + "/>";
}
} // namespace

// The parser compares each attribute with those before it in its element: an element of tens of
// thousands of attributes is refused before it is parsed, while many elements of many attributes,
// and one of thousands, are read.
TEST(XmlDocument, AttributesAreReadInWorkLinearInTheDocument) {
    // Comparing in pairs, 30,000 attributes take about 450 million steps, 4,000 take about 8
    // million, and 20,000 elements of 20 take 190 each, 3.8 million together. So the count per
    // element matters, not the total of 400,000. Attributes that are only text in a comment or
    // CDATA section must not count.
    const struct {
        const char* what;
        std::string xml;
        bool loads;
    } cases[] = {
        {"one element of 30,000", ElementWithAttributes(30000), false},
        {"one element of 4,000", ElementWithAttributes(4000), true},
        {"20,000 elements of 20",
         [] {
             std::string xml = "<r>";
             for (int i = 0; i < 20000; ++i) {
                 xml += ElementWithAttributes(20);
             }
             return xml + "</r>";
         }(),
         true},
        {"30,000 in a comment and a CDATA section",
         "<r><!-- " + ElementWithAttributes(30000) + " --><![CDATA[" + ElementWithAttributes(30000) +
             "]]></r>",
         true},
    };
    for (const auto& c : cases) {
        kv::XmlDocument doc;
        EXPECT_EQ(doc.LoadXml(c.xml) != FALSE, c.loads) << c.what;
        if (!c.loads) {
            EXPECT_EQ(doc.GetLastError(), "an element holds more attributes than the document's size allows")
                << c.what;
        }
    }
}
