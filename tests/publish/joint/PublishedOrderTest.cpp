// Courses of every structure an author makes, published by kvcourse and walked by Next in Chromium
// from file://, over HTTP and in the LMS frame: the screens come in the course tree's order, the
// result screen the score earns comes last with every placeholder filled, each screen is announced.
#include "publish/joint/JointCourse.h"

#include "document/MetaMPage.h"
#include "document/PageTypes.h"
#include "document/builders/FolderScreens.h"
#include "document/builders/ResultScreens.h"
#include "publish/pages/PageFixture.h"
#include "questions/quiz/ComponentMultipleChoice.h"
#include "support/RunCommand.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>

namespace {
using namespace kvtest;
using FixtureList = FixtureCourse::List;

CMetaMPage* Add(FixtureCourse& c, const char* key, int type, const char* name) {
    return c.Add(key, type, FixtureList::Main, name);
}

CMetaMPage* Question(FixtureCourse& c, const char* key, const char* name) {
    CMetaMPage* screen = Add(c, key, kv::pt_question, name);
    Questions(screen, ColourChoice(), 22);
    return screen;
}

// The final performance screens as the Tools command lays them out: the folder, its Pass and Fail
// containers with their message screens named "pass" and "fail".
void FinalScreens(FixtureCourse& c, const std::string& key) {
    CMetaMPage* last = c.doc.Screens.GetTail();
    CMetaMPage* folder = kv::CreateAssessmentFolder(c.doc, u"Final Performance Screens", CString(key), last);
    c.doc.AssessmentFolderScreen = folder;
    c.doc.FinalPerformanceFolderScreen = folder;
    CMetaMPage* pass = kv::CreateAssessmentContainer(c.doc, u"Pass", CString(key + "_1"), folder);
    CMetaMPage* passMessage = kv::AddPassScreen(c.doc, u"pass", CString(key + "_1_1"), pass);
    CMetaMPage* fail = kv::CreateAssessmentContainer(c.doc, u"Fail", CString(key + "_2"), passMessage);
    kv::AddFailScreen(c.doc, u"fail", CString(key + "_2_1"), fail);
}

// The popups-only folder with a popup and the glossary folder with a term, as the commands add them.
void SpecialFolders(FixtureCourse& c) {
    c.Add("1000", kv::pt_popups_only, FixtureList::Popups, "Popups Only");
    c.Add("1000_1", kv::pt_document, FixtureList::Popups, "a popup");
    c.Add("9000", kv::pt_glossary, FixtureList::Glossary, "Glossary");
    c.Add("9000_1", kv::pt_document, FixtureList::Glossary, "a term");
    // The background of these courses holds no Glossary button part.
    c.doc.Buttons[kv::kBtnGlossary].Use = FALSE;
}

void Prepare(FixtureCourse& c) {
    AddNavigationButtons(c);
    QuestionSettings(c);
    c.doc.SetPercentagePassMark = TRUE;
    c.doc.PercentagePassMark = 50;
    c.doc.CourseName = u"Order of things";
}

// A linear course: screens, one with a screen under it, a question, the final performance screens
// and the two special folders.
void Linear(FixtureCourse& c) {
    Prepare(c);
    Add(c, "1", kv::pt_document, "welcome");
    Add(c, "2", kv::pt_document, "parent");
    Add(c, "2_1", kv::pt_document, "child");
    Question(c, "3", "q");
    Add(c, "4", kv::pt_document, "last words");
    FinalScreens(c, "5");
    SpecialFolders(c);
}

// A menu course of two topics, the final performance screens in the last topic as the command puts
// them there.
void Menu(FixtureCourse& c) {
    Prepare(c);
    c.doc.MultipleTopicCourse = TRUE;
    CMetaMPage* menu = kv::CreateMainMenuFolder(c.doc, u"Main Menu", u"1", nullptr, 2);
    // Without a theme's files the menu lists its topics itself, and the background has no Menu part.
    while (!menu->Components.IsEmpty()) {
        delete menu->Components.RemoveHead();
    }
    c.doc.Buttons[kv::kBtnMenu].Use = FALSE;
    kv::CreateScreen(c.doc, u"topic 1", u"", u"", 0, u"1_1", menu);
    Add(c, "1_1_1", kv::pt_document, "a1");
    Question(c, "1_1_2", "q");
    kv::CreateScreen(c.doc, u"topic 2", u"", u"", 0, u"1_2", c.doc.Screens.GetTail());
    Add(c, "1_2_1", kv::pt_document, "b1");
    Add(c, "1_2_2", kv::pt_document, "b2");
    FinalScreens(c, "1_2_3");
    SpecialFolders(c);
}

// The assessment folder whose questions come in random order, with its result, pass and fail
// screens and a screen after it.
void RandomAssessment(FixtureCourse& c) {
    BuildAssessmentCourseWithResultScreens(c);
    c.doc.PresentRandomQuestions = TRUE;
    c.doc.CourseName = u"Order of things";
}

std::string Quoted(const std::string& s) {
    return "'" + s + "'";
}

// Publishes the course in the mode (standalone: walked from file:// and over HTTP; lms: in the test
// LMS's frame) and walks it by Next, questions answered right or wrong, expecting the names.
void Walk(FixtureCourse& c, const std::string& mode, const std::string& expected, const char* answers,
          const std::string& finalText) {
    std::string said;
    const std::string out = SaveAndPublish(c, "walked", mode, said);
    ASSERT_FALSE(out.empty()) << said;
    KV_BROWSER_CHECK("walk.js", Quoted(out) + " " + Quoted(c.OutputFolder("browser")) + " " +
                                    Quoted(expected) + " " + answers + " " + Quoted(finalText) +
                                    (mode == "lms" ? " lms" : ""));
}

constexpr const char* kPassText = "Well done, you have passed";
constexpr const char* kFailText = "the minimum required passmark of 50%";

struct Structure {
    const char* name;
    void (*build)(FixtureCourse&);
    const char* passed; // the names shown when every question is answered right
    const char* failed; // and when every one is answered wrong
};

const Structure kStructures[] = {
    {"linear", Linear, "welcome|parent|child|q|last words|pass", "welcome|parent|child|q|last words|fail"},
    {"menu", Menu, "Main Menu|a1|q|b1|b2|pass", "Main Menu|a1|q|b1|b2|fail"},
    {"random assessment", RandomAssessment, "welcome|q1+q2|pass|the end", "welcome|q1+q2|fail|the end"},
};

TEST(PublishedOrder, EveryStructureWalksInTheTreesOrderWithTheEarnedResultScreenLast) {
    KV_REQUIRE_NODE();
    ScopedHome home;
    for (const Structure& s : kStructures) {
        for (const bool right : {true, false}) {
            SCOPED_TRACE(std::string(s.name) + (right ? ", answered right" : ", answered wrong"));
            FixtureCourse c;
            s.build(c);
            Walk(c, "standalone", right ? s.passed : s.failed, right ? "right" : "wrong",
                 right ? kPassText : kFailText);
        }
    }
}

TEST(PublishedOrder, TheLmsCourseWalksInOrderAndTheResultScreenNamesTheLearner) {
    KV_REQUIRE_NODE();
    ScopedHome home;
    for (const Structure& s : kStructures) {
        SCOPED_TRACE(s.name);
        FixtureCourse c;
        s.build(c);
        Walk(c, "lms", s.failed, "wrong", kFailText);
    }
}

// The screens kvcourse import reported, in its order: "screen main <key> "<name>" <type>".
struct Imported {
    std::vector<std::pair<std::string, std::string>> screens; // name, type
};
Imported ImportedScreens(const std::string& output) {
    Imported imported;
    const std::regex line(R"re(^screen main \S+ "(.*)" (\w+)$)re");
    std::istringstream lines(output);
    for (std::string text; std::getline(lines, text);) {
        std::smatch m;
        if (std::regex_match(text, m, line)) {
            imported.screens.emplace_back(m[1], m[2]);
        }
    }
    return imported;
}

// What the learner meets by Next in an imported course: every screen with a page, in the course's
// order, and of the final performance screens the one earned (the first is the pass screen).
std::string ExpectedWalk(const Imported& imported, bool passed) {
    std::string walk;
    std::vector<std::string> finals;
    for (const auto& [name, type] : imported.screens) {
        if (type == "pt_asmt_document") {
            finals.push_back(name);
        } else if (type == "pt_document" || type == "pt_question" || name == "Main Menu") {
            walk += (walk.empty() ? "" : "|") + name;
        }
    }
    if (!finals.empty()) {
        walk += "|" + finals[passed ? 0 : finals.size() - 1];
    }
    return walk;
}

// Word documents imported by kvcourse import, linear (one document) and menu-based (two), with the
// final performance screens the import adds by default.
TEST(PublishedOrder, ImportedCoursesWalkInTheirOrderWithTheResultScreenAtTheEnd) {
    KV_REQUIRE_NODE();
    ScopedHome home;
    FixtureCourse c;
    const std::string docs = c.OutputFolder("documents");
    const CommandRun made = RunCommand(
        "/usr/bin/python3 " + Quoted(KV_TEST_SOURCE_DIR "/runtime/published/make-walk-documents.py") + " " +
        Quoted(docs) + " 2>&1");
    KV_REQUIRE_OR_SKIP(made.exitCode == 77 ? made.output : std::string());
    ASSERT_EQ(made.exitCode, 0) << made.output;
    const struct {
        const char* name;
        std::string documents;
    } courses[] = {{"linear", Quoted(docs + "/first.docx")},
                   {"menu", Quoted(docs + "/first.docx") + " " + Quoted(docs + "/second.docx")}};
    for (const auto& course : courses) {
        SCOPED_TRACE(course.name);
        const std::string ksv = c.OutputFolder(std::string(course.name) + ".ksv");
        const CommandRun imported =
            RunCommand("ASAN_OPTIONS=detect_leaks=0 KV_PROGRAM_FOLDER='" KV_BUILT_DATA_DIR "/' '" KV_KVCOURSE
                       "' import " +
                       Quoted(ksv) + " " + course.documents + " 2>/dev/null");
        ASSERT_EQ(imported.exitCode, 0) << imported.output;
        const Imported screens = ImportedScreens(imported.output);
        const std::string out = c.OutputFolder(std::string(course.name) + "-standalone");
        const CommandRun published =
            RunCommand("ASAN_OPTIONS=detect_leaks=0 KV_PROGRAM_FOLDER='" KV_BUILT_DATA_DIR "/' '" KV_KVCOURSE
                       "' publish " +
                       Quoted(ksv) + " standalone " + Quoted(out) + " 2>&1");
        ASSERT_EQ(published.exitCode, 0) << published.output;
        for (const bool right : {true, false}) {
            KV_BROWSER_CHECK("walk.js", Quoted(out) + " " + Quoted(c.OutputFolder("browser")) + " " +
                                            Quoted(ExpectedWalk(screens, right)) + " " +
                                            (right ? "right" : "wrong") + " " +
                                            Quoted(right ? "Well done, you have passed" : "passmark of 80%"));
        }
    }
}
} // namespace
