// The branching rules: the trees and their branch names, the replacement of a tree's assignment,
// the database names as stored and the rows of the overview.
#include "dialogs/courserules/BranchingRules.h"

#include "document/KestrovaDoc.h"
#include "document/PageTypes.h"
#include "questions/quiz/ComponentMCBranching.h"

#include <gtest/gtest.h>

using namespace kv::editor;

namespace {
class BranchingRulesTest : public ::testing::Test {
protected:
    void TearDown() override { doc.DeleteContents(); }
    // Creates a screen and hands it to the document's list, so tests keep the pointer only for
    // comparing. The id goes in twice, as a number and as text, for example 7 and "7".
    CMetaMPage* Add(int id, const char16_t* name, int type) {
        auto* s = new CMetaMPage(id, name, u"", u"", 0, CString::Formatted(u"%d", id), type, -1);
        doc.Screens.AddTail(s);
        return s;
    }
    CKestrovaDoc doc;
};
} // namespace

TEST_F(BranchingRulesTest, TreesListTheDatabaseFirstAndNameTheirBranches) {
    Add(1, u"Intro", kv::pt_document);
    CMetaMPage* question = Add(2, u"Pick a path", kv::pt_branching_question);
    auto* mc = new CComponentMCBranching();
    // Five targets, two of them blank. The empty one and the one of spaces must be left out, so
    // the branch names are A, C and E.
    const CString keys[5] = {u"A", u"", u"C", u"  ", u"E"};
    mc->SetBranchTargets(keys);
    question->Components.AddTail(mc);
    CMetaMPage* remediation = Add(3, u"Remedy", kv::pt_remediation);
    doc.DatabaseBranches = {u"north", u"south"};
    const auto database = MakeDatabaseTree();
    // The database tree comes first, then the screens in document order. The plain document screen
    // with id 1 is no tree and is missing.
    EXPECT_EQ(BranchingTrees(doc, database.get()),
              (std::vector<CMetaMPage*>{database.get(), question, remediation}));
    EXPECT_EQ(database->GetId(), -1);
    EXPECT_EQ(database->GetName(), u"Database branching");
    EXPECT_EQ(BranchNamesOfTree(doc, question), (std::vector<CString>{u"A", u"C", u"E"}));
    // A remediation screen has no targets of its own here; its two branch names are fixed, with
    // passed as number 0 and failed as number 1.
    EXPECT_EQ(BranchNamesOfTree(doc, remediation), (std::vector<CString>{u"passed", u"failed"}));
    EXPECT_EQ(BranchNamesOfTree(doc, database.get()), doc.DatabaseBranches);
    // Without branching screens only the database tree is left.
    CKestrovaDoc empty;
    EXPECT_EQ(BranchingTrees(empty, database.get()).size(), 1u);
}

TEST_F(BranchingRulesTest, SettingATreesBranchesReplacesItsRecord) {
    CMetaMPage* tree = Add(7, u"Tree", kv::pt_branching_question);
    std::vector<BranchRecord> records;
    SetTreeBranches(records, 1, tree, {0, 2});
    // The second call for the same tree replaces {0, 2} by {1}; it neither merges the numbers nor
    // adds a record.
    SetTreeBranches(records, 1, tree, {1});
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].BranchNumbers, (std::vector<int>{1}));
    EXPECT_EQ(records[0].TreeScreenId, 7);
    EXPECT_EQ(records[0].TreeKey, u"7");
    // The result points into the vector itself, so it must not be kept across a change that can
    // move the records.
    EXPECT_EQ(RecordOfTree(records, 7), &records[0]);
    EXPECT_EQ(RecordOfTree(records, 8), nullptr);
    // The order of the branch numbers does not count for the mask, but the set of them does.
    EXPECT_EQ(BranchMask({2, 0}), BranchMask({0, 2}));
    EXPECT_NE(BranchMask({0}), BranchMask({0, 1}));
}

TEST_F(BranchingRulesTest, DatabaseNamesAreTrimmedLowerCaseAndNotEmpty) {
    // Names are trimmed and lowered first, and those left empty are dropped, so four entries
    // become two. The hyphen inside a name stays.
    EXPECT_EQ(CleanDatabaseBranchNames({u"North ", u"", u"  ", u" SOUTH-East"}),
              (std::vector<CString>{u"north", u"south-east"}));
}

TEST_F(BranchingRulesTest, TheOverviewListsContentScreensWithTheirBranchNames) {
    CMetaMPage* tree = Add(1, u"Remedy", kv::pt_remediation);
    CMetaMPage* content = Add(2, u"Page", kv::pt_document);
    CMetaMPage* folder = Add(3, u"Folder", kv::pt_folder);
    CMetaMPage* question = Add(4, u"Quiz", kv::pt_question);
    // All three screens get the same record, so only their type can decide which of them makes a
    // row. The folder and the question are left out.
    for (CMetaMPage* s : {content, folder, question}) {
        std::vector<BranchRecord> records;
        SetTreeBranches(records, 1, tree, {1, 0});
        s->SetBranches(records);
    }
    const auto rows = BranchOverviewRows(doc, tree);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].first, u"Page");
    // The names follow the order of the stored numbers {1, 0} and are not sorted.
    EXPECT_EQ(rows[0].second, u"failed; passed");
}
