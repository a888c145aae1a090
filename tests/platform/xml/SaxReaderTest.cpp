/*
 * Drives kv::SaxReader over byte strings and real files and checks the events, errors and return
 * values that come out. Each test builds a Parse, which wires a Recorder and an ErrorCounter to a
 * reader of its own, runs Bytes or File, and then looks at what the two handlers gathered. Nothing
 * empties the recorded lists between parses, so a second parse on one Parse adds to them.
 */
#include "platform/xml/SaxReader.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

using namespace std::string_literals;

namespace {
// Records every event as text; collects each element's text.
class Recorder : public kv::SaxContentHandler {
public:
    void startElement(const CString&, const CString& local, const CString&,
                      const kv::SaxAttributes& a) override {
        events.push_back("<" + local.ToUtf8() + ">");
        last = a;
        // Cleared at a start tag but not at an end tag: <r><t>x</t><u>n</u></r> pushes x for t, n
        // for u and n again for r. Text that a parent had before a child stays only in all.
        text.clear();
    }
    void endElement(const CString&, const CString& local, const CString&) override {
        events.push_back("</" + local.ToUtf8() + ">");
        texts.push_back(text);
    }
    void characters(const char16_t* p, int n) override {
        text += CString(p, n).ToUtf8();
        all += CString(p, n).ToUtf8();
        ++characterCalls;
    }
    std::vector<std::string> events;
    std::vector<std::string> texts; // text of each element, in end-tag order
    std::string text;
    std::string all;
    int characterCalls = 0;
    kv::SaxAttributes last;
};

class ErrorCounter : public kv::SaxErrorHandler {
public:
    void error(const kv::SaxError&) override { ++errors; }
    void fatalError(const kv::SaxError& e) override {
        ++fatals;
        message = e.message.ToUtf8();
    }
    int errors = 0;
    int fatals = 0;
    std::string message;
};

struct Parse {
    explicit Parse(size_t chunk = 1 << 16) {
        reader.putContentHandler(&rec);
        reader.putErrorHandler(&err);
        reader.SetChunkSize(chunk);
    }
    BOOL Bytes(const std::string& b) { return reader.parseBytes(b); }
    BOOL File(const std::string& path) { return reader.parseFile(CString::FromUtf8(path)); }
    // Both handlers are declared before the reader, so they are destroyed after it and the
    // addresses it was given stay good for its whole life.
    Recorder rec;
    ErrorCounter err;
    kv::SaxReader reader;
};
} // namespace

TEST(SaxReader, TextSplitAcrossCallbacksJoinsWhateverTheChunkSize) {
    const std::string doc =
        "<r><t>Hello &amp; w\xC3\xB6rld &#x20AC;<![CDATA[ <raw> & ]]>tail\\</t><u>n</u></r>";
    // A chunk of 1 cuts the two-byte C3 B6, the references and the CDATA marks apart; 65536 holds
    // the whole document.
    for (size_t chunk : {1, 2, 3, 5, 64, 1 << 16}) {
        Parse p(chunk);
        ASSERT_TRUE(p.Bytes(doc)) << chunk;
        ASSERT_EQ(p.rec.texts.size(), 3u);
        EXPECT_EQ(p.rec.texts[0], "Hello & w\xC3\xB6rld \xE2\x82\xAC <raw> & tail\\") << chunk;
        // The one letter of u takes one call, so more than two calls mean that the text of t came
        // in pieces, even from a single chunk.
        EXPECT_GT(p.rec.characterCalls, 2) << chunk;
    }
}

TEST(SaxReader, ElementsReportLocalNamesAndBlanksAreKept) {
    Parse p;
    ASSERT_TRUE(
        p.Bytes("<?xml version='1.0'?><?pi data?>\n<k:Root xmlns:k='urn:k'>\n  <k:Item/>  </k:Root>"));
    EXPECT_EQ(p.rec.events, (std::vector<std::string>{"<Root>", "<Item>", "</Item>", "</Root>"}));
    // One line feed and two blanks before Item plus two blanks after it. The line feed ahead of
    // the root lies outside any element and is not reported.
    EXPECT_EQ(p.rec.all, "\n    ");
}

TEST(SaxReader, AttributeLookupIsExactCaseAndFirstMatch) {
    Parse p;
    ASSERT_TRUE(p.Bytes("<a xmlns:p='u1' xmlns:q='u2' Type='upper' type='lower' p:k='first' q:k='second' "
                        "v='a&amp;b&#65;&lt;&quot;' w='tab\there\nline'/>"));
    const kv::SaxAttributes& a = p.rec.last;
    // Type, type, p:k, q:k, v and w; the two xmlns declarations are not counted.
    ASSERT_EQ(a.getLength(), 6);
    CString v;
    ASSERT_TRUE(a.find("type", v));
    EXPECT_EQ(v, "lower");
    ASSERT_TRUE(a.find("Type", v));
    EXPECT_EQ(v, "upper");
    EXPECT_FALSE(a.find("TYPE", v));
    // p:k and q:k lie in different namespaces, so the element is well formed, but they share the
    // local name that find compares. The earlier one wins.
    ASSERT_TRUE(a.find("k", v));
    EXPECT_EQ(v, "first");
    ASSERT_TRUE(a.find("v", v));
    EXPECT_EQ(v, "a&bA<\"");
    ASSERT_TRUE(a.find("w", v));
    EXPECT_EQ(v, "tab here line"); // attribute-value normalisation
    EXPECT_EQ(a.getLocalName(2), "k");
    EXPECT_EQ(a.getValue(3), "second");
    EXPECT_EQ(a.getLocalName(99), "");
}

