// Decks read directly: the generated deck end to end (screens, notes, pictures, moves), slide text,
// tables, lines and slide pictures, placement, the .ppt variant, damaged decks and the importer's
// deck interface.
#include "import/DeckImport.h"
#include "import/ImportFixture.h"
#include "import/PPT2KVDirect.h"

#include "document/MetaMPage.h"
#include "document/Topic.h"
#include "document/builders/FolderScreens.h"
#include "import/ImportServices.h"
#include "objects/ComponentBase.h"
#include "objects/ComponentTypes.h"
#include "objects/pictures/ComponentImage.h"
#include "objects/simple/ComponentLine.h"
#include "objects/text/ComponentTextbox2.h"
#include "platform/image/CxImage.h"
#include "platform/office/DeckReaders.h"
#include "platform/office/LibreOfficeService.h"
#include "platform/office/OfficeFixtures.h"
#include "shell/ImageFiles.h"
#include "support/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

using namespace kv::office;

namespace {
class DeckImportTest : public kvtest::ImportTest {
protected:
    // The page size behind the expected positions: a 720 by 540 slide centred on 1008 by 680 moves
    // by (1008 - 720) / 2 = 144 and (680 - 540) / 2 = 70.
    DeckImportTest() { SetPage(1008, 680); }
    // The direct import switch is static and outlives a test, so it is turned on again here for
    // the tests that follow.
    ~DeckImportTest() override { CPPT2KVDirect::SetDirectImportAvailable(TRUE); }

    // Path of a generated deck, or an empty string if the fixture folder could not be made.
    // Callers test for empty and skip, since the reason itself is dropped here.
    std::string Deck(const std::string& name) {
        std::string why;
        const std::string& folder = kvtest::DeckFixtures(&why);
        return folder.empty() ? std::string() : folder + "/" + name;
    }

    // The screen's objects as an indexable list, in the order the screen keeps them. That order is
    // what the tests index by; the pointers are borrowed from the screen.
    static std::vector<CComponentBase*> Objects(CMetaMPage* screen) {
        std::vector<CComponentBase*> out;
        for (POSITION pos = screen->Components.GetHeadPosition(); pos != nullptr;) {
            out.push_back(screen->Components.GetNext(pos));
        }
        return out;
    }

    static std::string Name(const CString& path) {
        return std::filesystem::path(path.ToUtf8()).filename().string();
    }

    kvtest::ScopedHome home;
};

// One paragraph with a single line, holding one run per word. The words are joined as they are, so
// a space between two runs has to be part of a word, as in " plain".
DeckParagraph DeckImportParagraph(std::initializer_list<const char16_t*> words, float size = 18) {
    DeckParagraph p;
    p.lines.emplace_back();
    for (const char16_t* w : words) {
        DeckRun r;
        r.text = w;
        r.face = u"DejaVu Sans";
        r.size = size;
        p.lines.back().runs.push_back(r);
    }
    return p;
}

// A text box shape at 10, 20 and 100 by 50 in size. The box made from it is expected at (5, 15,
// 115, 76): 5 more to the left, above and to the right, and 6 more below.
DeckShape DeckImportTextShape(std::vector<DeckParagraph> paragraphs) {
    DeckShape s;
    s.type = kDeckTextBox;
    s.hasTextFrame = true;
    s.left = 10;
    s.top = 20;
    s.width = 100;
    s.height = 50;
    s.text.paragraphs = std::move(paragraphs);
    return s;
}

// Declares the path in the test's own scope and skips when the deck or LibreOffice is missing. It
// calls the fixture's Deck, so it works only inside DeckImportTest, and the semicolon after its
// use closes the last statement.
#define DECK_FIXTURE(var, name)                                                                              \
    const std::string var = Deck(name);                                                                      \
    KV_REQUIRE_OR_SKIP(var.empty() ? std::string("make-deck.py (python3) failed") : std::string());          \
    KV_REQUIRE_OR_SKIP(kv::office::LibreOfficeService::FindProgram().IsEmpty() ? "soffice is not installed"  \
                                                                               : "")
} // namespace

