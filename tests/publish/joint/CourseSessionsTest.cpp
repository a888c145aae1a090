// Published courses across sessions and to their end, as kvcourse publishes them from a saved
// course file: resume in the LMS, the end of every course, the assessment's screens, links to
// screens and the package's manifest.
#include "publish/joint/JointCourse.h"

#include "document/MetaMPage.h"
#include "document/PageTypes.h"
#include "objects/simple/ComponentLink.h"
#include "publish/pages/PageFixture.h"
#include "questions/quiz/ComponentMultipleChoice.h"
#include "questions/quiz/ComponentTrueFalse.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace {
using namespace kvtest;

CMetaMPage* Screen(FixtureCourse& c, const std::string& key, int type, const std::string& name) {
    return c.Add(key.c_str(), type, FixtureCourse::List::Main, name.c_str());
}

// `plain` screens before an assessment of four questions ("q1", "q3": choose Blue; "q2", "q4":
// False) with its result, pass and fail screens, pass mark 50, and a closing screen "the end".
void BuildFourQuestionCourse(FixtureCourse& c, int plain) {
    AddNavigationButtons(c);
    QuestionSettings(c);
    c.doc.SetPercentagePassMark = TRUE;
    c.doc.PercentagePassMark = 50;
    for (int k = 1; k <= plain; ++k) {
        Screen(c, std::to_string(k), kv::pt_document, k == 1 ? "welcome" : "screen " + std::to_string(k));
    }
    const std::string folder = std::to_string(plain + 1);
    const std::string container = folder + "_1";
    Screen(c, folder, kv::pt_asmt_folder, "final test");
    Screen(c, container, kv::pt_asmt_container, "questions");
    for (int k = 1; k <= 4; ++k) {
        CComponentQuestion* q =
            k % 2 == 1 ? static_cast<CComponentQuestion*>(ColourChoice()) : FalseStatement(u"Ice is hot.");
        Questions(Screen(c, container + "_" + std::to_string(k), kv::pt_question, "q" + std::to_string(k)), q,
                  22);
    }
    const char* finals[] = {"result", "pass", "fail"};
    for (int k = 0; k < 3; ++k) {
        Screen(c, container + "_" + std::to_string(5 + k), kv::pt_asmt_document, finals[k]);
    }
    Screen(c, std::to_string(plain + 2), kv::pt_document, "the end");
}

std::string Quoted(const std::string& text) {
    return "'" + text + "'";
}

// A learner leaves the course on its third question with two judged; the LMS's second session
// resumes there with both judgements, and the score counts all four (SCORM 1.2 and 2004). With
// the questions in random order the second session keeps the first one's order.
TEST(CourseSessions, TheLmsCourseResumesWhereTheLearnerLeftWithTheJudgementsAndScore) {
    KV_REQUIRE_NODE();
    ScopedHome home;
    const struct {
        BOOL scorm12;
        bool random;
    } cases[] = {{TRUE, false}, {FALSE, false}, {TRUE, true}};
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(k.scorm12 ? "SCORM 1.2" : "SCORM 2004") +
                     (k.random ? ", random order" : ""));
        FixtureCourse c;
        BuildFourQuestionCourse(c, 1);
        c.doc.SCORM12 = k.scorm12;
        c.doc.AllowResume = TRUE;
        c.doc.PresentRandomQuestions = k.random;
        std::string said;
        const std::string out = SaveAndPublish(c, "resume", "lms", said);
        ASSERT_FALSE(out.empty()) << said;
        KV_BROWSER_CHECK("resume.js", Quoted(out) + " " + Quoted(c.OutputFolder("browser")) +
                                          (k.scorm12 ? " 12" : " 2004") + (k.random ? " random" : ""));
    }
}

// Every screen seen and every question judged in a course of more than 200 screens: the SCORM
// 1.2 suspend data stays under 4,096 characters and a second session resumes with all of it.
TEST(CourseSessions, AWholeLongCourseFitsTheSuspendDataOfScorm12) {
    KV_REQUIRE_NODE();
    ScopedHome home;
    FixtureCourse c;
    BuildFourQuestionCourse(c, 200);
    c.doc.SCORM12 = TRUE;
    c.doc.AllowResume = TRUE;
    std::string said;
    const std::string out = SaveAndPublish(c, "long", "lms", said);
    ASSERT_FALSE(out.empty()) << said;
    KV_BROWSER_CHECK("suspend-size.js", Quoted(out) + " " + Quoted(c.OutputFolder("browser")) + " 12");
}

// Next on the last screen opens the done page in every course, with and without an assessment,
// standalone and in the LMS, where the session ends once.
TEST(CourseEnd, NextOnTheLastScreenEndsEveryCourse) {
    KV_REQUIRE_NODE();
    ScopedHome home;
    for (const bool assessment : {true, false}) {
        for (const char* kind : {"standalone", "12", "2004"}) {
            SCOPED_TRACE(std::string(assessment ? "assessment course, " : "course of every kind, ") + kind);
            FixtureCourse c;
            if (assessment) {
                BuildAssessmentCourse(c);
            } else {
                BuildEveryKindCourse(c);
            }
            c.doc.SCORM12 = std::string(kind) == "12";
            std::string said;
            const std::string out =
                SaveAndPublish(c, "end", std::string(kind) == "standalone" ? "standalone" : "lms", said);
            ASSERT_FALSE(out.empty()) << said;
            KV_BROWSER_CHECK("ending.js", Quoted(out) + " " + Quoted(c.OutputFolder("browser")) + " " + kind);
        }
    }
}

