/*
 * Runs the publish engine for its five kinds of run and checks which steps are called, in what
 * order, and what the user is told. Most tests go through one helper that builds an engine on a
 * fixture course, starts the run and gathers the message boxes, the returned text and the engine's
 * own list of steps. A step override forces results by step name: 0 makes the step fail, 1 makes
 * it pass without its real work, and -1 lets the real step run. Expected step lists are derived
 * from one table per kind of run, so a change in the engine's order must be made there too.
 * Progress windows are watched by a separate recorder, which has to exist before the run starts.
 */
#include "platform/base/system/MessageBox.h"
#include "publish/engine/Publish.h"
#include "publish/fixture/FixtureCourse.h"
#include "questions/quiz/ComponentFreeFormText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>

using kvtest::FixtureCourse;
using kvtest::FixtureInstall;
using kvtest::ProgressRecorder;
using Names = std::vector<std::string>;

namespace {
// The order must match the names array in RunName, which is indexed by the value. This is not
// kv::RunKind, the engine's own enumeration, which appears in the progress bar test.
enum class RunKind { Standalone, Lan, Web, App, Lms };

// Kept as one group because each run calls these three in this order.
const Names kSaves = {"SaveButtonsForPublish", "SaveQuestionComposeComponentsForPublish",
                      "SaveBackgroundForPublish"};
const Names kScripts = {"CreateKsvCss",
                        "BuildPagesJS",
                        "CreatePrefsJS",
                        "CreateKeysJS",
                        "WriteInternationalisationVariables",
                        "WriteGlossaryItems",
                        "BuildContents"};

// Puts the lists one after the other, keeping order and repeats; an empty part adds nothing.
Names Join(std::initializer_list<Names> parts) {
    Names out;
    for (const Names& p : parts) {
        out.insert(out.end(), p.begin(), p.end());
    }
    return out;
}

// The steps each run calls, in order, when nothing fails.
Names StepOrder(RunKind run) {
    // The lists hold for a course with default settings. Steps that depend on a setting, such as
    // CreatePayPalConfigAsp, CreateZipPackage and CleanUpAutoOpenPackage, are left out and have
    // tests of their own.
    switch (run) {
    case RunKind::Standalone:
    case RunKind::Lan:
        return Join({{"CopySourceFiles2Target"},
                     kSaves,
                     {"CreateIndexWebPage", "ProcessSourceFiles"},
                     kScripts,
                     {"CreateOutline", "CreateSearchHtml"}});
    // Differs from the standalone run by CreateKvConfigFile, which comes after the saves and
    // before the index page.
    case RunKind::Web:
        return Join(
            {{"CopySourceFiles2Target", "SaveButtonsForPublish", "SaveQuestionComposeComponentsForPublish",
              "SaveBackgroundForPublish", "CreateKvConfigFile", "CreateIndexWebPage", "ProcessSourceFiles"},
             kScripts,
             {"CreateOutline", "CreateSearchHtml"}});
    // The app information and the icons come before ProcessSourceFiles; the zip file and UpdateMDB
    // come last, after the pages have been written.
    case RunKind::App:
        return Join(
            {{"CopySourceFiles2Target"},
             kSaves,
             {"CreateIndexWebPage", "CreateAppInfoTxt", "CreateIconSplash", "ProcessSourceFiles"},
             kScripts,
             {"CreateConfigAsp", "CreateOutline", "CreateSearchHtml", "CreateAppZipFile", "UpdateMDB"}});
    case RunKind::Lms:
        return Join(
            {{"CopySourceFiles2Target"},
             kSaves,
             {"CreateIndexWebPage", "ProcessSourceFiles"},
             kScripts,
             {"CreateOutline", "CreateSearchHtml", "CreateManifestXML", "CreateMetadataManifestXML"}});
    }
    return {};
}

// Steps that still run after an earlier step has failed. The failing-in-turn test uses this to
// work out which steps to expect after the failure.
bool IsAlways(const std::string& s) {
    return s == "ProcessSourceFiles" || s == "CreateOutline" || s == "CreateSearchHtml" ||
           s == "CleanUpAutoOpenPackage";
}
// Steps that the failing-in-turn test does not fail, since the usual pattern of messages is not
// expected of them. UpdateMDB, for one, shows its failure but leaves the run successful, as a
// separate test checks.
bool IsGuarded(const std::string& s) {
    return s.rfind("Save", 0) == 0 || s == "UpdateMDB" || s == "CreateZipPackage";
}

// What one run left behind. Entries of messages and icons with the same index belong to the same
// box. The returned text is filled only by the app run, which hands back its final message instead
// of showing it.
struct Result {
    std::vector<CString> messages;
    std::vector<UINT> icons;
    CString returned;
    Names steps;
};

// Runs one publish to the end on the fixture's default output folder. With no override, all steps
// do their real work; before is called on the finished engine just ahead of the run, for settings
// that have to be made on the engine itself.
Result Publish(FixtureCourse& c, RunKind run, std::function<int(const CString&)> override = {},
               std::function<void(CPublish&)> before = {}) {
    // Must be in place before the run starts, so that the boxes are recorded instead of shown.
    kv::MessageBoxRecorder boxes;
    const std::string out = c.OutputFolder();
    CPublish engine(&c.doc, CString(out), u"course", &c.tree);
    engine.StepOverride = std::move(override);
    if (before) {
        before(engine);
    }
    Result r;
    switch (run) {
    case RunKind::Standalone:
        engine.PublishStandalone();
        break;
    case RunKind::Lan:
        engine.PublishLanDatabase();
        break;
    case RunKind::Web:
        engine.PublishWebDatabase();
        break;
    case RunKind::App:
        // Uses the web database target, so steps tied to the app package proper are tested
        // separately with AppRunTarget::App.
        r.returned = engine.PublishApp(kv::AppRunTarget::AspWebDatabase);
        break;
    case RunKind::Lms:
        engine.PublishLms();
        break;
    }
    r.messages = boxes.Texts();
    for (const kv::MessageBoxRequest& q : boxes.Requests()) {
        // The type also holds the button flags; the mask leaves the icon, which can then be
        // compared directly with MB_ICONERROR or MB_ICONINFORMATION.
        r.icons.push_back(q.type & MB_ICONMASK);
    }
    for (const CString& s : engine.StepsRun) {
        r.steps.push_back(s.ToUtf8());
    }
    return r;
}

// The smallest course that can be published: with an empty tree the run ends at once with "No
// screen to publish." FillTree comes after Add so that the tree contains the new screen.
void OneScreen(FixtureCourse& c) {
    c.Add("1");
    c.FillTree();
}

const char* RunName(RunKind r) {
    const char* names[] = {"standalone", "lan", "web", "app", "lms"};
    return names[static_cast<int>(r)];
}
} // namespace

