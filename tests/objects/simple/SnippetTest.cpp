// The publish snippets of the simple kinds, filled from the installed templates.
#include "objects/SnippetTemplate.h"
#include "objects/simple/ComponentLink.h"
#include "objects/simple/ComponentYouTube.h"
#include "objects/simple/SnippetText.h"
#include "platform/base/system/MessageBox.h"
#include "shell/ProgramInfo.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <libxml/HTMLparser.h>
#include <libxml/tree.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {
// Each test here runs with the application folder set to the installed data, where GenerateHTML
// finds its templates, and with a recorder that catches message boxes. The folder is set through a
// free function and outlives the fixture, so TearDown sets it back to empty for the tests that
// follow.
class SnippetTest : public ::testing::Test {
protected:
    void SetUp() override { kv::SetAppFolder(CString(KV_DATA_DIR)); }
    void TearDown() override { kv::SetAppFolder(CString()); }
    kv::MessageBoxRecorder boxes;
};

// An author's text that would break out of every context it lands in.
const char16_t* kHostile = u"a<b>&\"c'</script><script>alert(1)</script>";

// A parsed snippet: the elements by name, with their text and attributes. Parse errors count.
class ParsedHtml {
public:
    // The encoding is given outright, so the parser does not have to guess it. The no-error and
    // no-warning options only stop libxml2 from printing; the errors still reach the context,
    // which WellFormed reads later. That is why the context is kept as long as the document.
    explicit ParsedHtml(const CString& html) {
        const std::string bytes = html.ToUtf8();
        m_ctxt = htmlNewParserCtxt();
        m_doc = htmlCtxtReadMemory(m_ctxt, bytes.data(), static_cast<int>(bytes.size()), nullptr, "UTF-8",
                                   HTML_PARSE_NONET | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING);
    }
    // The context does not free the document it built, so both are released here. Node pointers
    // from Elements are dead after this.
    ~ParsedHtml() {
        xmlFreeDoc(m_doc);
        htmlFreeParserCtxt(m_ctxt);
    }
    bool WellFormed() const { return m_doc != nullptr && m_ctxt->wellFormed && m_ctxt->errNo == 0; }
    // Returns borrowed nodes in document order. A failed parse has no root element, and Collect
    // then leaves the vector empty.
    std::vector<xmlNodePtr> Elements(const char* name) const {
        std::vector<xmlNodePtr> out;
        Collect(xmlDocGetRootElement(m_doc), name, out);
        return out;
    }
    static std::string Text(xmlNodePtr node) { return Owned(xmlNodeGetContent(node)); }
    static std::string Attr(xmlNodePtr node, const char* name) {
        return Owned(xmlGetProp(node, reinterpret_cast<const xmlChar*>(name)));
    }

private:
    // Takes over a string that libxml2 allocated for the caller, copies it and frees it with
    // xmlFree. A missing attribute arrives as null and becomes an empty string, so it looks the
    // same as an empty attribute.
    static std::string Owned(xmlChar* s) {
        std::string out = s ? reinterpret_cast<const char*>(s) : "";
        xmlFree(s);
        return out;
    }
    // The loop walks the siblings and the recursion goes down, so an element comes before its own
    // descendants.
    static void Collect(xmlNodePtr node, const char* name, std::vector<xmlNodePtr>& out) {
        for (; node != nullptr; node = node->next) {
            if (node->type == XML_ELEMENT_NODE &&
                xmlStrcmp(node->name, reinterpret_cast<const xmlChar*>(name)) == 0) {
                out.push_back(node);
            }
            Collect(node->children, name, out);
        }
    }
    htmlParserCtxtPtr m_ctxt;
    xmlDocPtr m_doc;
};

