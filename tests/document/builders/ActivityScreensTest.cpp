// Activity screens and the Flash question: the object over the page, its heading or panel.
#include "document/builders/BuilderFixture.h"

#include "document/PageTypes.h"
#include "document/builders/DocumentBuilders.h"
#include "objects/ComponentTypes.h"
#include "objects/pictures/ComponentComposeImage.h"
#include "questions/activities/ComponentFlashQuestion.h"

namespace kvtest {
// The fixture adds nothing of its own; the page rectangles checked below rest on the base page
// size that BuilderTest sets before each test.
class ActivityScreens : public BuilderTest {};

TEST_F(ActivityScreens, EveryKindLiesAboveItsHeading) {
    using Builder = CMetaMPage* (*)(CKestrovaDoc&, const CString&, const CString&, CMetaMPage*);
    // heading is the part number of the composed picture, and left is where its left edge must
    // lie. The layout table gives part 28 a left edge of 10, so the values here show that the
    // builder sets its own edge for each activity.
    struct Case {
        Builder build;
        int code;
        int heading;
        int left;
    } cases[] = {
        {&kv::AddCrosswordScreen, kv::kCrossword, 28, 132},
        {&kv::AddWordsearchScreen, kv::kWordsearch, 28, 117},
        {&kv::AddTicTacKnowScreen, kv::kTicTacKnow, 28, 132},
        {&kv::AddJigsawScreen, kv::kJigsaw, 28, 3},
        {&kv::AddSliderScreen, kv::kSlider, 28, 3},
        {&kv::AddHangmanScreen, kv::kHangman, 28, 155},
        {&kv::AddMemoryScreen, kv::kMemory, 29, 3},
    };
    CMetaMPage* previous = nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        CMetaMPage* screen = c.build(doc, u"Activity", u"4", previous);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->GetType(), kv::pt_activity);
        // The list runs bottom first, so this also proves that the heading lies under the activity
        // object.
        EXPECT_EQ(TypeCodes(*screen), std::vector<int>({kv::kComposeImage, c.code}));
        EXPECT_EQ(screen->Components.GetTail()->GetRect(), CRect(0, 0, 1008, 680));
        // This has to be an ASSERT, because the next lines take element 0.
        ASSERT_EQ(PartNumbers(*screen), std::vector<int>({c.heading}));
        EXPECT_EQ(Parts(*screen, c.heading)[0]->GetRect().left, c.left);
        EXPECT_LE(Parts(*screen, c.heading)[0]->GetRect().right, 1007) << "inside the page's frame";
        // The first screen has no predecessor. After that GetNext moves pos one place past the
        // previous screen, and the new screen must be there.
        if (previous != nullptr) {
            POSITION pos = doc.Screens.Find(previous);
            doc.Screens.GetNext(pos);
            EXPECT_EQ(doc.Screens.GetAt(pos), screen) << "right after the given screen";
        }
        previous = screen;
    }
    // A text box is no activity, so no screen is made for it.
    EXPECT_EQ(kv::AddActivityScreen(doc, kv::kTextbox, u"Not", u"9", nullptr), nullptr);
}

TEST_F(ActivityScreens, FlashQuestionHasOnlyItsPanel) {
    WriteTheme("Fixture");
    CMetaMPage* screen = kv::AddFlashQuestionScreen(doc, u"Flash", u"5", nullptr, u"movie.swf", 9,
                                                    u"transparent", RGB(1, 2, 3), u"a=1");
    EXPECT_EQ(screen->GetType(), kv::pt_question);
    EXPECT_EQ(PartNumbers(*screen), std::vector<int>({27}));
    // Here the question object is at the bottom and the panel lies over it, the reverse of the
    // activity screens.
    auto* flash = dynamic_cast<CComponentFlashQuestion*>(screen->Components.GetHead());
    ASSERT_NE(flash, nullptr);
    EXPECT_EQ(flash->GetSWFFile(), CString(u"movie.swf"));
    EXPECT_EQ(flash->GetFlashVersion(), 9);
    EXPECT_EQ(flash->GetWindowMode(), CString(u"transparent"));
    EXPECT_EQ(flash->GetBackgroundColour(), RGB(1, 2, 3));
    EXPECT_EQ(flash->GetFlashVars(), CString(u"a=1"));
    EXPECT_EQ(flash->GetRect(), CRect(0, 0, 1008, 680));
}
} // namespace kvtest
