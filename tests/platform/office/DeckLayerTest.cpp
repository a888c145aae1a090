// The deck layer on the generated decks: what each slide, shape, paragraph and run reads as, the
// slides drawn through LibreOffice, shape pictures drawn alone, and damaged packages.
#include "platform/image/CxImage.h"
#include "platform/office/DeckApplication.h"
#include "platform/office/DeckColours.h"
#include "platform/office/DeckDrawingService.h"
#include "platform/office/DeckReaders.h"
#include "platform/office/HelperProcess.h"
#include "platform/office/LibreOfficeService.h"
#include "platform/office/OfficeFixtures.h"
#include "support/TempDir.h"
#include "support/ToolCheck.h"

#include <gtest/gtest.h>

#include <zip.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

using namespace kv::office;

namespace {
// Reads a deck by its name in the fixture folder. The result is returned by value, so a failed
// read is an EXPECT here, since ASSERT needs a function returning void. After a failure the caller
// still gets a deck, perhaps empty, which is why the tests assert the number of slides before they
// index them.
DeckDocument ReadFixtureDeck(const std::string& name) {
    DeckDocument deck;
    CString error;
    EXPECT_TRUE(ReadPptx(CString(kvtest::DeckFixtures() + "/" + name), deck, error)) << error.ToUtf8();
    return deck;
}

// Searches one list from front to back and returns the first match, or null. It does not go down
// into a group's shapes, and a test below relies on that. The pointer points into the caller's
// vector, so the deck must outlive it and the vector must not change meanwhile.
const DeckShape* ShapeNamed(const std::vector<DeckShape>& shapes, const char16_t* name) {
    for (const DeckShape& s : shapes) {
        if (s.name == CString(name)) {
            return &s;
        }
    }
    return nullptr;
}

// Packs name and content pairs into a zip held in memory and returns its bytes, so a test can hand
// ReadPptxBytes a package that was never on disk. The archive is written into a growing buffer
// source, which is then read back as a file would be.
std::string DeckPackage(const std::vector<std::pair<std::string, std::string>>& entries) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(nullptr, 0, 0, &error);
    // The archive takes over one reference to the source and drops it in zip_close. This extra
    // reference keeps the source alive so that the finished bytes can still be read from it
    // afterwards.
    zip_source_keep(source);
    zip_t* zip = zip_open_from_source(source, ZIP_TRUNCATE, &error);
    std::vector<std::string> keep;
    // libzip is given pointers into these strings and does not copy them (the last argument 0 also
    // leaves freeing to us). Without the reserve, a growing vector would move its strings, and the
    // pointer to a short string held inside its own object would dangle.
    keep.reserve(entries.size());
    for (const auto& [name, bytes] : entries) {
        keep.push_back(bytes);
        zip_file_add(zip, name.c_str(), zip_source_buffer(zip, keep.back().data(), keep.back().size(), 0),
                     ZIP_FL_ENC_UTF_8);
    }
    // The entries are read and packed here and not in zip_file_add, so the strings in keep must
    // live at least until this call.
    zip_close(zip);
    zip_source_open(source);
    // The size is the position at the end of the source. It is then rewound, or the read below
    // would start at the end and give nothing.
    zip_source_seek(source, 0, SEEK_END);
    const zip_int64_t size = zip_source_tell(source);
    zip_source_seek(source, 0, SEEK_SET);
    std::string out(static_cast<std::size_t>(size), '\0');
    zip_source_read(source, out.data(), static_cast<zip_uint64_t>(size));
    zip_source_close(source);
    // Gives back the reference taken by zip_source_keep, which is the last one once zip_close has
    // dropped the archive's.
    zip_source_free(source);
    zip_error_fini(&error);
    return out;
}

// The colour of a picture's pixel (x, y from the top left).
COLORREF DeckPixel(const CxImage& image, int x, int y) {
    const RGBQUAD q = image.GetPixelColor(x, y, false);
    return RGB(q.rgbRed, q.rgbGreen, q.rgbBlue);
}

// Compares drawn pixels with a tolerance, because scaling and smoothing shift colours slightly.
// Each channel may differ by up to 40: a red of 200 matches 160 but not 159. One channel outside
// the range is enough to fail.
bool DeckNear(COLORREF a, COLORREF b) {
    auto d = [](int x, int y) { return std::abs(x - y) <= 40; };
    return d(GetRValue(a), GetRValue(b)) && d(GetGValue(a), GetGValue(b)) && d(GetBValue(a), GetBValue(b));
}
} // namespace

