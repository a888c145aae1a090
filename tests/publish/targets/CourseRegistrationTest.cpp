/*
 * Publishes a small fixture course for a remote web server and checks the course row that ends up
 * in Table4 of the tracking database. InstallTrackingDatabase puts an empty database into the
 * fixture install, PublishRemote runs the engine while recording its message boxes, and Rows reads
 * the table back over ODBC. The install must hold the database before a tracked course is
 * published, because the run copies it from there. A failed registration shows in the recorded
 * boxes, while the final text still reports success.
 */
#include "TargetTestSupport.h"
#include "platform/db/OdbcTestDriver.h"

#include "platform/base/system/MessageBox.h"
#include "platform/db/OdbcConnection.h"
#include "publish/engine/Publish.h"
#include "publish/fixture/FixtureCourse.h"
#include "publish/targets/CourseRegistration.h"
#include "publish/targets/TargetSettings.h"

#include <gtest/gtest.h>

#include <filesystem>

using kvtest::FixtureCourse;
using kvtest::FixtureInstall;

namespace {
// The tracking database the run-time copy brings: made by the project's own script where it
// exists (the one the build installs), else made here with the same table.
bool InstallTrackingDatabase(const FixtureInstall& install, std::string& problem) {
    const std::string target = install.Root() + "/source/publish/content/ksv.mdb";
    // An old file has to go first, or CREATE TABLE would meet an existing Table4. Removing a file
    // that is not there is no error.
    std::filesystem::remove(target);
    const std::string script = std::string(KV_TEST_SOURCE_DIR) + "/../scripts/make-ksv-mdb.py";
    if (std::filesystem::exists(script)) {
        const kvtest::ToolRun made = kvtest::RunTool({"/usr/bin/python3", script, target});
        // The script's output is kept even when it succeeds; only the exit status decides the
        // result.
        problem = made.output;
        return made.status == 0;
    }
    kv::db::OdbcConnection db;
    // UNIQUE on CourseCode is what makes a second publish of the same course fail, and the
    // duplicate test looks for that word in the message.
    if (!db.Open(CString(kvtest::SqliteConnection(target, true))) ||
        !db.ExecuteDirect(u"CREATE TABLE Table4 (CourseID INTEGER PRIMARY KEY AUTOINCREMENT, "
                          u"CourseCode TEXT NOT NULL UNIQUE, CourseName TEXT NOT NULL DEFAULT '')")) {
        problem = db.LastError().ToUtf8();
        return false;
    }
    return true;
}

// Returns the code and name of each row. A database that cannot be opened or queried gives an
// empty list, just like an empty table, so callers compare with an exact count. The query sets no
// order.
std::vector<std::pair<CString, CString>> Rows(const std::string& file) {
    std::vector<std::pair<CString, CString>> rows;
    kv::db::OdbcConnection db;
    if (!db.Open(CString(kvtest::SqliteConnection(file, false)))) {
        return rows;
    }
    auto select = db.Prepare(u"SELECT CourseCode, CourseName FROM Table4");
    if (select && select->Execute()) {
        while (select->Fetch()) {
            // Columns count from 1, in the order of the SELECT list.
            rows.push_back({select->GetText(1), select->GetText(2)});
        }
    }
    return rows;
}

// What one publish leaves behind: base is the folder that receives ksv.mdb, with the project in a
// subfolder, and final is the text PublishApp returned.
struct RemoteRun {
    std::string base;
    std::vector<CString> boxes;
    CString final;
};

RemoteRun PublishRemote(FixtureCourse& c, const std::string& name) {
    // The tree is filled on the first call only, so publishing the same course again does not add
    // a second screen.
    if (c.tree.GetCount() == 0) {
        c.Add("1");
        c.FillTree();
    }
    RemoteRun run;
    run.base = c.OutputFolder(name);
    kv::MessageBoxRecorder boxes;
    boxes.Answer(IDYES); // empty the folder on a second publish
    CPublish engine(&c.doc, CString(run.base + "/project"), u"course", &c.tree);
    run.final = engine.PublishApp(kv::AppRunTarget::WebRemote);
    run.boxes = boxes.Texts();
    return run;
}
} // namespace