// Shuffled options are lettered in the order shown, and Back is off on the assessment's questions.
TEST(AssessmentScreens, OptionsAreLetteredAsShownAndBackIsOffOnTheQuestions) {
    KV_REQUIRE_NODE();
    ScopedHome home;
    FixtureCourse c;
    BuildAssessmentCourse(c);
    c.doc.PresentRandomMultiChoice = TRUE;
    c.doc.DisableBackBtn2 = TRUE;
    std::string said;
    const std::string out = SaveAndPublish(c, "assess", "standalone", said);
    ASSERT_FALSE(out.empty()) << said;
    KV_BROWSER_CHECK("assessment-screens.js", Quoted(out) + " " + Quoted(c.OutputFolder("browser")));
}

// A link to a screen on a plain screen keeps its target through the save and the reopening by
// the publisher.
TEST(ScreenLinks, ALinkKeepsItsTargetOnceTheCourseIsReopened) {
    KV_REQUIRE_NODE();
    ScopedHome home;
    FixtureCourse c;
    AddNavigationButtons(c);
    Screen(c, "1", kv::pt_document, "welcome");
    CMetaMPage* links = Screen(c, "2", kv::pt_document, "links");
    Screen(c, "3", kv::pt_document, "between");
    CMetaMPage* end = Screen(c, "4", kv::pt_document, "the end");
    auto* link = Place(links, new CComponentLink(nullptr), CRect(40, 100, 240, 120));
    link->SetText(u"To the end");
    link->SetTargetName(end->GetOutlineKey());
    link->SetTargetScreen(end);
    std::string said;
    const std::string out = SaveAndPublish(c, "links", "standalone", said);
    ASSERT_FALSE(out.empty()) << said;
    KV_BROWSER_CHECK("links.js", Quoted(out) + " " + Quoted(c.OutputFolder("browser")));
}

std::set<std::string> ManifestFiles(const std::string& manifest) {
    std::ifstream in(manifest);
    std::stringstream text;
    text << in.rdbuf();
    const std::string all = text.str();
    std::set<std::string> files;
    static const std::regex file("<file href=\"([^\"]+)\"");
    for (auto it = std::sregex_iterator(all.begin(), all.end(), file); it != std::sregex_iterator(); ++it) {
        files.insert((*it)[1].str());
    }
    return files;
}

// Every file of the package but the manifest's own (the manifest, the metadata it points to, the
// schemas) is listed: the page files, the sounds and pictures of the questions included. The LMS
// lists the package by the metadata's titles, or else by the course's and its first screen's names.
TEST(LmsManifest, ListsEveryFileOfThePackage) {
    ScopedHome home;
    const struct {
        BOOL scorm12;
        const char16_t* organisation;
        const char16_t* item;
        const char* listedAs; // the organisation's and the item's titles
        const char* itemListedAs;
    } cases[] = {
        {TRUE, u"", u"", "Colours & shapes", "welcome"},
        {FALSE, u"Art school", u"", "Art school", "welcome"},
        {FALSE, u"", u"Lesson one", "Colours & shapes", "Lesson one"},
    };
    for (const auto& k : cases) {
        const BOOL scorm12 = k.scorm12;
        SCOPED_TRACE(std::string(scorm12 ? "SCORM 1.2, " : "SCORM 2004, ") + k.listedAs + ", " +
                     k.itemListedAs);
        FixtureCourse c;
        BuildEveryKindCourse(c);
        c.doc.SCORM12 = scorm12;
        c.doc.CourseName = u"Colours & shapes";
        c.doc.MetadataOrganizationTitle = k.organisation;
        c.doc.MetadataItemTitle = k.item;
        std::string said;
        const std::string out = SaveAndPublish(c, "kinds", "lms", said);
        ASSERT_FALSE(out.empty()) << said;
        const std::string manifest = ReadFile(out + "/imsmanifest.xml");
        const auto title = [](const std::string& text) {
            return "<title><![CDATA[ " + text + " ]]></title>";
        };
        const size_t organisation = manifest.find(title(k.listedAs));
        const size_t item =
            manifest.find(title(k.itemListedAs), organisation == std::string::npos ? 0 : organisation + 1);
        EXPECT_NE(organisation, std::string::npos) << manifest;
        EXPECT_NE(item, std::string::npos) << manifest;
        const std::set<std::string> listed = ManifestFiles(out + "/imsmanifest.xml");
        std::vector<std::string> left;
        size_t pageFiles = 0;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(out)) {
            const std::string path = std::filesystem::relative(entry.path(), out).generic_string();
            // The schemas' own files (.xsd, and the .dtd files of SCORM 2004's) are not the course's.
            const std::string extension = entry.path().extension().string();
            if (!entry.is_regular_file() || path == "imsmanifest.xml" || path == "kv_metadata.xml" ||
                extension == ".xsd" || extension == ".dtd") {
                continue;
            }
            pageFiles += std::regex_match(path, std::regex("content/kinds_.*\\.js")) ? 1 : 0;
            if (listed.count(path) == 0) {
                left.push_back(path);
            }
        }
        EXPECT_GT(pageFiles, 10U);
        EXPECT_EQ(left, std::vector<std::string>{}) << "files of the package the manifest leaves out";
    }
}
} // namespace