TEST(DeckLayer, TheFixtureDeckReadsWithPowerPointsValues) {
    std::string why;
    // The reason why the generated decks are not available, if there is one, lands in why. The
    // macro then leaves the test, so nothing below runs without the decks. The other tests that
    // use fixtures begin the same way.
    kvtest::DeckFixtures(&why);
    KV_REQUIRE_OR_SKIP(why);
    const DeckDocument deck = ReadFixtureDeck("deck.pptx");
    EXPECT_EQ(deck.width, 720);
    EXPECT_EQ(deck.height, 540);
    // ASSERT and not EXPECT, because the code below indexes slides 0 to 2. With fewer slides it
    // would read past the end of the vector.
    ASSERT_EQ(deck.slides.size(), 3u);
    // The master: its picture first, then its placeholders.
    ASSERT_EQ(deck.masters.size(), 1u);
    const std::vector<DeckShape>& master = deck.masters[0];
    ASSERT_GE(master.size(), 2u);
    EXPECT_EQ(master[0].type, kDeckPicture);
    EXPECT_FALSE(master[0].pictureBytes.empty());
    EXPECT_EQ(master[1].type, kDeckPlaceholder);

    const DeckSlide& one = deck.slides[0];
    // The layout's placeholders are no pictures; the slide's shapes come in z-order.
    ASSERT_EQ(one.shapes.size(), 4u);
    // Positions and sizes are in points from the slide's top left. The order of the rows matters,
    // as row i is compared with shape i in z-order.
    const struct {
        int type;
        float left, top, width, height;
    } placed[] = {{kDeckPlaceholder, 36, 20, 648, 90},
                  {kDeckTextBox, 10, 20, 100, 50},
                  {kDeckPicture, 200, 200, 160, 120},
                  {kDeckPicture, 400, 200, 90, 120}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(one.shapes[i].type, placed[i].type) << i;
        EXPECT_FLOAT_EQ(one.shapes[i].left, placed[i].left) << i;
        EXPECT_FLOAT_EQ(one.shapes[i].top, placed[i].top) << i;
        EXPECT_FLOAT_EQ(one.shapes[i].width, placed[i].width) << i;
        EXPECT_FLOAT_EQ(one.shapes[i].height, placed[i].height) << i;
    }
    // The title: its size from the master's title style, the face from the theme's minor font.
    const DeckRun& title = one.shapes[0].text.paragraphs.at(0).lines.at(0).runs.at(0);
    EXPECT_EQ(title.text.ToUtf8(), "Welcome");
    EXPECT_FLOAT_EQ(title.size, 40);
    EXPECT_EQ(title.face.ToUtf8(), "DejaVu Sans");
    EXPECT_EQ(title.colour, RGB(16, 16, 16)); // tx1 through the colour map to dk1
    EXPECT_EQ(one.shapes[0].text.paragraphs[0].bullet.type, kDeckBulletNone);
    // The text box: two paragraphs, the first run 24 points, the second the other style's 18;
    // the default margins.
    const DeckText& box = one.shapes[1].text;
    ASSERT_EQ(box.paragraphs.size(), 2u);
    EXPECT_FLOAT_EQ(box.paragraphs[0].lines[0].runs[0].size, 24);
    EXPECT_FLOAT_EQ(box.paragraphs[1].lines[0].runs[0].size, 18);
    EXPECT_EQ(box.Text().ToUtf8(), "Alpha\rBeta");
    // The file format counts 12700 units to the point. Its default side margin of 91440 units is
    // 91440 / 12700 = 7.2 points, and the default of 45720 at top and bottom is 3.6.
    EXPECT_FLOAT_EQ(box.marginLeft, 7.2f);
    EXPECT_FLOAT_EQ(box.marginRight, 7.2f);
    EXPECT_FLOAT_EQ(box.marginTop, 3.6f);
    EXPECT_FLOAT_EQ(box.marginBottom, 3.6f);
    EXPECT_EQ(one.shapes[2].pictureExtension.ToUtf8(), "png");

    // Notes: the slide picture has no text frame; the slide number reads as the slide's number.
    ASSERT_EQ(one.notesShapes.size(), 3u);
    EXPECT_FALSE(one.notesShapes[0].hasTextFrame);
    EXPECT_EQ(one.notesShapes[1].text.Text().ToUtf8(), "Remember the plan");
    EXPECT_EQ(one.notesShapes[2].text.Text().ToUtf8(), "1");
    EXPECT_EQ(deck.slides[1].notesShapes.back().text.Text().ToUtf8(), "2");

    const DeckSlide& two = deck.slides[1];
    const DeckShape* body = ShapeNamed(two.shapes, u"Content 1");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->type, kDeckPlaceholder);
    EXPECT_FLOAT_EQ(body->top, 130); // the master's body placeholder through the layout's
    ASSERT_EQ(body->text.paragraphs.size(), 4u);
    const struct {
        int bulletType;
        bool visible;
        int style;
        int alignment;
    } paragraphs[] = {{kDeckBulletNumbered, true, 15, kDeckAlignLeft},
                      {kDeckBulletUnnumbered, false, 3, kDeckAlignLeft},
                      {kDeckBulletUnnumbered, false, 3, kDeckAlignJustify},
                      {kDeckBulletUnnumbered, false, 3, kDeckAlignDistribute}};
    for (std::size_t i = 0; i < 4; ++i) {
        const DeckParagraph& p = body->text.paragraphs[i];
        EXPECT_EQ(p.bullet.type, paragraphs[i].bulletType) << i;
        EXPECT_EQ(p.bullet.visible, paragraphs[i].visible) << i;
        // The numbering style is compared for numbered paragraphs alone, so the 3 in the other
        // rows of the table is not checked.
        if (paragraphs[i].bulletType == kDeckBulletNumbered) {
            EXPECT_EQ(p.bullet.style, paragraphs[i].style);
        }
        EXPECT_EQ(p.alignment, paragraphs[i].alignment) << i;
        EXPECT_FLOAT_EQ(p.lines[0].runs[0].size, 28) << i; // the master's body style
    }
    const DeckShape* framed = ShapeNamed(two.shapes, u"TextBox 2");
    ASSERT_NE(framed, nullptr);
    EXPECT_TRUE(framed->line.visible);
    EXPECT_FLOAT_EQ(framed->line.weight, 2.75f);
    EXPECT_EQ(framed->line.colour, RGB(0, 0, 255));
    EXPECT_TRUE(framed->fill.visible);
    EXPECT_EQ(framed->fill.colour, RGB(255, 255, 0));
    const DeckShape* empty = ShapeNamed(two.shapes, u"Title 3");
    ASSERT_NE(empty, nullptr);
    // Having a text frame and having text are separate facts. An empty title keeps its frame,
    // unlike the slide picture in the notes above, which has none.
    EXPECT_TRUE(empty->hasTextFrame);
    EXPECT_TRUE(empty->text.Text().IsEmpty());
    const DeckShape* flipped = ShapeNamed(two.shapes, u"Line 4");
    ASSERT_NE(flipped, nullptr);
    EXPECT_EQ(flipped->type, kDeckLine);
    // A line is stored as a box with flips and runs from top left to bottom right when not
    // flipped. Flipped vertically alone, it rises from bottom left to top right, so losing the
    // flag would mirror the line.
    EXPECT_TRUE(flipped->flipV);
    EXPECT_FALSE(flipped->flipH);
    EXPECT_FLOAT_EQ(flipped->line.weight, 3);
    EXPECT_FLOAT_EQ(ShapeNamed(two.shapes, u"Line 5")->line.weight, 0.75f);
    EXPECT_EQ(ShapeNamed(two.shapes, u"Group")->type, kDeckGroup);
    EXPECT_EQ(ShapeNamed(two.shapes, u"Oval")->type, kDeckAutoShape);
    EXPECT_EQ(ShapeNamed(two.shapes, u"Box A"), nullptr); // a group's shapes are not its slide's

    const DeckShape& table = deck.slides[2].shapes.at(0);
    EXPECT_EQ(table.type, kDeckTable);
    ASSERT_TRUE(table.hasTable);
    ASSERT_EQ(table.table.rows.size(), 3u);
    EXPECT_EQ(table.table.ColumnCount(), 2);
    EXPECT_EQ(table.table.rows[1][0].text.Text().ToUtf8(), "Ann");
    const DeckCell& header = table.table.rows[0][0];
    // Borders are indexed by side: 1 top, 2 left, 3 bottom, 4 right. This header cell has a rule
    // below it and none above.
    EXPECT_TRUE(header.borders[3].visible);
    EXPECT_FLOAT_EQ(header.borders[3].weight, 1.5f);
    EXPECT_FALSE(header.borders[1].visible);
    EXPECT_FALSE(header.fill.visible);
    EXPECT_TRUE(table.table.rows[1][1].fill.visible);
    EXPECT_EQ(table.table.rows[1][1].fill.colour, RGB(0, 255, 0));
}

