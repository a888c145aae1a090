// The slide XML reader: records, names in any case, values carried from fragment to fragment,
// flags, notes as pages, the leading-integer rule and records without a parent.
#include "import/SlideXmlReader.h"
#include "import/ImportFixture.h"

namespace {
// Feeds literal XML strings and one golden file to the slide reader and checks the records that
// come back. A successful read gives one document that holds pages, which hold objects, which hold
// fragments; a refused input gives a null pointer instead. The tests assert on the pointer and on
// list sizes before they index, because a wrong count would otherwise read past the end of a list.
// Speaker notes arrive as extra pages, so page indexes run ahead of slide numbers once a slide has
// a note.
class SlideXmlReaderTest : public kvtest::ImportTest {
protected:
    // GoogleTest builds a new fixture object for each test, so the page size is set again before
    // every body. The note rectangle expected below fits this width: its right edge 972 is 1008
    // less the 36 of its left edge.
    SlideXmlReaderTest() { SetPage(1008, 680); }
};
} // namespace

TEST_F(SlideXmlReaderTest, ReadsPagesObjectsFragmentsAndNotes) {
    const std::unique_ptr<DocumentFromXML> d = ReadSlideXmlBytes(
        "<?xml version=\"1.0\"?>\r\n<DOC>\r\n<PAGE>\r\n\t<Object>\r\n"
        "<rect><left>36.9</left><top>40</top><width>648</width><height>100,5</height></rect>\r\n<TYPE>Text</TYPE>\r\n"
        "<Fragment>\r\n<font-name>A&amp;B Sans</font-name><font-size>20</font-size><font-color>255</font-color>"
        "<font-is-bold>FALSE</font-is-bold><font-is-italic>0</font-is-italic><font-is-underline></font-is-underline>"
        "<alignment>AlignCenter</alignment><paragraph-format>bulletmixed</paragraph-format><format>Title</format>\r\n"
        "<text><![CDATA[a]]]]><![CDATA[>b]]></text>\r\n</Fragment>\r\n"
        "<fragment>\r\n<font-is-bold>true</font-is-bold><text>c</text>\r\n</fragment>\r\n"
        "<warning>unhandled shape type 6</warning>\r\n\t</Object>\r\n"
        "\t<object>\r\n<rect></rect><type>Picture</type>\r\n\t</object>\r\n"
        "<note><![CDATA[Remember]]></note>\r\n</PAGE>\r\n</DOC>\r\n");
    ASSERT_NE(d, nullptr);
    // One PAGE element gives two pages: the slide, then its note directly behind it.
    ASSERT_EQ(d->m_pages.size(), 2u);
    EXPECT_EQ(d->m_pageCount, 1); // the note's page is counted; no page-count was read
    PageFromXML& slide = *d->m_pages[0];
    ASSERT_EQ(slide.m_objects.size(), 2u);
    ObjectFromXML& text = *slide.m_objects[0];
    // The warning left no trace.
    EXPECT_EQ(text.GetType(), CString(u"Text"));
    // Fractions are cut off at a point or a comma before the sums are made: 36.9 gives 36 and
    // 100,5 gives 100, so the right edge is 36 + 648 = 684 and the bottom 40 + 100 = 140.
    EXPECT_EQ(text.GetRect(), CRect(36, 40, 684, 140));
    ASSERT_EQ(text.m_fragments.size(), 2u);
    const FragmentFont first = text.m_fragments[0]->GetFont();
    EXPECT_EQ(first.face, CString(u"A&B Sans"));
    EXPECT_EQ(first.size, 20);
    EXPECT_EQ(first.colour, 255u);
    // The value is written FALSE in capitals, so the comparison with "false" must ignore case.
    EXPECT_FALSE(first.bold);
    EXPECT_TRUE(first.italic);    // "0" is not "false"
    EXPECT_TRUE(first.underline); // nor is an empty value
    // A CDATA section cannot contain its own end mark, so the input splits it over two sections:
    // "a]]" and ">b" have to be joined without anything between them.
    EXPECT_EQ(text.m_fragments[0]->GetText(), CString(u"a]]>b"));
    EXPECT_EQ(text.m_fragments[0]->GetAlignment(), CString(u"AlignCenter"));
    EXPECT_EQ(text.m_fragments[0]->GetParagraphFormat(), CString(u"bulletmixed"));
    // The second fragment keeps the first one's face and size.
    const FragmentFont second = text.m_fragments[1]->GetFont();
    EXPECT_EQ(second.face, CString(u"A&B Sans"));
    EXPECT_EQ(second.size, 20);
    EXPECT_TRUE(second.bold);
    // Alignment is not carried over as the face and size are: the first fragment was centred, yet
    // this one, which names none, falls back to AlignLeft.
    EXPECT_EQ(text.m_fragments[1]->GetAlignment(), CString(u"AlignLeft"));
    EXPECT_EQ(text.m_fragments[1]->GetText(), CString(u"c"));
    // The picture object's empty rect took the values of the object before.
    EXPECT_EQ(slide.m_objects[1]->GetRect(), CRect(36, 40, 684, 140));

    PageFromXML& note = *d->m_pages[1];
    // The note's page is given one text object with one fragment, although the XML holds neither
    // for it; the rectangle, font and alignment checked below are defaults. The face is Arial, so
    // nothing carries over from the slide's "A&B Sans".
    ASSERT_EQ(note.m_objects.size(), 1u);
    EXPECT_EQ(note.m_objects[0]->GetType(), CString(u"Text"));
    EXPECT_EQ(note.m_objects[0]->GetRect(), CRect(36, 92, 972, 580));
    ASSERT_EQ(note.m_objects[0]->m_fragments.size(), 1u);
    const FragmentFromXML& n = *note.m_objects[0]->m_fragments[0];
    EXPECT_EQ(n.GetText(), CString(u"Remember"));
    EXPECT_EQ(n.GetFont().face, CString(u"Arial"));
    EXPECT_EQ(n.GetFont().size, 12);
    EXPECT_EQ(n.GetAlignment(), CString(u"AlignLeft"));

    // Enumerators walk the children and restart.
    EXPECT_EQ(d->GetNextPage(TRUE), d->m_pages[0].get());
    // FALSE moves on from the last page handed out and gives null after the final one; TRUE starts
    // again at the first, even after the end was reached.
    EXPECT_EQ(d->GetNextPage(FALSE), d->m_pages[1].get());
    EXPECT_EQ(d->GetNextPage(FALSE), nullptr);
    EXPECT_EQ(d->GetNextPage(TRUE), d->m_pages[0].get());
}