TEST(PublishRun, EveryRunSucceedsWithItsStepsInOrder) {
    FixtureInstall install;
    for (RunKind run : {RunKind::Standalone, RunKind::Lan, RunKind::Web, RunKind::App, RunKind::Lms}) {
        // Each run gets a new course and so starts without output from the run before; existing
        // files would bring up the question about emptying the folder.
        FixtureCourse c;
        OneScreen(c);
        const Result r = Publish(c, run);
        EXPECT_EQ(r.steps, StepOrder(run)) << RunName(run);
        const CString done = u"Publish has completed successfully to:\n\n" + CString(c.OutputFolder());
        // The app run shows no box at all on success, so its text is checked in the returned
        // value.
        if (run == RunKind::App) {
            EXPECT_TRUE(r.messages.empty());
            EXPECT_EQ(r.returned, done);
        } else {
            ASSERT_EQ(r.messages.size(), 1u) << RunName(run);
            EXPECT_EQ(r.messages[0], done) << r.messages[0].ToUtf8();
            EXPECT_EQ(r.icons[0], MB_ICONINFORMATION) << RunName(run);
        }
        // The file is named after the prefix "course" that the helper passes to the engine.
        EXPECT_TRUE(std::filesystem::exists(c.OutputFolder() + "/content/scripts/course.css"))
            << RunName(run);
    }
}

