// Layout templates and new screens: geometry at two page sizes, text-file numbering, the kinds
// of text box, the main-menu heading, result screens and the table screen.
#include "document/builders/BuilderFixture.h"

#include "document/PageTypes.h"
#include "document/builders/DocumentBuilders.h"
#include "objects/ComponentTypes.h"
#include "objects/pictures/ComponentBackgroundImage.h"
#include "objects/pictures/ComponentImage.h"
#include "objects/text/ComponentTable.h"
#include "objects/text/ComponentTextbox.h"
#include "objects/text/ComponentTextbox2.h"
#include "shell/Scaling.h"

namespace kvtest {
namespace {
struct Expected {
    int type;
    CRect rect;
};

// Keeps the order of the component list, so a comparison also fails when the right objects lie in
// the wrong order.
std::vector<Expected> Objects(const CMetaMPage& screen) {
    std::vector<Expected> out;
    for (POSITION pos = screen.Components.GetHeadPosition(); pos != nullptr;) {
        CComponentBase* c = screen.Components.GetNext(pos);
        out.push_back({c->GetType(), c->GetRect()});
    }
    return out;
}

// Needed by the comparison of two vectors of Expected in EXPECT_EQ.
bool operator==(const Expected& a, const Expected& b) {
    return a.type == b.type && a.rect == b.rect;
}

// GoogleTest finds this function by its name and by the namespace of the argument, so it has to
// stay beside Expected. Without it a failed comparison would print raw bytes instead of type and
// rectangle.
void PrintTo(const Expected& e, std::ostream* os) {
    *os << e.type << " (" << e.rect.left << "," << e.rect.top << "," << e.rect.right << "," << e.rect.bottom
        << ")";
}

// Works for both classes of text box. Any other object gives an empty text, the same as an empty
// box, so callers that expect an empty text must check the type as well.
CString TextOf(CComponentBase* c) {
    if (auto* box2 = dynamic_cast<CComponentTextbox2*>(c)) {
        return box2->GetControl().GetWholeText();
    }
    if (auto* box = dynamic_cast<CComponentTextbox*>(c)) {
        return box->GetEdit().GetText();
    }
    return CString();
}

CString FileOf(CComponentBase* c) {
    if (auto* box2 = dynamic_cast<CComponentTextbox2*>(c)) {
        return box2->GetRtfFile();
    }
    if (auto* box = dynamic_cast<CComponentTextbox*>(c)) {
        return box->GetRtfFile();
    }
    return CString();
}

// A table of two rows and three columns whose second row has one cell fewer. Rows and cells count
// from 1, and a caller must stay within CellCount: the third text of row 2 is a null pointer.
class FakeTable : public kv::TableSource {
public:
    int RowCount() override { return 2; }
    int ColumnCount() override { return 3; }
    int CellCount(int row) override { return row == 1 ? 3 : 2; }
    CString CellText(int row, int cell) override {
        // A carriage return followed by \x07 ends a cell. The texts cover a plain mark, a
        // paragraph break inside a cell, two marks alone, a mark in the middle and no mark. The
        // split literal keeps the letter e out of the hex escape, which would otherwise read on as
        // \x07e.
        static const char16_t* texts[2][3] = {{u"a\r\x07", u"b\rc\r\x07", u"\r\x07\r\x07"},
                                              {u"d\r\x07"
                                               u"e",
                                               u"e"}};
        return texts[row - 1][cell - 1];
    }
};
} // namespace

class ScreenLayouts : public BuilderTest {};

// On the 800-wide page the left margin of 36 becomes 28 (36 x 800 / 1008 = 28.57, cut off), and
// the right edge mirrors it: 800 - 28 = 772, as 1008 - 36 = 972. The square picture of layout 9
// stays square at 317 x 317.
TEST_F(ScreenLayouts, GeometryAtTheBaseAndASmallerPage) {
    const int P = kv::kImage;
    const int T = kv::kTextbox2;
    struct Case {
        int page[2];
        int layout;
        std::vector<Expected> objects;
    } cases[] = {
        {{1008, 680}, 0, {{P, {36, 92, 436, 358}}, {T, {476, 92, 972, 358}}, {T, {36, 390, 972, 580}}}},
        {{1008, 680}, 7, {{P, {36, 140, 436, 540}}, {T, {476, 92, 972, 580}}}},
        {{1008, 680}, 15, {{T, {36, 92, 972, 580}}}},
        {{1008, 680}, 16, {}},
        {{800, 600}, 6, {{P, {241, 80, 558, 314}}, {T, {28, 342, 772, 513}}}},
        {{800, 600}, 9, {{T, {28, 80, 424, 513}}, {P, {455, 141, 772, 458}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        // The page size must be set before the screen is built, since the rectangles are computed
        // during the build.
        SetPage(c.page[0], c.page[1]);
        CMetaMPage* screen =
            kv::AddScreenOfLayout(doc, c.layout, u"Click to change the label", u"1", nullptr, 1, 1);
        EXPECT_EQ(screen->GetType(), kv::pt_document);
        EXPECT_EQ(Objects(*screen), c.objects);
    }
}

// This layout has two text boxes, so two screens use up four numbers. With the counter at n the
// files are tbn to tb(n+3), and the counter ends at n + 4, without gaps or repeats between
// screens.
TEST_F(ScreenLayouts, TwoScreensTakeConsecutiveIdsAndTextFiles) {
    const int k = doc.NextScreenId;
    const int n = doc.NextTextboxNumber;
    CMetaMPage* first = kv::AddScreenGraphicTopLeft(doc, u"A", u"1", nullptr, 1, 1);
    CMetaMPage* second = kv::AddScreenGraphicTopLeft(doc, u"B", u"2", first, 1, 1);
    EXPECT_EQ(first->GetId(), k);
    EXPECT_EQ(second->GetId(), k + 1);
    std::vector<CString> files;
    for (CMetaMPage* s : {first, second}) {
        for (POSITION pos = s->Components.GetHeadPosition(); pos != nullptr;) {
            CComponentBase* c = s->Components.GetNext(pos);
            // The picture of the layout has no text file and is passed over.
            if (c->GetType() == kv::kTextbox2) {
                files.push_back(FileOf(c));
            }
        }
    }
    std::vector<CString> expected;
    for (int i = 0; i < 4; ++i) {
        expected.push_back(CString::Formatted(u"tb%d.rtf", n + i));
    }
    EXPECT_EQ(files, expected);
    EXPECT_EQ(doc.NextTextboxNumber, n + 4);
}

// The placeholder number picks the sample text and the picture file, the size class picks the
// width. In the first three rows the two numbers are equal; the last row, 1 with 3, shows that
// they are independent.
TEST_F(ScreenLayouts, PlaceholderTextKindOfTextBoxAndPicture) {
    struct Case {
        BOOL classic;
        int placeholder;
        int sizeClass;
        int textType;
        const char16_t* text;
        const char16_t* picture;
    } cases[] = {
        {FALSE, 1, 1, kv::kTextbox2, u"Click and add text.", u"tmp_medium.png"},
        {FALSE, 0, 0, kv::kTextbox2, u"", u"tmp_small.png"},
        {FALSE, 2, 2, kv::kTextbox2, u"", u"tmp_large.png"},
        {TRUE, 1, 3, kv::kTextbox, u"Click and add text.", u"tmp_medium.png"},
    };
    // The pictures are just 30 wide, so a width taken from the file would not pass for the default
    // width of the size class.
    for (const char* name : {"tmp_small.png", "tmp_medium.png", "tmp_large.png"}) {
        WritePicture(program / name, 30, 20, RGB(200, 200, 200));
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.placeholder);
        doc.KeepClassicTextboxes = c.classic;
        CMetaMPage* screen = kv::AddScreenGraphicTop(doc, u"A", u"1", nullptr, c.sizeClass, c.placeholder);
        ASSERT_EQ(screen->Components.GetCount(), 2);
        auto* picture = dynamic_cast<CComponentImage*>(screen->Components.GetHead());
        ASSERT_NE(picture, nullptr);
        // Compares the end of the path, leaving the folder open.
        EXPECT_TRUE(picture->GetImageFile().Right(CString(c.picture).GetLength()) == c.picture);
        EXPECT_EQ(picture->GetRect().Width(), kv::GetScaledDefaultWidth(c.sizeClass));
        CComponentBase* text = screen->Components.GetTail();
        EXPECT_EQ(text->GetType(), c.textType);
        CString shown = TextOf(text);
        // The edit controls may add paragraph marks of their own, which are not part of the sample
        // text.
        shown.Remove(u'\r');
        EXPECT_EQ(shown, CString(c.text));
    }
}

// The more topics, the higher the first item starts. Without the list menu two more topics raise
// it by 44, from 174 to 130; at that rate 20 topics would end at 174 - 19 x 22 = -244, but the
// expected value is 34.
TEST_F(ScreenLayouts, MainMenuHeadingByTopicCount) {
    struct Case {
        BOOL listMenu;
        int topics;
        int firstTop;
    } cases[] = {{FALSE, 3, 130}, {FALSE, 20, 34}, {TRUE, 30, 62},
                 {TRUE, 1, 240},  {TRUE, 14, 93},  {FALSE, 1, 174}};
    for (const Case& c : cases) {
        EXPECT_EQ(kv::MainMenuFirstItemTop(c.listMenu, c.topics), c.firstTop) << c.topics;
    }
    CMetaMPage* menu = kv::CreateMainMenuFolder(doc, u"Main Menu", u"1", nullptr, 3);
    EXPECT_EQ(menu->GetType(), kv::pt_folder);
    EXPECT_EQ(menu->MainMenu, 1);
    ASSERT_EQ(menu->Components.GetCount(), 1);
    // The heading is centred on the 1008-wide page: (417 + 591) / 2 = 504. Its top, 112, lies 18
    // above the 130 of the first table row, which also has three topics.
    EXPECT_EQ(menu->Components.GetHead()->GetRect(), CRect(417, 112, 591, 138));
}

// The screen given as insertion point decides the list: a text screen added after the popups
// folder becomes a popup, one added after the glossary folder a glossary screen.
TEST_F(ScreenLayouts, FolderScreensGoIntoTheirLists) {
    CMetaMPage* popups = kv::CreatePopupsOnlyFolder(doc, u"Popups Only", u"P1", nullptr);
    CMetaMPage* glossary = kv::CreateGlossaryFolder(doc, u"Glossary", u"G1", nullptr);
    CMetaMPage* popup = kv::AddScreenTextOnly(doc, u"Popup", u"P1.1", popups, 0);
    CMetaMPage* term = kv::AddScreenTextOnly(doc, u"Term", u"G1.1", glossary, 0);
    CMetaMPage* topic = kv::CreateScreen(doc, u"Untitled", u"Banner", u"doc.docx", 1, u"1", nullptr);
    CMetaMPage* assessment = kv::CreateAssessmentFolder(doc, u"Test", u"2", topic);
    // The remediation screen refers to questions by screen id, so the topic has to exist before
    // its id can be entered here.
    CList<int, int> questions;
    questions.AddTail(topic->GetId());
    CMetaMPage* remediation =
        kv::AddRemediationScreen(doc, u"Remediation - 1", u"3", nullptr, questions, 4, 5, 60);
    EXPECT_TRUE(doc.IsScreenInList(popups, TRUE));
    EXPECT_TRUE(doc.IsScreenInList(popup, TRUE));
    EXPECT_TRUE(doc.IsGlossaryScreen(glossary));
    EXPECT_TRUE(doc.IsGlossaryScreen(term));
    EXPECT_EQ(topic->GetType(), kv::pt_container);
    EXPECT_EQ(topic->GetBannerName(), CString(u"Banner"));
    EXPECT_EQ(assessment->GetType(), kv::pt_asmt_folder);
    EXPECT_EQ(remediation->GetType(), kv::pt_remediation);
    EXPECT_EQ(TypeCodes(*remediation), std::vector<int>({kv::kRemediation}));
    // Topic, assessment and remediation. The two special folders and their screens must not be
    // counted among the main screens.
    EXPECT_EQ(doc.Screens.GetCount(), 3);
}

// Without the library picture the screen holds no picture object; without a laid-out Print
// navigation button the Print button stands at the bottom right of the text, never at 0,0; and
// never under a navigation button of the background, which pushes it up above itself.
TEST_F(ScreenLayouts, ResultScreensKeepTextAndButtonWithoutALibraryPicture) {
    // The default button is 100 x 30 in the lower right corner of the text area: 972 - 100 = 872
    // and 580 - 30 = 550. In the third row the Next button starts at 624, below it, and nothing
    // moves. In the last row it starts at 524 and overlaps, so the button ends 8 above it, at 516,
    // and starts at 486.
    const struct {
        CRect printRecord;
        CRect navigation; // a Next button on the background; empty: none
        CRect button;
    } cases[] = {{CRect(900, 20, 980, 50), CRect(), CRect(900, 20, 980, 50)},
                 {CRect(), CRect(), CRect(872, 550, 972, 580)},
                 {CRect(), CRect(928, 624, 1000, 676), CRect(872, 550, 972, 580)},
                 {CRect(), CRect(928, 524, 1000, 576), CRect(872, 486, 972, 516)}};
    int built = 0;
    for (const auto& c : cases) {
        doc.Buttons[kv::kBtnPrint].Rect = c.printRecord;
        doc.CreateDefaultBackgroundScreen();
        // Clears the default parts, so the Next button of the case is the one part that can push
        // the Print button up.
        doc.BackgroundScreen->Components.RemoveAll();
        // Lives on the stack of one loop pass while the list holds a plain pointer to it, so it
        // must be taken out again before the pass ends.
        CComponentBackgroundImage next(nullptr);
        if (!c.navigation.IsRectEmpty()) {
            next.SetPart(CComponentBackgroundImage::kNext);
            next.SetPosition(c.navigation, FALSE);
            doc.BackgroundScreen->Components.AddTail(&next);
        }
        // The three builders share one signature, which lets them run through the same checks.
        for (auto build : {&kv::AddResultsScreen, &kv::AddPassScreen, &kv::AddFailScreen}) {
            CMetaMPage* screen = build(doc, u"Result", u"9", nullptr);
            ++built;
            EXPECT_EQ(screen->GetType(), kv::pt_asmt_document);
            EXPECT_EQ(TypeCodes(*screen), std::vector<int>({kv::kTextbox2, kv::kButton}));
            EXPECT_EQ(screen->Components.GetTail()->GetRect(), c.button);
            EXPECT_TRUE(TextOf(screen->Components.GetHead()).Left(18) == u"Assessment Results");
        }
        // Has to run in each pass before the part goes out of scope; otherwise the list would keep
        // a pointer to a destroyed object. The checks above are EXPECT and not ASSERT, so a
        // failure does not skip it.
        doc.BackgroundScreen->Components.RemoveAll();
    }
    // The layout service of the fixture must have been asked for a banner layout once per screen
    // built: four cases with three builders make 12.
    EXPECT_EQ(layout.bannerLayouts, built);
}

TEST_F(ScreenLayouts, TableScreenTakesTheCellTextsWithoutEndOfCellMarks) {
    FakeTable source;
    // Read before the build, because the file base of the cells takes its number from the text box
    // counter.
    const int n = doc.NextTextboxNumber;
    CMetaMPage* screen = kv::AddTableScreen(doc, u"Table", u"7", source);
    EXPECT_EQ(doc.Screens.GetTail(), screen);
    ASSERT_EQ(screen->Components.GetCount(), 1);
    auto* table = dynamic_cast<CComponentTable*>(screen->Components.GetHead());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->GetRect(), CRect(36, 92, 972, 580));
    EXPECT_EQ(table->GetCellFileBase(), CString::Formatted(u"t%d", n));
    EXPECT_EQ(table->GetCellPadding(), 5);
    // A lone carriage return stays (a paragraph break of the cell).
    const char16_t* expected[2][3] = {{u"a", u"b\rc", u""}, {u"de", u"e", u""}};
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 3; ++c) {
            // The table counts rows and cells from 0, the source from 1.
            CString text = table->GetCell(r, c)->Edit().GetText();
            // The test for an empty text comes first, as the index would otherwise be -1. One
            // trailing carriage return at most is cut, so a break inside the text stays in the
            // comparison.
            if (!text.IsEmpty() && text[text.GetLength() - 1] == u'\r') {
                text = text.Left(text.GetLength() - 1); // the cell's own paragraph mark
            }
            EXPECT_EQ(text, CString(expected[r][c])) << r << "," << c;
        }
    }
}
} // namespace kvtest
