// The two other extractor modes: the tagged text of decklister and the slide pictures of
// deckpainter, read from stand-in results and from the real programs.
#include "import/ImportFixture.h"
#include "import/PPT2KVPage.h"

#include "deckscribe/SalesFixtures.h"
#include "document/MetaMPage.h"
#include "objects/ComponentBase.h"
#include "objects/ComponentTypes.h"
#include "objects/pictures/ComponentImage.h"
#include "objects/text/ComponentTextbox.h"
#include "platform/office/LibreOfficeService.h"
#include "shell/Scaling.h"

#include <filesystem>

namespace {
// Runs in tagged text mode by default; the slide picture tests set ImportPowerpointAsImages before
// they create the importer.
class SlideModesTest : public kvtest::ImportTest {
protected:
    SlideModesTest() {
        // The expected rectangles and font sizes below are worked out for this page size.
        SetPage(1008, 680);
        doc.FastPowerpointImport = TRUE;
        doc.ImportPowerpointAsImages = FALSE;
        CPPT2KVPage::SetExtractorFolder(CString(KV_EXTRACTOR_DIR));
    }
    // The extractor folder is static and would otherwise still be set in later tests.
    ~SlideModesTest() override { CPPT2KVPage::SetExtractorFolder(CString()); }

    static std::vector<CComponentBase*> Objects(CMetaMPage* screen) {
        std::vector<CComponentBase*> out;
        for (POSITION pos = screen->Components.GetHeadPosition(); pos != nullptr;) {
            out.push_back(screen->Components.GetNext(pos));
        }
        return out;
    }
    // Chunks nest by passing one Tag as the value of another. A chunk ends at its own name's end
    // marker, so an inner chunk needs a different name from the one around it.
    static CString Tag(const std::string& name, const std::string& value) {
        return CString("@START-" + name + "@" + value + "@END-" + name + "@");
    }

    kvtest::TempDir folder;
    kvtest::ScopedHome home;
};
} // namespace

TEST_F(SlideModesTest, ValuesAreFoundBetweenTheirMarkers) {
    CString value;
    EXPECT_TRUE(CPPT2KVPage::GetTaggedText(u"@START-A@", u"@END-A@", u"x@START-A@ v \r@END-A@", value));
    // The value comes back untrimmed, with its blanks and the carriage return.
    EXPECT_EQ(value, CString(u" v \r"));
    // The end marker is looked for from the start too: before the start marker it gives "".
    EXPECT_TRUE(CPPT2KVPage::GetTaggedText(u"@START-A@", u"@END-A@", u"@END-A@@START-A@v", value));
    EXPECT_EQ(value, CString());
    // A start marker without its end marker counts as not found.
    EXPECT_FALSE(CPPT2KVPage::GetTaggedText(u"@START-A@", u"@END-A@", u"@START-A@v", value));
    int n = 0;
    EXPECT_TRUE(CPPT2KVPage::GetTaggedInt(u"@S@", u"@E@", u"@S@ -12.5@E@", n));
    // The leading blank is skipped and the fraction cut toward zero, so -12.5 gives -12, not -13.
    EXPECT_EQ(n, -12);
    // Type names match whatever their case. An unknown type such as Chart and a missing one both
    // give kTaggedNoObject.
    EXPECT_EQ(CPPT2KVPage::GetTaggedObjectType(Tag("TYPE", "picture")), CPPT2KVPage::kTaggedPictureObject);
    EXPECT_EQ(CPPT2KVPage::GetTaggedObjectType(Tag("TYPE", "TEXT")), CPPT2KVPage::kTaggedTextObject);
    EXPECT_EQ(CPPT2KVPage::GetTaggedObjectType(Tag("TYPE", "Chart")), CPPT2KVPage::kTaggedNoObject);
    EXPECT_EQ(CPPT2KVPage::GetTaggedObjectType(u""), CPPT2KVPage::kTaggedNoObject);
}

