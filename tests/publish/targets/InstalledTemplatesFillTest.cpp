// The target fillers on the installed templates of data/source, where they are installed (the
// fixture templates stand in for those that are not): the results pass php -l and the schemas.
#include "TargetTestSupport.h"

#include "document/KestrovaDoc.h"
#include "publish/fixture/TargetTemplates.h"
#include "publish/targets/LmsMetadata.h"
#include "publish/targets/ServerConfig.h"
#include "publish/targets/TargetFiles.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {
// Prefers the template under KV_DATA_DIR and falls back to the fixture text when the file is
// missing or cannot be read. Only the fixture has its line endings normalised here.
CString InstalledOr(const std::string& relative, const char* fixture) {
    const std::string path = std::string(KV_DATA_DIR) + "/" + relative;
    CString text;
    if (std::filesystem::exists(path) && kv::targets::ReadTemplateText(CString(path), text)) {
        return text;
    }
    return kv::targets::WithLfOnly(CString(fixture));
}

// Fills the document with characters that mean something in the output formats: ]]> ends a CDATA
// section, & and < are XML markup, quotes and backslashes matter in PHP strings, and ;; makes an
// empty keyword.
void Hostile(CKestrovaDoc& d) {
    d.CourseName = u"Q&A <1> ]]> O'Brien \"x\" \\";
    d.CourseCode = u"C'1\"";
    d.CourseDescription = u"<b>bold</b> & ]]>";
    d.CourseAuthor = u"A & B <c>";
    d.MetadataKeywords = u"a]]>b; <k>;;&";
    d.WebPHPPassword = u"p'w\"\\'); exit;//";
    d.WebPHPServer = u"db";
}
} // namespace

TEST(InstalledTemplates, KvConfigFillsIntoValidPhpThatReadsBackTheValues) {
    KV_REQUIRE_TOOL("/usr/bin/php");
    const CString templateText =
        InstalledOr("source/publishPhp/content/include/kvconfig.php", kvtest::kKvConfigPhpTemplate);
    CKestrovaDoc d;
    Hostile(d);
    // The extra values bring a lone backslash, which in a PHP string could escape the closing
    // quote.
    const CString filled =
        kv::targets::FillPhpConfig(templateText, kv::targets::PhpConfigValues(d, {u"it's", u"\\"}));
    EXPECT_EQ(filled.Find(u"{database_"), -1) << filled.ToUtf8();
    kvtest::TempDir dir;
    const std::string file = dir.Write("kvconfig.php", filled.ToUtf8());
    const kvtest::ToolRun lint = kvtest::RunTool({"/usr/bin/php", "-l", file});
    EXPECT_EQ(lint.status, 0) << lint.output << "\n" << filled.ToUtf8();
    // The password arrives in the configuration as it was set, whatever the template names it.
    dir.Write("show.php", "<?php ob_start(); include '" + file +
                              "'; ob_end_clean(); $all = get_defined_vars(); array_walk_recursive($all, "
                              "function($v) { if ($v === \"p'w\\\"\\\\'); exit;//\") echo 'found'; });");
    const kvtest::ToolRun show = kvtest::RunTool({"/usr/bin/php", dir / "show.php"});
    // One echo is made per match, so the exact comparison also demands a single match.
    EXPECT_EQ(show.output, "found") << show.output;
}

TEST(InstalledTemplates, MetadataFillsIntoValidLom) {
    KV_REQUIRE_TOOL("/usr/bin/xmllint");
    const std::string schemas = kvtest::ScormSchemaFolder("scorm12edition");
    KV_REQUIRE_SCHEMAS(schemas);
    CKestrovaDoc d;
    Hostile(d);
    kvtest::TempDir dir;
    for (bool scorm12 : {true, false}) {
        const CString templateText = scorm12 ? InstalledOr("source/PlaceHolderText/LMS/kv_metadata_12.txt",
                                                           kvtest::kMetadata12Template)
                                             : InstalledOr("source/PlaceHolderText/LMS/kv_metadata_2004.txt",
                                                           kvtest::kMetadata2004Template);
        const CString filled =
            kv::targets::FillMetadata(templateText, kv::targets::MetadataValues(d, scorm12, u"2026-12-17"));
        // A marker left over would mean that the template has a placeholder without a value.
        EXPECT_EQ(filled.Find(u"[[~"), -1) << filled.ToUtf8();
        const std::string file =
            dir.Write(scorm12 ? "kv_metadata_12.xml" : "kv_metadata_2004.xml", filled.ToUtf8());
        std::vector<std::string> argv = {"/usr/bin/xmllint", "--noout", "--nonet"};
        // Only the 1.2 metadata is validated against a schema; without one, xmllint checks the
        // 2004 file for well-formed XML only.
        if (scorm12) {
            argv.insert(argv.end(), {"--schema", schemas + "/imsmd_rootv1p2p1.xsd"});
        }
        argv.push_back(file);
        const kvtest::ToolRun check = kvtest::RunTool(argv);
        EXPECT_EQ(check.status, 0) << check.output << "\n" << filled.ToUtf8();
    }
}