TEST(DeckLayer, DamagedPackagesAreRefusedWithTheirReason) {
    const std::string presentation =
        "<p:presentation xmlns:p=\"http://schemas.openxmlformats.org/presentationml/2006/main\">"
        "<p:sldSz cx=\"0\" cy=\"0\"/></p:presentation>";
    // Each row gets one step further before it fails: bytes that are no zip, a zip without a
    // presentation part, a presentation part that is not well-formed XML, and a well-formed one
    // whose slide size is 0 by 0.
    const struct {
        std::string bytes;
        const char* reasonPart;
    } cases[] = {
        {"not a zip at all", ""},
        {DeckPackage({{"word/document.xml", "<w/>"}}), "not a PowerPoint presentation"},
        {DeckPackage({{"ppt/presentation.xml", "<unclosed"}}), "not a PowerPoint presentation"},
        {DeckPackage({{"ppt/presentation.xml", presentation}}), "no slide size"},
    };
    for (const auto& c : cases) {
        DeckDocument deck;
        CString error;
        EXPECT_FALSE(ReadPptxBytes(c.bytes, deck, error)) << c.reasonPart;
        EXPECT_FALSE(error.IsEmpty());
        EXPECT_NE(error.ToUtf8().find(c.reasonPart), std::string::npos) << error.ToUtf8();
    }
    // A relation that climbs out of the package is not followed.
    const std::string climbing =
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" Type=\"x/slide\" Target=\"../../../etc/passwd\"/></Relationships>";
    const std::string withSlide =
        "<p:presentation xmlns:p=\"http://schemas.openxmlformats.org/presentationml/2006/main\" "
        "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
        "<p:sldIdLst><p:sldId id=\"256\" r:id=\"rId1\"/></p:sldIdLst></p:presentation>";
    DeckDocument deck;
    CString error;
    EXPECT_FALSE(ReadPptxBytes(
        DeckPackage({{"ppt/presentation.xml", withSlide}, {"ppt/_rels/presentation.xml.rels", climbing}}),
        deck, error));
    EXPECT_NE(error.ToUtf8().find("slide"), std::string::npos) << error.ToUtf8();
    // A master whose part is damaged stops the import with its reason, also where a slide after it
    // is missing, and where there is no slide at all.
    const std::string withMaster =
        "<p:presentation xmlns:p=\"http://schemas.openxmlformats.org/presentationml/2006/main\" "
        "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
        "<p:sldMasterIdLst><p:sldMasterId id=\"2147483648\" r:id=\"rId1\"/></p:sldMasterIdLst>"
        "<p:sldSz cx=\"9144000\" cy=\"6858000\"/>";
    const std::string masterRelations =
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" Type=\"x/slideMaster\" Target=\"slideMasters/slideMaster1.xml\"/>"
        "<Relationship Id=\"rId2\" Type=\"x/slide\" Target=\"slides/slide1.xml\"/></Relationships>";
    const std::string masterName = "ppt/slideMasters/slideMaster1.xml";
    std::string master =
        "<p:sldMaster xmlns:p=\"http://schemas.openxmlformats.org/presentationml/2006/main\">";
    // The differing numbers (0, 7919, 15838 and so on) keep the part from packing down to a
    // handful of bytes, so there is a real stretch of packed data in which to change a byte.
    for (int i = 0; i < 200; ++i) {
        master += "<p:cSld name=\"" + std::to_string(i * 7919) + "\"/>";
    }
    master += "</p:sldMaster>";
    // In the first pass the presentation lists slide rId2, whose part is not in the package. The
    // master's part must still be the one named in the error. In the second pass no slide is
    // listed, so the master has to be read for its own sake.
    for (const char* slides : {"<p:sldIdLst><p:sldId id=\"256\" r:id=\"rId2\"/></p:sldIdLst>", ""}) {
        std::string package =
            DeckPackage({{"ppt/presentation.xml", withMaster + slides + "</p:presentation>"},
                         {"ppt/_rels/presentation.xml.rels", masterRelations},
                         {masterName, master}});
        // One byte of the master's packed data changed: its local header names it first.
        const std::size_t name = package.find(masterName);
        // The name stands unpacked in the zip, first in the entry's local header and again in the
        // central directory at the end. The search finds the first, which lies directly before the
        // data.
        ASSERT_NE(name, std::string::npos);
        // Reads a 16-bit little-endian number, as zip headers store them: the bytes 34 12 give
        // 0x1234. The casts through unsigned char keep bytes above 0x7F from being sign-extended,
        // and the shift binds tighter than the bitwise or.
        auto le16 = [&](std::size_t at) {
            return static_cast<std::size_t>(static_cast<unsigned char>(package[at])) |
                   static_cast<std::size_t>(static_cast<unsigned char>(package[at + 1])) << 8;
        };
        // A local header has 30 fixed bytes before the name. Offset 26 holds the length of the
        // name, 28 that of the extra field after it, and 18 the packed size. Only the low two
        // bytes of that size are read, which is enough here as the whole master is about 5 KB
        // unpacked.
        const std::size_t header = name - 30;
        const std::size_t data = name + le16(header + 26) + le16(header + 28);
        const std::size_t packed = le16(header + 18);
        // Makes sure the header really carries the packed size, and that the byte at packed / 2
        // lies well inside the data. XOR with a value other than 0 always changes the byte, so
        // either the unpacking fails or the checksum of the entry no longer fits.
        ASSERT_GT(packed, 8u);
        package[data + packed / 2] = static_cast<char>(package[data + packed / 2] ^ 0x5A);
        DeckDocument unread;
        // The string is shared by the passes and the cases above. Emptied here, an older message
        // cannot satisfy the check on the master's name.
        error.Empty();
        EXPECT_FALSE(ReadPptxBytes(package, unread, error)) << slides;
        EXPECT_NE(error.ToUtf8().find(masterName), std::string::npos) << error.ToUtf8();
    }
    // Too many slides for the limits.
    DeckLimits limits;
    // One less than the three slides of deck.pptx, so the limit is passed by the smallest possible
    // step.
    limits.maxSlides = 2;
    std::string why;
    // The generated decks are asked for this late because the cases above build their own
    // packages. Those cases have already run when the test is skipped here.
    kvtest::DeckFixtures(&why);
    KV_REQUIRE_OR_SKIP(why);
    EXPECT_FALSE(ReadPptx(CString(kvtest::DeckFixtures() + "/deck.pptx"), deck, error, limits));
    EXPECT_NE(error.ToUtf8().find("more than 2 slides"), std::string::npos) << error.ToUtf8();
}

