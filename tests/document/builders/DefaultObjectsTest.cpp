// Default page objects: their rectangles, kinds and defaults, the change they make to the course,
// and nothing without a screen.
#include "document/builders/BuilderFixture.h"

#include "document/builders/DocumentBuilders.h"
#include "objects/ComponentTypes.h"
#include "objects/pictures/ComponentImage.h"
#include "objects/pictures/ComponentTopicImage.h"
#include "objects/simple/ComponentLine.h"
#include "objects/text/ComponentHTMLEditor.h"
#include "objects/text/ComponentTable.h"
#include "objects/text/ComponentTextbox2.h"
#include "objects/text/ComponentTopicLabel.h"

#include <functional>
#include <optional>

namespace kvtest {
class DefaultObjects : public BuilderTest {};

// The default is 484 x 300 at (36, 92) on the base page. On the smaller page the size is scaled
// and cut to whole pixels: 484 x 0.88235 = 427.06 gives 427, and 300 x 0.88235 = 264.7 gives 264.
// The corner does not follow that scale, since 36 x 0.88235 would give 31 and not 28.
TEST_F(DefaultObjects, DefaultInsertRectangleAtTwoPageSizes) {
    EXPECT_EQ(kv::DefaultInsertRect(), CRect(36, 92, 520, 392));
    SetPage(800, 600);
    // s = max(800 / 1008, 600 / 680) = 0.88235; m 28, t 80.
    EXPECT_EQ(kv::DefaultInsertRect(), CRect(28, 80, 28 + 427, 80 + 264));
}

TEST_F(DefaultObjects, PicturesAreFittedAndCentredInTheirBox) {
    WritePicture(program / "wide.png", 200, 100, RGB(9, 9, 9));
    WritePicture(program / "square.png", 800, 800, RGB(9, 9, 9));
    // The expected rectangles imply a box at (36, 92) whose size depends on sizeClass. For class 1
    // it is 400 wide with its centre at (236, 225), so the 200 x 100 picture keeps its size and
    // runs from 136 to 336 and from 175 to 275. For class 0 the centre is (186, 192), and the 800
    // x 800 picture shrinks to 200 x 200 around it. With the drop, the box starts at 1008 - 400 =
    // 608, which puts the centre at 808.
    struct Case {
        const char* file;
        int sizeClass;
        std::optional<CPoint> drop;
        CRect rect;
    } cases[] = {
        {"wide.png", 1, std::nullopt, {136, 175, 336, 275}},
        {"square.png", 0, std::nullopt, {86, 92, 286, 292}},
        // The box moves to (608, 92): kept inside the page and below the top margin.
        {"wide.png", 1, CPoint(1000, 10), {708, 175, 908, 275}},
        // A picture that does not load: an empty rectangle at the centre of the box.
        {"missing.png", 1, std::nullopt, {236, 225, 236, 225}},
    };
    // All cases share this screen, so the picture just inserted is the tail of a growing list.
    CMetaMPage* screen = ShowNewScreen();
    for (const Case& c : cases) {
        // The drop point is passed by pointer, and null stands for the default box. The picture
        // that does not load still becomes a component, which the cast below relies on.
        SCOPED_TRACE(c.file);
        kv::InsertImageComponent(doc, CString(program / c.file), u"alt", c.sizeClass, u"title", TRUE, 1,
                                 c.drop ? &*c.drop : nullptr);
        auto* picture = dynamic_cast<CComponentImage*>(screen->Components.GetTail());
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->GetRect(), c.rect);
        EXPECT_EQ(picture->GetAltText(), CString(u"alt"));
        EXPECT_EQ(picture->GetTitleText(), CString(u"title"));
        EXPECT_TRUE(picture->GetBorder());
        EXPECT_EQ(picture->GetBorderStyle(), 1);
        EXPECT_TRUE(screen->IsThumbDirty());
    }
}

