#include "settings/sax/SAXContentHandlerImpl.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace {
// A reader of <r><t>text</t>...</r> that keeps the text of every t element.
class TextHandler : public SAXContentHandlerImpl {
public:
    void startElement(const CString&, const CString& local, const CString&,
                      const kv::SaxAttributes&) override {
        m_bCollectText = FALSE;
        PushElement(local.CompareNoCase("t") == 0 ? 1 : 0, local.CompareNoCase("t") == 0);
    }
    void endElement(const CString&, const CString&, const CString&) override {
        ElementEntry e = PopElement();
        if (e.text) {
            texts.push_back(e.text->GetText());
        }
    }
    std::vector<CString> texts;
};

kv::SaxAttributes Attributes(std::initializer_list<std::pair<const char*, const char*>> items) {
    kv::SaxAttributes a;
    for (const auto& [n, v] : items) {
        a.Add(n, v);
    }
    return a;
}
} // namespace

TEST(GetSAXAttributeValue, FindsTheFirstExactNameElseTheDefault) {
    kv::SaxAttributes a =
        Attributes({{"Type", "upper"}, {"type", "first"}, {"type", "second"}, {"left", ""}});
    EXPECT_EQ(GetSAXAttributeValue(a, "type", "dflt"), "first");
    EXPECT_EQ(GetSAXAttributeValue(a, "Type", "dflt"), "upper");
    EXPECT_EQ(GetSAXAttributeValue(a, "TYPE", "dflt"), "dflt");
    EXPECT_EQ(GetSAXAttributeValue(a, "left", "0"), "");
    EXPECT_EQ(GetSAXAttributeValue(kv::SaxAttributes(), "left", "0"), "0");
}

TEST(SimpleElementFromXML, BackslashNBecomesALineBreakEvenAcrossPieces) {
    SimpleElementFromXML e;
    e.AppendText(u"one\\", 4);
    EXPECT_EQ(e.GetText(), "one\\");
    e.AppendText(u"ntwo\\nthreeXX", 11);
    EXPECT_EQ(e.GetText(), "one\r\ntwo\r\nthree");
    e.AppendText(nullptr, 3);
    EXPECT_EQ(e.GetText(), "one\r\ntwo\r\nthree");
}

TEST(SAXContentHandlerImpl, CollectsOnlyFlaggedTextAcrossChunks) {
    for (size_t chunk : {1, 3, 1 << 16}) {
        TextHandler h;
        kv::SaxReader reader;
        reader.putContentHandler(&h);
        reader.SetChunkSize(chunk);
        ASSERT_TRUE(
            reader.parseBytes("<r>\n  dropped <t>a\\</t> <t>\\nb &amp; <![CDATA[c]]></t><x>gone</x></r>"));
        ASSERT_EQ(h.texts.size(), 2u);
        EXPECT_EQ(h.texts[0], "a\\");
        EXPECT_EQ(h.texts[1], "\r\nb & c");
    }
}

TEST(RunSAXRead, ReadsAFileAndFailsOnAMissingOrBrokenOne) {
    kvtest::TempDir dir;
    TextHandler h;
    EXPECT_TRUE(RunSAXRead(CString::FromUtf8(dir.Write("a b#.xml", "<r><t>x</t></r>")), h));
    EXPECT_FALSE(RunSAXRead(CString::FromUtf8(dir / "missing.xml"), h));
    EXPECT_FALSE(RunSAXRead(CString::FromUtf8(dir.Write("cut.xml", "<r><t>y</t><t>")), h));
    ASSERT_EQ(h.texts.size(), 2u); // the text read before the failure stays with the handler
    EXPECT_EQ(h.texts[1], "y");
}

TEST(SAXContentHandlerImpl, TextInManySmallPiecesIsCollectedInLinearTime) {
    // Every character reference reaches characters() on its own: 200,000 pieces, every other
    // one ending a backslash-n pair with the piece before it.
    auto repeat = [](const std::string& piece, int n) {
        std::string out;
        for (int i = 0; i < n; ++i) {
            out += piece;
        }
        return out;
    };
    kvtest::TempDir dir;
    {
        const CString path =
            CString::FromUtf8(dir.Write("refs.xml", "<r><t>" + repeat("&#92;n", 100000) + "</t></r>"));
        TextHandler h;
        const auto start = std::chrono::steady_clock::now();
        ASSERT_TRUE(RunSAXRead(path, h));
        const auto took = std::chrono::steady_clock::now() - start;
        ASSERT_EQ(h.texts.size(), 1u);
        EXPECT_TRUE(h.texts[0].ToUtf8() == repeat("\r\n", 100000)); // too long to print
        // Rescanning the collected text for each piece takes minutes here; one pass, well under that.
        EXPECT_LT(took, std::chrono::seconds(5));
    }
    {
        // The same pieces through an entity used many times (the parser's own cost per reference
        // is what takes the time here, so this one is not timed).
        const CString path =
            CString::FromUtf8(dir.Write("entity.xml", "<!DOCTYPE r [<!ENTITY p \"&#92;n\">]><r><t>a\\" +
                                                          repeat("&p;", 20000) + "</t></r>"));
        TextHandler h;
        ASSERT_TRUE(RunSAXRead(path, h));
        ASSERT_EQ(h.texts.size(), 1u);
        EXPECT_TRUE(h.texts[0].ToUtf8() == "a\\" + repeat("\r\n", 20000)); // too long to print
    }
}
