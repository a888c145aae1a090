#include "OdbcTestDriver.h"

#include "platform/db/OdbcConnection.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using kv::db::OdbcConnection;

namespace {
std::unique_ptr<OdbcConnection> OpenNew(const std::string& file) {
    auto c = std::make_unique<OdbcConnection>();
    c->Open(CString(kvtest::SqliteConnection(file, true)));
    return c;
}
} // namespace

TEST(OdbcConnection, BoundTextsAreStoredVerbatimAndNeverChangeTheStatement) {
    kvtest::TempDir dir;
    auto db = OpenNew(dir / "t.db");
    KV_REQUIRE_ODBC_DRIVER(*db);
    ASSERT_TRUE(db->IsOpen()) << db->LastError().ToUtf8();
    ASSERT_TRUE(db->ExecuteDirect(u"CREATE TABLE Table4 (CourseCode TEXT, CourseName TEXT)"))
        << db->LastError().ToUtf8();

    const CString values[] = {
        u"O'Brien's course",
        u"Robert'); DROP TABLE Table4;--",
        u"say \"hi\" \\ back\\slash",
        u"Caf\u00e9 \u00fcber \u2013 \u65e5\u672c",
        u"",
        u"line\nbreak",
    };
    auto insert = db->Prepare(u"INSERT INTO Table4 (CourseCode, CourseName) VALUES (?, ?)");
    ASSERT_TRUE(insert) << db->LastError().ToUtf8();
    for (const CString& v : values) {
        insert->BindText(1, u"code-" + v);
        insert->BindText(2, v);
        ASSERT_TRUE(insert->Execute()) << insert->LastError().ToUtf8();
    }
    auto select = db->Prepare(u"SELECT CourseCode, CourseName FROM Table4 ORDER BY rowid");
    ASSERT_TRUE(select);
    ASSERT_TRUE(select->Execute()) << select->LastError().ToUtf8();
    for (const CString& v : values) {
        ASSERT_TRUE(select->Fetch());
        EXPECT_EQ(select->GetText(1), u"code-" + v);
        EXPECT_EQ(select->GetText(2), v);
    }
    EXPECT_FALSE(select->Fetch());
}

TEST(OdbcConnection, LongTextsComeBackWhole) {
    kvtest::TempDir dir;
    auto db = OpenNew(dir / "t.db");
    KV_REQUIRE_ODBC_DRIVER(*db);
    ASSERT_TRUE(db->ExecuteDirect(u"CREATE TABLE t (v TEXT)"));
    CString longText;
    for (int i = 0; i < 3000; ++i) {
        longText += CString::Formatted(u"%d\u00e9,", i);
    }
    auto insert = db->Prepare(u"INSERT INTO t (v) VALUES (?)");
    insert->BindText(1, longText);
    ASSERT_TRUE(insert->Execute()) << insert->LastError().ToUtf8();
    auto select = db->Prepare(u"SELECT v FROM t");
    ASSERT_TRUE(select->Execute());
    ASSERT_TRUE(select->Fetch());
    EXPECT_EQ(select->GetText(1), longText);
}

TEST(OdbcConnection, FailuresCarryTheDriversDiagnostics) {
    kvtest::TempDir dir;
    auto db = OpenNew(dir / "t.db");
    KV_REQUIRE_ODBC_DRIVER(*db);
    ASSERT_TRUE(db->ExecuteDirect(u"CREATE TABLE t (v TEXT UNIQUE)"));
    auto insert = db->Prepare(u"INSERT INTO t (v) VALUES (?)");
    insert->BindText(1, u"once");
    ASSERT_TRUE(insert->Execute());
    EXPECT_FALSE(insert->Execute());
    EXPECT_NE(insert->LastError().Find(u"["), -1) << insert->LastError().ToUtf8();
    EXPECT_NE(insert->LastError().Find(u"UNIQUE"), -1) << insert->LastError().ToUtf8();

    auto nowhere = db->Prepare(u"INSERT INTO nowhere VALUES (?)");
    if (nowhere) { // some drivers check the table only when the statement runs
        nowhere->BindText(1, u"x");
        EXPECT_FALSE(nowhere->Execute());
        EXPECT_NE(nowhere->LastError().Find(u"nowhere"), -1) << nowhere->LastError().ToUtf8();
    } else {
        EXPECT_FALSE(db->LastError().IsEmpty());
    }

    OdbcConnection missing;
    EXPECT_FALSE(missing.Open(CString(kvtest::SqliteConnection(dir / "absent.db", false))));
    EXPECT_FALSE(missing.LastError().IsEmpty());
    EXPECT_FALSE(missing.IsOpen());
    EXPECT_FALSE(missing.Prepare(u"SELECT 1"));

    OdbcConnection noDriver;
    EXPECT_FALSE(noDriver.Open(u"Driver={No Such Driver Here};Database=x;"));
    EXPECT_NE(noDriver.LastError().Find(u"No Such Driver Here"), -1) << noDriver.LastError().ToUtf8();
}
