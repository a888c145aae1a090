// The command table's own consistency: one entry per id, every update rule it names exists, and
// every entry says where its command goes.
#include "app/commands/CommandTable.h"
#include "app/commands/UpdateRules.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace kv::commands;

TEST(CommandTable, EntriesAreUniqueAndComplete) {
    // insert reports false in its second value for an id already present, so a duplicate fails
    // with its number printed.
    std::set<unsigned> seen;
    for (const CommandEntry& e : CommandTable()) {
        EXPECT_TRUE(seen.insert(e.id).second) << e.id;
        // Rule 0 stands for an entry without a rule. kLookRule is accepted by name beside
        // RuleExists and has its own id range check below.
        EXPECT_TRUE(e.rule == 0 || e.rule == kLookRule || RuleExists(e.rule)) << e.id << " U" << e.rule;
        // An entry on the Empty route may leave its handler blank, as 33291 does in the next test.
        if (e.route != Route::Empty) {
            EXPECT_FALSE(std::string(e.handler).empty()) << e.id;
        }
        if (e.rule == kLookRule) {
            EXPECT_GE(e.id, kLookFirst);
            EXPECT_LE(e.id, kLookLast);
        }
    }
}

TEST(CommandTable, LookupsAndArguments) {
    struct Row {
        unsigned id;
        Route route;
        const char* handler;
        int argument;
        int rule;
    };
    // The argument is not always the command's own id: 33010 passes 33011 and 33149 passes 33147,
    // while 32959 passes itself. Rows with -1 expect that value literally.
    const Row rows[] = {
        {57634, Route::Own, "OnEditCopy", -1, 46},
        {33010, Route::EditView, "AddMedia", 33011, 21},
        {33149, Route::EditView, "AddMedia", 33147, 35},
        {32959, Route::EditView, "SetSpellingLanguage", 32959, 23},
        {33251, Route::Canvas, "OnAlignLefts", -1, 50},
        {32911, Route::Application, "OnWindowsSettings", -1, 4},
        {57601, Route::Elsewhere, "document", -1, 0},
        {33291, Route::Empty, "", -1, 53},
        // The other commands without an effect are greyed.
        {33056, Route::Empty, "", -1, 2},
        {59425, Route::Empty, "", -1, 2},
        {32788, Route::EditView, "OnKeywords", -1, 0},
    };
    for (const Row& r : rows) {
        const CommandEntry* e = FindCommand(r.id);
        // An assertion, not an expectation, because the following lines dereference the entry.
        ASSERT_NE(e, nullptr) << r.id;
        EXPECT_EQ(e->route, r.route) << r.id;
        EXPECT_EQ(std::string(e->handler), r.handler) << r.id;
        EXPECT_EQ(e->argument, r.argument) << r.id;
        EXPECT_EQ(e->rule, r.rule) << r.id;
    }
    const CommandEntry* look = FindCommand(33095);
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(look->rule, kLookRule);
    // An id that is not in the table gives null, so callers have to test the result.
    EXPECT_EQ(FindCommand(12345), nullptr);
    EXPECT_TRUE(IsSelectionChangeCommand(32828));
    EXPECT_FALSE(IsSelectionChangeCommand(32829));
}
