// The path table and the review instances: the worked linear course, the edge cases of the walk,
// a menu course, and what the player core reads out of the table.
#include "publish/tables/TablesFixture.h"

#include "document/MetaMPage.h"
#include "document/PageTypes.h"
#include "publish/scripts/ScriptNode.h"
#include "questions/ComponentRemediation.h"
#include "questions/quiz/ComponentFreeFormText.h"
#include "questions/quiz/ComponentMultipleChoice.h"

#include <gtest/gtest.h>

namespace {
using namespace kvtest;
using kv::pt_asmt_container;
using kv::pt_asmt_document;
using kv::pt_asmt_folder;
using kv::pt_background;
using kv::pt_container;
using kv::pt_document;
using kv::pt_folder;
using kv::pt_question;
using kv::pt_remediation;

// The path-table rows: the text between "var p = [];" and "var quest = {};".
std::string Rows(const CString& script) {
    // When a marker is not found, the result holds the whole script, so the comparison fails and
    // shows what was written. The 12 is the length of the first marker with its line break.
    const std::string s = script.ToUtf8();
    const size_t from = s.find("var p = [];\n");
    const size_t to = s.find("var quest = {};\n");
    if (from == std::string::npos || to == std::string::npos) {
        return "no table in: " + s;
    }
    return s.substr(from + 12, to - from - 12);
}

// The filled instances: the text between the utility block and the clean-up block.
std::string Instances(const CString& script) {
    // A script without the review block gives an empty text and not an error. That suits courses
    // without instances, but it also means that an empty result cannot tell an absent block from
    // an empty one.
    const std::string s = script.ToUtf8();
    const std::string head = "ksv.remediation = [];\n";
    const size_t from = s.find(head);
    const size_t to = s.find("ksv.remediation = ksv.remediation.filter");
    if (from == std::string::npos || to == std::string::npos) {
        return "";
    }
    return s.substr(from + head.size(), to - from - head.size());
}

// No keywords are needed for this kind to count as complete, which makes it the shortest way to a
// question screen that has a page.
CMetaMPage* FreeTextQuestion(FixtureCourse& c, const char* key, const char* id) {
    CMetaMPage* q = AddScreen(c, key, pt_question, id);
    AddComplete(q, new CComponentFreeFormText());
    return q;
}

// The component goes straight into the list instead of through AddComplete, so the question is
// incomplete and the walk has to skip its screen.
CMetaMPage* IncompleteQuestion(FixtureCourse& c, const char* key, const char* id) {
    CMetaMPage* q = AddScreen(c, key, pt_question, id);
    q->Components.AddTail(new CComponentMultipleChoice());
    return q;
}

// The record stores screen ids, not pointers, so the question screens must exist when this is
// called but may be removed later. The record is returned for callers that also set the next or
// previous screen.
CComponentRemediation* Review(CMetaMPage* screen, std::initializer_list<const CMetaMPage*> questions,
                              int passMark = 80) {
    auto* record = new CComponentRemediation();
    CList<int, int> ids;
    for (const CMetaMPage* q : questions) {
        ids.AddTail(q->GetId());
    }
    record->SetQuestionScreens(ids);
    record->m_nPassMark = passMark;
    screen->Components.AddTail(record);
    return record;
}

TEST(PathTable, TheWorkedLinearCourse) {
    KV_REQUIRE_NODE();
    TablesInstall install;
    FixtureCourse c;
    AddScreen(c, "1", pt_document, "A");
    AddScreen(c, "2", pt_document, "B");
    // The second argument is the place in the tree: "2_1" is the first child of "2". The last
    // argument is the publish id that shows up in the table.
    AddScreen(c, "2_1", pt_document, "B1");
    AddScreen(c, "2_2", pt_document, "B2");
    CMetaMPage* q = FreeTextQuestion(c, "3", "Q");
    CMetaMPage* r = AddScreen(c, "4", pt_remediation, "R");
    // The content screen before the review is Q, which makes it the trigger. It is also the
    // question the review scores, but these are separate fields of the instance.
    Review(r, {q});
    AddScreen(c, "4_1", pt_document, "V1");
    AddScreen(c, "4_2", pt_document, "V2");
    const CString script = PagesScriptOf(c);
    // Row 0 has the top-level screens, without the review screen R. The children of document B get
    // one pair each, while the children of the review share one group that begins with the
    // trigger.
    EXPECT_EQ(Rows(script), "p[0] = [];\n"
                            "p[0][0] = [\"A\",\"B\",\"Q\"];\n"
                            "p[0][1] = [\"B\",\"B1\"];\n"
                            "p[0][2] = [\"B\",\"B2\"];\n"
                            "p[0][3] = [\"Q\",\"V1\",\"V2\"];\n");
    // The topic is written as a reference to the group's entry, p[0][3], and start is the first
    // screen after the trigger. No next or previous screen was set, so both are empty texts.
    EXPECT_EQ(Instances(script),
              "ksv.remediation.push({ \"num\": 0, \"tree\": 0, \"questions\": [\"Q\"], \"passmark\": 80, "
              "\"trigger\": \"Q\", "
              "\"start\": \"V1\", \"topic\": p[0][3], \"prev\": \"\", \"next\": \"\" });\n");
    ASSERT_EQ(NodeCheckError(script), "");
    // The player puts a side entry behind the screen it begins with: B1 and B2 follow B, then V1
    // and V2 follow Q. The reference in topic comes back as the array itself.
    const auto read = UnderPlayer({script}, {"ksv.buildOrder()", "ksv.remediation"});
    ASSERT_EQ(read.size(), 2u) << read[0];
    EXPECT_EQ(read[0], R"(["A","B","B1","B2","Q","V1","V2"])");
    EXPECT_EQ(read[1], R"([{"num":0,"tree":0,"questions":["Q"],"passmark":80,"trigger":"Q","start":"V1",)"
                       R"("topic":["Q","V1","V2"],"prev":"","next":""}])");
}

// The two expected texts are what Rows and Instances cut out of the script. An empty instances
// text also requires that the script does not mention ksv.remediation at all.
struct WalkCase {
    const char* name;
    void (*build)(FixtureCourse& c);
    const char* rows;
    const char* instances;
};

const WalkCase kWalkCases[] = {
    {"screens without children give row 0 alone",
     [](FixtureCourse& c) {
         AddScreen(c, "1", pt_document, "A");
         AddScreen(c, "2", pt_document, "B");
         AddScreen(c, "3", pt_document, "C");
     },
     "p[0] = [];\np[0][0] = [\"A\",\"B\",\"C\"];\n", ""},
    {"a review without a content screen before it has no trigger and no instance; two review screens "
     "still form a group",
     [](FixtureCourse& c) {
         // R is the first screen, so nothing comes before it that could be the trigger. The group
         // then begins with V1 itself, and no instance is written even though the record has a
         // valid question.
         CMetaMPage* r = AddScreen(c, "1", pt_remediation, "R");
         AddScreen(c, "1_1", pt_document, "V1");
         AddScreen(c, "1_2", pt_document, "V2");
         Review(r, {FreeTextQuestion(c, "2", "Q")});
     },
     "p[0] = [];\np[0][0] = [\"Q\"];\np[0][1] = [\"V1\",\"V2\"];\n", ""},
    {"a review without a trigger and with one review screen writes no entry",
     [](FixtureCourse& c) {
         // Without a trigger, the group would consist of V1 alone. One screen has no neighbour to
         // lead to, so no entry is expected, in contrast to the two screens above.
         CMetaMPage* r = AddScreen(c, "1", pt_remediation, "R");
         AddScreen(c, "1_1", pt_document, "V1");
         Review(r, {FreeTextQuestion(c, "2", "Q")});
     },
     "p[0] = [];\np[0][0] = [\"Q\"];\n", ""},
    {"a review screen without children: topic and start are empty texts",
     [](FixtureCourse& c) {
         CMetaMPage* q = FreeTextQuestion(c, "1", "Q");
         // With no children there is no group entry to refer to, so topic is an empty text instead
         // of a p reference. The instance is still written, with the pass mark of 50 given here.
         Review(AddScreen(c, "2", pt_remediation, "R"), {q}, 50);
     },
     "p[0] = [];\np[0][0] = [\"Q\"];\n",
     "ksv.remediation.push({ \"num\": 0, \"tree\": 0, \"questions\": [\"Q\"], \"passmark\": 50, \"trigger\": "
     "\"Q\", "
     "\"start\": \"\", \"topic\": \"\", \"prev\": \"\", \"next\": \"\" });\n"},
    {"a record whose questions were deleted leaves the counter where it was",
     [](FixtureCourse& c) {
         CMetaMPage* q = FreeTextQuestion(c, "1", "Q");
         CMetaMPage* gone = FreeTextQuestion(c, "2", "GONE");
         CMetaMPage* r1 = AddScreen(c, "3", pt_remediation, "R1");
         AddScreen(c, "3_1", pt_document, "V1");
         // The record must be made before the question is deleted, because Review reads the id
         // from the screen. Afterwards the record holds an id that leads nowhere.
         Review(r1, {gone});
         // The list holds pointers, so the screen is taken out first and then deleted by hand.
         // Leaving it in the list would give the walk a dangling pointer.
         c.doc.Screens.RemoveAt(c.doc.Screens.Find(gone));
         delete gone;
         CMetaMPage* r2 = AddScreen(c, "4", pt_remediation, "R2");
         AddScreen(c, "4_1", pt_document, "W1");
         // R1 writes no instance, so this one has the number 0. Its tree is 1 all the same,
         // because R1 still takes slot 0, and its topic is p[0][2] because the group of R1 is
         // still written.
         CComponentRemediation* record = Review(r2, {q});
         // A screen id that is found becomes its publish id, here "Q". The unknown id on the next
         // line becomes an empty text.
         record->m_nNextScreen = q->GetId();
         record->m_nPrevScreen = 12345; // no such screen
     },
     "p[0] = [];\np[0][0] = [\"Q\"];\np[0][1] = [\"Q\",\"V1\"];\np[0][2] = [\"Q\",\"W1\"];\n",
     "ksv.remediation.push({ \"num\": 0, \"tree\": 1, \"questions\": [\"Q\"], \"passmark\": 80, \"trigger\": "
     "\"Q\", "
     "\"start\": \"W1\", \"topic\": p[0][2], \"prev\": \"\", \"next\": \"Q\" });\n"},
    {"with database branching a review's tree is its slot after the database tree",
     [](FixtureCourse& c) {
         // The database branching takes tree 0, so the first review has tree 1 while its number
         // stays 0. The two counts are independent of each other.
         c.doc.DatabaseBranches = {u"gold"};
         CMetaMPage* q = FreeTextQuestion(c, "1", "Q");
         Review(AddScreen(c, "2", pt_remediation, "R"), {q});
         AddScreen(c, "2_1", pt_document, "V1");
     },
     "p[0] = [];\np[0][0] = [\"Q\"];\np[0][1] = [\"Q\",\"V1\"];\n",
     "ksv.remediation.push({ \"num\": 0, \"tree\": 1, \"questions\": [\"Q\"], \"passmark\": 80, \"trigger\": "
     "\"Q\", "
     "\"start\": \"V1\", \"topic\": p[0][1], \"prev\": \"\", \"next\": \"\" });\n"},
    {"an incomplete question is left out of row 0 and out of a group",
     [](FixtureCourse& c) {
         // X is missing from row 0 and Y from the entries below B. B1 and B3 still get consecutive
         // entries, so a skipped screen uses up no index.
         AddScreen(c, "1", pt_document, "A");
         IncompleteQuestion(c, "2", "X");
         AddScreen(c, "3", pt_document, "B");
         AddScreen(c, "3_1", pt_document, "B1");
         IncompleteQuestion(c, "3_2", "Y");
         AddScreen(c, "3_3", pt_document, "B3");
     },
     "p[0] = [];\np[0][0] = [\"A\",\"B\"];\np[0][1] = [\"B\",\"B1\"];\np[0][2] = [\"B\",\"B3\"];\n", ""},
    {"a container is passed through: its children are walked at their own level",
     [](FixtureCourse& c) {
         // The container stands in row 0, but there is no entry that leads from T to S. S starts
         // an entry of its own with its child S1.
         AddScreen(c, "1", pt_container, "T");
         AddScreen(c, "1_1", pt_document, "S");
         AddScreen(c, "1_1_1", pt_document, "S1");
     },
     "p[0] = [];\np[0][0] = [\"T\"];\np[0][1] = [\"S\",\"S1\"];\n", ""},
    {"nested containers below a document take the group form",
     [](FixtureCourse& c) {
         // As direct children of a document, S1 and S2 would get a pair each, as B1 and B2 do in
         // the linear course. With the container in between they share one entry after D.
         AddScreen(c, "1", pt_document, "D");
         AddScreen(c, "1_1", pt_container, "T");
         AddScreen(c, "1_1_1", pt_document, "S1");
         AddScreen(c, "1_1_2", pt_document, "S2");
     },
     "p[0] = [];\np[0][0] = [\"D\"];\np[0][1] = [\"D\",\"S1\",\"S2\"];\n", ""},
    {"an empty container below a document ends the descent without an entry",
     [](FixtureCourse& c) {
         // The empty container comes first below D, and S after it gets no entry that begins with
         // D. S is still visited for its own child, which gives the entry S, S1.
         AddScreen(c, "1", pt_document, "D");
         AddScreen(c, "1_1", pt_container, "T");
         AddScreen(c, "1_2", pt_document, "S");
         AddScreen(c, "1_2_1", pt_document, "S1");
     },
     "p[0] = [];\np[0][0] = [\"D\"];\np[0][1] = [\"S\",\"S1\"];\n", ""},
    {"an assessment group begins with the first top-level screen and ends with the screen after its "
     "folder, which has no page and stays out of row 0",
     [](FixtureCourse& c) {
         // The group is framed by A, the first top-level screen, and E, the one after the folder.
         // D1 and D2 come from inside the container, and neither folder nor container appears in
         // the rows.
         AddScreen(c, "1", pt_document, "A");
         AddScreen(c, "2", pt_asmt_folder, "2_1f");
         AddScreen(c, "2_1", pt_asmt_container, "C");
         AddScreen(c, "2_1_1", pt_asmt_document, "D1");
         AddScreen(c, "2_1_2", pt_asmt_document, "D2");
         AddScreen(c, "3", pt_document, "E");
     },
     "p[0] = [];\np[0][0] = [\"A\",\"E\"];\np[0][1] = [\"A\",\"D1\",\"D2\",\"E\"];\n", ""},
    {"popup and glossary screens stay out of the table",
     [](FixtureCourse& c) {
         AddScreen(c, "1", pt_document, "A");
         // Both lists beside the main one get publish ids here, so the screens are left out for
         // the list they are in and not for want of an id.
         c.Add("P1", pt_document, FixtureCourse::List::Popups)->SetPublishId(u"1000_1");
         CMetaMPage* term = c.Add("G1", pt_document, FixtureCourse::List::Glossary);
         term->SetPublishId(u"9000_1");
         AddScreen(c, "2", pt_document, "9000_1"); // a main screen sharing a term's id has no page
     },
     "p[0] = [];\np[0][0] = [\"A\"];\n", ""},
};

TEST(PathTable, WalkCases) {
    TablesInstall install;
    // The installation is shared by the cases, while the course is built anew for each so that no
    // screens carry over.
    for (const WalkCase& w : kWalkCases) {
        SCOPED_TRACE(w.name);
        FixtureCourse c;
        w.build(c);
        const CString script = PagesScriptOf(c);
        EXPECT_EQ(Rows(script), w.rows);
        EXPECT_EQ(Instances(script), w.instances);
        // Instances gives an empty text both for an absent block and for one without entries. This
        // check tells them apart: a course without instances must not contain the helper lines
        // around them either.
        EXPECT_EQ(script.Find(u"ksv.remediation") >= 0, *w.instances != 0) << script.ToUtf8();
    }
}

TEST(PathTable, TheBackgroundScreenAsFirstItemIsPassedOverAndStaysInTheTree) {
    TablesInstall install;
    FixtureCourse c;
    AddScreen(c, "0", pt_background, "bg");
    AddScreen(c, "1", pt_document, "A");
    AddScreen(c, "1_1", pt_document, "A1");
    // The tree is filled here so that its size can be taken before the script is written and
    // compared afterwards.
    c.FillTree();
    const int items = c.tree.GetCount();
    EXPECT_EQ(Rows(PagesScriptOf(c)), "p[0] = [];\np[0][0] = [\"A\"];\np[0][1] = [\"A\",\"A1\"];\n");
    // Passing over the background screen must not change the tree. The count must be the same and
    // the screen must still be the first root.
    EXPECT_EQ(c.tree.GetCount(), items);
    EXPECT_EQ(c.tree.Roots().front()->screen->GetPublishId(), u"bg");
}

TEST(PathTable, AMissingInstanceTemplateWritesNoInstanceButCountsIt) {
    TablesInstall install;
    // The template has to be gone before the script is made below, since that is when an instance
    // would be written.
    install.Remove("source/PlaceHolderText/remediation/rem_instance.txt");
    FixtureCourse c;
    CMetaMPage* q = FreeTextQuestion(c, "1", "Q");
    Review(AddScreen(c, "2", pt_remediation, "R"), {q});
    AddScreen(c, "2_1", pt_document, "V1");
    const CString script = PagesScriptOf(c);
    // The group entry comes from the walk and does not depend on the template, so it is still
    // there. The script has no review lines at all, not even the surrounding blocks.
    EXPECT_EQ(Rows(script), "p[0] = [];\np[0][0] = [\"Q\"];\np[0][1] = [\"Q\",\"V1\"];\n");
    EXPECT_LT(script.Find(u"ksv.remediation"), 0) << script.ToUtf8();
}

// A menu course: every topic below the menu gets its own row, opened after a blank line.
TEST(PathTable, AMenuCourseGivesEveryTopicARow) {
    KV_REQUIRE_NODE();
    TablesInstall install;
    FixtureCourse c;
    CMetaMPage* menu = AddScreen(c, "1", pt_folder, "0_0m");
    // This mark makes the folder the menu, and the walk then opens a separate p[n] for each topic
    // below it.
    menu->MainMenu = 1;
    AddScreen(c, "1_1", pt_container, "T1");
    // Place and publish id look alike here but are unrelated: the screen at place 1_1_1 has the id
    // 1_1, while place 1_1 is the container T1.
    AddScreen(c, "1_1_1", pt_document, "1_1");
    AddScreen(c, "1_1_2", pt_document, "1_2");
    AddScreen(c, "1_2", pt_container, "T2");
    AddScreen(c, "1_2_1", pt_document, "2_1");
    CMetaMPage* q = FreeTextQuestion(c, "1_2_2", "2_2q");
    CMetaMPage* r = AddScreen(c, "1_2_3", pt_remediation, "R");
    // The review sits inside the second topic, so its group must land in p[2] behind that topic's
    // own row, and the trigger must be found among the screens of the topic.
    Review(r, {q});
    AddScreen(c, "1_2_3_1", pt_document, "2_3");
    const CString script = PagesScriptOf(c);
    // The menu has p[0] to itself, and its id also begins the row of both topics. Topic numbers
    // therefore start at 1.
    EXPECT_EQ(Rows(script), "p[0] = [];\np[0][0] = [\"0_0m\"];\n"
                            "\np[1] = [];\np[1][0] = [\"0_0m\",\"1_1\",\"1_2\"];\n"
                            "\np[2] = [];\np[2][0] = [\"0_0m\",\"2_1\",\"2_2q\"];\n"
                            "p[2][1] = [\"2_2q\",\"2_3\"];\n");
    // The topic reference carries the topic number as well, p[2][1]. The tree is still 0, because
    // trees are counted over the course and not per topic.
    EXPECT_EQ(Instances(script),
              "ksv.remediation.push({ \"num\": 0, \"tree\": 0, \"questions\": [\"2_2q\"], \"passmark\": 80, "
              "\"trigger\": \"2_2q\", \"start\": \"2_3\", \"topic\": p[2][1], \"prev\": \"\", \"next\": \"\" "
              "});\n");
    const auto read = UnderPlayer({script}, {"ksv.buildOrder()", "ksv.topicOf"});
    // If the counts differ, read[0] goes into the failure message. The checks below index both
    // results, so the test has to stop here.
    ASSERT_EQ(read.size(), 2u) << read[0];
    // The menu id begins three rows but must come out once in the order.
    EXPECT_EQ(read[0], R"(["0_0m","1_1","1_2","2_1","2_2q","2_3"])");
    // The menu has no topic number, so it is not in the map. The review screen 2_3 stands in a
    // side entry of p[2] and still counts to topic 2.
    EXPECT_EQ(read[1], R"({"1_1":1,"1_2":1,"2_1":2,"2_2q":2,"2_3":2})");
}
} // namespace
