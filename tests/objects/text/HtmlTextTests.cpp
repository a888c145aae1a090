// The HTML text object and the string stream its HTML is saved through.
#include "RecordBytes.h"

#include "objects/text/ComponentHTMLEditor.h"
#include "objects/text/StreamOnCString.h"

#include <gtest/gtest.h>

namespace {
// The byte order mark FF FE selects UTF-16; without it the bytes are read as ANSI text.
TEST(StreamOnCString, WriteTakesUtf16WithoutItsMarkAndNarrowTextFromTheAnsiPage) {
    CStreamOnCString stream;
    const unsigned char wide[18] = {0xFF, 0xFE, '<',  0,   'p', 0,   '>', 0,   0xE9,
                                    0,    0x3A, 0x04, '<', 0,   '/', 0,   'p', 0};
    ULONG written = 0;
    EXPECT_EQ(stream.Write(wide, sizeof(wide), &written), S_OK);
    // Of the 18 bytes the two of the mark are not counted, which leaves 16 for eight characters.
    // The pair 3A 04 is low byte first and gives U+043A.
    EXPECT_EQ(written, 16u);
    EXPECT_EQ(stream.GetText(), CString(u"<p>\u00E9\u043A</p"));

    CStreamOnCString narrow;
    const char ansi[] = "caf\xE9 <b>";
    // One is taken off the size to leave out the terminating zero.
    EXPECT_EQ(narrow.Write(ansi, sizeof(ansi) - 1, &written), S_OK);
    EXPECT_EQ(written, 8u);
    EXPECT_EQ(narrow.GetText(), CString(u"caf\u00E9 <b>"));
}

TEST(StreamOnCString, ReadGivesThePartsAndThenTheEnd) {
    CStreamOnCString stream(u"0123456789");
    char buffer[8] = {};
    ULONG read = 0;
    EXPECT_EQ(stream.Read(buffer, 6, &read), S_OK);
    EXPECT_EQ(std::string(buffer, read), "012345");
    // Only four characters are left of ten. A short read still returns S_OK; S_FALSE comes when
    // nothing at all could be read.
    EXPECT_EQ(stream.Read(buffer, 6, &read), S_OK);
    EXPECT_EQ(std::string(buffer, read), "6789");
    EXPECT_EQ(stream.Read(buffer, 6, &read), S_FALSE);
    EXPECT_EQ(read, 0u);
    EXPECT_EQ(stream.Read(nullptr, 6, &read), E_POINTER);

    void* out = nullptr;
    EXPECT_EQ(stream.QueryInterface(CStreamOnCString::Interface::Stream, &out), S_OK);
    // The interface pointer is the stream object itself, not a wrapper around it.
    EXPECT_EQ(out, &stream);
    EXPECT_EQ(stream.QueryInterface(CStreamOnCString::Interface::Other, &out), E_NOINTERFACE);
    EXPECT_EQ(stream.QueryInterface(CStreamOnCString::Interface::Unknown, nullptr), E_POINTER);
    EXPECT_EQ(stream.Seek(), E_NOTIMPL);
}

TEST(HtmlText, KeepsItsHtmlThroughLoadAndStoreAndCannotBeCopied) {
    CComponentHTMLEditor html(nullptr);
    html.SetFileName(u"tb3.rtf");
    html.SetHtml(u"<p>Click <b>here</b> to add text</p>");
    html.SetPosition(CRect(36, 40, 520, 340), TRUE);
    const std::string bytes = kvtest::Store(html);
    // Files older than the layout change leave this kind where it was.
    auto loaded = kvtest::Load<CComponentHTMLEditor>(bytes, 10000050);
    EXPECT_EQ(loaded->GetRect(), CRect(36, 40, 520, 340));
    EXPECT_EQ(loaded->GetHtml(), html.GetHtml());
    EXPECT_EQ(loaded->GetFileName(), CString(u"tb3.rtf"));
    EXPECT_EQ(kvtest::Store(*loaded), bytes);
    // A null result is how this kind refuses a copy, so code that clones objects has to check for
    // it.
    EXPECT_EQ(html.Clone(TRUE), nullptr);
}
} // namespace