TEST_F(DeckImportTest, TheGeneratedDeckBecomesSlideAndNotesScreens) {
    DECK_FIXTURE(path, "deck.pptx");
    CPPT2KVDirect importer(&doc);
    CMetaMPage* last = importer.ImportPresentation(CString(path), nullptr);
    // Only slide 1 gets a notes screen, and it takes a number of its own in the sequence, so slide
    // 2 carries number 3.
    EXPECT_EQ(ScreenList(),
              (std::vector<std::string>{"Slide 1 (1)", "Slide 1 Notes (2)", "Slide 2 (3)", "Slide 3 (4)"}));
    // Asserted, not expected, because the lines below index the list up to 3.
    ASSERT_EQ(importer.m_screens.size(), 4u);
    EXPECT_EQ(last, importer.m_screens.back());
    EXPECT_EQ(view.added, importer.m_screens);
    EXPECT_EQ(view.current, last);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Name(importer.m_strPictureFolder), "deck_images");

    // Slide 1: the master's picture at the bottom, the title, the text box, two pictures; all
    // moved by 144, 70.
    const std::vector<CComponentBase*> one = Objects(importer.m_screens[0]);
    ASSERT_EQ(one.size(), 5u);
    EXPECT_EQ(TypeCodes(*importer.m_screens[0]),
              (std::vector<int>{kv::kImage, kv::kTextbox2, kv::kTextbox2, kv::kImage, kv::kImage}));
    // The 50 by 50 picture at 660, 480 on the slide, with the page offset added.
    EXPECT_EQ(one[0]->GetRect(), CRect(660 + 144, 480 + 70, 710 + 144, 530 + 70));
    // The same growth as for a lone text shape, (5, 15, 115, 76), and then the offset.
    EXPECT_EQ(one[2]->GetRect(), CRect(5 + 144, 15 + 70, 115 + 144, 76 + 70));
    EXPECT_EQ(CSourceDocImporter::TextboxText(one[1]).ToUtf8(), "Welcome");
    auto* first = dynamic_cast<CComponentImage*>(one[3]);
    auto* second = dynamic_cast<CComponentImage*>(one[4]);
    ASSERT_TRUE(first && second);
    // The number in the name counts the pictures written so far. The master's picture took 1, so
    // the slide's own start at 2.
    EXPECT_EQ(Name(first->GetImageFile()), "deck_Image_2.png");
    EXPECT_EQ(Name(second->GetImageFile()), "deck_Image_3.png");
    EXPECT_EQ(kv::GetImageFileSize(first->GetImageFile()), CSize(160, 120));
    EXPECT_EQ(kv::GetImageFileSize(second->GetImageFile()), CSize(90, 120));
    // 504 - 344 = 160 and 390 - 270 = 120: the picture is shown at its file's size, with its
    // corner at 200, 200 on the slide.
    EXPECT_EQ(first->GetRect(), CRect(344, 270, 504, 390));
    // The master picture's own file, the clone pointing at it.
    EXPECT_EQ(Name(dynamic_cast<CComponentImage*>(one[0])->GetImageFile()), "deck_Image_1.png");
    EXPECT_EQ(kv::GetImageFileSize(dynamic_cast<CComponentImage*>(one[0])->GetImageFile()), CSize(50, 50));

    // The notes screen: one box of fixed size with the notes text, the slide number left out.
    const std::vector<CComponentBase*> notes = Objects(importer.m_screens[1]);
    ASSERT_EQ(notes.size(), 1u);
    // The box leaves 36 on either side of the 1008 wide page: 1008 - 36 = 972.
    EXPECT_EQ(notes[0]->GetRect(), CRect(36, 92, 972, 580));
    EXPECT_EQ(CSourceDocImporter::TextboxText(notes[0]).ToUtf8(), "Remember the plan");

    // Slide 2: a group and an auto shape become one picture each, lines keep their flips.
    CMetaMPage* two = importer.m_screens[2];
    EXPECT_EQ(TypeCodes(*two), (std::vector<int>{kv::kImage, kv::kTextbox2, kv::kTextbox2, kv::kTextbox2,
                                                 kv::kLine, kv::kLine, kv::kImage, kv::kImage}));
    const std::vector<CComponentBase*> shapes = Objects(two);
    auto* flipped = dynamic_cast<CComponentLine*>(shapes[4]);
    ASSERT_NE(flipped, nullptr);
    POINT a{};
    POINT b{};
    flipped->GetPoints(a, b);
    // The line runs from its lower left end to the upper right. Checking both end points catches a
    // lost flip, which the bounding rectangle alone would not show.
    EXPECT_EQ(CPoint(a), CPoint(50 + 144, 450 + 70));
    EXPECT_EQ(CPoint(b), CPoint(150 + 144, 400 + 70));
    EXPECT_EQ(flipped->GetLineWidth(), 3);
    EXPECT_EQ(flipped->GetLineColour(), RGB(255, 0, 0));
    // The second line has width 0, so a thin line must not be widened on its way in.
    EXPECT_EQ(dynamic_cast<CComponentLine*>(shapes[5])->GetLineWidth(), 0);
    auto* group = dynamic_cast<CComponentImage*>(shapes[6]);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(kv::GetImageFileSize(group->GetImageFile()), CSize(140, 40));
    // 684 - 544 = 140 and 410 - 370 = 40, the pixel size of the file: the whole group is one
    // picture shown unscaled.
    EXPECT_EQ(group->GetRect(), CRect(544, 370, 684, 410));
    // The empty title placeholder still gives its box.
    EXPECT_TRUE(CSourceDocImporter::TextboxText(shapes[3]).IsEmpty());

    // Slide 3: the table in one text box.
    const std::vector<CComponentBase*> three = Objects(importer.m_screens[3]);
    ASSERT_EQ(three.size(), 2u);
    auto* table = dynamic_cast<CComponentTextbox2*>(three[1]);
    ASSERT_NE(table, nullptr);
    // Without the offset of 144, 70 this is (100, 100, 500, 190), the rectangle the table test
    // below gets when it converts the shape on its own.
    EXPECT_EQ(table->GetRect(), CRect(244, 170, 644, 260));
    // Table, row and column count from 1: this is the first cell of the second row.
    EXPECT_EQ(table->GetControl().GetCellText(1, 2, 1).ToUtf8(), "Ann");
}