// Fails each ordinary step of each run once and checks both the steps that still run and the texts
// shown.
TEST(PublishRun, EachStatusStepFailingInTurn) {
    FixtureInstall install;
    for (RunKind run : {RunKind::Standalone, RunKind::Lan, RunKind::Web, RunKind::App, RunKind::Lms}) {
        const Names order = StepOrder(run);
        for (const std::string& failing : order) {
            if (IsAlways(failing) || IsGuarded(failing)) {
                continue;
            }
            FixtureCourse c;
            OneScreen(c);
            // Only the chosen step is forced to 0; the others get -1 and do their real work, so
            // the run reaches the failure in a realistic state.
            const Result r =
                Publish(c, run, [&](const CString& name) { return name.ToUtf8() == failing ? 0 : -1; });
            Names expected;
            bool failed = false;
            // The failing step is itself expected, because failed is updated after the push. If
            // CopySourceFiles2Target fails in the standalone run, the list is that step, then
            // ProcessSourceFiles, CreateOutline and CreateSearchHtml.
            for (const std::string& s : order) {
                if (!failed || IsAlways(s)) {
                    expected.push_back(s);
                }
                failed = failed || s == failing;
            }
            EXPECT_EQ(r.steps, expected) << RunName(run) << " " << failing;
            ASSERT_GE(r.messages.size(), 1u);
            EXPECT_EQ(r.messages[0],
                      CString(u"Fail while publishing.\nError occurs at " + CString(failing) + u"."));
            // A failed run gives two texts: a box at the moment of failure and the final summary.
            // For the app run the summary is the returned value, so just one box is left.
            const CString final = run == RunKind::App ? r.returned : r.messages.back();
            EXPECT_EQ(final, CString(u"Failed to publish the project.\n" + CString(failing) + u" failed."))
                << RunName(run) << " " << failing;
            EXPECT_EQ(r.messages.size(), run == RunKind::App ? 1u : 2u) << RunName(run) << " " << failing;
            // The size is checked again because EXPECT above does not stop the test, and icons[1]
            // would be out of range with a single box.
            if (run != RunKind::App && r.icons.size() == 2) {
                EXPECT_EQ(r.icons[1], MB_ICONERROR) << RunName(run) << " " << failing;
            }
        }
    }
}

TEST(PublishRun, TheFailureTextIsTheStepsOwn) {
    FixtureInstall install;
    // Removing the theme's style sheet makes the real CreateKsvCss fail, so the step supplies its
    // own error text. A failure forced by the override gives only "CreateKsvCss failed."
    install.Remove("themes/Classical/Classical.css");
    FixtureCourse c;
    OneScreen(c);
    const Result r = Publish(c, RunKind::Standalone);
    ASSERT_EQ(r.messages.size(), 2u);
    EXPECT_EQ(r.messages[0], CString(u"Fail while publishing.\nError occurs at CreateKsvCss."));
    // The first 31 characters are the fixed sentence with its line break; the step's text follows.
    EXPECT_EQ(r.messages[1].Left(31), CString(u"Failed to publish the project.\n"));
    EXPECT_NE(r.messages[1].Find(u"Classical.css"), -1) << r.messages[1].ToUtf8();
    // CreateKeysJS comes later in the order than CreateKsvCss, so it must have been skipped.
    EXPECT_EQ(std::count(r.steps.begin(), r.steps.end(), "CreateKeysJS"), 0);
}

