// The Word layer on the generated layer document: what each paragraph, table and picture reads as.
#include "platform/image/CxImage.h"
#include "platform/office/OfficeFixtures.h"
#include "platform/office/WordApplication.h"
#include "platform/office/WordReaders.h"
#include "support/ToolCheck.h"

#include <gtest/gtest.h>

#include <map>

using namespace kv::office;

namespace {
// A failure is recorded here but does not stop the test, so callers must assert on the pointer
// before they use it. The document is the caller's and outlives the WordApplication that opened
// it.
std::unique_ptr<WordDocument> OpenFixture(const std::string& path) {
    WordApplication word;
    CString error;
    auto doc = word.Open(CString(path), error);
    EXPECT_TRUE(doc != nullptr) << error.ToUtf8();
    return doc;
}

// Finds the first paragraph that begins with the text, or null. Page breaks are taken out of a
// copy first, so "After the break" is found although its stored text begins with one. The pointer
// goes into doc.paragraphs and holds only while that vector is unchanged.
const WordParagraph* FindParagraph(const WordDocument& doc, const char16_t* startsWith) {
    for (const WordParagraph& p : doc.paragraphs) {
        CString t = p.text;
        t.Remove(u'\x0c');
        if (t.Left(CString(startsWith).GetLength()) == CString(startsWith)) {
            return &p;
        }
    }
    return nullptr;
}

// Writes characters below 0x20 as their number, so that marks can be compared and read in
// messages: "A" with a cell's end becomes "A<13><7>".
std::string Visible(const CString& text) {
    std::string out;
    for (int i = 0; i < text.GetLength(); ++i) {
        const char16_t c = text[i];
        out += c < 0x20 ? "<" + std::to_string(static_cast<int>(c)) + ">" : CString(c).ToUtf8();
    }
    return out;
}
} // namespace

TEST(WordLayer, TheLayerDocumentReadsWithWordsValues) {
    std::string why;
    const std::string& folder = kvtest::WordFixtures(&why);
    KV_REQUIRE_OR_SKIP(why);
    auto doc = OpenFixture(folder + "/layer.docx");
    ASSERT_TRUE(doc);

    // The keys are the beginnings of paragraphs, not whole texts.
    const std::map<std::u16string, std::u16string> styles = {
        {u"Layer heading", u"Heading 1"}, {u"Which colour", u"stem"},   {u"Green", u"option"},
        {u"Blue", u"optionyes"},          {u"Term", u"kv_glossary"},    {u"What the term", u"kv_description"},
        {u"First item", u"List Bullet"},  {u"Centred text", u"Normal"},
    };
    for (const auto& [text, style] : styles) {
        const WordParagraph* p = FindParagraph(*doc, text.c_str());
        ASSERT_NE(p, nullptr) << CString(text).ToUtf8();
        EXPECT_EQ(p->style.ToUtf8(), CString(style).ToUtf8()) << CString(text).ToUtf8();
    }
    for (const char16_t* item : {u"First item", u"Second item", u"Third item"}) {
        EXPECT_EQ(FindParagraph(*doc, item)->listType, kListBullet);
    }
    EXPECT_EQ(FindParagraph(*doc, u"Layer heading")->listType, kListNone);
    EXPECT_EQ(FindParagraph(*doc, u"Centred text")->alignment, kAlignCentre);
    EXPECT_EQ(FindParagraph(*doc, u"Layer heading")->alignment, kAlignLeft);
    // Indents are in points; WordprocessingML stores twentieths of a point, so 36 stands for 720
    // in the file.
    EXPECT_FLOAT_EQ(FindParagraph(*doc, u"Indented text")->leftIndent, 36.0f);
    const WordParagraph* broken = FindParagraph(*doc, u"After the break");
    ASSERT_NE(broken, nullptr);
    // The search removed the page break only from its copy; the paragraph itself must keep it as
    // its first character.
    EXPECT_EQ(broken->text[0], 12);

    // One counter: each paragraph starts where the one before ends; texts end in the mark.
    int position = 0;
    for (const WordParagraph& p : doc->paragraphs) {
        EXPECT_EQ(p.start, position) << Visible(p.text);
        EXPECT_EQ(p.end - p.start, p.text.GetLength());
        // A paragraph in a table ends in 13 and 7, so its mark is the last but one character;
        // elsewhere the mark is the last.
        EXPECT_EQ(p.text[p.text.GetLength() - (p.table >= 0 ? 2 : 1)], 13) << Visible(p.text);
        position = p.end;
    }

    ASSERT_EQ(doc->tables.size(), 1u);
    const WordTable& table = doc->tables[0];
    EXPECT_EQ(table.rows.size(), 2u);
    EXPECT_EQ(table.ColumnCount(), 3);
    // Cell and Paragraph count from 1, but firstParagraph and lastParagraph are indexes from 0
    // into the paragraphs.
    const WordParagraph& firstCell =
        doc->paragraphs[static_cast<std::size_t>(table.Cell(1, 1)->firstParagraph)];
    EXPECT_EQ(table.start, firstCell.start);
    EXPECT_EQ(Visible(firstCell.text), "Cell 1 1<13><7>");
    EXPECT_EQ(Visible(doc->paragraphs[static_cast<std::size_t>(table.Cell(2, 3)->lastParagraph)].text),
              "Cell 2 3<13><7>");
    for (int r = 1; r <= 2; ++r) {
        for (int c = 1; c <= 3; ++c) {
            EXPECT_GT(table.Cell(r, c)->width, 0.0f);
            EXPECT_GT(table.Cell(r, c)->height, 0.0f); // estimated: the file gives no heights
        }
    }

    ASSERT_EQ(doc->inlinePictures.size(), 1u);
    ASSERT_EQ(doc->floatingPictures.size(), 1u);
    const WordParagraph* inlineHost = FindParagraph(*doc, u"Inline picture");
    const WordParagraph* floatingHost = FindParagraph(*doc, u"Floating picture");
    // The widths differ, 8 and 5 pixels, so the check below also notices when the two pictures are
    // swapped.
    const struct {
        const WordPicture& picture;
        const WordParagraph* host;
        DWORD width;
    } pictures[] = {{doc->inlinePictures[0], inlineHost, 8}, {doc->floatingPictures[0], floatingHost, 5}};
    for (const auto& [picture, host, width] : pictures) {
        ASSERT_NE(host, nullptr);
        // The end is exclusive: a position equal to it would belong to the next paragraph.
        EXPECT_GE(picture.position, host->start);
        EXPECT_LT(picture.position, host->end);
        CxImage image;
        ASSERT_TRUE(image.Decode(reinterpret_cast<const BYTE*>(picture.bytes.data()), picture.bytes.size()));
        EXPECT_EQ(image.GetWidth(), width);
    }
    // The last character is the mark at length - 1, which puts the anchor at length - 2.
    EXPECT_EQ(inlineHost->text[inlineHost->text.GetLength() - 2], 1); // the anchor before the mark
}