TEST(CourseRegistration, TheRowIsStoredVerbatimAndADuplicateShowsTheDatabasesError) {
    FixtureInstall install;
    kvtest::TargetSettingsScope settings;
    kv::db::OdbcConnection probe;
    probe.Open(CString(kvtest::SqliteConnection(install.Root() + "/probe.db", true)));
    KV_REQUIRE_ODBC_DRIVER(probe);
    std::string problem;
    ASSERT_TRUE(InstallTrackingDatabase(install, problem)) << problem;

    FixtureCourse c;
    c.doc.SignIn = TRUE;
    c.doc.RecordData = TRUE;
    // Code and name hold both kinds of quotes, backslashes, accented letters and the end of an SQL
    // statement. Pasted into SQL text, the apostrophe of O'Brien would end the literal early;
    // equal values below show that they arrive as plain data.
    c.doc.CourseCode = u"K-1'\"";
    c.doc.CourseName = u"O'Brien's \"Q&A\" \\\\ \u00e9t\u00e9'); DROP TABLE Table4;--";
    const RemoteRun first = PublishRemote(c, "Remote");
    // Position 0 means that the text begins with the success message, not just that it contains
    // it.
    EXPECT_EQ(first.final.Find(u"Publish has completed successfully to:"), 0) << first.final.ToUtf8();
    const std::vector<std::pair<CString, CString>> rows = Rows(first.base + "/ksv.mdb");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].first, c.doc.CourseCode);
    EXPECT_EQ(rows[0].second, c.doc.CourseName);

    // The run-time copy brings a fresh database each time; a tracking database of its own (the
    // connection setting) keeps its rows, so publishing again meets the first row.
    const std::string central = install.Root() + "/central.mdb";
    // The copy already holds the row of the first publish, so the second one inserts the same
    // CourseCode and breaks the UNIQUE rule.
    std::filesystem::copy_file(first.base + "/ksv.mdb", central);
    settings.Set("TrackingConnection", kvtest::SqliteConnection(central, false));
    const RemoteRun second = PublishRemote(c, "Remote");
    EXPECT_EQ(second.final.Find(u"Publish has completed successfully to:"), 0) << second.final.ToUtf8();
    bool duplicateShown = false;
    for (const CString& box : second.boxes) {
        duplicateShown = duplicateShown || box.Find(u"UNIQUE") >= 0;
    }
    EXPECT_TRUE(duplicateShown) << (second.boxes.empty() ? "" : second.boxes.back().ToUtf8());
    EXPECT_EQ(Rows(central).size(), 1u);
}

TEST(CourseRegistration, WhenItAppliesAndWhatAMissingDatabaseShows) {
    FixtureInstall install;
    kvtest::TargetSettingsScope settings;
    // With the source database gone there is nothing to copy, so a tracked course has no database
    // to connect to.
    install.Remove("source/publish/content/ksv.mdb");
    {
        FixtureCourse untracked; // no sign-in: no database is copied and none is asked for
        const RemoteRun run = PublishRemote(untracked, "Untracked");
        EXPECT_EQ(run.final.Find(u"Publish has completed successfully to:"), 0) << run.final.ToUtf8();
        // The streamed text is evaluated only when the expectation fails, so boxes[0] is not
        // touched while the list is empty.
        EXPECT_TRUE(run.boxes.empty()) << run.boxes[0].ToUtf8();
    }
    FixtureCourse tracked;
    tracked.doc.SignIn = TRUE;
    tracked.doc.RecordData = TRUE;
    const RemoteRun run = PublishRemote(tracked, "Tracked");
    // Both boxes are compared in order: first the connection error, then the failed step.
    const std::vector<CString> expected = {
        CString::Formatted(u"Unable to connect to %s/ksv.mdb", CString(run.base)),
        CString(u"Fail while publishing.\nError occurs at UpdateMDB.")};
    EXPECT_EQ(run.boxes, expected);
    EXPECT_EQ(run.final.Find(u"Publish has completed successfully to:"), 0) << run.final.ToUtf8();
    EXPECT_FALSE(std::filesystem::exists(run.base + "/ksv.mdb"));
}

TEST(CourseRegistration, TheConnectionStringTakesOnlyPlainFolders) {
    const CString t = kv::targets::DefaultTrackingConnection();
    EXPECT_EQ(kv::targets::TrackingConnectionString(t, u"/srv/App Source"),
              CString(u"Driver={SQLite3};Database=/srv/App Source/ksv.mdb;NoCreat=1;"));
    // Semicolons separate the parts of an ODBC connection string and braces quote them, so
    // /srv/a;Driver={x} would add a second Driver entry. Such a folder gives an empty string,
    // while the space in the folder above is accepted.
    for (const char16_t* folder : {u"/srv/a;Driver={x}", u"/srv/{b}", u"/srv/c;"}) {
        EXPECT_TRUE(kv::targets::TrackingConnectionString(t, folder).IsEmpty()) << CString(folder).ToUtf8();
    }
}
