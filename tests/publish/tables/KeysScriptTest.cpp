// The keys script: branches per tree in the one tree order the preferences script pushes, search
// words, and the preferences' own branch test reading what was written.
#include "publish/tables/TablesFixture.h"

#include "document/MetaMPage.h"
#include "document/PageTypes.h"
#include "publish/engine/PublishFile.h"
#include "publish/scripts/PrefsScript.h"
#include "publish/scripts/ScriptNode.h"
#include "questions/ComponentRemediation.h"
#include "questions/quiz/ComponentMCBranching.h"

#include <gtest/gtest.h>

namespace {
using namespace kvtest;

// The number of keys sets the number of options, at most five. The option texts are all alike
// because these tests look at branches and not at wording. AddComplete makes the question count as
// finished.
CMetaMPage* BranchingScreen(FixtureCourse& c, const char* key, const char* id,
                            std::vector<const char16_t*> keys) {
    CMetaMPage* screen = AddScreen(c, key, kv::pt_branching_question, id);
    auto* q = new CComponentMCBranching();
    CString options[5];
    CString targets[5];
    for (size_t i = 0; i < keys.size(); ++i) {
        options[i] = u"option";
        targets[i] = keys[i];
    }
    q->SetOptionTexts(options);
    q->SetBranchTargets(targets);
    AddComplete(screen, q);
    return screen;
}

// Adds one record and keeps those already there, by reading the list, appending and writing it
// back. Calling it again for the same screen therefore puts that screen into several trees.
void InTree(CMetaMPage* screen, const CMetaMPage* tree, std::vector<int> branches) {
    std::vector<BranchRecord> records;
    screen->GetBranches(records);
    BranchRecord r;
    // A null tree stands for the database branching, whose records carry -1 in place of a screen
    // id.
    r.TreeScreenId = tree != nullptr ? tree->GetId() : -1;
    r.BranchNumbers = std::move(branches);
    records.push_back(r);
    screen->SetBranches(records);
}

// The builder is a plain function pointer, so the lambdas in the table cannot capture anything.
// The script member is the full expected text, not an extract.
struct KeysCase {
    const char* name;
    void (*build)(FixtureCourse& c);
    const char16_t* script;
};

const KeysCase kKeysCases[] = {
    {"without trees the searching part follows at once",
     [](FixtureCourse& c) {
         // The words become object keys with the value 1. Quotes and backslashes are escaped, and
         // "</" is written as "<\/" so that the text cannot close a script element. Screen B has
         // no words and still gets an empty object.
         AddScreen(c, "1", kv::pt_document, "A")->SetSearchWords({u"alpha", u"say \"hi\" \\ </script>"});
         AddScreen(c, "2", kv::pt_document, "B");
     },
     u"ksv.branches = {};\nksv.searching = {};\n"
     u"ksv.searching[\"A\"] = {\"alpha\":1,\"say \\\"hi\\\" \\\\ <\\/script>\":1};\n"
     u"ksv.searching[\"B\"] = {};\n"},
    {"two branching questions: one entry per tree for each content screen, in tree order",
     [](FixtureCourse& c) {
         // The two branching screens become tree 0 and tree 1 in course order. They get no lines
         // of their own in either part of the script.
         BranchingScreen(c, "1", "1_1", {u"a", u"b"});
         CMetaMPage* second = BranchingScreen(c, "2", "2_1", {u"x", u"y", u"z"});
         // C belongs to the second tree alone, so its line is [[],[2]]. The empty first list holds
         // the place of tree 0, since the position in the array is what names the tree.
         InTree(AddScreen(c, "3", kv::pt_document, "C"), second, {2});
         AddScreen(c, "4", kv::pt_document, "D");
     },
     u"ksv.branches = {};\n"
     u"ksv.branches[\"C\"] = [[],[2]];\n"
     u"ksv.branches[\"D\"] = [[],[]];\n"
     u"ksv.searching = {};\nksv.searching[\"C\"] = {};\nksv.searching[\"D\"] = {};\n"},
    {"database branching is tree 0; a record for a missing tree is ignored; folders get no branches "
     "line and question screens no searching line",
     [](FixtureCourse& c) {
         // A filled list of database branches takes slot 0 and moves the review screen to slot 1.
         // The content screen's records {1} and {0} then give [[1],[0]].
         c.doc.DatabaseBranches = {u"gold", u"silver"};
         CMetaMPage* content = AddScreen(c, "1", kv::pt_document, "C");
         CMetaMPage* review = AddScreen(c, "2", kv::pt_remediation, "R");
         InTree(content, nullptr, {1});
         InTree(content, review, {0});
         // The id 4242 belongs to no screen. The record is put in front of the valid ones, so if
         // it were counted, its branch 3 would show up or shift the lists after it.
         BranchRecord stale;
         stale.TreeScreenId = 4242;
         stale.BranchNumbers = {3};
         std::vector<BranchRecord> records;
         content->GetBranches(records);
         records.insert(records.begin(), stale);
         content->SetBranches(records);
         // The question screen gets a branches line with two empty lists, but its search word must
         // not appear. The topic container below is the reverse: a searching line and no branches
         // line.
         CMetaMPage* question = AddScreen(c, "3", kv::pt_question, "3_1q");
         question->SetSearchWords({u"hidden"});
         AddScreen(c, "4", kv::pt_container, "T")->SetSearchWords({u"topic"});
     },
     u"ksv.branches = {};\n"
     u"ksv.branches[\"C\"] = [[1],[0]];\n"
     u"ksv.branches[\"3_1q\"] = [[],[]];\n"
     u"ksv.searching = {};\nksv.searching[\"C\"] = {};\nksv.searching[\"R\"] = {};\n"
     u"ksv.searching[\"T\"] = {\"topic\":1};\n"},
};

TEST(KeysScript, Cases) {
    KV_REQUIRE_NODE();
    for (const KeysCase& k : kKeysCases) {
        SCOPED_TRACE(k.name);
        // A new course for each case keeps screens and trees of one case out of the next.
        FixtureCourse c;
        k.build(c);
        const CString script = KeysScriptOf(c.doc);
        EXPECT_EQ(script.ToUtf8(), CString(k.script).ToUtf8());
        // The keys script assigns to members of ksv without declaring it, so the check puts a
        // declaration in front.
        EXPECT_EQ(NodeCheckError(u"var ksv = {};\n" + script), "");
    }
}

// The preferences script's key pushes and branch test read the lines as written: a screen shows
// when every tree it belongs to has one of its branches chosen.
TEST(KeysScript, ThePreferencesBranchTestReadsTheLines) {
    KV_REQUIRE_NODE();
    FixtureCourse c;
    c.doc.DatabaseBranches = {u"gold", u"silver"};
    // With database branches set, this question is tree 1. Its three targets give it the branch
    // numbers 0 to 2 used below.
    CMetaMPage* tree = BranchingScreen(c, "1", "1_1", {u"left", u"right", u"back"});
    CMetaMPage* content = AddScreen(c, "2", kv::pt_document, "2_1");
    // Together the two records put the screen in branch 1 of tree 0 and in branches 0 and 2 of
    // tree 1, which is [[1],[0,2]].
    InTree(content, nullptr, {1});
    InTree(content, tree, {0, 2});
    AddScreen(c, "3", kv::pt_document, "3_1");
    kv::scripts::PrefsRun run;
    run.prefix = u"course";
    run.programVersion = u"3.0";
    kv::StringOutput prefs;
    kv::scripts::WritePrefsScript(c.doc, run, prefs);
    // The preferences text has to come first, because the keys lines assign to ksv and do not
    // declare it.
    const CString both = prefs.Text() + KeysScriptOf(c.doc);
    // The comma expressions set the chosen branch per tree and then ask for the result. With [1,
    // 2] both choices are in [[1],[0,2]], so the screen shows. With [1, 1] tree 1 fails, and with
    // [0, 0] tree 0 fails already.
    const auto read = NodeValues(both, {"ksvPrefs.branching.allkeys.length", "ksv.branches['2_1'].length",
                                        "(ksvPrefs.branching.key = [1, 2], ksvPrefs.checkBranching('2_1'))",
                                        "(ksvPrefs.branching.key = [1, 1], ksvPrefs.checkBranching('2_1'))",
                                        "(ksvPrefs.branching.key = [0, 0], ksvPrefs.checkBranching('2_1'))",
                                        "ksvPrefs.checkBranching('3_1')"});
    ASSERT_EQ(read.size(), 6u) << read[0];
    // Both lengths must be 2, one for the database and one for the question. If the two scripts
    // counted trees differently, a choice would be tested against the wrong list.
    EXPECT_EQ(read[0], "2");
    EXPECT_EQ(read[1], "2");
    EXPECT_EQ(read[2], "true");
    EXPECT_EQ(read[3], "false");
    EXPECT_EQ(read[4], "false");
    // The key is still [0, 0] from the expression before. Screen 3_1 has empty lists for both
    // trees, and an empty list sets no condition.
    EXPECT_EQ(read[5], "true");
}
} // namespace
