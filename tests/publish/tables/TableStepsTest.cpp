// The run steps: both files with their byte-order mark, a file error failing the step, and a
// course saved, loaded and published by kvcourse whose tables the player core reads.
#include "publish/tables/TablesFixture.h"

#include "document/MetaMPage.h"
#include "document/PageTypes.h"
#include "platform/base/system/MessageBox.h"
#include "publish/engine/Publish.h"
#include "publish/scripts/ScriptNode.h"
#include "questions/ComponentRemediation.h"
#include "questions/quiz/ComponentMultipleChoice.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

namespace {
using namespace kvtest;

// Both tests build on this course of six screens. Keys 3_1 and 3_2 sit below review 3. The ids
// expected further down follow the order of the calls here, so a screen added or moved changes
// them.
void AddChoiceScreens(FixtureCourse& c) {
    CMetaMPage* text = c.Add("1", kv::pt_document, FixtureCourse::List::Main, "Intro");
    text->SetSearchWords({u"intro"});
    CMetaMPage* question = c.Add("2", kv::pt_question, FixtureCourse::List::Main, "Question");
    auto* mc = new CComponentMultipleChoice();
    // Both arrays have five slots but three initialisers. The last two options stay empty strings
    // and their flags are FALSE.
    const CString options[5] = {u"Red", u"Green", u"Blue"};
    const BOOL correct[5] = {FALSE, TRUE, FALSE};
    mc->SetQuestionText(u"Which?");
    mc->SetChoices(options, correct);
    AddComplete(question, mc);
    CMetaMPage* review = c.Add("3", kv::pt_remediation, FixtureCourse::List::Main, "Review");
    auto* record = new CComponentRemediation();
    CList<int, int> ids;
    // The review record refers to the question by its id, so the question has to be in the course
    // before the record is filled.
    ids.AddTail(question->GetId());
    record->SetQuestionScreens(ids);
    record->m_nPassMark = 100;
    review->Components.AddTail(record);
    c.Add("3_1", kv::pt_document, FixtureCourse::List::Main, "Again");
    c.Add("3_2", kv::pt_document, FixtureCourse::List::Main, "Once more");
    c.Add("4", kv::pt_document, FixtureCourse::List::Main, "End");
}

TEST(TableSteps, TheStepsWriteTheirFilesWithBomAndFailOnAFileError) {
    TablesInstall install;
    FixtureCourse c;
    AddChoiceScreens(c);
    // The tree is filled from the document first, because numbering and id assignment both walk
    // it.
    c.FillTree();
    kv::NumberScreens(c.tree, c.doc);
    kv::AssignScreenIds(c.tree, c.doc, TRUE);
    const std::string out = c.OutputFolder();
    // The two steps are called directly below, so the test itself has to make the scripts folder
    // they write into.
    std::filesystem::create_directories(out + "/content/scripts");
    {
        CPublish engine(&c.doc, CString(out), u"My Course", &c.tree);
        ASSERT_TRUE(engine.BuildPagesJS());
        ASSERT_TRUE(engine.CreateKeysJS());
    }
    // The title "My Course" reaches the file name in lower case with its space kept.
    const std::string pages = ReadFile(out + "/content/scripts/my course_pages.js");
    const std::string keys = ReadFile(out + "/content/scripts/my course_keys.js");
    for (const std::string* bytes : {&pages, &keys}) {
        EXPECT_EQ(bytes->substr(0, 3), "\xEF\xBB\xBF");
        EXPECT_EQ(bytes->find('\r'), std::string::npos);
    }
    // Offset 3 skips the byte-order mark, and the length 12 counts the closing line feed.
    EXPECT_EQ(pages.substr(3, 12), "var p = [];\n");
    EXPECT_NE(pages.find("ksv.remediation.push("), std::string::npos) << pages;
    EXPECT_EQ(keys.substr(3, 19), "ksv.branches = {};\n");
    {
        // Nothing creates the "missing" folder, so the script file cannot be written. A separate
        // engine for each step keeps the error text of one from satisfying the check on the other.
        CPublish engine(&c.doc, CString(out + "/missing"), u"x", &c.tree);
        EXPECT_FALSE(engine.BuildPagesJS());
        EXPECT_FALSE(engine.StepError.IsEmpty());
    }
    {
        CPublish engine(&c.doc, CString(out + "/missing"), u"x", &c.tree);
        EXPECT_FALSE(engine.CreateKeysJS());
        EXPECT_FALSE(engine.StepError.IsEmpty());
    }
}

#ifdef KV_KVCOURSE
// Returns the exit code and everything the command printed. The code is -1 when the pipe cannot be
// opened or the command ends by a signal instead of exiting.
std::pair<int, std::string> RunTool(const std::string& command) {
    std::string output;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return {-1, ""};
    }
    char buffer[4096];
    for (size_t n = 0; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
        // Appending by count keeps zero bytes in the output.
        output.append(buffer, n);
    }
    const int status = ::pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

// kvcourse has no editor panels: a loaded question counts as complete by its panel's rule.
TEST(TableSteps, KvcoursePublishesTablesThePlayerReads) {
    KV_REQUIRE_NODE();
    ScopedHome home;
    TablesInstall install;
    FixtureCourse c;
    AddChoiceScreens(c);
    const std::string course = c.OutputFolder("tables.ksv");
    {
        kv::MessageBoxRecorder boxes;
        ASSERT_TRUE(c.doc.SaveCourseFile(CString(course)));
    }
    const std::string out = c.OutputFolder("published");
    // The single quotes keep paths with spaces in one piece for the shell. Redirecting the error
    // stream into the output lets the check below show why a run failed.
    const auto [code, said] =
        RunTool("ASAN_OPTIONS=detect_leaks=0 KV_PROGRAM_FOLDER='" + install.Root() +
                "/' '" KV_KVCOURSE "' publish '" + course + "' standalone '" + out + "' 2>&1");
    ASSERT_EQ(code, 0) << said;
    // The first three bytes are the byte-order mark, dropped here so that the text starts with
    // script.
    const CString pages = CString::FromUtf8(ReadFile(out + "/content/scripts/tables_pages.js").substr(3));
    const CString keys = CString::FromUtf8(ReadFile(out + "/content/scripts/tables_keys.js").substr(3));
    EXPECT_EQ(NodeCheckError(pages), "");
    const auto read = UnderPlayer({pages, keys}, {"ksv.buildOrder()", "Object.keys(quest).map(ksv.answer)",
                                                  "ksv.remediation.length", "Object.keys(ksv.searching)"});
    // A failed node run gives one text instead of four values, so this stops before the later
    // entries are read and prints that text.
    ASSERT_EQ(read.size(), 4u) << read[0] << "\n" << pages.ToUtf8();
    // The review would be 0_2 and is absent from the order, while the question carries the suffix
    // q.
    EXPECT_EQ(read[0], R"(["0_0","0_1q","0_3","0_4","0_5"])") << pages.ToUtf8();
    // One two-digit field per choice: Red 00, Green 01 as the correct one, Blue 00.
    EXPECT_EQ(read[1], R"(["00,01,00"])");
    EXPECT_EQ(read[2], "1");
    // Here it is the other way round: the review 0_2 is listed and the question 0_1q is not.
    EXPECT_EQ(read[3], R"(["0_0","0_2","0_3","0_4","0_5"])");
}
#endif
} // namespace