// Each builder runs twice, first without a current screen and then with a fresh one. The first run
// must leave the document as it was, and the second must add exactly one object.
TEST_F(DefaultObjects, EachBuilderPutsItsKindOnTopOfTheCurrentScreen) {
    struct Case {
        const char* name;
        std::function<void()> build;
        int type;
        // The line is drawn from its lower right end to its upper left one, yet its rectangle is
        // expected with the smaller coordinates first.
        CRect rect;
        // True for kinds that take a number from NextTextboxNumber to name their text file; shapes
        // and lines take none.
        bool takesFile;
    } cases[] = {
        {"classic text box", [&] { kv::InsertClassicTextbox(doc); }, kv::kTextbox, {36, 92, 520, 392}, true},
        {"text box", [&] { kv::InsertTextbox(doc); }, kv::kTextbox2, {36, 92, 520, 392}, true},
        {"speech bubble", [&] { kv::InsertSpeechBubble(doc, 3); }, kv::kTextbox2, {36, 92, 520, 392}, true},
        {"HTML text box",
         [&] { kv::InsertHTMLEditorComponent(doc); },
         kv::kHTMLEditor,
         {36, 92, 520, 392},
         true},
        {"rectangle",
         [&] { kv::AddRectangle(doc, CRect(1, 2, 30, 40)); },
         kv::kRectangle,
         {1, 2, 30, 40},
         false},
        {"ellipse", [&] { kv::AddEllipse(doc, CRect(5, 6, 70, 80)); }, kv::kEllipse, {5, 6, 70, 80}, false},
        {"line",
         [&] { kv::AddLine(doc, CPoint(50, 60), CPoint(10, 20)); },
         kv::kLine,
         {10, 20, 50, 60},
         false},
        {"dialog table",
         [&] { kv::InsertTable(doc, 2, 3, kv::TableSettings()); },
         kv::kTable,
         {36, 92, 520, 392},
         true},
        {"table at",
         [&] { kv::InsertTableAt(doc, 2, 2, CRect(10, 10, 200, 100)); },
         kv::kTable,
         {10, 10, 200, 100},
         true},
        // Three rows at 12 points: 14 x 4 + 15 = 71 pixels high.
        {"control table",
         [&] { kv::InsertTextbox2Component(doc, 3, 2, CPoint(36, 92)); },
         kv::kTextbox2,
         {36, 92, 520, 163},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The pass before left its own screen current, so it has to be cleared for the run without
        // a screen.
        views.current = nullptr;
        doc.SetModifiedFlag(FALSE);
        const int before = doc.NextTextboxNumber;
        c.build();
        EXPECT_EQ(doc.NextTextboxNumber, before) << "nothing without a current screen";
        EXPECT_FALSE(doc.IsModified());
        CMetaMPage* screen = ShowNewScreen();
        // Cleared again after the screen was added, so that the flag tested below can only come
        // from the builder.
        doc.SetModifiedFlag(FALSE);
        c.build();
        EXPECT_TRUE(doc.IsModified()) << "a new object, empty as it is, changes the course";
        ASSERT_EQ(screen->Components.GetCount(), 1);
        EXPECT_EQ(screen->Components.GetTail()->GetType(), c.type);
        EXPECT_EQ(screen->Components.GetTail()->GetRect(), c.rect);
        // One number is used per object, also for a table with several cells.
        EXPECT_EQ(doc.NextTextboxNumber, before + (c.takesFile ? 1 : 0));
        EXPECT_TRUE(screen->IsThumbDirty());
    }
}

TEST_F(DefaultObjects, ASpeechBubbleHasTheFrameOfItsShapeFromTheStart) {
    CMetaMPage* screen = ShowNewScreen();
    kv::InsertSpeechBubble(doc, 4);
    auto* bubble = dynamic_cast<CComponentTextbox2*>(screen->Components.GetTail());
    ASSERT_NE(bubble, nullptr);
    // Frame and corners are kept as values here, so that the comparisons after ApplyBorder are
    // made against the state before it.
    const kv::TextboxFrame frame = bubble->Frame();
    const kv::TextCorners corners = bubble->Corners();
    EXPECT_EQ(frame.borderStyle, CString(u"solid"));
    for (int b : frame.border) {
        EXPECT_EQ(b, 1);
    }
    EXPECT_TRUE(frame.backgroundOn);
    EXPECT_EQ(frame.backColour, RGB(255, 255, 255));
    EXPECT_TRUE(corners.rounded);
    for (int r : corners.radii) {
        EXPECT_EQ(r, 60); // a fifth of the default rectangle's 300 pixels of height
    }
    // Choosing the same shape again ("Change speech bubble shape...") changes nothing.
    bubble->ApplyBorder(TRUE, 4, CRect(0, 0, bubble->GetRect().Width(), bubble->GetRect().Height()));
    EXPECT_EQ(bubble->Frame(), frame);
    EXPECT_EQ(bubble->Corners(), corners);
    EXPECT_EQ(bubble->GetBubbleShape(), 4);
}

TEST_F(DefaultObjects, TextDefaultsFileNamesAndFont) {
    // Set before the bubble is built, because the builder reads the course's font size when it
    // makes the object.
    doc.FontSizePoints[0] = u"big";
    CMetaMPage* screen = ShowNewScreen();
    // The three text objects below take numbers in the order they are inserted: tb<n>.rtf,
    // tb<n+1>.rtf and then t<n+2> for the table. Another insert between them would shift the
    // expected names.
    const int n = doc.NextTextboxNumber;
    kv::InsertSpeechBubble(doc, 4);
    auto* bubble = dynamic_cast<CComponentTextbox2*>(screen->Components.GetTail());
    ASSERT_NE(bubble, nullptr);
    EXPECT_TRUE(bubble->GetSpeechBubble());
    EXPECT_EQ(bubble->GetBubbleShape(), 4);
    EXPECT_TRUE(bubble->Frame().backgroundOn);
    EXPECT_EQ(bubble->GetFontSize(), 0) << "a size of letters only is 0";
    EXPECT_EQ(bubble->GetRtfFile(), CString::Formatted(u"tb%d.rtf", n));
    CString text = bubble->GetControl().GetWholeText();
    // Carriage returns are dropped, so the comparison does not depend on how the control ends its
    // lines.
    text.Remove(u'\r');
    EXPECT_EQ(text, CString(u"Click and add text."));

    kv::InsertHTMLEditorComponent(doc);
    auto* html = dynamic_cast<CComponentHTMLEditor*>(screen->Components.GetTail());
    ASSERT_NE(html, nullptr);
    EXPECT_EQ(html->GetFileName(), CString::Formatted(u"tb%d.rtf", n + 1));
    EXPECT_EQ(html->GetHtml(), CString(u"Click here to add text"));

    kv::InsertTable(doc, 2, 2, kv::TableSettings());
    auto* table = dynamic_cast<CComponentTable*>(screen->Components.GetTail());
    ASSERT_NE(table, nullptr);
    // The table's name is a base without an ending, unlike the file names of the two boxes.
    EXPECT_EQ(table->GetCellFileBase(), CString::Formatted(u"t%d", n + 2));
    EXPECT_TRUE(table->GetBorderAttribute());
    EXPECT_EQ(table->GetCellPadding(), 5);
}

TEST_F(DefaultObjects, TopicObjectsGoOnTheGivenScreen) {
    WriteTheme("Fixture");
    // The new menu folder already holds one picture, which is why the topic objects are looked up
    // from index 1 on.
    CMetaMPage* menu = kv::CreateMainMenuFolder(doc, u"Main Menu", u"1", nullptr, 2);
    // Has to be set before the topic image is inserted, which then starts with its menu image
    // switched off. The folder's own picture stays in the list.
    doc.HideMainMenuImages = TRUE;
    kv::InsertTopicImageComponent(doc, menu, u"Topic", 7, u"Label", CRect(10, 10, 50, 50));
    kv::InsertTopicLabelComponent(doc, menu, u"Topic one", TRUE, CRect(90, 10, 655, 50), 7, 2);
    kv::InsertTopicCompleteImageComponent(doc, menu, u"Topic", CRect(60, 21, 78, 39), 7, 2);
    // Without a screen nothing is inserted; the list of four types below would show a stray label.
    kv::InsertTopicLabelComponent(doc, nullptr, u"Nowhere", TRUE, CRect(), 7, 2);
    EXPECT_EQ(TypeCodes(*menu),
              std::vector<int>({kv::kImage, kv::kTopicImage, kv::kTopicLabel, kv::kTopicTCImage}));
    auto* image = dynamic_cast<CComponentTopicImage*>(menu->Components.GetAt(menu->Components.FindIndex(1)));
    ASSERT_NE(image, nullptr);
    EXPECT_FALSE(image->GetShowMenuImage());
    EXPECT_EQ(image->GetTargetScreen(), 7u);
    auto* label = dynamic_cast<CComponentTopicLabel*>(menu->Components.GetAt(menu->Components.FindIndex(2)));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetTopicNumber(), 2);
    EXPECT_EQ(label->Frame().borderStyle, CString(u"solid"));
    EXPECT_EQ(label->Frame().border[0], 1);
    EXPECT_EQ(label->Frame().margin[3], 3);
    auto* status = dynamic_cast<CComponentTopicTCImage*>(menu->Components.GetTail());
    ASSERT_NE(status, nullptr);
    // The status picture is taken from the current theme, hence the WriteTheme call at the start.
    // Find returns a negative number when the text does not occur.
    EXPECT_TRUE(status->GetStatusImage().Find(u"Fixture/topic_complete.jpg") >= 0);
    EXPECT_TRUE(menu->IsThumbDirty());
}
} // namespace kvtest
