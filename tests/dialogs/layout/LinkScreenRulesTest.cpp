/*
 * Checks which screen types a link list offers and how large a glossary popup becomes. The list
 * rules work on the numeric type plus, for the main list, two flags: the first for a popup, the
 * second for the main menu.
 */
#include "dialogs/layout/LinkScreenRules.h"

#include <gtest/gtest.h>

namespace {
TEST(LinkScreenRules, MainScreensLeaveOutFoldersAndWithAPopupQuestionsAndTheMenu) {
    for (int type = 0; type <= 12; ++type) {
        const bool folder = type == 1 || (type >= 4 && type <= 9);
        EXPECT_EQ(kv::LinkListsMainScreen(type, false, false), !folder) << type;
        const bool question = type == 3 || type == 12;
        EXPECT_EQ(kv::LinkListsMainScreen(type, true, false), !folder && !question) << type;
    }
    EXPECT_TRUE(kv::LinkListsMainScreen(0, false, true));
    EXPECT_FALSE(kv::LinkListsMainScreen(0, true, true)); // the main menu is no popup
}

TEST(LinkScreenRules, PopupAndGlossaryScreensLeaveOutQuestionsAndFolders) {
    // Indexed by type, so the order of the entries matters. The types offered are 0, 2, 10 and 11,
    // the same ones the main list keeps when its popup flag is set.
    const bool offered[] = {true,  false, true,  false, false, false, false,
                            false, false, false, true,  true,  false};
    for (int type = 0; type <= 12; ++type) {
        EXPECT_EQ(kv::LinkListsPopupOrGlossaryScreen(type), offered[type]) << type;
    }
}

TEST(LinkScreenRules, TheGlossarySizeIsRaisedButNeverPastTheCourse) {
    EXPECT_EQ(CSize(kv::GlossaryPopupSize(SIZE{250, 100}, SIZE{1008, 680})), CSize(650, 475));
    EXPECT_EQ(CSize(kv::GlossaryPopupSize(SIZE{800, 500}, SIZE{1008, 680})), CSize(800, 500));
    // The course limit has to be applied after the minimum of 650 x 475; in the other order a
    // course of 480 x 300 would get a popup larger than itself.
    EXPECT_EQ(CSize(kv::GlossaryPopupSize(SIZE{250, 100}, SIZE{480, 300})), CSize(480, 300));
}
} // namespace
