/*
 * Checks two parts of the rich text core without opening a window. The first test walks the words
 * of a model that holds hidden link markup and replaces one of them on the way. The second maps
 * owner objects to a kind, then feeds kinds and points to the routing functions, which answer with
 * flags and send nothing themselves.
 */
#include "richtext/core/OwnerRouting.h"
#include "richtext/core/RichEditCommands.h"
#include "richtext/core/WordWalk.h"

#include "objects/text/ComponentTable.h"
#include "objects/text/ComponentTextbox.h"
#include "questions/quiz/ComponentDropdown.h"
#include "questions/quiz/ComponentMultipleChoice.h"

#include <gtest/gtest.h>

using namespace kv::rtf;
using namespace kv::richtext;

namespace {

TEST(WordWalk, SkipsHiddenMarkupAndKeepsTheWordsFormat) {
    RichEditModel m;
    m.SetWindowText("[0002#Teh#0002] cat's  dog.");
    // The prefix "[0002#" takes 0 to 5, "Teh" 6 to 8 and the suffix "#0002]" 9 to 14; the end of
    // each range is exclusive.
    HideRange(m, 0, 6);
    HideRange(m, 9, 15);
    m.SetSel(6, 9);
    ToggleEffect(m, CFE_LINK);
    m.SetSel(6, 9);
    ToggleEffect(m, CFE_BOLD);

    WordWalk walk(m);
    CString word;
    std::vector<std::string> words;
    while (walk.Next(word)) {
        words.push_back(word.ToUtf8());
        // Replacing in the middle of the walk must not disturb it: "cat's" and "dog" still have to
        // follow.
        if (word == CString("Teh")) {
            walk.Replace("The");
        }
    }
    EXPECT_EQ(words, (std::vector<std::string>{"Teh", "cat's", "dog"}));
    EXPECT_EQ(m.GetText().ToUtf8(), "[0002#The#0002] cat's  dog.");
    // The new word is as long as the old one, so 7 is still inside it and 9 is still the first
    // character of the suffix.
    const CharFormat& f = m.GetStory().CharFormatAt(7);
    EXPECT_TRUE(f.link) << "the replacement keeps the link";
    EXPECT_TRUE(f.bold);
    EXPECT_FALSE(f.hidden);
    EXPECT_TRUE(m.GetStory().CharFormatAt(9).hidden) << "the suffix stays hidden";
}

TEST(OwnerRouting, ClicksByOwnerKind) {
    CComponentTable table(nullptr);
    CComponentTextbox box(nullptr);
    CComponentDropdown dropdown;
    CComponentMultipleChoice choice;
    EXPECT_EQ(KindOfOwner(&table), OwnerKind::Table);
    EXPECT_EQ(KindOfOwner(&box), OwnerKind::Textbox);
    EXPECT_EQ(KindOfOwner(&dropdown), OwnerKind::Dropdown);
    EXPECT_EQ(KindOfOwner(&choice), OwnerKind::Question);
    EXPECT_EQ(KindOfOwner(nullptr), OwnerKind::None);

    // With this cell, (50, 55) is 5 pixels above the bottom edge and drags, while (20, 30) is at
    // least 20 from every edge and does not.
    const CRect cell(0, 0, 100, 60);
    struct Case {
        const char* name;
        OwnerKind kind;
        CPoint point;
        bool parent, table, drag;
    };
    const Case cases[] = {
        {"5 pixels inside a cell drags the table", OwnerKind::Table, CPoint(5, 30), false, true, true},
        {"20 pixels inside only selects", OwnerKind::Table, CPoint(20, 30), false, true, false},
        {"the band at the bottom edge", OwnerKind::Table, CPoint(50, 55), false, true, true},
        {"a text box", OwnerKind::Textbox, CPoint(5, 5), true, false, false},
        {"a question field", OwnerKind::Question, CPoint(5, 5), true, false, false},
        {"no owner", OwnerKind::None, CPoint(5, 5), false, false, false},
    };
    for (const Case& c : cases) {
        const LeftClickRoute r = RouteLeftClick(c.kind, c.point, cell);
        EXPECT_EQ(r.selectThroughParent, c.parent) << c.name;
        EXPECT_EQ(r.selectThroughTable, c.table) << c.name;
        EXPECT_EQ(r.dragTable, c.drag) << c.name;
    }
    const RightClickRoute inChoice = RouteRightClick(OwnerKind::Question);
    EXPECT_FALSE(inChoice.selectThroughParent || inChoice.selectThroughTable || inChoice.defaultProcessing)
        << "a right click in a multiple-choice field does nothing";
    EXPECT_TRUE(RouteRightClick(OwnerKind::Dropdown).selectThroughParent);
    EXPECT_TRUE(RouteRightClick(OwnerKind::Table).selectThroughTable);
}

} // namespace
