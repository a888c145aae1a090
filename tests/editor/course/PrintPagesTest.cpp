// The pages of a print job: which screen each page shows in the three modes, how many pages the
// job announces, and where the picture goes on pages of several sizes.
#include "editor/course/PrintPages.h"

#include "document/MetaMPage.h"
#include "document/PageTypes.h"

#include <gtest/gtest.h>

#include <memory>

using namespace kv::editor;

namespace {
class PrintPagesTest : public ::testing::Test {
protected:
    CMetaMPage* Make(const char16_t* name, int type, int mainMenu = 0) {
        owned.push_back(std::make_unique<CMetaMPage>(static_cast<int>(owned.size()) + 1, name, u"", u"", 0,
                                                     u"1", type, -1));
        owned.back()->MainMenu = mainMenu;
        return owned.back().get();
    }
    void SetUp() override {
        lists.main = {Make(u"Menu", kv::pt_folder, 1), Make(u"Topic", kv::pt_folder),
                      Make(u"Intro", kv::pt_document), Make(u"Quiz", kv::pt_question)};
        lists.glossary = {Make(u"Glossary", kv::pt_glossary), Make(u"Term", kv::pt_document)};
        lists.popups = {Make(u"Popups Only", kv::pt_popups_only), Make(u"Pop 1", kv::pt_document),
                        Make(u"Pop 2", kv::pt_document)};
    }
    std::vector<std::string> Pages(const PrintChoice& choice, CMetaMPage* current = nullptr) {
        PrintPagePicker picker(lists, choice, current);
        std::vector<std::string> out;
        for (int guard = 0; guard < 20; ++guard) {
            bool more = false;
            CMetaMPage* s = picker.Next(more);
            out.push_back(s ? s->GetName().ToUtf8() : "-");
            if (!more) {
                break;
            }
        }
        return out;
    }
    std::vector<std::unique_ptr<CMetaMPage>> owned;
    PrintLists lists;
};
} // namespace

TEST_F(PrintPagesTest, EachModePicksItsScreens) {
    PrintChoice all;
    all.courseScreens = true;
    EXPECT_EQ(Pages(all), (std::vector<std::string>{"Menu", "Topic", "Intro", "Quiz", "-"}));
    EXPECT_EQ(PrintPagePicker(lists, all, nullptr).PageCount(), 4);

    PrintChoice popups;
    popups.popupScreens = true;
    EXPECT_EQ(Pages(popups), (std::vector<std::string>{"Pop 1", "Pop 2", "-"}));
    EXPECT_EQ(PrintPagePicker(lists, popups, nullptr).PageCount(), 2);

    PrintChoice kinds;
    kinds.courseScreens = kinds.glossaryScreens = kinds.popupScreens = true;
    EXPECT_EQ(PrintPagePicker(lists, kinds, nullptr).PageCount(), 7);
    EXPECT_EQ(Pages(kinds).back(), "-");
    EXPECT_EQ(Pages(kinds)[6], "Term"); // popups before the glossary

    // A range counts printable screens only: the topic folder takes no page number.
    PrintChoice range;
    range.range = true;
    range.from = 2;
    range.to = 3;
    EXPECT_EQ(Pages(range), (std::vector<std::string>{"Intro", "Quiz"}));
    EXPECT_EQ(PrintPagePicker(lists, range, nullptr).PageCount(), 3);

    PrintChoice current;
    current.currentOnly = true;
    EXPECT_EQ(Pages(current, lists.main[2]), (std::vector<std::string>{"Intro"}));
    EXPECT_EQ(Pages(current, nullptr), (std::vector<std::string>{"-"}));
}

TEST_F(PrintPagesTest, ThePictureFitsThePageAtTheWholeScaleOrInsideTheMargins) {
    CMetaMPage* content = lists.main[2];
    CMetaMPage* question = lists.main[3];
    struct Case {
        CMetaMPage* screen;
        int wp, hp;
        CRect picture;
    } cases[] = {
        // 4800 pixels wide: scale 4 at (400, 250) when it fits the height.
        {content, 4800, 6000, CRect(400, 250, 400 + 4032, 250 + 2720)},
        // Too low for scale 4: the largest picture inside the margins.
        {content, 4800, 2000, CRect(400, 250, 400 + 2223, 250 + 1500)},
        // Narrower than 1008: no whole scale, never a negative size.
        {content, 595, 842, CRect(148, 210, 148 + 299, 210 + 201)},
        // Question screens are centred.
        {question, 4800, 6000, CRect(384, 1640, 384 + 4032, 1640 + 2720)},
    };
    for (const Case& c : cases) {
        const PrintPlacement p = PlacePrintedScreen(c.screen, c.wp, c.hp, CSize(1008, 680));
        EXPECT_EQ(p.picture, c.picture) << c.wp << "x" << c.hp;
        EXPECT_LE(p.picture.right, c.wp);
        EXPECT_LE(p.picture.bottom, c.hp);
        EXPECT_EQ(p.caption, CPoint(p.picture.left, p.picture.bottom));
    }
    EXPECT_EQ(PrintRenderSize(question, CSize(1280, 800)), CSize(1008, 680));
    EXPECT_EQ(PrintRenderSize(content, CSize(1280, 800)), CSize(1280, 800));
    EXPECT_EQ(PrintCaption(3, u"Intro"), u"Screen 3 - Intro");
}