TEST(SaxReader, InternalEntitiesExpandInTextAndAttributes) {
    Parse p;
    // The &amp; stays a reference inside the entity's value and is expanded only where &co; is
    // used.
    ASSERT_TRUE(p.Bytes("<!DOCTYPE r [<!ENTITY co \"Dunmarle &amp; Co\">]><r a='&co;!'>&co;&co;</r>"));
    EXPECT_EQ(p.rec.texts.back(), "Dunmarle & CoDunmarle & Co");
    CString v;
    ASSERT_TRUE(p.rec.last.find("a", v));
    EXPECT_EQ(v, "Dunmarle & Co!");
}

TEST(SaxReader, PathWithBlanksHashPercentAndLettersParsesAsAFile) {
    kvtest::TempDir dir;
    // In a URL the # would start a fragment and %20 would turn into a blank, so the file is found
    // only if the path is taken literally.
    std::string path = dir.Write("a folder # 100% \xC3\xBC/file #1 %20.xml", "<r>ok</r>");
    Parse p;
    ASSERT_TRUE(p.File(path)) << p.reader.GetLastError().message.ToUtf8();
    EXPECT_EQ(p.rec.texts.back(), "ok");
}

TEST(SaxReader, ExternalEntitiesAndDtdsAreNeverRead) {
    kvtest::TempDir dir;
    std::string secret = dir.Write("secret.txt", "TOP-SECRET");
    dir.Write("leak.dtd", "<!ENTITY leak \"LEAKED\">");
    const std::string docs[] = {
        "<!DOCTYPE r [<!ENTITY x SYSTEM \"file://" + secret + "\">]><r>[&x;]</r>",
        "<!DOCTYPE r [<!ENTITY x SYSTEM \"secret.txt\">]><r>[&x;]</r>",
        "<!DOCTYPE r [<!ENTITY % p SYSTEM \"leak.dtd\"> %p;]><r>[&leak;]</r>",
        "<!DOCTYPE r SYSTEM \"leak.dtd\"><r>[&leak;]</r>",
        "<!DOCTYPE r [<!ENTITY x SYSTEM \"http://127.0.0.1:9/x\">]><r>[&x;]</r>",
    };
    for (const std::string& doc : docs) {
        std::string path = dir.Write("doc.xml", doc);
        Parse p;
        // The result is ignored on purpose: the document may be refused or read with a gap, as
        // long as no text of the other files comes through. They lie in the same folder as
        // doc.xml, so the relative names would resolve if followed.
        p.File(path);
        EXPECT_EQ(p.rec.all.find("SECRET"), std::string::npos) << doc;
        EXPECT_EQ(p.rec.all.find("LEAKED"), std::string::npos) << doc;
    }
}

TEST(SaxReader, EntityExpansionIsBounded) {
    std::string doc = "<!DOCTYPE r [<!ENTITY a0 \"0123456789abcdef\">";
    // Each level names the one below ten times, so a12 stands for 16 * 10^12 characters.
    for (int i = 1; i <= 12; ++i) {
        doc += "<!ENTITY a" + std::to_string(i) + " \"";
        for (int k = 0; k < 10; ++k) {
            doc += "&a" + std::to_string(i - 1) + ";";
        }
        doc += "\">";
    }
    doc += "]><r>&a12;</r>";
    Parse p;
    auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(p.Bytes(doc));
    EXPECT_LT(p.rec.all.size(), size_t{64} << 20);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(60));

    // One big entity used many times grows only linearly, which the parser's own checks let
    // through: the reader's own bound refuses it.
    std::string wide = "<!DOCTYPE r [<!ENTITY big \"" + std::string(60000, 'y') + "\">]><r>";
    // 2000 uses of 60,000 characters make 120,000,000, well above the 64 MiB (67,108,864) checked
    // below, from about 70 KB of input.
    for (int i = 0; i < 2000; ++i) {
        wide += "&big;";
    }
    wide += "</r>";
    Parse q;
    EXPECT_FALSE(q.Bytes(wide));
    EXPECT_NE(q.reader.GetLastError().message.Find("entity expansion"), -1)
        << q.reader.GetLastError().message.ToUtf8();
    EXPECT_LT(q.rec.all.size(), size_t{64} << 20);
    // The same growth within the bound reads whole.
    Parse r;
    EXPECT_TRUE(
        r.Bytes("<!DOCTYPE r [<!ENTITY big \"" + std::string(60000, 'y') + "\">]><r>&big;&big;&big;</r>"));
    EXPECT_EQ(r.rec.all.size(), 180000u);
}