TEST_F(SnippetTest, GoldenSnippets) {
    CString out;
    CComponentLink link;
    // The rectangle holds edges, while the style holds a size: 140 - 40 gives width 100 and 220 -
    // 200 gives height 20.
    link.SetPosition(CRect(40, 200, 140, 220), FALSE);
    link.SetText(u"Link: Topic");
    link.SetLinkTarget(u"page2.htm");
    link.GenerateHTML(out, CString());
    EXPECT_EQ(
        out, u"<a class=\"kv-link\" href=\"#\" style=\"position:absolute; left:40px; top:200px; width:100px; "
             u"height:20px;\" onclick=\"kvGoToPage('page2.htm'); return false;\">Link: Topic</a>\n");
    // The second argument is the published page name of the target screen. When it is not empty it
    // wins over page2.htm, which is still set on the link.
    link.SetTargetName(u"3_1");
    link.GenerateHTML(out, u"p_3_1.htm");
    EXPECT_NE(out.Find(u"kvGoToPage('p_3_1.htm')"), -1);
    link.GenerateHTML(out, CString()); // the target screen is gone: the link's own target
    EXPECT_NE(out.Find(u"kvGoToPage('page2.htm')"), -1);

    CComponentYouTube video;
    // 570 - 10 gives width 560 and 385 - 70 gives height 315. The embed code is markup by intent
    // and appears in the div unescaped.
    video.SetPosition(CRect(10, 70, 570, 385), FALSE);
    video.m_strEmbedCode =
        u"<iframe width=\"560\" height=\"315\" src=\"https://www.youtube.com/embed/x\"></iframe>";
    video.GenerateHTML(out);
    EXPECT_EQ(out, u"<div class=\"kv-embed\" style=\"position:absolute; left:10px; top:70px; width:560px; "
                   u"height:315px;\"><iframe width=\"560\" height=\"315\" "
                   u"src=\"https://www.youtube.com/embed/x\"></iframe></div>\n");

    // A template that could not be opened would have put up a box.
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST_F(SnippetTest, AuthorTextStaysInsideItsContext) {
    CString out;
    CComponentLink link;
    link.SetText(kHostile);
    link.SetLinkTarget(kHostile);
    // With no page name the link's own target is used, so the hostile text lands both in the
    // element's text and in a script string inside an attribute.
    link.GenerateHTML(out, CString());
    {
        ParsedHtml html(out);
        EXPECT_TRUE(html.WellFormed()) << out.ToUtf8();
        EXPECT_TRUE(html.Elements("script").empty()) << out.ToUtf8();
        const auto anchors = html.Elements("a");
        ASSERT_EQ(anchors.size(), 1u);
        // The parser has decoded the entities, so equality shows that escaping loses nothing of
        // the author's text.
        EXPECT_EQ(ParsedHtml::Text(anchors[0]), CString(kHostile).ToUtf8());
        // Parsing has removed the HTML layer, and the script layer is left: angle brackets,
        // ampersand and both quotes are hex escapes, as in \x3C for the opening bracket, while the
        // slash and the parentheses stay as they are.
        EXPECT_EQ(
            ParsedHtml::Attr(anchors[0], "onclick"),
            "kvGoToPage('a\\x3Cb\\x3E\\x26\\x22c\\x27\\x3C/script\\x3E\\x3Cscript\\x3Ealert(1)\\x3C/script\\x3E'); "
            "return false;");
    }
}

TEST(SnippetEscaping, EachContext) {
    // The ampersand becomes an entity, and U+00E9 becomes its two UTF-8 bytes, C3 and A9, each
    // percent-encoded. The characters that give the address its structure are kept.
    EXPECT_EQ(kv::EscapeUrlAttribute(u"http://x.org/p?q=1&r=\u00e9 `"),
              u"http://x.org/p?q=1&amp;r=%C3%A9%20%60");
    // RGB keeps red in the lowest byte, but the text puts red first, with two digits for each
    // part: 1 becomes 01.
    EXPECT_EQ(kv::SnippetColour(RGB(1, 0xAB, 0xFF)), u"01ABFF");
}

struct MissingCase {
    const char* className;
    const char16_t* templateName;
    std::function<void(CString&)> generate;
};

// Uses no fixture because it needs its own application folder, an empty one in which no template
// can be opened.
TEST(SnippetTemplates, AMissingTemplateGivesOneReportAndAnEmptySnippet) {
    kvtest::TempDir empty;
    kv::SetAppFolder(CString(empty.path().string()));
    const MissingCase cases[] = {
        {"CComponentLink", u"link.txt", [](CString& out) { CComponentLink().GenerateHTML(out, CString()); }},
        {"CComponentYouTube", u"youtube.txt", [](CString& out) { CComponentYouTube().GenerateHTML(out); }},
    };
    for (const MissingCase& c : cases) {
        // A new recorder for each case keeps the count of one from including the report of the
        // case before.
        kv::MessageBoxRecorder boxes;
        CString out;
        c.generate(out);
        EXPECT_TRUE(out.IsEmpty()) << c.className;
        ASSERT_EQ(boxes.Texts().size(), 1u) << c.className;
        EXPECT_EQ(boxes.Texts()[0], CString(u"FATAL Error: ") + CString(c.className) +
                                        u": Could not open file\n" + kv::SnippetTemplatePath(c.templateName));
    }
    kv::SetAppFolder(CString());
}
} // namespace