TEST_F(DeckImportTest, SlideTextKeepsItsFormatBulletsAndAlignment) {
    CPPT2KVDirect importer(&doc);
    // Two one-word paragraphs: the word, a paragraph break, the word; 24 points shows as 16.
    DeckShape twoWords =
        DeckImportTextShape({DeckImportParagraph({u"Alpha"}, 24), DeckImportParagraph({u"Beta"})});
    // Converted directly, the object is put on no screen, so the test owns it and has to delete
    // it.
    std::unique_ptr<CComponentBase> made(importer.AddTextShape(twoWords));
    auto* box = dynamic_cast<CComponentTextbox2*>(made.get());
    ASSERT_NE(box, nullptr);
    // The rectangle is still in slide coordinates; the move by the page offset belongs to the
    // import of a whole deck.
    EXPECT_EQ(box->GetRect(), CRect(5, 15, 115, 76));
    CString text = CSourceDocImporter::TextboxText(box);
    // The control separates paragraphs with a carriage return, replaced here for a readable
    // comparison.
    text.Replace(u"\r", u"\n");
    EXPECT_EQ(text.ToUtf8(), "Alpha\nBeta");
    kv::rtf::RichTextControl& control = box->GetControl();
    control.SetFormatSelection(true);
    control.SetSelStart(0);
    control.SetSelLength(5);
    // 24 points become 16, a ratio of two thirds; the table test's 14 points, 9.33 by that ratio,
    // show as 9.
    EXPECT_EQ(control.GetFontSize(), 16);
    EXPECT_EQ(box->GetFontSize(), 18); // the default font as the last run left it
    EXPECT_EQ(box->Frame().margin[0], 7);
    EXPECT_EQ(box->Frame().margin[2], 3);
    EXPECT_EQ(box->Frame().borderStyle.ToUtf8(), "none");

    // Bullets, numbering and alignment by paragraph.
    const struct {
        // The first four fields go into the shape's paragraph, the last three are what the control
        // must report. A numbering of -1 means there is no number format to check.
        int bulletType;
        bool visible;
        int style;
        int alignment;
        int listType;
        int numbering;
        int shownAlignment;
    } cases[] = {
        {kDeckBulletNumbered, true, 15, kDeckAlignLeft, kv::rtf::RichTextControl::kListNumbers, 6, 0},
        {kDeckBulletNumbered, true, 99, kDeckAlignRight, kv::rtf::RichTextControl::kListNumbers, 3, 1},
        {kDeckBulletUnnumbered, true, 0, kDeckAlignCentre, kv::rtf::RichTextControl::kListBullets, -1, 2},
        {kDeckBulletUnnumbered, false, 0, kDeckAlignJustify, kv::rtf::RichTextControl::kListNone, -1, 3},
        {kDeckBulletNone, false, 0, kDeckAlignDistribute, kv::rtf::RichTextControl::kListNone, -1, 3},
    };
    std::vector<DeckParagraph> paragraphs;
    // One paragraph per case in one shared box, so the order of the cases matters: the last one
    // depends on the alignment of the one before.
    for (const auto& c : cases) {
        DeckParagraph p = DeckImportParagraph({u"Word"});
        p.bullet.type = c.bulletType;
        p.bullet.visible = c.visible;
        p.bullet.style = c.style;
        p.alignment = c.alignment;
        paragraphs.push_back(p);
    }
    DeckShape listed = DeckImportTextShape(paragraphs);
    listed.line.visible = true;
    // The fraction of the weight is dropped: 2.75 gives the border of 2 checked on each side
    // below.
    listed.line.weight = 2.75f;
    listed.line.colour = RGB(0, 0, 255);
    listed.fill.visible = true;
    listed.fill.colour = RGB(255, 255, 0);
    std::unique_ptr<CComponentBase> listedBox(importer.AddTextShape(listed));
    auto* lb = dynamic_cast<CComponentTextbox2*>(listedBox.get());
    ASSERT_NE(lb, nullptr);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // Each paragraph is "Word" and one break, 5 characters, so paragraph i starts at 5 * i and
        // the added 1 puts the caret inside its word: 11 for the third.
        lb->GetControl().SetSelStart(static_cast<long>(i * 5 + 1));
        EXPECT_EQ(lb->GetControl().GetListType(), cases[i].listType) << i;
        // The format attribute is asked for only on numbered paragraphs. Style 15 has a format of
        // its own, 6, while the unknown 99 falls back to 3.
        if (cases[i].numbering > 0) {
            EXPECT_EQ(lb->GetControl().GetNumberingAttribute(1), cases[i].numbering) << i;
        }
        // A distributed paragraph keeps the alignment of the text before it.
        EXPECT_EQ(lb->GetControl().GetAlignment(), cases[i].shownAlignment) << i;
    }
    EXPECT_EQ(lb->Frame().borderStyle.ToUtf8(), "solid");
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(lb->Frame().border[i], 2);
    }
    EXPECT_EQ(lb->Frame().borderColour, RGB(0, 0, 255));
    EXPECT_TRUE(lb->Frame().backgroundOn);
    EXPECT_EQ(lb->Frame().backColour, RGB(255, 255, 0));
    // The fill has to reach both the frame and the control, which keep their background colours
    // separately.
    EXPECT_EQ(lb->GetControl().GetBackColor(), RGB(255, 255, 0));

    // Numbered-bullet styles to numbering formats.
    const std::pair<int, int> styles[] = {{0, 4}, {8, 4},  {9, 4},  {1, 5}, {10, 5}, {11, 5},
                                          {4, 7}, {5, 7},  {6, 7},  {7, 6}, {14, 6}, {15, 6},
                                          {2, 3}, {13, 3}, {99, 3}, {-1, 3}};
    // Styles come in groups that share a format: 0, 8 and 9 give 4, and 7, 14 and 15 give 6.
    // Whatever has no group, 99 and -1 included, gives 3.
    for (const auto& [style, format] : styles) {
        EXPECT_EQ(NumberingFormatFromBulletStyle(style), format) << style;
    }

    // An empty placeholder gives an empty box; a shape without a text frame becomes a picture
    // (left out and named here, with no deck to draw it from); notes that are only the slide
    // number give nothing.
    DeckShape empty = DeckImportTextShape({});
    // The same shape serves twice: as a placeholder with an empty text frame here, and below
    // without the frame, which sends it down the picture path.
    empty.type = kDeckPlaceholder;
    std::unique_ptr<CComponentBase> emptyBox(importer.AddTextShape(empty));
    ASSERT_NE(emptyBox, nullptr);
    EXPECT_EQ(emptyBox->GetType(), kv::kTextbox2);
    empty.hasTextFrame = false;
    EXPECT_EQ(importer.AddTextShape(empty), nullptr);
    // The list must hold exactly the shape just refused, so the empty placeholder before it was
    // not counted as left out.
    ASSERT_EQ(importer.LeftOutShapes().size(), 1u);
    EXPECT_NE(importer.LeftOutShapes()[0].Find(u"no deck is open"), -1);
    DeckShape seven = DeckImportTextShape({DeckImportParagraph({u"7"})});
    // The text "7" counts as the slide number only on slide 7. On slide 8 the same text is a real
    // note and gets its box.
    EXPECT_EQ(importer.AddNotesText(7, seven), nullptr);
    std::unique_ptr<CComponentBase> onEight(importer.AddNotesText(8, seven));
    EXPECT_NE(onEight, nullptr);
}