TEST(WordLayer, DocAndRtfMadeFromTheDocumentGiveTheSameTextsAndStyles) {
    std::string why;
    const std::string& folder = kvtest::WordFixtures(&why);
    KV_REQUIRE_OR_SKIP(why);
    auto original = OpenFixture(folder + "/layer.docx");
    ASSERT_TRUE(original);
    // Both formats are compared with the .docx they were made from, so the expected values need
    // not be written out again.
    for (const char* format : {"doc", "rtf"}) {
        SCOPED_TRACE(format);
        const std::string path = kvtest::ConvertedFixture("layer.docx", format, &why);
        KV_REQUIRE_OR_SKIP(why);
        auto converted = OpenFixture(path);
        ASSERT_TRUE(converted);
        // RTF keeps a page break as the end of the paragraph before it: texts compare without it.
        auto line = [](const WordParagraph& p) {
            CString text = p.text;
            text.Remove(u'\x0c');
            return Visible(text) + " | " + p.style.ToUtf8();
        };
        // Text and style are joined in one string for each paragraph, so a single comparison
        // covers both, along with the order and number of the paragraphs.
        std::vector<std::string> want, got;
        for (const WordParagraph& p : original->paragraphs) {
            want.push_back(line(p));
        }
        for (const WordParagraph& p : converted->paragraphs) {
            got.push_back(line(p));
        }
        EXPECT_EQ(got, want);
    }
}

TEST(WordLayer, PlainTextReadsAsNormalParagraphs) {
    WordDocument doc;
    // Three line ends of two kinds make four paragraphs, the third of them empty.
    ReadPlainTextBytes("one\r\ntwo\n\nthree", doc);
    ASSERT_EQ(doc.ParagraphCount(), 4);
    EXPECT_EQ(Visible(doc.Paragraph(1)->text), "one<13>");
    EXPECT_EQ(Visible(doc.Paragraph(3)->text), "<13>");
    EXPECT_EQ(doc.Paragraph(4)->start, 9);
    for (const WordParagraph& p : doc.paragraphs) {
        EXPECT_EQ(p.style.ToUtf8(), "Normal");
    }
    EXPECT_FALSE(ReadPlainTextBytes("a\nb\nc", doc, 2)); // more lines than the limit: refused
    // The refusal also clears the four paragraphs of the read before; nothing is kept up to the
    // limit.
    EXPECT_EQ(doc.ParagraphCount(), 0);
    // The byte E9 would open a three-byte sequence in UTF-8, but the text ends there, so it is
    // read as a single character. The last line gets its mark although the input has no line end.
    ReadPlainTextBytes(std::string("caf\xe9"), doc); // not UTF-8: Windows-1252
    EXPECT_EQ(doc.Paragraph(1)->text, CString(u"caf\u00e9\r"));
}