TEST_F(SlideXmlReaderTest, EmptyBrokenAndOrphanedInput) {
    const std::unique_ptr<DocumentFromXML> empty =
        ReadSlideXmlBytes("<?xml version=\"1.0\"?>\r\n<doc>\r\n</doc>\r\n");
    // A document without pages is still a valid result, so callers must tell an empty page list
    // from the null of a failed read.
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->m_pages.empty());
    // The first input closes doc while page is still open; the second is well formed but has no
    // doc element. Both give null.
    EXPECT_EQ(ReadSlideXmlBytes("<doc><page></doc>"), nullptr);
    EXPECT_EQ(ReadSlideXmlBytes("<other/>"), nullptr);
    // Code 11 is no XML character: the file is refused as a whole.
    EXPECT_EQ(
        ReadSlideXmlBytes("<doc><page><object><fragment><text>a\x0b</text></fragment></object></page></doc>"),
        nullptr);
    // Children before their parents make nothing.
    const std::unique_ptr<DocumentFromXML> orphans = ReadSlideXmlBytes(
        "<root><page><object/></page><doc><object><fragment/></object><page/></doc></root>");
    ASSERT_NE(orphans, nullptr);
    // The first page comes before doc and the object sits in doc before any page, so both are
    // dropped, the fragment with its object. Only the last page is kept. The doc need not be the
    // root element.
    ASSERT_EQ(orphans->m_pages.size(), 1u);
    EXPECT_TRUE(orphans->m_pages[0]->m_objects.empty());
}