TEST(DeckLayer, SlidesAreDrawnAtExactlyTheAskedSizeAndShapesAloneAtScale) {
    std::string why;
    kvtest::DeckFixtures(&why);
    KV_REQUIRE_OR_SKIP(why);
    KV_REQUIRE_OR_SKIP(LibreOfficeService::FindProgram().IsEmpty() ? "soffice is not installed" : "");
    kvtest::TempDir out;
    DeckApplication application;
    CString error;
    auto deck = application.Open(CString(kvtest::DeckFixtures() + "/deck.pptx"), error);
    ASSERT_TRUE(deck) << error.ToUtf8();
    // The first size is the slide's own, one pixel to the point. The second does not have the
    // slide's 4:3 shape (101 * 3 / 4 is 75.75, not 75), so a drawing that merely kept the
    // proportions would not come out at exactly this size.
    const struct { int width, height; } sizes[] = {{720, 540}, {101, 75}};
    for (const auto& s : sizes) {
        const std::string file = out / ("slide" + std::to_string(s.width) + ".png");
        ASSERT_TRUE(deck->ExportSlide(1, CString(file), s.width, s.height, error)) << error.ToUtf8();
        CxImage image(CString(file), CXIMAGE_FORMAT_PNG);
        EXPECT_EQ(static_cast<int>(image.GetWidth()), s.width);
        EXPECT_EQ(static_cast<int>(image.GetHeight()), s.height);
    }
    CxImage full(CString(out / "slide720.png"), CXIMAGE_FORMAT_PNG);
    // The master's red picture at the bottom right, the slide's green picture where it lies.
    EXPECT_TRUE(DeckNear(DeckPixel(full, 685, 505), RGB(200, 30, 30)));
    // In the 720 pixel picture, points and pixels coincide. The green picture lies at 200, 200 and
    // is 160 by 120, so its middle is 200 + 80 = 280 across and 200 + 60 = 260 down.
    EXPECT_TRUE(DeckNear(DeckPixel(full, 280, 260), RGB(30, 160, 30)));
    // Slides are numbered from 1 here while the vector counts from 0. With three slides, 4 is the
    // first number past the end and must be refused.
    EXPECT_FALSE(deck->ExportSlide(4, CString(out / "none.png"), 720, 540, error));

    // A picture shape from its own media at the scale; an auto shape drawn alone, transparent
    // outside its outline.
    TransferBuffer buffer;
    const DeckShape& photo = deck->Deck().slides[0].shapes[2];
    // The shape is 160 by 120 points, so at scale 1.5 the copy must measure 240 by 180 pixels.
    ASSERT_TRUE(deck->CopyShape(1, photo, 1.5f, buffer, error)) << error.ToUtf8();
    EXPECT_EQ(buffer.pictureExtension.ToUtf8(), "png");
    CxImage copied;
    ASSERT_TRUE(copied.Decode(reinterpret_cast<const BYTE*>(buffer.picture.data()), buffer.picture.size()));
    EXPECT_EQ(copied.GetWidth(), 240u);
    EXPECT_EQ(copied.GetHeight(), 180u);
    const DeckShape* oval = ShapeNamed(deck->Deck().slides[1].shapes, u"Oval");
    ASSERT_NE(oval, nullptr);
    // The buffer and the image are used again and now hold the oval. At scale 1 it is 80 by 60
    // pixels, so 40, 30 is its middle, opaque and orange, while 0, 0 is a corner of its box
    // outside the ellipse and must be fully transparent.
    ASSERT_TRUE(deck->CopyShape(2, *oval, 1.0f, buffer, error)) << error.ToUtf8();
    ASSERT_TRUE(copied.Decode(reinterpret_cast<const BYTE*>(buffer.picture.data()), buffer.picture.size()));
    EXPECT_EQ(copied.GetWidth(), 80u);
    EXPECT_EQ(copied.GetHeight(), 60u);
    EXPECT_TRUE(DeckNear(DeckPixel(copied, 40, 30), RGB(255, 128, 0)));
    ASSERT_TRUE(copied.AlphaIsValid());
    EXPECT_EQ(copied.AlphaGet(0, 0), 0);
    EXPECT_EQ(copied.AlphaGet(40, 30), 255);
    // The notes as rich text.
    DeckPresentation::CopyText(deck->Deck().slides[0].notesShapes[1].text, buffer);
    EXPECT_EQ(buffer.rtf.Left(5).ToUtf8(), "{\\rtf");
    EXPECT_NE(buffer.rtf.ToUtf8().find("Remember the plan"), std::string::npos);
    deck->Close();
}