TEST_F(SlideModesTest, SizesAndRectanglesFollowThePageScale) {
    // Nothing is scaled up on a page 1008 wide, so 10 is the smallest size given: 8 is raised to
    // it.
    EXPECT_EQ(CPPT2KVPage::GetTaggedFont(Tag("FONT-SIZE", "8")).size, 10);
    const FragmentFont font =
        CPPT2KVPage::GetTaggedFont(Tag("FONT-NAME", "Verdana") + Tag("FONT-COLOR", "255"));
    EXPECT_EQ(font.face, CString(u"Verdana"));
    // No size was tagged, so the default of 12 applies.
    EXPECT_EQ(font.size, 12);
    EXPECT_EQ(font.colour, 255u);
    CPPT2KVPage importer(&doc);
    // The four values are left, top, width and height, split by tabs: 36 + 648 = 684 and 40 + 100
    // = 140.
    EXPECT_EQ(importer.GetTaggedRect(Tag("RECT", "36\t40\t648\t100")), CRect(36, 40, 684, 140));
    EXPECT_EQ(importer.m_nExtentRight, 684);
    EXPECT_EQ(importer.m_nExtentBottom, 140);
    // Missing values count as 0, so width and height add nothing, and 10.5 loses its fraction.
    EXPECT_EQ(importer.GetTaggedRect(Tag("RECT", "10.5\t20")), CRect(10, 20, 10, 20));
    EXPECT_EQ(importer.GetTaggedRect(u""), CRect(0, 0, 0, 0));
    doc.KeepClassicTextboxes = TRUE;
    CComponentBase* box =
        importer.BuildTaggedObject(Tag("TYPE", "Text") + Tag("RECT", "36\t40\t648\t100") + Tag("TEXT", "Hi"));
    ASSERT_NE(box, nullptr);
    // The box ends 3 below its tagged rectangle, at 143 instead of 140.
    EXPECT_EQ(box->GetRect(), CRect(36, 40, 684, 143));
    // The box was not put on a screen, so the test has to free it.
    delete box;
    // Twice the page width doubles the font size, from 14 to 28. This comes last because the
    // checks above rely on the 1008 page.
    SetPage(2016, 1360);
    EXPECT_EQ(CPPT2KVPage::GetTaggedFont(Tag("FONT-SIZE", "14")).size, 28);
}

TEST_F(SlideModesTest, PagesThatSkipNumbersStillGiveScreensNumberedInOrder) {
    // The count says 3 but PAGE-1 is left out, so the importer has to step over the gap. Inner
    // chunks go through ToUtf8 because Tag takes std::string.
    const CString text =
        Tag("DOC",
            Tag("PAGE-COUNT", "3").ToUtf8() + Tag("PAGE-0", Tag("OBJECT-COUNT", "0").ToUtf8()).ToUtf8() +
                Tag("PAGE-2",
                    Tag("OBJECT-COUNT", "1").ToUtf8() +
                        Tag("OBJECT-0", Tag("TYPE", "Text").ToUtf8() + Tag("TEXT", "Two").ToUtf8()).ToUtf8())
                    .ToUtf8());
    CPPT2KVPage importer(&doc);
    EXPECT_TRUE(importer.BuildScreensFromTaggedDocument(text));
    // PAGE-2 becomes Slide 2: the number counts the screens built, not the index in the tag.
    EXPECT_EQ(ScreenList(), (std::vector<std::string>{"Slide 1 (1)", "Slide 2 (2)"}));
    // A page without objects still gets its screen in this mode.
    EXPECT_TRUE(Objects(importer.m_screens[0]).empty());
    ASSERT_EQ(Objects(importer.m_screens[1]).size(), 1u);
    EXPECT_EQ(CSourceDocImporter::TextboxText(Objects(importer.m_screens[1])[0]).ToUtf8(), "Two");
    // No document chunk or no page count: nothing.
    EXPECT_FALSE(importer.BuildScreensFromTaggedDocument(Tag("PAGE-COUNT", "1")));
    EXPECT_FALSE(importer.BuildScreensFromTaggedDocument(Tag("DOC", "x")));
    // A huge count asks for no more pages than the text holds.
    EXPECT_TRUE(
        importer.BuildScreensFromTaggedDocument(Tag("DOC", Tag("PAGE-COUNT", "2000000000").ToUtf8())));
}