TEST_F(SlideXmlReaderTest, IntegersAreTheLeadingWholeNumber) {
    // Reading skips leading blanks, takes one sign and stops at the first character that is no
    // digit; without digits the result is 0. The bounds are symmetrical, so the lowest value is
    // -2147483647. The last row is 2 to the power 63, one more than a signed 64-bit integer holds.
    const std::pair<const char16_t*, long> cases[] = {{u"122.375", 122},
                                                      {u"122,375", 122},
                                                      {u"-3.5", -3},
                                                      {u"  +7px", 7},
                                                      {u"abc", 0},
                                                      {u"", 0},
                                                      // Too many digits stay at the bound, either sign.
                                                      {u"2147483647", 2147483647L},
                                                      {u"2147483648", 2147483647L},
                                                      {u"55555555555555555520", 2147483647L},
                                                      {u"-99999999999999999999999999.5", -2147483647L},
                                                      {u"9223372036854775808", 2147483647L}};
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(SlideXmlLeadingInteger(text), value) << CString(text).ToUtf8();
    }
    // A rectangle of such numbers is read with its values at the bound of positions (points).
    const std::unique_ptr<DocumentFromXML> d = ReadSlideXmlBytes(
        "<doc><page><object><rect><left>-55555555555555555520</left><top>55555555555555555520</top>"
        "<width>1</width><height>2</height></rect></object></page></doc>");
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->m_pages.size(), 1u);
    ASSERT_EQ(d->m_pages[0]->m_objects.size(), 1u);
    // Left and top are held to 1 << 20 (1048576) before the width and height are added, so the
    // bottom edge ends 2 beyond that bound.
    EXPECT_EQ(d->m_pages[0]->m_objects[0]->m_rect, CRect(-(1 << 20), 1 << 20, -(1 << 20) + 1, (1 << 20) + 2));
}

TEST_F(SlideXmlReaderTest, TheGoldenFileReadsBack) {
    const std::unique_ptr<DocumentFromXML> d = ReadSlideXmlFile(
        CString(std::string(KV_TEST_SOURCE_DIR) + "/deckscribe/golden/Sales.slides.export.xml"));
    ASSERT_NE(d, nullptr);
    // Slide 1, its note, slides 2 to 4.
    ASSERT_EQ(d->m_pages.size(), 5u);
    ASSERT_EQ(d->m_pages[0]->m_objects.size(), 5u);
    const ObjectFromXML& box = *d->m_pages[0]->m_objects[1];
    ASSERT_EQ(box.m_fragments.size(), 3u);
    EXPECT_EQ(box.m_fragments[2]->GetFont().face, CString(u"A&B Sans"));
    // The text holds both a line break and the CDATA end mark, and both must survive the read.
    EXPECT_EQ(box.m_fragments[2]->GetText(), CString(u"Line one\ntwo ]]> end"));
    EXPECT_EQ(box.m_fragments[0]->GetText(), CString(u"Hello"));
    EXPECT_TRUE(box.m_fragments[0]->GetFont().bold);
    // The @OUT@ at the start of the path is ordinary text to the reader and comes back unchanged.
    EXPECT_EQ(d->m_pages[0]->m_objects[3]->m_fragments[0]->GetText(),
              CString(u"@OUT@/Sales.pptx_picture0.png"));
    // Index 2 is slide 2, because the note of slide 1 takes index 1.
    EXPECT_EQ(d->m_pages[2]->m_objects.size(), 4u);
    // A slide without objects still gets its page, which keeps the later indexes in step.
    EXPECT_TRUE(d->m_pages[4]->m_objects.empty());
}