TEST(DeckLayer, APptDeckIsConvertedAndReadsTheSame) {
    std::string why;
    const std::string ppt = kvtest::ConvertedDeckFixture("deck.pptx", &why);
    KV_REQUIRE_OR_SKIP(why);
    DeckApplication application;
    CString error;
    auto converted = application.Open(CString(ppt), error);
    ASSERT_TRUE(converted) << error.ToUtf8();
    const DeckDocument original = ReadFixtureDeck("deck.pptx");
    const DeckDocument& deck = converted->Deck();
    // Compared in whole points, since the conversion to the old format and back may leave a
    // fraction. The cast cuts the fraction off, so 720.4 passes and 719.9 does not.
    EXPECT_EQ(static_cast<int>(deck.width), 720);
    EXPECT_EQ(static_cast<int>(deck.height), 540);
    ASSERT_EQ(deck.slides.size(), original.slides.size());
    // Collects the texts that are not empty, in the order of the shapes. Empty placeholders that a
    // conversion adds or drops therefore make no difference, but a changed order of the texts
    // does.
    auto texts = [](const DeckSlide& slide) {
        std::vector<std::string> out;
        for (const DeckShape& s : slide.shapes) {
            if (s.hasTextFrame && !s.text.Text().IsEmpty()) {
                out.push_back(s.text.Text().ToUtf8());
            }
        }
        return out;
    };
    for (std::size_t i = 0; i < deck.slides.size(); ++i) {
        EXPECT_EQ(texts(deck.slides[i]), texts(original.slides[i])) << "slide " << i + 1;
    }
    // The document keeps two paths: sourcePath is the file the caller opened, path the converted
    // file that was actually read. Only the second may disappear with the application.
    EXPECT_EQ(deck.sourcePath.ToUtf8(), ppt);
    // The converter's files go with the application.
    application.Quit();
    // deck refers into the object held by converted. That object must still exist after Quit,
    // because the path is read from it here.
    EXPECT_FALSE(std::filesystem::exists(deck.path.ToUtf8()));
}