TEST_F(DeckImportTest, ATableBecomesOneControlTableWithBordersAndFills) {
    // Deck is called directly, without DECK_FIXTURE: ReadPptx reads the file itself, so this test
    // needs no LibreOffice.
    const std::string path = Deck("deck.pptx");
    KV_REQUIRE_OR_SKIP(path.empty() ? "make-deck.py (python3) failed" : "");
    DeckDocument deck;
    CString error;
    ASSERT_TRUE(ReadPptx(CString(path), deck, error)) << error.ToUtf8();
    CPPT2KVDirect importer(&doc);
    // A default size below the smallest one used, so the check of the run's size can tell the two
    // apart.
    doc.FontSizePoints[0] = u"5";
    // Shape 0 of the third slide is the table. Indexes into the deck count from 0, cells in the
    // control from 1.
    std::unique_ptr<CComponentBase> made(importer.AddTableShape(deck.slides[2].shapes[0]));
    auto* box = dynamic_cast<CComponentTextbox2*>(made.get());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetRect(), CRect(100, 100, 500, 190));
    kv::rtf::RichTextControl& control = box->GetControl();
    const char* texts[3][2] = {{"Name", "Score"}, {"Ann", "12"}, {"Bob", "9"}};
    for (int r = 1; r <= 3; ++r) {
        for (int c = 1; c <= 2; ++c) {
            EXPECT_EQ(control.GetCellText(1, r, c).ToUtf8(), texts[r - 1][c - 1]) << r << "," << c;
        }
    }
    // The value read from a cell in the next row is the yardstick: the header cell must agree with
    // it on attribute 6, although its attribute 8 is set to 1.
    const int untouchedTop = control.GetCellAttribute(1, 2, 1, 6);
    EXPECT_EQ(control.GetCellAttribute(1, 1, 1, 8), 1);
    EXPECT_EQ(control.GetCellAttribute(1, 1, 1, 6), untouchedTop);
    // The control returns attributes as int, so the colour is cast for the comparison. The cell
    // above must not have the same fill, which shows that it stays within one cell.
    EXPECT_EQ(control.GetCellAttribute(1, 2, 2, 4), static_cast<int>(RGB(0, 255, 0)));
    EXPECT_NE(control.GetCellAttribute(1, 1, 2, 4), static_cast<int>(RGB(0, 255, 0)));
    // The run's size wins over the raised default of 7 (14 points shows as 9).
    control.SetSelStart(control.CellTextPosition(1, 2, 1));
    // Three characters cover "Ann", the text of that cell.
    control.SetSelLength(3);
    EXPECT_EQ(control.GetFontSize(), 9);
    // Two runs in one cell: the second inserted before the cell's end.
    DeckShape two = deck.slides[2].shapes[0];
    // Cuts the copied table down to one cell and keeps the rest of the shape, so the runs land in
    // cell 1, 1, 1.
    two.table.rows.resize(1);
    two.table.rows[0].resize(1);
    DeckParagraph p = DeckImportParagraph({u"Bold", u" plain"});
    p.lines[0].runs[0].bold = true;
    // Two runs in the first paragraph and then a second paragraph: the text must come out in this
    // order, with a break only between the paragraphs.
    two.table.rows[0][0].text.paragraphs = {p, DeckImportParagraph({u"x"})};
    std::unique_ptr<CComponentBase> runs(importer.AddTableShape(two));
    auto* rb = dynamic_cast<CComponentTextbox2*>(runs.get());
    ASSERT_NE(rb, nullptr);
    CString cell = rb->GetControl().GetCellText(1, 1, 1);
    cell.Replace(u"\r", u"\n");
    EXPECT_EQ(cell.ToUtf8(), "Bold plain\nx");
    rb->GetControl().SetSelStart(rb->GetControl().CellTextPosition(1, 1, 1));
    rb->GetControl().SetSelLength(4);
    EXPECT_EQ(rb->GetControl().GetBold(), 1);
    // Position 5 skips the four letters of "Bold" and the space that opens the second run, so the
    // selection covers "plain" alone.
    rb->GetControl().SetSelStart(rb->GetControl().CellTextPosition(1, 1, 1) + 5);
    rb->GetControl().SetSelLength(5);
    EXPECT_EQ(rb->GetControl().GetBold(), 0);
    // No table, no box.
    DeckShape none;
    // A shape that carries no table gives null and not an empty box.
    EXPECT_EQ(importer.AddTableShape(none), nullptr);
}

TEST_F(DeckImportTest, SlidePicturesAreFittedAroundTheBars) {
    CPPT2KVDirect importer(&doc);
    kvtest::TempDir folder;
    // ImportPresentation normally provides the folder and the deck name. AddSlideImage is called
    // on its own here, so the test sets both by hand.
    importer.m_strPictureFolder = CString(folder.path().string());
    importer.m_strDeckName = u"deck";
    const struct {
        // The picture's size in pixels, the document's bar settings and the rectangle expected.
        // One hidden bar shifts the centred 70 by 30: up to 40 with the top bar hidden, down to
        // 100 with the navigation bar hidden, and the other way round when the bars are swapped.
        // The 1000 by 700 picture is scaled to the page height: 1000 * 680 / 700 = 971 wide,
        // starting at (1008 - 971) / 2 = 18. Pictures a few pixels short of the page width are
        // stretched to the full 1008.
        int width, height;
        BOOL hideTop, hideNav, swap;
        CRect rect;
    } cases[] = {
        {720, 540, FALSE, FALSE, FALSE, CRect(144, 70, 864, 610)},
        {1000, 560, FALSE, FALSE, FALSE, CRect(0, 60, 1008, 620)},
        {720, 540, TRUE, FALSE, FALSE, CRect(144, 40, 864, 580)},
        {720, 540, FALSE, TRUE, FALSE, CRect(144, 100, 864, 640)},
        {720, 540, FALSE, TRUE, TRUE, CRect(144, 40, 864, 580)},
        {720, 540, TRUE, FALSE, TRUE, CRect(144, 100, 864, 640)},
        // Both bars hidden: centred.
        {720, 540, TRUE, TRUE, FALSE, CRect(144, 70, 864, 610)},
        {1000, 700, TRUE, TRUE, FALSE, CRect(18, 0, 989, 680)},
        {1004, 676, TRUE, TRUE, FALSE, CRect(0, 0, 1008, 680)},
    };
    DeckSlide slide;
    slide.number = 1;
    for (const auto& c : cases) {
        doc.HideTopBar = c.hideTop;
        doc.HideNavigationBar = c.hideNav;
        doc.SwapTopAndNavigationBars = c.swap;
        // The file is written under the number the importer uses next, so AddSlideImage finds its
        // picture ready and no deck has to be drawn.
        kvtest::WritePicture(folder /
                                 ("deck_Slide_" + std::to_string(importer.m_nPictureCounter + 1) + ".png"),
                             c.width, c.height, RGB(9, 9, 9));
        std::unique_ptr<CComponentBase> picture(importer.AddSlideImage(slide));
        EXPECT_EQ(picture->GetRect(), c.rect)
            << c.width << "x" << c.height << " " << c.hideTop << c.hideNav << c.swap;
    }
}

TEST_F(DeckImportTest, DecksAsImagesGiveOnePicturePerSlide) {
    DECK_FIXTURE(path, "deck.pptx");
    // Must be set before the import, which chooses between whole slide pictures and single shapes
    // by it.
    doc.ImportPowerpointAsImages = 1;
    CPPT2KVDirect importer(&doc);
    importer.ImportPresentation(CString(path), nullptr);
    EXPECT_EQ(ScreenList(),
              (std::vector<std::string>{"Slide 1 (1)", "Slide 1 Notes (2)", "Slide 2 (3)", "Slide 3 (4)"}));
    EXPECT_EQ(Name(importer.m_strPictureFolder), "deck_slides");
    // Index 1 is the notes screen, which stays text in this mode too and is left out of the loop.
    for (int i : {0, 2, 3}) {
        const std::vector<CComponentBase*> objects = Objects(importer.m_screens[static_cast<std::size_t>(i)]);
        ASSERT_EQ(objects.size(), 1u) << i;
        auto* picture = dynamic_cast<CComponentImage*>(objects[0]);
        ASSERT_NE(picture, nullptr);
        // The same rectangle as the first case of the fitting test: 720 by 540 with both bars
        // shown.
        EXPECT_EQ(picture->GetRect(), CRect(144, 70, 864, 610));
        EXPECT_EQ(kv::GetImageFileSize(picture->GetImageFile()), CSize(720, 540));
        EXPECT_NE(Name(picture->GetImageFile()).find("deck_Slide_"), std::string::npos);
    }
}