TEST(PublishRun, AFileErrorOfAnAlwaysStepFailsTheRun) {
    FixtureInstall install;
    FixtureCourse c;
    OneScreen(c);
    ProgressRecorder progress;
    // A folder where the page's output file must go: the write fails.
    const std::string blocker = c.OutputFolder() + "/content/page.htm/inner";
    // The override is called before the step does its work. The folder is therefore in place when
    // the real step, let through by -1, tries to write content/page.htm.
    const Result r = Publish(c, RunKind::Standalone, [&](const CString& name) {
        if (name == "ProcessSourceFiles") {
            std::filesystem::create_directories(blocker);
        }
        return -1;
    });
    ASSERT_EQ(r.messages.size(), 2u);
    EXPECT_EQ(r.messages[0], CString(u"Fail while publishing.\nError occurs at ProcessSourceFiles."));
    EXPECT_EQ(r.messages[1].Left(30), CString(u"Failed to publish the project."));
    // The progress window must also be closed when the run fails.
    EXPECT_TRUE(ProgressRecorder::Windows().at(0).closed);
}

TEST(PublishRun, ThePayPalBlock) {
    FixtureInstall install;
    struct Case {
        int config;
        int paypal;
        bool paypalRuns;
        bool success;
    };
    // The PayPal step runs even right after CreateConfigAsp failed, and its result replaces the
    // earlier one. Config 0 with PayPal 1 ends in success, while config 1 with PayPal 0 ends in
    // failure.
    for (const Case tc : {Case{0, 1, true, true}, Case{0, 0, true, false}, Case{1, 0, true, false}}) {
        FixtureCourse c;
        OneScreen(c);
        c.doc.PayPalIntegration = TRUE;
        const Result r = Publish(c, RunKind::App, [&](const CString& name) {
            return name == "CreateConfigAsp" ? tc.config : name == "CreatePayPalConfigAsp" ? tc.paypal : -1;
        });
        EXPECT_EQ(std::count(r.steps.begin(), r.steps.end(), "CreatePayPalConfigAsp"), tc.paypalRuns ? 1 : 0);
        // Seven characters tell the outcomes apart: the text of a good run starts with "Publish",
        // that of a failed one with "Failed ".
        EXPECT_EQ(r.returned.Left(7) == "Publish", tc.success) << r.returned.ToUtf8();
    }
    // A status already failed before the block: PayPal is not run.
    FixtureCourse c;
    OneScreen(c);
    c.doc.PayPalIntegration = TRUE;
    // BuildContents comes before CreateConfigAsp in the app order, so the run has already failed
    // when the PayPal block is reached.
    const Result r =
        Publish(c, RunKind::App, [](const CString& name) { return name == "BuildContents" ? 0 : -1; });
    EXPECT_EQ(std::count(r.steps.begin(), r.steps.end(), "CreatePayPalConfigAsp"), 0);
}

TEST(PublishRun, UpdateMdbFailureShowsButLeavesTheStatus) {
    FixtureInstall install;
    FixtureCourse c;
    OneScreen(c);
    const Result r =
        Publish(c, RunKind::App, [](const CString& name) { return name == "UpdateMDB" ? 0 : -1; });
    // The only box is the one for the failing step; the final text is returned and still reports
    // success.
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_EQ(r.messages[0], CString(u"Fail while publishing.\nError occurs at UpdateMDB."));
    EXPECT_EQ(r.returned.Left(38), CString(u"Publish has completed successfully to:"));
}

TEST(PublishRun, LmsThatOpensItsOwnWindow) {
    FixtureInstall install;
    FixtureCourse c;
    OneScreen(c);
    // With this setting the run leaves out CreateIndexWebPage and ends with
    // CleanUpAutoOpenPackage.
    c.doc.LmsOpensNewWindow = TRUE;
    c.doc.CreateZip = TRUE;
    const Result r =
        Publish(c, RunKind::Lms, [](const CString& name) { return name == "BuildPagesJS" ? 0 : -1; });
    EXPECT_EQ(std::count(r.steps.begin(), r.steps.end(), "CreateIndexWebPage"), 0);
    ASSERT_FALSE(r.steps.empty());
    EXPECT_EQ(r.steps.back(), "CleanUpAutoOpenPackage") << "runs after the manifests although a step failed";
    // The zip was asked for above, but it is not built from a run that failed.
    EXPECT_EQ(std::count(r.steps.begin(), r.steps.end(), "CreateZipPackage"), 0);
}