TEST(DeckLayer, ColourModifiersGiveTheColoursThePresentationProgramShows) {
    // Luminance and saturation in HSL, halves rounding down; tints and shades in linear RGB.
    const struct {
        COLORREF base;
        // The expected values take lumMod before lumOff. Black with 0.5 and 0.5 gives 0 * 0.5 +
        // 0.5 = 0.5, thus 7F; the other way round it would be (0 + 0.5) * 0.5 = 0.25.
        std::vector<DeckColourModifier> modifiers;
        // With the saturation at 0 the HSL lightness is left, the mean of the largest and smallest
        // channel: for 4F81BD that is (189 + 79) / 2 = 134, or 86 in all three channels.
        COLORREF expected;
    } cases[] = {
        {RGB(255, 255, 255), {{"lumMod", 0.5}}, RGB(0x7F, 0x7F, 0x7F)},              // white, darker 50 %
        {RGB(255, 255, 255), {{"lumMod", 0.85}}, RGB(0xD9, 0xD9, 0xD9)},             // darker 15 %
        {RGB(0, 0, 0), {{"lumMod", 0.5}, {"lumOff", 0.5}}, RGB(0x7F, 0x7F, 0x7F)},   // black, lighter 50 %
        {RGB(0, 0, 0), {{"lumMod", 0.05}, {"lumOff", 0.95}}, RGB(0xF2, 0xF2, 0xF2)}, // lighter 95 %
        {RGB(0x4F, 0x81, 0xBD), {{"lumMod", 0.75}}, RGB(0x37, 0x60, 0x92)},          // accent, darker 25 %
        {RGB(0xC0, 0x50, 0x4D), {{"lumMod", 0.6}, {"lumOff", 0.4}}, RGB(0xD9, 0x96, 0x94)}, // lighter 40 %
        {RGB(0x4F, 0x81, 0xBD), {{"shade", 0.5}}, RGB(0x38, 0x5D, 0x8A)}, // a shape's outline
        {RGB(0x4F, 0x81, 0xBD), {{"tint", 0.4}}, RGB(0xD0, 0xD8, 0xE8)},  // a table band
        {RGB(0x4F, 0x81, 0xBD), {{"tint", 0.2}}, RGB(0xE9, 0xED, 0xF4)},
        {RGB(255, 255, 255), {{"shade", 0.5}}, RGB(0xBC, 0xBC, 0xBC)},
        {RGB(0, 0, 0), {{"tint", 0.5}}, RGB(0xBC, 0xBC, 0xBC)},
        {RGB(0x4F, 0x81, 0xBD), {{"satMod", 0}}, RGB(0x86, 0x86, 0x86)},
        {RGB(0x80, 0x80, 0x80), {{"lumMod", 3}}, RGB(255, 255, 255)},                    // clamped
        {RGB(0x4F, 0x81, 0xBD), {{"shade", 7}}, RGB(0x4F, 0x81, 0xBD)},                  // at most 100 %
        {RGB(0x12, 0x34, 0x56), {{"alpha", 0.5}, {"lumMod", 1}}, RGB(0x12, 0x34, 0x56)}, // unknown, identity
        {RGB(0x12, 0x34, 0x56), {{"lumMod", std::nan("")}}, RGB(0, 0, 0)},               // not a number: 0
    };
    // Each row needs at least one modifier, because the message of a failed check reads the first
    // of the list.
    for (const auto& c : cases) {
        EXPECT_EQ(DeckModifiedColour(c.base, c.modifiers), c.expected)
            << std::hex << c.base << " " << c.modifiers.front().first << " " << c.modifiers.front().second;
    }

    // The generated deck's runs, fills and outlines through the theme (accent1 4F81BD, accent2
    // C0504D, bg1 through the colour map to lt1 FFFFFF).
    std::string why;
    kvtest::DeckFixtures(&why);
    KV_REQUIRE_OR_SKIP(why);
    const DeckDocument deck = ReadFixtureDeck("looks.pptx");
    ASSERT_EQ(deck.slides.size(), 4u);
    const DeckShape* shades = ShapeNamed(deck.slides[1].shapes, u"Shades");
    ASSERT_NE(shades, nullptr);
    const std::vector<DeckRun>& runs = shades->text.paragraphs.at(0).lines.at(0).runs;
    // The same colours as in the table above, apart from the preset one, but this time taken from
    // the runs of a real slide. This covers the way from the slide's XML through the theme to the
    // modifiers.
    const struct {
        const char* text;
        COLORREF colour;
    } expected[] = {{"Grey", RGB(0x7F, 0x7F, 0x7F)},        {"Darker", RGB(0x37, 0x60, 0x92)},
                    {"Lighter", RGB(0xD9, 0x96, 0x94)},     {"Tint", RGB(0xD0, 0xD8, 0xE8)},
                    {"Shade", RGB(0x38, 0x5D, 0x8A)},       {"Preset", RGB(0xBC, 0, 0)},
                    {"Unsaturated", RGB(0x86, 0x86, 0x86)}, {"Kept", RGB(0x4F, 0x81, 0xBD)}};
    ASSERT_EQ(runs.size(), std::size(expected));
    for (std::size_t i = 0; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i].text.ToUtf8(), expected[i].text);
        EXPECT_EQ(runs[i].colour, expected[i].colour)
            << expected[i].text << " " << std::hex << runs[i].colour;
    }
    const DeckShape* box = ShapeNamed(deck.slides[1].shapes, u"Accent Box");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->fill.colour, RGB(0x37, 0x60, 0x92));
    EXPECT_EQ(box->line.colour, RGB(0x38, 0x5D, 0x8A));
    // An outline through the shape's style: the theme's second line style is 2 points.
    const DeckShape* oval = ShapeNamed(deck.slides[1].shapes, u"Styled Oval");
    ASSERT_NE(oval, nullptr);
    EXPECT_TRUE(oval->line.visible);
    EXPECT_FLOAT_EQ(oval->line.weight, 2);
    EXPECT_EQ(oval->line.colour, RGB(0x38, 0x5D, 0x8A));
    EXPECT_EQ(oval->fill.colour, RGB(0x4F, 0x81, 0xBD));
}

TEST(DeckLayer, SlidesAndLayoutsThatHideTheMastersShapesSaySo) {
    std::string why;
    kvtest::DeckFixtures(&why);
    KV_REQUIRE_OR_SKIP(why);
    const DeckDocument deck = ReadFixtureDeck("looks.pptx");
    ASSERT_EQ(deck.slides.size(), 4u);
    // The two flags are independent: slide 1 hides both kinds of shapes, slide 3 hides the
    // master's but still shows those of its layout.
    const struct {
        bool master, layout;
    } shown[] = {{false, false}, {true, true}, {false, true}, {true, true}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(deck.slides[i].displayMasterShapes, shown[i].master) << "slide " << i + 1;
        EXPECT_EQ(deck.slides[i].displayLayoutShapes, shown[i].layout) << "slide " << i + 1;
    }
    EXPECT_NE(ShapeNamed(deck.slides[2].layoutShapes, u"Layout Picture"), nullptr);
    // The deck is a temporary, yet it lives as long as the loop, because the loop's hidden
    // reference binds directly to a member of it. Fetching the slides through a function that
    // returns a reference would not extend its life.
    for (const DeckSlide& slide : ReadFixtureDeck("deck.pptx").slides) {
        EXPECT_TRUE(slide.displayMasterShapes && slide.displayLayoutShapes);
    }

    // A master shape is drawn from the master of the first slide that shows it (slide 1 hides it).
    KV_REQUIRE_OR_SKIP(LibreOfficeService::FindProgram().IsEmpty() ? "soffice is not installed" : "");
    DeckApplication application;
    CString error;
    auto opened = application.Open(CString(kvtest::DeckFixtures() + "/looks.pptx"), error);
    ASSERT_TRUE(opened) << error.ToUtf8();
    const DeckShape* band = ShapeNamed(opened->Deck().masters.at(0), u"Master Band");
    ASSERT_NE(band, nullptr);
    TransferBuffer buffer;
    // The number 0 goes with a shape of the master, where shapes of a slide are passed with the
    // number of their slide, counted from 1.
    ASSERT_TRUE(opened->CopyShape(0, *band, 1.0f, buffer, error)) << error.ToUtf8();
    CxImage copied;
    ASSERT_TRUE(copied.Decode(reinterpret_cast<const BYTE*>(buffer.picture.data()), buffer.picture.size()));
    EXPECT_TRUE(DeckNear(DeckPixel(copied, 360, 6), RGB(128, 0, 128)));
    opened->Close();
}