TEST_F(DeckImportTest, ScreensArePlacedAndNumberedAfterTheirAnchor) {
    // The offset is half the space left beside the scaled slide. A 1024 wide slide gives (1008 -
    // 1024) / 2 = -8, so it sticks out evenly on both sides, and the scale counts first: (1512 -
    // 720 * 1.5) / 2 = 216.
    const struct {
        int pageWidth, pageHeight;
        float width, height, scale;
        int dx, dy;
    } moves[] = {{1008, 680, 720, 540, 1.0f, 144, 70},
                 {1008, 680, 960, 540, 1.0f, 24, 70},
                 {1008, 680, 1024, 540, 1.0f, -8, 70},
                 {1512, 1020, 720, 540, 1.5f, 216, 105}};
    for (const auto& m : moves) {
        int dx = 0;
        int dy = 0;
        CPPT2KVDirect::SlideOffset(m.pageWidth, m.pageHeight, m.width, m.height, m.scale, dx, dy);
        EXPECT_EQ(dx, m.dx) << m.width;
        EXPECT_EQ(dy, m.dy) << m.width;
    }
    DECK_FIXTURE(path, "deck.pptx");
    // The anchor is numbered 3, so the imported screens become its children 3_1 to 3_4 and follow
    // directly after it.
    CMetaMPage* anchor = kv::CreateScreen(doc, u"Topic", CString(), CString(), 0, u"3", nullptr);
    CPPT2KVDirect importer(&doc);
    importer.ImportPresentation(CString(path), anchor);
    EXPECT_EQ(ScreenList(), (std::vector<std::string>{"Topic (3)", "Slide 1 (3_1)", "Slide 1 Notes (3_2)",
                                                      "Slide 2 (3_3)", "Slide 3 (3_4)"}));
    // The wide deck moves by 24, 70: its master picture sits 60 points from the right edge.
    const std::string wide = Deck("wide.pptx");
    CPPT2KVDirect wideImporter(&doc);
    CMetaMPage* slide = wideImporter.ImportPresentation(CString(wide), nullptr);
    ASSERT_NE(slide, nullptr);
    // The picture's left edge is at 900 on a 960 wide slide, and the offset for that width is 24,
    // as in the second row of the table above.
    EXPECT_EQ(Objects(slide).at(0)->GetRect().TopLeft(), CPoint(900 + 24, 480 + 70));
}

TEST_F(DeckImportTest, ThePptVariantImportsWithTheSameScreensAndTexts) {
    DECK_FIXTURE(pptx, "deck.pptx");
    std::string why;
    const std::string ppt = kvtest::ConvertedDeckFixture("deck.pptx", &why);
    KV_REQUIRE_OR_SKIP(why);
    // Imports one deck and lists name and text per screen. Each call has its own importer, whose
    // m_screens holds that deck's screens, although both decks go into the same document.
    auto texts = [this](const std::string& path) {
        CPPT2KVDirect importer(&doc);
        importer.ImportPresentation(CString(path), nullptr);
        std::vector<std::string> out;
        for (CMetaMPage* s : importer.m_screens) {
            // Names and texts are compared without the screen numbers, which differ because the
            // second deck comes in after the first.
            out.push_back(s->GetName().ToUtf8() + ": " + ScreenText(s));
        }
        return out;
    };
    const std::vector<std::string> fromPptx = texts(pptx);
    EXPECT_EQ(texts(ppt), fromPptx);
    // Without this check the comparison above would also pass if the notes were lost from both
    // variants.
    EXPECT_NE(std::find(fromPptx.begin(), fromPptx.end(), "Slide 1 Notes: Remember the plan"),
              fromPptx.end());
}

TEST_F(DeckImportTest, ADamagedDeckIsNamedAndLeavesTheCourseAsItWas) {
    // Plain text under a deck's file name: the extension fits, and only the content can give the
    // damage away.
    const std::string bad = program.Write("broken.pptx", "this is no deck");
    CPPT2KVDirect importer(&doc);
    EXPECT_EQ(importer.ImportPresentation(CString(bad), nullptr), nullptr);
    EXPECT_TRUE(ScreenList().empty());
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].find("The document " + bad + " could not be imported"), std::string::npos);
    // A missing file ends like a damaged one: null is returned and one more message is added.
    EXPECT_EQ(importer.ImportPresentation(CString(program / "missing.pptx"), nullptr), nullptr);
    EXPECT_EQ(Messages().size(), 2u);
    // A deck without slides: no screen and no picture of its master.
    const std::string empty = Deck("empty.pptx");
    KV_REQUIRE_OR_SKIP(empty.empty() ? "make-deck.py (python3) failed" : "");
    CPPT2KVDirect emptyImporter(&doc);
    EXPECT_EQ(emptyImporter.ImportPresentation(CString(empty), nullptr), nullptr);
    // A deck without slides returns null as the damaged one does, but it is no failure, and the
    // message count stays at 2.
    EXPECT_FALSE(emptyImporter.Failed());
    EXPECT_TRUE(ScreenList().empty());
    EXPECT_EQ(Messages().size(), 2u);
    // The counter at 0 shows that no picture was written, the master's included.
    EXPECT_EQ(emptyImporter.m_nPictureCounter, 0);
}

// Every picture object's file, and the colour at the middle of the first picture of a screen.
COLORREF DeckImportFirstPictureColour(CMetaMPage* screen) {
    // Stops at the first picture found. If its file does not load, the result is CLR_INVALID and
    // later pictures are not tried, so a broken first picture cannot be covered up by a good one.
    for (POSITION pos = screen->Components.GetHeadPosition(); pos != nullptr;) {
        if (auto* picture = dynamic_cast<CComponentImage*>(screen->Components.GetNext(pos))) {
            CxImage image;
            if (!image.Load(picture->GetImageFile(), CXIMAGE_FORMAT_PNG)) {
                return CLR_INVALID;
            }
            const RGBQUAD c = image.GetPixelColor(image.GetWidth() / 2, image.GetHeight() / 2);
            return RGB(c.rgbRed, c.rgbGreen, c.rgbBlue);
        }
    }
    return CLR_INVALID;
}

// Allows 24 steps per channel, so slight shifts from drawing do not matter. CLR_INVALID is refused
// first, since its bytes would otherwise read as white; only the first argument is checked for it.
bool DeckImportNear(COLORREF a, COLORREF b) {
    return a != CLR_INVALID && std::abs(GetRValue(a) - GetRValue(b)) <= 24 &&
           std::abs(GetGValue(a) - GetGValue(b)) <= 24 && std::abs(GetBValue(a) - GetBValue(b)) <= 24;
}