TEST(PublishRun, ProgressWindowsPerRun) {
    FixtureInstall install;
    // Names shown in the progress window, which are not the same as the steps run. The building of
    // the target folder is named first although it is not in StepsRun, and ProcessSourceFiles runs
    // here without being named.
    const Names web = {"BuildTargetDirectoryAndSubDirectories",
                       "CopySourceFiles2Target",
                       "SaveButtonsForPublish",
                       "SaveQuestionComposeComponentsForPublish",
                       "SaveBackgroundForPublish",
                       "CreateKvConfigFile",
                       "CreateIndexWebPage",
                       "CreateKsvCss",
                       "BuildPagesJS",
                       "CreatePrefsJS",
                       "CreateKeysJS",
                       "WriteInternationalisationVariables",
                       "WriteGlossaryItems",
                       "BuildContents",
                       "CreateOutline",
                       "CreateSearchHtml"};
    struct Case {
        RunKind run;
        // The upper end of the bar as the window receives it. It is not the number of names: the
        // standalone run shows 14 names against 13, and the LAN run shows none against 12.
        int upper;
        Names names;
    };
    const Case cases[] = {
        {RunKind::Standalone, 13,
         Join({{"BuildTargetDirectoryAndSubDirectories", "CopySourceFiles2Target"},
               kSaves,
               {"CreateIndexWebPage", "ProcessSourceFiles"},
               kScripts})},
        {RunKind::Lan, 12, {}},
        {RunKind::Web, 13, web},
        {RunKind::App, 18,
         Join({{"BuildTargetDirectoryAndSubDirectories", "CopySourceFiles2Target"},
               kSaves,
               {"CreateIndexWebPage"},
               kScripts,
               {"CreateConfigAsp", "CreateOutline", "CreateSearchHtml"}})},
        {RunKind::Lms, 14,
         Join({{"BuildTargetDirectoryAndSubDirectories", "CopySourceFiles2Target"},
               kSaves,
               {"CreateIndexWebPage"},
               kScripts,
               {"CreateOutline", "CreateSearchHtml", "CreateManifestXML", "CreateMetadataManifestXML",
                "CreateZipPackage"}})},
    };
    for (const Case& tc : cases) {
        FixtureCourse c;
        OneScreen(c);
        // Created for each case ahead of the run; the check for exactly one window relies on the
        // list starting empty each time.
        ProgressRecorder progress;
        Publish(c, tc.run);
        ASSERT_EQ(ProgressRecorder::Windows().size(), 1u) << RunName(tc.run);
        const auto& w = ProgressRecorder::Windows()[0];
        EXPECT_EQ(w.upper, tc.upper);
        EXPECT_TRUE(w.opened && w.closed);
        Names names;
        for (const CString& n : w.names) {
            names.push_back(n.ToUtf8());
        }
        EXPECT_EQ(names, tc.names) << RunName(tc.run);
    }
}