TEST(DeckLayer, TableStylesGiveCellsWhatTheyHaveNotOfTheirOwn) {
    std::string why;
    kvtest::DeckFixtures(&why);
    KV_REQUIRE_OR_SKIP(why);
    const DeckDocument deck = ReadFixtureDeck("looks.pptx");
    ASSERT_EQ(deck.slides.size(), 4u);
    const std::vector<DeckShape>& shapes = deck.slides[3].shapes;
    ASSERT_EQ(shapes.size(), 3u);
    const COLORREF white = RGB(255, 255, 255), accent = RGB(0x4F, 0x81, 0xBD), dark = RGB(16, 16, 16);
    // The bands are tints of accent 1, with the values the colour test above expects: a tint of
    // 0.4 for the odd band and 0.2 for the even one.
    const COLORREF band1 = RGB(0xD0, 0xD8, 0xE8), band2 = RGB(0xE9, 0xED, 0xF4);
    auto run = [](const DeckCell& cell) { return cell.text.paragraphs.at(0).lines.at(0).runs.at(0); };

    // The built-in default style, named but not defined in the deck: a header row in accent 1
    // with bold white text and a 3-point white rule below, banded rows, a white 1-point grid.
    const DeckTable& def = shapes[0].table;
    ASSERT_EQ(def.rows.size(), 3u);
    // What a cell sets itself wins, one property at a time: cell 2,0 has its own text colour and
    // bottom border but keeps the band's fill and the grid above it. A shared edge is not merged:
    // 0,0 has 3 points below while 1,0 under it has 1 point above.
    const struct {
        int r, c;
        COLORREF fill, text;
        bool bold;
        float top, bottom; // border weights, 0 for none
    } cells[] = {
        {0, 0, accent, white, true, 1, 3},
        {0, 1, accent, white, true, 1, 3},
        {1, 0, band1, dark, false, 1, 1},
        {1, 1, RGB(0, 255, 0), dark, false, 1, 1},     // its own fill
        {2, 0, band2, RGB(255, 0, 0), false, 1, 1.5f}, // own text, border
        {2, 1, band2, dark, false, 1, 1},
    };
    for (const auto& c : cells) {
        const DeckCell& cell = def.rows[static_cast<std::size_t>(c.r)][static_cast<std::size_t>(c.c)];
        const std::string at = std::to_string(c.r) + "," + std::to_string(c.c);
        EXPECT_TRUE(cell.fill.visible) << at;
        EXPECT_EQ(cell.fill.colour, c.fill) << at << " " << std::hex << cell.fill.colour;
        EXPECT_EQ(run(cell).colour, c.text) << at;
        EXPECT_EQ(run(cell).bold, c.bold) << at;
        EXPECT_TRUE(cell.borders[1].visible && cell.borders[3].visible) << at;
        EXPECT_FLOAT_EQ(cell.borders[1].weight, c.top) << at;
        EXPECT_FLOAT_EQ(cell.borders[3].weight, c.bottom) << at;
        EXPECT_FLOAT_EQ(cell.borders[2].weight, 1) << at;
        EXPECT_FLOAT_EQ(cell.borders[4].weight, 1) << at;
    }
    // The cell's own border brings its colour as well as its weight. It is black where the style's
    // grid would be white.
    EXPECT_EQ(def.rows[2][0].borders[3].colour, RGB(0, 0, 0));
    EXPECT_EQ(def.rows[0][0].borders[3].colour, white);

    // The deck's own style: italic accent-2 text in the major font; a green 2-point left edge,
    // inner rules through the theme's second line style, no bottom edge; a shaded accent-3 fill.
    const DeckTable& custom = shapes[1].table;
    ASSERT_EQ(custom.rows.size(), 2u);
    for (const auto& row : custom.rows) {
        for (const DeckCell& cell : row) {
            EXPECT_TRUE(run(cell).italic);
            EXPECT_EQ(run(cell).colour, RGB(0xC0, 0x50, 0x4D));
            EXPECT_EQ(run(cell).face.ToUtf8(), "DejaVu Serif");
            EXPECT_EQ(cell.fill.colour, RGB(0x71, 0x89, 0x3F));
        }
    }
    EXPECT_TRUE(custom.rows[0][0].borders[2].visible);
    EXPECT_FLOAT_EQ(custom.rows[0][0].borders[2].weight, 2);
    EXPECT_EQ(custom.rows[0][0].borders[2].colour, RGB(0, 255, 0));
    EXPECT_FALSE(custom.rows[0][1].borders[2].visible); // an inner edge the style leaves alone
    EXPECT_TRUE(custom.rows[0][0].borders[3].visible);  // the inner rule below the first row
    EXPECT_FLOAT_EQ(custom.rows[0][0].borders[3].weight, 2);
    EXPECT_EQ(custom.rows[0][0].borders[3].colour, accent);
    EXPECT_FALSE(custom.rows[1][0].borders[3].visible); // the bottom edge switched off

    // A style that exists nowhere: the cells keep the plain look.
    const DeckCell& plain = shapes[2].table.rows.at(0).at(0);
    EXPECT_FALSE(plain.fill.visible);
    EXPECT_FALSE(plain.borders[1].visible || plain.borders[2].visible || plain.borders[3].visible);
    // The text falls back to the theme's dark colour, the same 16, 16, 16 the title of the first
    // deck has.
    EXPECT_EQ(run(plain).colour, dark);
    EXPECT_FALSE(run(plain).bold);
}