TEST(SaxReader, OnlyRegularFilesWithinTheLimitAreRead) {
    kvtest::TempDir dir;
    // /dev/zero has no end, and opening a FIFO to read normally waits for a writer. Both must be
    // refused by their kind, with the link followed to its target, or the test would hang.
    std::filesystem::create_symlink("/dev/zero", dir / "zero.xml");
    ASSERT_EQ(::mkfifo((dir / "fifo.xml").c_str(), 0600), 0);
    for (const char* name : {"zero.xml", "fifo.xml"}) {
        Parse p;
        EXPECT_FALSE(p.File(dir / name)) << name;
        EXPECT_NE(p.reader.GetLastError().message.Find("not a file"), -1)
            << p.reader.GetLastError().message.ToUtf8();
    }
    Parse p;
    // The file is exactly 9 bytes long, so 8 refuses it and 9 reads it: the limit itself is still
    // allowed.
    p.reader.SetMaxFileSize(8);
    EXPECT_FALSE(p.File(dir.Write("nine.xml", "<r>12</r>")));
    EXPECT_NE(p.reader.GetLastError().message.Find("larger than 8 bytes"), -1);
    p.reader.SetMaxFileSize(9);
    EXPECT_TRUE(p.File(dir / "nine.xml"));
}

TEST(SaxReader, TruncatedFileFailsAfterEarlierCallbacksAndCallsTheErrorHandler) {
    kvtest::TempDir dir;
    std::string path = dir.Write("cut.xml", "<buttons><button type='next'/><font><name>Ari");
    Parse p;
    EXPECT_FALSE(p.File(path));
    EXPECT_GE(p.err.fatals, 1);
    EXPECT_FALSE(p.reader.GetLastError().message.IsEmpty());
    // The input stops with buttons, font and name still open. Events sent before the failure are
    // not taken back, so a handler must cope with half a document.
    ASSERT_GE(p.rec.events.size(), 3u);
    EXPECT_EQ(p.rec.events[1], "<button>");
}

TEST(SaxReader, MissingFileAndBadDocumentsFail) {
    kvtest::TempDir dir;
    Parse p;
    EXPECT_FALSE(p.File(dir / "none.xml"));
    EXPECT_FALSE(p.reader.GetLastError().message.IsEmpty());
    // The s suffix keeps the zero bytes of the seventh entry; as a plain literal it would end at
    // the first one and repeat the empty input.
    const std::string bad[] = {"",
                               "<a><b></a>",
                               "<a>&undefined;</a>",
                               "<a x='1' x='2'/>",
                               "<a/><b/>",
                               "text",
                               "\0\0<\0\0"s,
                               "<?xml version='1.0' encoding='no-such-code-page'?><a/>"};
    for (const std::string& b : bad) {
        for (size_t chunk : {1, 1 << 16}) {
            Parse q(chunk);
            EXPECT_FALSE(q.Bytes(b)) << b;
        }
    }
}

TEST(SaxReader, ReadsTheEncodingsOfItsFiles) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    const std::string want = "\xE2\x82\xAC\xC3\xA9"; // euro sign, e acute
    // The UTF-16 cases carry no declaration, so the byte order mark alone tells the encoding. In
    // windows-1252 the euro sign is the single byte 80. A chunk of 1 also splits the marks and the
    // two-byte units.
    const Case cases[] = {
        {"utf-8", "<r>" + want + "</r>"},
        {"utf-8 bom", "\xEF\xBB\xBF<?xml version='1.0' encoding='utf-8'?><r>" + want + "</r>"},
        {"utf-16le bom", "\xFF\xFE<\0r\0>\0\xAC\x20\xE9\0<\0/\0r\0>\0"s},
        {"utf-16be bom", "\xFE\xFF\0<\0r\0>\x20\xAC\0\xE9\0<\0/\0r\0>"s},
        {"windows-1252", "<?xml version=\"1.0\" encoding=\"windows-1252\"?><r>\x80\xE9</r>"},
    };
    for (const Case& c : cases) {
        for (size_t chunk : {1, 1 << 16}) {
            Parse p(chunk);
            ASSERT_TRUE(p.Bytes(c.bytes)) << c.name << ": " << p.reader.GetLastError().message.ToUtf8();
            EXPECT_EQ(p.rec.texts.back(), want) << c.name;
        }
    }
}

TEST(SaxReader, SameReaderAndHandlerParseASecondFile) {
    kvtest::TempDir dir;
    Parse p;
    ASSERT_TRUE(p.File(dir.Write("1.xml", "<a>one</a>")));
    // This leaves an error and an open element behind; the next parse must start afresh and empty
    // the last error.
    EXPECT_FALSE(p.File(dir.Write("2.xml", "<a>")));
    ASSERT_TRUE(p.File(dir.Write("3.xml", "<b>three</b>")));
    EXPECT_TRUE(p.reader.GetLastError().message.IsEmpty());
    EXPECT_EQ(p.rec.texts.back(), "three");
    EXPECT_EQ(p.rec.events.back(), "</b>");
}