// Every step of a target's table moves the bar once: run, left out by its condition or skipped
// after a failure.
TEST(PublishRun, TheBarMovesOncePerStepOfTheTable) {
    FixtureInstall install;
    struct Case {
        RunKind run;
        // The engine's own kind, used to look up the step table whose length gives the expected
        // number of moves.
        kv::RunKind table;
        // This flag and the next two switch conditional steps on or off. The expected count stays
        // the same either way, since a step that is left out still moves the bar.
        BOOL autoOpen;
        BOOL zip;
        BOOL payPal;
        // Name of the step forced to fail, or null when none is.
        const char* failing;
    };
    const Case cases[] = {
        {RunKind::Standalone, kv::RunKind::Standalone, FALSE, FALSE, FALSE, nullptr},
        {RunKind::Standalone, kv::RunKind::Standalone, FALSE, FALSE, FALSE, "CopySourceFiles2Target"},
        {RunKind::Lan, kv::RunKind::LanDatabase, FALSE, FALSE, FALSE, nullptr},
        {RunKind::Web, kv::RunKind::WebDatabase, FALSE, FALSE, FALSE, "CreateKvConfigFile"},
        {RunKind::App, kv::RunKind::App, FALSE, FALSE, FALSE, nullptr},
        {RunKind::App, kv::RunKind::App, FALSE, FALSE, TRUE, nullptr},
        {RunKind::App, kv::RunKind::App, FALSE, FALSE, TRUE, "BuildContents"},
        {RunKind::Lms, kv::RunKind::Lms, FALSE, FALSE, FALSE, nullptr},
        {RunKind::Lms, kv::RunKind::Lms, TRUE, TRUE, FALSE, nullptr},
        {RunKind::Lms, kv::RunKind::Lms, TRUE, TRUE, FALSE, "BuildPagesJS"},
    };
    for (const Case& tc : cases) {
        // Names the case in each failure message; a null failing must be replaced first, since a
        // std::string cannot be joined with a null pointer.
        SCOPED_TRACE(std::string(RunName(tc.run)) + " " + (tc.failing ? tc.failing : "") +
                     (tc.autoOpen ? " auto-open" : "") + (tc.payPal ? " PayPal" : ""));
        FixtureCourse c;
        OneScreen(c);
        c.doc.LmsOpensNewWindow = tc.autoOpen;
        c.doc.CreateZip = tc.zip;
        c.doc.PayPalIntegration = tc.payPal;
        ProgressRecorder progress;
        Publish(c, tc.run, [&](const CString& name) {
            if (tc.failing != nullptr && name.ToUtf8() == tc.failing) {
                return 0;
            }
            // These two pass with 1 instead of doing their real work, because the cases need only
            // the count. The remaining steps run for real.
            return name == "CreateZipPackage" || name == "CreatePayPalConfigAsp" ? 1 : -1;
        });
        ASSERT_EQ(ProgressRecorder::Windows().size(), 1u);
        // Holds for failed runs too: when CopySourceFiles2Target, the first step in the list,
        // fails, the bar must still move once for each row of the table.
        EXPECT_EQ(ProgressRecorder::Windows()[0].steps,
                  static_cast<int>(kv::GetRunTable(tc.table).steps.size()));
    }
}

TEST(PublishRun, AppNamesItsAppStepsInModeFive) {
    FixtureInstall install;
    FixtureCourse c;
    OneScreen(c);
    ProgressRecorder progress;
    kv::MessageBoxRecorder boxes;
    CPublish engine(&c.doc, CString(c.OutputFolder("App Source/project")), u"course", &c.tree);
    // The package and its upload are the app package tests' (tests/publish/targets).
    engine.StepOverride = [](const CString& name) { return name == "CreateAppZipFile" ? 1 : -1; };
    // The other tests reach the app run with the web database target, where the progress window
    // does not name these app steps. Here they must be named.
    engine.PublishApp(kv::AppRunTarget::App);
    const auto& names = ProgressRecorder::Windows().at(0).names;
    // Only the presence of the names is checked, not their order or what else is shown.
    for (const char16_t* n : {u"CreateAppInfoTxt", u"CreateIconSplash", u"CreateAppZipFile", u"UpdateMDB"}) {
        EXPECT_NE(std::find(names.begin(), names.end(), CString(n)), names.end()) << CString(n).ToUtf8();
    }
}

TEST(PublishRun, AnEmptyTreeShowsOnlyNoScreen) {
    FixtureInstall install;
    for (RunKind run : {RunKind::Standalone, RunKind::Lan, RunKind::Web, RunKind::App, RunKind::Lms}) {
        // Nothing is added to the course, so its tree stays empty.
        FixtureCourse c;
        ProgressRecorder progress;
        const Result r = Publish(c, run);
        EXPECT_EQ(r.messages, std::vector<CString>{CString(u"No screen to publish.")}) << RunName(run);
        EXPECT_TRUE(r.returned.IsEmpty());
        // The check for screens comes before any work: no progress window is opened and the output
        // folder is not created.
        EXPECT_TRUE(ProgressRecorder::Windows().empty());
        EXPECT_FALSE(std::filesystem::exists(c.OutputFolder()));
    }
}