TEST(DeckLayer, ABrokenTableStylesPartLeavesTheDeckReadable) {
    std::string why;
    kvtest::DeckFixtures(&why);
    KV_REQUIRE_OR_SKIP(why);
    // looks.pptx again, its tableStyles.xml replaced by broken XML.
    int zipError = 0;
    zip_t* zip = zip_open((kvtest::DeckFixtures() + "/looks.pptx").c_str(), ZIP_RDONLY, &zipError);
    ASSERT_NE(zip, nullptr);
    // The fixture is opened read-only and copied entry by entry, in its order, so the new package
    // differs from it in one part alone.
    std::vector<std::pair<std::string, std::string>> entries;
    for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i) {
        zip_stat_t st;
        // The size reported is the unpacked one, which is what the buffer must hold. The name
        // belongs to the archive, so it is copied into entries before zip_close.
        zip_stat_index(zip, static_cast<zip_uint64_t>(i), 0, &st);
        std::string bytes(static_cast<std::size_t>(st.size), '\0');
        zip_file_t* f = zip_fopen_index(zip, static_cast<zip_uint64_t>(i), 0);
        zip_fread(f, bytes.data(), st.size);
        zip_fclose(f);
        entries.emplace_back(st.name,
                             std::string(st.name) == "ppt/tableStyles.xml" ? "<a:tblStyleLst><a:tbl" : bytes);
    }
    zip_close(zip);
    DeckDocument deck;
    CString error;
    ASSERT_TRUE(ReadPptxBytes(DeckPackage(entries), deck, error)) << error.ToUtf8();
    const std::vector<DeckShape>& tables = deck.slides.at(3).shapes;
    // The default style is still known; the deck's own is gone with its part.
    EXPECT_EQ(tables.at(0).table.rows.at(0).at(0).fill.colour, RGB(0x4F, 0x81, 0xBD));
    EXPECT_FALSE(tables.at(1).table.rows.at(0).at(0).fill.visible);
}

// LibreOffice runs under its bounds of memory and processor time: a stand-in program records the
// limits it was started with (and starts no office, which is reported).
TEST(DeckLayer, LibreOfficeIsStartedUnderItsMemoryAndTimeBounds) {
    KV_REQUIRE_OR_SKIP(HelperProcess::FindPython().IsEmpty() ? "python3 is not installed" : "");
    kvtest::ScopedHome home;
    kvtest::TempDir dir;
    const std::string limits = dir / "limits.txt";
    const std::string program = dir / "soffice";
    {
        // The inner block closes the stream, so the script is complete on disk and no longer open
        // for writing when it is started. Limits pass from a process to its children, so those
        // that cat prints are the ones the script was started with.
        std::ofstream script(program);
        script << "#!/bin/sh\ncat /proc/self/limits > '" << limits << "'\nexit 1\n";
    }
    // A file made by a stream has no execute permission, and without it the script could not be
    // started.
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    const std::string deck = dir / "deck.pptx";
    std::ofstream(deck) << "stand-in";
    setenv("KV_SOFFICE", program.c_str(), 1);
    for (const char* memory : {"", "700"}) {
        SCOPED_TRACE(memory);
        setenv("KV_OFFICE_MEMORY_MB", memory, 1);
        // The file of the pass before must go, or its numbers could be taken for those of this
        // pass if the script did not run.
        std::filesystem::remove(limits);
        DeckDrawingService drawing(20);
        CString error;
        EXPECT_FALSE(drawing.Open(CString(deck), error));
        EXPECT_EQ(error.ToUtf8(), "LibreOffice, which draws the slides, did not start");
        std::ifstream in(limits);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The setting is in megabytes and the system reports bytes: 700 gives 734003200 and 2048
        // gives 2147483648. The second no longer fits a 32-bit int, hence the LL.
        const long long bytes = (memory[0] != '\0' ? 700LL : 2048LL) * 1024 * 1024;
        // The system pads the columns of this table to fixed widths, so the spaces must match
        // exactly. The space after the number keeps a longer number that begins with the same
        // digits from matching.
        EXPECT_NE(text.find("Max address space         " + std::to_string(bytes) + " "), std::string::npos)
            << text;
        EXPECT_NE(text.find("Max cpu time              600 "), std::string::npos) << text;
    }
    // Environment variables belong to the whole process, so they are removed for the tests that
    // run after this one.
    unsetenv("KV_OFFICE_MEMORY_MB");
    unsetenv("KV_SOFFICE");
}

// The profile LibreOffice runs on is the user's one, kept between runs; a second LibreOffice
// while it is in use runs on a profile of its own.
TEST(DeckLayer, LibreOfficeRunsOnTheUsersOneProfileKeptBetweenRuns) {
    std::string why;
    kvtest::DeckFixtures(&why);
    KV_REQUIRE_OR_SKIP(why);
    KV_REQUIRE_OR_SKIP(LibreOfficeService::FindProgram().IsEmpty() ? "soffice is not installed" : "");
    kvtest::ScopedHome home;
    // The shared profile is looked for under the home folder of this test, so a profile found here
    // was made by the runs below.
    const std::filesystem::path shared = home.dir().path() / ".cache/kestrova/office-profile";
    const CString deck(kvtest::DeckFixtures() + "/deck.pptx");
    CString error;
    {
        DeckDrawingService first;
        ASSERT_TRUE(first.Open(deck, error)) << error.ToUtf8();
        EXPECT_TRUE(std::filesystem::is_directory(shared / "user"));
        // Opened while the first still runs and holds the shared profile. It has to fall back to a
        // profile in its own scratch folder, which is the folder checked next.
        DeckDrawingService second;
        ASSERT_TRUE(second.Open(deck, error)) << error.ToUtf8();
        EXPECT_TRUE(std::filesystem::is_directory(second.ScratchPath(u"profile").ToUtf8()));
        first.End();
        second.End();
    }
    EXPECT_TRUE(std::filesystem::is_directory(shared / "user"));
    // Both earlier runs have ended, so the shared profile is free again. That no profile appears
    // in this run's scratch folder shows that it went back to the shared one.
    DeckDrawingService again;
    ASSERT_TRUE(again.Open(deck, error)) << error.ToUtf8();
    EXPECT_FALSE(std::filesystem::exists(again.ScratchPath(u"profile").ToUtf8()));
}