TEST_F(DeckImportTest, EachSlideGetsTheShapesOfItsOwnMaster) {
    DECK_FIXTURE(path, "two-masters.pptx");
    CPPT2KVDirect importer(&doc);
    importer.ImportPresentation(CString(path), nullptr);
    EXPECT_FALSE(importer.Failed());
    // The text after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(Messages().empty()) << Messages().front();
    ASSERT_EQ(importer.m_screens.size(), 3u);
    // Band and logo from the slide's master, then the title.
    for (CMetaMPage* screen : importer.m_screens) {
        EXPECT_EQ(TypeCodes(*screen), (std::vector<int>{kv::kImage, kv::kImage, kv::kTextbox2}))
            << screen->GetName().ToUtf8();
    }
    // Slide 3 has the colour of slide 1 again after another master in between, so an importer that
    // simply kept the last master would fail here.
    EXPECT_TRUE(DeckImportNear(DeckImportFirstPictureColour(importer.m_screens[0]), RGB(128, 0, 128)));
    EXPECT_TRUE(DeckImportNear(DeckImportFirstPictureColour(importer.m_screens[1]), RGB(0, 160, 0)));
    EXPECT_TRUE(DeckImportNear(DeckImportFirstPictureColour(importer.m_screens[2]), RGB(128, 0, 128)));
}

TEST_F(DeckImportTest, AShapeThatCannotBeDrawnIsLeftOutAndNamed) {
    DECK_FIXTURE(path, "bad-media.pptx");
    CPPT2KVDirect importer(&doc);
    importer.ImportPresentation(CString(path), nullptr);
    // One shape that cannot be drawn does not make the import fail: the screen is still made, and
    // the shape is reported.
    EXPECT_FALSE(importer.Failed());
    ASSERT_EQ(importer.m_screens.size(), 1u);
    int pictures = 0;
    for (CComponentBase* c : Objects(importer.m_screens[0])) {
        if (auto* picture = dynamic_cast<CComponentImage*>(c)) {
            ++pictures;
            // A picture whose file cannot be read would have no width, so this also shows that no
            // object was left pointing at an unreadable file.
            EXPECT_GT(kv::GetImageFileSize(picture->GetImageFile()).cx, 0)
                << picture->GetImageFile().ToUtf8();
        }
    }
    EXPECT_EQ(pictures, 2); // the master's logo and the good picture
    ASSERT_EQ(importer.LeftOutShapes().size(), 1u);
    EXPECT_EQ(importer.LeftOutShapes()[0].ToUtf8(),
              "Slide 1: shape \"Broken Picture\" (the picture does not decode)");
    // The shapes left out are gathered into one message, with their number in brackets and the
    // same wording as in LeftOutShapes.
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(
        Messages()[0].find("could not be drawn were left out (1):\n\nSlide 1: shape \"Broken Picture\""),
        std::string::npos)
        << Messages()[0];
}

namespace {
// Takes the extractor's place: it notes the path of each deck handed to it and returns an empty
// result, so the test can tell which way a deck went.
class DeckImportExtractor : public kv::import::DeckImporters {
public:
    kv::import::DeckImported ImportDeck(CKestrovaDoc&, const CString& path, CMetaMPage*, BOOL,
                                        const CString&) override {
        decks.push_back(path.ToUtf8());
        return {};
    }
    std::vector<std::string> decks;
};
} // namespace

TEST_F(DeckImportTest, TheImporterReadsDecksDirectlyOrHandsThemToTheExtractor) {
    DECK_FIXTURE(path, "deck.pptx");
    DeckImportExtractor extractor;
    // The direct importer is given the extractor to fall back on when direct reading is switched
    // off.
    kv::import::DirectDeckImporters decks(&extractor);
    kv::import::DeckImporters* previous = kv::import::SetDeckImporters(&decks);
    EXPECT_TRUE(ImportTopics({path}, TRUE));
    std::vector<std::string> screens = ScreenList();
    ASSERT_GE(screens.size(), 5u);
    EXPECT_EQ(screens[1], "Topic 1 (1_1)");
    EXPECT_EQ(screens[2], "Slide 1 (1_1_1)");
    // While direct import is available the deck must not reach the extractor at all.
    EXPECT_TRUE(extractor.decks.empty());
    // From here on the same import call takes the other way. The fixture's destructor turns the
    // switch on again.
    CPPT2KVDirect::SetDirectImportAvailable(FALSE);
    EXPECT_TRUE(ImportTopics({path}, FALSE));
    EXPECT_EQ(extractor.decks, (std::vector<std::string>{path}));
    // The registered importers are a local object, so the previous ones are put back before it
    // goes out of scope.
    kv::import::SetDeckImporters(previous);
}