TEST(PublishRun, DecliningToEmptyTheFolderEndsSilently) {
    FixtureInstall install;
    FixtureCourse c;
    OneScreen(c);
    std::filesystem::create_directories(c.OutputFolder());
    // A real file is needed, since a target with nothing but empty sub-folders is accepted without
    // a question.
    std::ofstream(c.OutputFolder() + "/old.txt") << "x";
    kv::MessageBoxRecorder boxes;
    boxes.Answer(IDNO);
    ProgressRecorder progress;
    CPublish engine(&c.doc, CString(c.OutputFolder()), u"course", &c.tree);
    EXPECT_TRUE(engine.PublishApp(kv::AppRunTarget::AspWebDatabase).IsEmpty());
    // The question is the only box. Declining is not a failure, so no error and no final message
    // follow.
    EXPECT_EQ(boxes.Requests().size(), 1u);
    // The window is already open when the question is asked and must be closed on this way out as
    // well.
    EXPECT_TRUE(ProgressRecorder::Windows().at(0).closed);
    EXPECT_TRUE(std::filesystem::exists(c.OutputFolder() + "/old.txt"));
}

TEST(PublishRun, FinalMessageListsIncompleteScreensAndTheVideoNote) {
    FixtureInstall install;
    FixtureCourse c;
    OneScreen(c);
    kv::MessageBoxRecorder boxes;
    CPublish engine(&c.doc, CString(c.OutputFolder()), u"course", &c.tree);
    // Set by hand before the run, as if screens had been found incomplete. The run must keep these
    // values and report them in its final text.
    engine.IncompleteScreens = {u"1.2", u"3.1"};
    engine.BackgroundVideoSkipped = TRUE;
    engine.StepOverride = [](const CString& name) { return name == "CreateAppZipFile" ? 1 : -1; };
    const CString text = engine.PublishApp(kv::AppRunTarget::App);
    EXPECT_EQ(
        text,
        CString(u"Publish has completed successfully to:\n\n" + CString(c.OutputFolder()) +
                u"\n\nOur team is currently processing your app.  We will notify you by email once the app "
                u"is ready for testing.\n\nIncomplete questions/activities not published:\n1.2, 3.1\n\n"
                u"Video on the Background screen is not supported for Apps and has been skipped."));
    // The list is emptied once it has been reported, so a later run of the same engine does not
    // repeat old entries.
    EXPECT_TRUE(engine.IncompleteScreens.empty());

    FixtureCourse c2;
    OneScreen(c2);
    // Without processing the paragraph about the team and the e-mail is dropped. The second engine
    // has no incomplete screens or skipped video, so only the success line and the folder remain.
    c2.doc.AppNoProcessing = TRUE;
    CPublish engine2(&c2.doc, CString(c2.OutputFolder()), u"course", &c2.tree);
    engine2.StepOverride = [](const CString& name) { return name == "CreateAppZipFile" ? 1 : -1; };
    EXPECT_EQ(engine2.PublishApp(kv::AppRunTarget::App),
              CString(u"Publish has completed successfully to:\n\n" + CString(c2.OutputFolder())));
}

TEST(PublishRun, ScreensAreNumberedAndWarningsListed) {
    FixtureInstall install;
    FixtureCourse c;
    CMetaMPage* a = c.Add("1");
    // The second argument differs from that of the first screen; it goes with the "q" at the end
    // of the publish id expected below.
    CMetaMPage* b = c.Add("2", 3);
    c.FillTree();
    // A theme that is not installed gives a warning and does not stop the run.
    c.doc.Theme = u"Gone";
    c.WriteProjectFile("images/m/My Pic.png", "png");
    const Result r = Publish(c, RunKind::Standalone);
    EXPECT_EQ(a->GetPublishId(), CString(u"0_0"));
    EXPECT_EQ(b->GetPublishId(), CString(u"0_1q"));
    // A single box means the run succeeded: a failed run would have shown two.
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_NE(r.messages[0].Find(u"\n\nWarnings:\n"), -1) << r.messages[0].ToUtf8();
    EXPECT_NE(r.messages[0].Find(u"My Pic.png"), -1);
    EXPECT_NE(r.messages[0].Find(u"\"Gone\""), -1);
    // The course keeps its own theme name although the run could not use it.
    EXPECT_EQ(c.doc.Theme, CString(u"Gone"));
}