TEST(WordLayer, RangesWordsSentencesAndStyleNames) {
    WordDocument doc;
    ReadPlainTextBytes("It's a well-known fact. Is it?\nThird line here.", doc);
    // An apostrophe or hyphen does not split a word: It's, a, well-known, fact, Is, it.
    EXPECT_EQ(doc.WordCount(doc.Paragraph(1)->start, doc.Paragraph(1)->end), 6);
    // One character into the second paragraph is enough to include it. The results are indexes
    // from 0, unlike the numbers Paragraph takes.
    EXPECT_EQ(doc.ParagraphsOfRange(0, doc.Paragraph(2)->start + 1), (std::vector<int>{0, 1}));
    EXPECT_EQ(doc.ExtendByParagraphs(1, 1), doc.Paragraph(2)->end);
    // The range covers both paragraphs, and a paragraph's end also ends a sentence: two come from
    // the first and one from the second. They come without the space before them.
    const auto sentences = SplitSentences(doc.Text(0, doc.Paragraph(2)->end));
    ASSERT_EQ(sentences.size(), 3u);
    EXPECT_EQ(sentences[1], CString(u"Is it?"));
    // Word's built-in names get their capital, while a document's own style name such as optionyes
    // stays as it is.
    EXPECT_EQ(StyleDisplayName(u"heading 1"), CString(u"Heading 1"));
    EXPECT_EQ(StyleDisplayName(u"normal"), CString(u"Normal"));
    EXPECT_EQ(StyleDisplayName(u"optionyes"), CString(u"optionyes"));
}

TEST(WordLayer, ARangeCopiesAsRichTextOfItsRuns) {
    std::string why;
    const std::string& folder = kvtest::WordFixtures(&why);
    KV_REQUIRE_OR_SKIP(why);
    auto doc = OpenFixture(folder + "/layer.docx");
    ASSERT_TRUE(doc);
    const WordParagraph* first = FindParagraph(*doc, u"First item");
    const WordParagraph* third = FindParagraph(*doc, u"Third item");
    TransferBuffer buffer;
    // The range runs from the start of the first item to the end of the third, so the second must
    // be in the copy and the centred paragraph must not.
    WordApplication::CopyRange(*doc, first->start, third->end, buffer);
    const std::string rtf = buffer.rtf.ToUtf8();
    // Searching at position 0 makes this a test of the beginning: the RTF header has to come
    // first.
    EXPECT_EQ(rtf.rfind("{\\rtf1", 0), 0u);
    EXPECT_NE(rtf.find("Second item"), std::string::npos);
    // This is RTF's control word for a bulleted paragraph, so the list must survive the copy and
    // not only its text.
    EXPECT_NE(rtf.find("\\pnlvlblt"), std::string::npos);
    EXPECT_EQ(rtf.find("Centred"), std::string::npos);
}

TEST(WordLayer, AHandWrittenPackageReadsFieldsListsAndRowHeights) {
    WordDocument doc;
    CString error;
    // The package lies in the source tree, so this test needs neither Python nor soffice and has
    // nothing to skip for.
    ASSERT_TRUE(
        ReadDocx(CString(std::string(KV_TEST_SOURCE_DIR) + "/platform/office/seeds/small.docx"), doc, error))
        << error.ToUtf8();
    ASSERT_EQ(doc.ParagraphCount(), 4);
    // Its text holds, in order, a page break (12), a tab (9), the field's result "1", the field
    // end (21), the picture's anchor (1) and the paragraph mark (13). The plain 1 and the <1> are
    // therefore different things.
    const WordParagraph& first = *doc.Paragraph(1);
    // The field's instruction is not text; its result is, followed by the field end.
    EXPECT_EQ(Visible(first.text), "Hi<12><9>1<21><1><13>");
    EXPECT_EQ(first.style.ToUtf8(), "Heading 1");
    EXPECT_EQ(first.listType, kListBullet);
    EXPECT_EQ(first.alignment, kAlignCentre);
    EXPECT_FLOAT_EQ(first.leftIndent, 36.0f);
    ASSERT_FALSE(first.runs.empty());
    EXPECT_TRUE(first.runs[0].bold);
    // Sizes are in points, while the file format counts half points: 14 is stored as 28.
    EXPECT_FLOAT_EQ(first.runs[0].pointSize, 14.0f);
    EXPECT_EQ(first.runs[0].colour, RGB(255, 0, 0));
    EXPECT_FLOAT_EQ(doc.defaultPointSize, 11.0f);
    // The picture's stored bytes are no picture: they are kept as they are, and do not decode.
    ASSERT_EQ(doc.inlinePictures.size(), 1u);
    EXPECT_EQ(doc.inlinePictures[0].extension, CString(u"png"));
    ASSERT_EQ(doc.tables.size(), 1u);
    const WordTable& table = doc.tables[0];
    EXPECT_EQ(table.ColumnCount(), 2);
    // This height is given by the file, in twentieths of a point: 400 there reads as 20 here.
    EXPECT_FLOAT_EQ(table.Cell(1, 1)->height, 20.0f);
    EXPECT_EQ(table.Cell(1, 1)->heightRule, 2);
    EXPECT_FLOAT_EQ(table.Cell(1, 1)->width, 100.0f);
    // A cell without a paragraph still has its end mark; the empty paragraph after the table reads as Normal.
    EXPECT_EQ(Visible(doc.Paragraph(3)->text), "<13><7>");
    EXPECT_EQ(doc.Paragraph(4)->style.ToUtf8(), "Normal");
}