TEST_F(DeckImportTest, HiddenMasterShapesModifiedColoursAndTableStylesComeInAsShown) {
    DECK_FIXTURE(path, "looks.pptx");
    CPPT2KVDirect importer(&doc);
    importer.ImportPresentation(CString(path), nullptr);
    // Four screens for four slides; the object lists below are indexed on the strength of this.
    ASSERT_EQ(importer.m_screens.size(), 4u);
    // The master's band and logo only on the slides that show them; slide 3's layout hides the
    // master's shapes but keeps its own picture.
    EXPECT_EQ(TypeCodes(*importer.m_screens[0]), (std::vector<int>{kv::kTextbox2}));
    EXPECT_EQ(TypeCodes(*importer.m_screens[1]),
              (std::vector<int>{kv::kImage, kv::kImage, kv::kTextbox2, kv::kTextbox2, kv::kImage}));
    EXPECT_EQ(TypeCodes(*importer.m_screens[2]), (std::vector<int>{kv::kImage, kv::kTextbox2}));
    EXPECT_EQ(TypeCodes(*importer.m_screens[3]),
              (std::vector<int>{kv::kImage, kv::kImage, kv::kTextbox2, kv::kTextbox2, kv::kTextbox2}));
    EXPECT_TRUE(Messages().empty());

    // A run in accent 1 darkened by a quarter; the box filled in it.
    const std::vector<CComponentBase*> two = Objects(importer.m_screens[1]);
    auto* shades = dynamic_cast<CComponentTextbox2*>(two[2]);
    ASSERT_NE(shades, nullptr);
    kv::rtf::RichTextControl& text = shades->GetControl();
    const int darker = CSourceDocImporter::TextboxText(shades).Find(u"Darker");
    // Find gives -1 when the word is absent, which must not be used as a selection start.
    ASSERT_GE(darker, 0);
    text.SetSelStart(darker);
    text.SetSelLength(6);
    // The darkening is not a plain cut of each channel: three quarters of the accent's red, 0x4F
    // or 79, would be 59, while the expected 0x37 is 55.
    EXPECT_EQ(text.GetTextColor(), RGB(0x37, 0x60, 0x92));
    auto* box = dynamic_cast<CComponentTextbox2*>(two[3]);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetControl().GetBackColor(), RGB(0x37, 0x60, 0x92));

    // The default table style: the header row in accent 1 with a 3-point rule below, the first
    // band lighter; the cell's own fill kept.
    auto* table = dynamic_cast<CComponentTextbox2*>(Objects(importer.m_screens[3])[2]);
    ASSERT_NE(table, nullptr);
    kv::rtf::RichTextControl& cells = table->GetControl();
    EXPECT_EQ(cells.GetCellAttribute(1, 1, 1, 4), static_cast<int>(RGB(0x4F, 0x81, 0xBD)));
    // The rule under the header is 3, while attribute 6 of the same cell stays at 1, so the
    // style's heavier line is applied to one edge only.
    EXPECT_EQ(cells.GetCellAttribute(1, 1, 1, 8), 3);
    EXPECT_EQ(cells.GetCellAttribute(1, 1, 1, 6), 1);
    EXPECT_EQ(cells.GetCellAttribute(1, 2, 1, 4), static_cast<int>(RGB(0xD0, 0xD8, 0xE8)));
    // This cell is in the lighter band as well, but a fill of its own wins over the table style.
    EXPECT_EQ(cells.GetCellAttribute(1, 2, 2, 4), static_cast<int>(RGB(0, 255, 0)));
    cells.SetSelStart(cells.CellTextPosition(1, 1, 1));
    // The first four characters of the header cell stand for its text, which the style makes white
    // and bold.
    cells.SetSelLength(4);
    EXPECT_EQ(cells.GetTextColor(), RGB(255, 255, 255));
    EXPECT_EQ(cells.GetBold(), 1);
}

namespace {
// What a shape's picture shows: transparent pixels, and opaque pixels near a colour.
struct DeckPictureLook {
    // The first two counts add up to the picture's pixels, and near is a part of opaque.
    int transparent = 0;
    int opaque = 0;
    int near = 0; // opaque pixels near the colour asked for
};

// Sorts each pixel of a PNG by its alpha and then by its distance from the colour. A file that
// does not load or has no alpha channel is reported as a failure here, because its counts would
// mean nothing.
DeckPictureLook DeckLookOf(const CString& path, COLORREF colour) {
    DeckPictureLook look;
    CxImage image(path, CXIMAGE_FORMAT_PNG);
    EXPECT_TRUE(image.IsValid()) << path.ToUtf8();
    EXPECT_TRUE(image.AlphaIsValid()) << path.ToUtf8();
    for (long y = 0; y < static_cast<long>(image.GetHeight()); ++y) {
        for (long x = 0; x < static_cast<long>(image.GetWidth()); ++x) {
            const RGBQUAD q = image.GetPixelColor(x, y, true);
            // Faint edge pixels with an alpha below 16 count as transparent, so their colour is
            // not compared.
            if (q.rgbReserved < 16) {
                ++look.transparent;
                continue;
            }
            ++look.opaque;
            // A channel is near within 40 steps, and a pixel counts only when red, green and blue
            // all are.
            auto d = [](int a, int b) { return std::abs(a - b) <= 40; };
            if (d(q.rgbRed, GetRValue(colour)) && d(q.rgbGreen, GetGValue(colour)) &&
                d(q.rgbBlue, GetBValue(colour))) {
                ++look.near;
            }
        }
    }
    return look;
}

// Reads the pixel at fractions of the width and height, alpha included: 0.1 on a picture 160 wide
// gives column 16. The fractions must stay below 1, as 1 itself lands just past the last column or
// row.
RGBQUAD DeckPixelAt(const CString& path, double fx, double fy) {
    CxImage image(path, CXIMAGE_FORMAT_PNG);
    return image.GetPixelColor(static_cast<long>(fx * image.GetWidth()),
                               static_cast<long>(fy * image.GetHeight()), true);
}
} // namespace