// A free-text question set to e-mail its responses: a course without a server says once, naming
// the screens, that they are not e-mailed; only a web-database course on a PHP server says nothing of it.
TEST(PublishRun, EmailedResponsesNeedAServer) {
    FixtureInstall install;
    // Both screen names stand in one sentence, so a notice for each screen would not match.
    const CString said = u"\"Email response\" is set on the free-text question of \"Essay\", \"Summary\"";
    // Mails is true in one row only, the web run without ASP.
    const struct {
        RunKind run;
        bool asp;
        bool mails;
    } cases[] = {{RunKind::Standalone, false, false}, {RunKind::Lan, false, false},
                 {RunKind::Lms, false, false},        {RunKind::App, true, false},
                 {RunKind::Web, true, false},         {RunKind::Web, false, true}};
    for (const auto& [run, asp, mails] : cases) {
        SCOPED_TRACE(std::string(RunName(run)) + (asp ? " (ASP)" : ""));
        FixtureCourse c;
        c.doc.UseASP = asp ? 1 : 0;
        c.Add("1");
        for (const auto& [key, name] : {std::pair{"2", "Essay"}, std::pair{"3", "Summary"}}) {
            auto* question = new CComponentFreeFormText();
            question->m_bEmailResponse = TRUE;
            c.Add(key, 3, FixtureCourse::List::Main, name)->Components.AddTail(question);
        }
        // A question of the same type without the e-mail flag, to show that the notice names only
        // the screens that have it set.
        auto* quiet = new CComponentFreeFormText();
        c.Add("4", 3, FixtureCourse::List::Main, "Quiet")->Components.AddTail(quiet);
        c.FillTree();
        const Result r = Publish(c, run);
        // The app path returns its final message instead of showing it.
        ASSERT_TRUE(run == RunKind::App || !r.messages.empty());
        const CString& text = run == RunKind::App ? r.returned : r.messages.back();
        const int at = text.Find(said);
        if (mails) {
            EXPECT_EQ(text.Find(u"Email response"), -1) << text.ToUtf8();
        } else {
            EXPECT_NE(at, -1) << text.ToUtf8();
            // Searches on from the end of the notice found above, so a second mention anywhere
            // later in the text fails the test.
            EXPECT_EQ(text.Find(u"Email response", at + said.GetLength()), -1) << text.ToUtf8();
            EXPECT_EQ(text.Find(u"Quiet"), -1) << text.ToUtf8();
        }
    }
}

TEST(PublishRun, AnEmptyPrefixBecomesCourse) {
    FixtureCourse c;
    // Covers two adjustments at once: the empty prefix is replaced and the trailing slash of the
    // folder is dropped.
    CPublish engine(&c.doc, u"/unused/", u"", &c.tree);
    EXPECT_EQ(engine.GetCoursePrefix(), CString(u"course"));
    EXPECT_EQ(engine.GetTargetFolder(), CString(u"/unused"));
    // The prefix is turned to small letters, and for a target ending in "/project" the base folder
    // is its parent.
    CPublish upper(&c.doc, u"/x/project", u"MyCourse", &c.tree);
    EXPECT_EQ(upper.GetCoursePrefix(), CString(u"mycourse"));
    EXPECT_EQ(upper.GetBaseFolder(), CString(u"/x"));
    // The match on "project" is case-sensitive, so here the target is its own base folder. The
    // folder tree test with "Project" expects Tracking inside the target in line with this.
    CPublish other(&c.doc, u"/x/Project", u"c", &c.tree);
    EXPECT_EQ(other.GetBaseFolder(), CString(u"/x/Project"));
}