TEST_F(SlideModesTest, DecklisterOnTheGeneratedDeck) {
    std::string why;
    const std::string& decks = kvtest::SalesDecks(&why);
    KV_REQUIRE_OR_SKIP(decks.empty() ? why : std::string());
    CPPT2KVPage importer(&doc);
    CMetaMPage* last = importer.ImportAfterScreen(CString(decks + "/Sales.pptx"), nullptr);
    // On failure the first message of the importer is printed, which names the cause.
    ASSERT_NE(last, nullptr) << (Messages().empty() ? std::string() : Messages()[0]);
    // One screen for each of the four slides. Unlike in the slide XML mode, the note of slide 1
    // gets no screen, and slide 4 keeps one although it is empty.
    EXPECT_EQ(ScreenList(),
              (std::vector<std::string>{"Slide 1 (1)", "Slide 2 (2)", "Slide 3 (3)", "Slide 4 (4)"}));
    EXPECT_EQ(TypeCodes(*importer.m_screens[0]),
              (std::vector<int>{kv::kTextbox2, kv::kTextbox2, kv::kTextbox2, kv::kImage, kv::kImage}));
    EXPECT_EQ(CSourceDocImporter::TextboxText(Objects(importer.m_screens[0])[0]).ToUtf8(), "Quarterly Sales");
    EXPECT_TRUE(Objects(importer.m_screens[3]).empty());
}

TEST_F(SlideModesTest, SlidePicturesComeInSlideOrderFittedBetweenTheBars) {
    doc.ImportPowerpointAsImages = TRUE;
    // Written in reverse, with a two-digit number: sorting by name would put Slide10 before
    // Slide2.
    for (const char* name : {"Slide10.png", "Slide2.png", "Slide1.png"}) {
        kvtest::WritePicture(folder / name, 960, 720, RGB(0, 128, 0));
    }
    folder.Write("notes.txt", "not a slide");
    CPPT2KVPage importer(&doc);
    // This renames the files in place, putting the deck's name without blanks and extension in
    // front, so "Big Sales.ppt" and Slide1.png give BigSales_Slide1.png. It has to run before the
    // screens are built, as their names come from the new file names.
    importer.CollectSlideImages(u"/decks/Big Sales.ppt", CString(folder.path().string()));
    importer.BuildScreensFromSlideImages(CString(folder.path().string()));
    EXPECT_EQ(ScreenList(), (std::vector<std::string>{"BigSales_Slide1 (1)", "BigSales_Slide2 (2)",
                                                      "BigSales_Slide10 (3)"}));
    ASSERT_EQ(importer.m_screens.size(), 3u);
    const std::vector<CComponentBase*> objects = Objects(importer.m_screens[0]);
    ASSERT_EQ(objects.size(), 1u);
    // 720 is reduced to a height of 560, and 960 * 560 / 720 = 746.67 is cut to 746. The left edge
    // is (1008 - 746) / 2 = 131, and 60 stays free above and below.
    EXPECT_EQ(objects[0]->GetRect(), CRect(131, 60, 131 + 746, 60 + 560));
    auto* image = dynamic_cast<CComponentImage*>(objects[0]);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(std::filesystem::path(image->GetImageFile().ToUtf8()).filename(), "BigSales_Slide1.png");
    EXPECT_TRUE(std::filesystem::exists(folder / "BigSales_Slide10.png"));
    // Files that are not slide pictures are neither renamed nor turned into screens.
    EXPECT_TRUE(std::filesystem::exists(folder / "notes.txt"));
}

TEST_F(SlideModesTest, DeckpainterOnTheGeneratedDeck) {
    std::string why;
    const std::string& decks = kvtest::SalesDecks(&why);
    KV_REQUIRE_OR_SKIP(decks.empty() ? why : std::string());
    // This mode also needs soffice, so having the decks is not enough.
    KV_REQUIRE_OR_SKIP(kv::office::LibreOfficeService::FindProgram().IsEmpty() ? "soffice is not installed"
                                                                               : "");
    doc.ImportPowerpointAsImages = TRUE;
    CPPT2KVPage importer(&doc);
    CMetaMPage* last = importer.ImportAfterScreen(CString(decks + "/Sales.pptx"), nullptr);
    ASSERT_NE(last, nullptr) << (Messages().empty() ? std::string() : Messages()[0]);
    EXPECT_EQ(ScreenList(), (std::vector<std::string>{"Sales_Slide1 (1)", "Sales_Slide2 (2)",
                                                      "Sales_Slide3 (3)", "Sales_Slide4 (4)"}));
    // 960 x 720 pictures fitted as 746 x 560 at (131, 60).
    EXPECT_EQ(Objects(last).at(0)->GetRect(), CRect(131, 60, 877, 620));
}