TEST_F(DeckImportTest, ShapesComeInDrawnAloneInTheSlidesOrderWithTheirTextAsAlternativeText) {
    DECK_FIXTURE(path, "shapes.pptx");
    CPPT2KVDirect importer(&doc);
    importer.ImportPresentation(CString(path), nullptr);
    EXPECT_TRUE(Messages().empty());
    ASSERT_EQ(importer.m_screens.size(), 4u);
    // The picture at a place in a screen's object list, or null if the list is shorter or another
    // kind of object stands there. The screen number is not checked; the assertion above covers 0
    // to 3.
    auto pictureAt = [&](int screen, std::size_t index) {
        const std::vector<CComponentBase*> objects = Objects(importer.m_screens[screen]);
        return index < objects.size() ? dynamic_cast<CComponentImage*>(objects[index]) : nullptr;
    };
    const COLORREF green = RGB(30, 160, 30);
    const COLORREF red = RGB(255, 0, 0);
    const COLORREF blue = RGB(0, 0, 255);

    // The rounded rectangle over the photo: its corners transparent, nothing of the photo in it,
    // its words as the picture's alternative text; the photo beneath it in z-order.
    EXPECT_EQ(TypeCodes(*importer.m_screens[0]), (std::vector<int>{kv::kImage, kv::kImage, kv::kImage}));
    CComponentImage* photo = pictureAt(0, 1);
    CComponentImage* button = pictureAt(0, 2);
    ASSERT_TRUE(photo && button);
    EXPECT_TRUE(photo->GetAltText().IsEmpty());
    EXPECT_EQ(button->GetAltText().ToUtf8(), "Press here");
    // The shape's bounds on the slide, 150, 150 to 310, 210, with the page offset added; they
    // match the 160 by 60 pixels of its file.
    EXPECT_EQ(button->GetRect(), CRect(150 + 144, 150 + 70, 310 + 144, 210 + 70));
    EXPECT_EQ(kv::GetImageFileSize(button->GetImageFile()), CSize(160, 60));
    const DeckPictureLook buttonLook = DeckLookOf(button->GetImageFile(), green);
    EXPECT_GT(buttonLook.transparent, 0);
    // Green is a colour of the photo underneath, so a single near pixel would mean that the photo
    // was drawn into the button's picture.
    EXPECT_EQ(buttonLook.near, 0);
    EXPECT_EQ(DeckPixelAt(button->GetImageFile(), 0, 0).rgbReserved, 0);
    // More than half of the opaque pixels are the button's blue; the rest is left for its words
    // and soft edges.
    EXPECT_EQ(DeckLookOf(button->GetImageFile(), blue).near > buttonLook.opaque / 2, true);

    // Two overlapping ellipses: each drawn alone (no blue in the red one), red first.
    CComponentImage* first = pictureAt(1, 1);
    CComponentImage* second = pictureAt(1, 2);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->GetRect().left, 100 + 144);
    EXPECT_EQ(second->GetRect().left, 200 + 144);
    // The red ellipse is searched for blue, the colour of its neighbour: the two overlap, so a
    // drawing of both would show it.
    const DeckPictureLook redLook = DeckLookOf(first->GetImageFile(), blue);
    EXPECT_GT(redLook.transparent, 0);
    EXPECT_EQ(redLook.near, 0);
    EXPECT_GT(DeckLookOf(first->GetImageFile(), red).near, redLook.opaque / 2);
    EXPECT_EQ(DeckLookOf(second->GetImageFile(), red).near, 0);
    // An ellipse without words gets no alternative text, unlike the button.
    EXPECT_TRUE(first->GetAltText().IsEmpty());

    // The gradient drawn as a gradient: red at the left, blue at the right.
    CComponentImage* gradient = pictureAt(2, 1);
    ASSERT_NE(gradient, nullptr);
    // Both samples lie at half height, a tenth of the width in from either edge, which keeps them
    // off the outline.
    const RGBQUAD left = DeckPixelAt(gradient->GetImageFile(), 0.1, 0.5);
    const RGBQUAD right = DeckPixelAt(gradient->GetImageFile(), 0.9, 0.5);
    // A lead of 100 between the channels proves a real change of colour from side to side; a flat
    // average fill would fail both checks.
    EXPECT_GT(left.rgbRed, left.rgbBlue + 100);
    EXPECT_GT(right.rgbBlue, right.rgbRed + 100);

    // The table held in a placeholder is a table.
    const std::vector<CComponentBase*> four = Objects(importer.m_screens[3]);
    ASSERT_EQ(four.size(), 2u);
    auto* table = dynamic_cast<CComponentTextbox2*>(four[1]);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->GetControl().GetCellText(1, 1, 1).ToUtf8(), "North");
    EXPECT_EQ(table->GetControl().GetCellText(1, 2, 2).ToUtf8(), "West");
}

TEST_F(DeckImportTest, OneLibreOfficeDrawsEveryDeckOfAnImportAndItsTimeIsShown) {
    DECK_FIXTURE(path, "shapes-bench.pptx");
    DECK_FIXTURE(small, "shapes.pptx");
    // A stand-in soffice that notes each start and runs the real one.
    kvtest::TempDir dir;
    const std::string log = dir / "starts.log";
    const std::string wrapper = dir / "soffice";
    {
        std::ofstream script(wrapper);
        // The script adds one line to the log and then replaces itself with the real program by
        // exec, so the importer deals with the same process it started. The quoted "$@" hands on
        // each argument unbroken, even one with spaces.
        script << "#!/bin/sh\necho start >> '" << log << "'\nexec '"
               << kv::office::LibreOfficeService::FindProgram().ToUtf8() << "' \"$@\"\n";
    }
    // A newly written file is not executable, and the script could not be started without this.
    std::filesystem::permissions(wrapper, std::filesystem::perms::owner_all);
    const char* own = std::getenv("KV_SOFFICE");
    // The value is copied before setenv, which may make the pointer from getenv invalid.
    // Afterwards own only tells whether the variable was set.
    const std::string saved = own != nullptr ? own : "";
    setenv("KV_SOFFICE", wrapper.c_str(), 1);
    kv::import::DeckImporters* before = kv::import::SetDeckImporters(&kv::import::TheDirectDeckImporters());
    // A 30-slide deck and a 4-slide one in one import.
    const BOOL imported = ImportTopics({path, small}, TRUE);
    kv::import::SetDeckImporters(before);
    if (own != nullptr) {
        setenv("KV_SOFFICE", saved.c_str(), 1);
    } else {
        // A variable that was not set before is removed, not set to an empty value, so later tests
        // find the environment as it was.
        unsetenv("KV_SOFFICE");
    }
    // The result is checked only now, after the importers and the environment are back, because a
    // failing ASSERT leaves the test at once.
    ASSERT_TRUE(imported);
    std::ifstream in(log);
    int starts = 0;
    // The script writes one line per start, so the number of lines is the number of LibreOffice
    // processes started for both decks.
    for (std::string line; std::getline(in, line);) {
        ++starts;
    }
    EXPECT_EQ(starts, 1);
    int slides = 0;
    for (CMetaMPage* screen : view.added) {
        // Left(6) matches the "Slide " that opens a slide screen's name. A notes screen would
        // match too, so 34 means 30 and 4 slides with no notes screens among them.
        slides += screen->GetName().Left(6) == u"Slide " ? 1 : 0;
    }
    EXPECT_EQ(slides, 34);
    ASSERT_EQ(view.progress.size(), 34u);
    // rfind with position 0 tests whether the text starts with the prefix. The time that follows
    // differs from run to run and is not compared.
    EXPECT_EQ(view.progress.front().rfind("Slide 1 of 30 imported (LibreOffice: ", 0), 0u)
        << view.progress.front();
    EXPECT_EQ(view.progress[29].rfind("Slide 30 of 30 imported (LibreOffice: ", 0), 0u) << view.progress[29];
    // The count starts again with each deck: entry 29 is the last of the first deck, and the final
    // entry is slide 4 of 4.
    EXPECT_EQ(view.progress.back().rfind("Slide 4 of 4 imported (LibreOffice: ", 0), 0u)
        << view.progress.back();
    // Every shape was drawn.
    for (CMetaMPage* screen : view.added) {
        // The topic's own screen is among the added ones and is passed over.
        if (screen->GetName().Left(6) != u"Slide ") {
            continue;
        }
        for (CComponentBase* object : Objects(screen)) {
            if (auto* picture = dynamic_cast<CComponentImage*>(object)) {
                // Looks only for the file on disk; what a drawn shape looks like is the business
                // of the test before this one.
                EXPECT_TRUE(std::filesystem::exists(picture->GetImageFile().ToUtf8()))
                    << picture->GetImageFile().ToUtf8();
            }
        }
    }
}
