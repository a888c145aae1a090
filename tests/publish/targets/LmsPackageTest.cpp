/*
 * Publishes fixture courses as LMS packages and checks the manifest, the metadata, the zip archive
 * and the lesson export, both through whole runs and by calling the target functions directly.
 * Whole runs go through CPublish::PublishLms with the message boxes recorded, and the tests then
 * read the written files and the order of the messages. xmllint and unzip serve as outside judges
 * of the results. The install and settings objects are set up before a run and stay alive until it
 * is over, since the engine works from them.
 */
#include "TargetTestSupport.h"

#include "platform/base/system/MessageBox.h"
#include "publish/engine/Publish.h"
#include "publish/fixture/FixtureCourse.h"
#include "publish/targets/LmsManifest.h"
#include "publish/targets/LmsMetadata.h"
#include "publish/targets/LmsPackage.h"
#include "publish/targets/Placeholders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using kvtest::FixtureCourse;
using kvtest::FixtureInstall;

namespace {
// The same name is given to the publisher as a setting and to the schema made in WrapperSchema.
// The two must agree, or the validator would find no declaration for the extension element.
const char* kSumTotalNs = "urn:example:c2lcp";

// The messages stay in the order they were shown, so the last one tells how the run ended.
struct LmsRun {
    std::string folder;
    std::vector<CString> messages;
};

// Publishes a one-screen fixture course as an LMS package.
LmsRun PublishLms(FixtureCourse& c, const std::string& name = "lms") {
    // An empty tree gets one screen. A course that was published before keeps its tree, so a
    // second run packages the same screen again.
    if (c.tree.GetCount() == 0) {
        c.Add("1");
        c.FillTree();
    }
    kv::MessageBoxRecorder boxes;
    LmsRun run;
    run.folder = c.OutputFolder(name);
    CPublish engine(&c.doc, CString(run.folder), u"course", &c.tree);
    engine.PublishLms();
    run.messages = boxes.Texts();
    return run;
}

std::string Read(const std::string& path) {
    return kvtest::ReadFile(path);
}

// A schema that brings in the content-packaging, ADL and (optionally) extension schemas, so a
// manifest's foreign attributes and elements are checked strictly.
std::string WrapperSchema(const kvtest::TempDir& dir, bool scorm12, bool sumTotal) {
    const std::string schemas = kvtest::ScormSchemaFolder(scorm12 ? "scorm12edition" : "scorm20044thedition");
    std::string imports;
    if (scorm12) {
        imports +=
            "<xs:import namespace=\"http://www.imsproject.org/xsd/imscp_rootv1p1p2\" schemaLocation=\"" +
            schemas + "/imscp_rootv1p1p2.xsd\"/>\n";
        imports += "<xs:import namespace=\"http://www.adlnet.org/xsd/adlcp_rootv1p2\" schemaLocation=\"" +
                   schemas + "/adlcp_rootv1p2.xsd\"/>\n";
    } else {
        imports += "<xs:import namespace=\"http://www.imsglobal.org/xsd/imscp_v1p1\" schemaLocation=\"" +
                   schemas + "/imscp_v1p1.xsd\"/>\n";
        imports += "<xs:import namespace=\"http://www.adlnet.org/xsd/adlcp_v1p3\" schemaLocation=\"" +
                   schemas + "/adlcp_v1p3.xsd\"/>\n";
    }
    if (sumTotal) {
        // The extension schema asks for at least one child from its own namespace. With lax
        // processing the children need no declarations, so names such as AllowResize pass without
        // being listed here.
        dir.Write(
            "c2l.xsd",
            std::string("<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" targetNamespace=\"") +
                kSumTotalNs +
                "\" elementFormDefault=\"qualified\">\n"
                "<xs:element name=\"ItemDataExtra\"><xs:complexType><xs:sequence>"
                "<xs:any namespace=\"##targetNamespace\" processContents=\"lax\" minOccurs=\"1\" maxOccurs=\"unbounded\"/>"
                "</xs:sequence></xs:complexType></xs:element>\n</xs:schema>\n");
        imports += std::string("<xs:import namespace=\"") + kSumTotalNs + "\" schemaLocation=\"" +
                   (dir / "c2l.xsd") + "\"/>\n";
    }
    return dir.Write("wrapper.xsd", "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" "
                                    "targetNamespace=\"urn:kestrova:test:wrapper\">\n" +
                                        imports + "</xs:schema>\n");
}
} // namespace

TEST(LmsManifest, IdentifierAndTitleRules) {
    struct Case {
        const char16_t* code;
        bool scorm12;
        const char16_t* id;
    };
    // Characters other than ASCII letters and digits are dropped, and a leading digit gets an M in
    // front: 2024-Intro becomes M2024Intro, and _9a loses its underscore first and then becomes
    // M9a. When nothing is left, the result is M for SCORM 1.2 and ManifestID for 2004.
    const Case cases[] = {
        {u"!!-- ..;", true, u"M"},
        {u"!!-- ..;", false, u"ManifestID"},
        {u"", true, u"M"},
        {u"2024-Intro", true, u"M2024Intro"},
        {u"Intro 101", false, u"Intro101"},
        {u"\u00c9cole-1", true, u"cole1"},
        {u"_9a", false, u"M9a"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(kv::targets::ManifestIdentifier(c.code, c.scorm12), CString(c.id))
            << CString(c.code).ToUtf8();
    }
    kv::targets::ManifestInput in;
    in.identifier = u"M";
    // Only the identifier is set, so both titles show their default text.
    const CString text = kv::targets::BuildManifestText(in);
    EXPECT_NE(text.Find(u"<title><![CDATA[ title ]]></title>"), -1);
    EXPECT_NE(text.Find(u"<title><![CDATA[ Item title ]]></title>"), -1);
    in.organisationTitle = u"a ]]> b";
    // The sequence ]]> cannot stand inside CDATA, so it is split: the first section ends after ]]
    // and a second one starts with >. A parser that joins the two reads a ]]> b again.
    EXPECT_NE(kv::targets::BuildManifestText(in).Find(u"<![CDATA[ a ]]]]><![CDATA[> b ]]>"), -1);
}

TEST(LmsManifest, SharedFilesByFolderInNameOrder) {
    kvtest::TempDir out;
    for (const char* f :
         {"content/ind.htm", "content/Ind.htm", "content/b.htm", "content/a.htm", "content/x.js",
          "content/images/z.png", "content/images/a.png", "content/images/slideshow/s.png",
          "content/media/m.mp3", "content/scripts/pics/mc/b.png", "content/scripts/ksv.js",
          "content/glossary/g.htm", "imscp_rootv1p1p2.xsd", "index.htm"}) {
        out.Write(f, "x");
    }
    // A folder without files adds no entry.
    std::filesystem::create_directories(out / "content/images/questions/sub");
    // Files are grouped by folder, and names sort with capitals first, so Ind.htm comes before
    // a.htm. The start page content/ind.htm is left out, as are the files outside content, and
    // x.js comes last although it lies directly in content.
    const std::vector<CString> expected = {u"content/Ind.htm",
                                           u"content/a.htm",
                                           u"content/b.htm",
                                           u"content/images/a.png",
                                           u"content/images/z.png",
                                           u"content/media/m.mp3",
                                           u"content/scripts/ksv.js",
                                           u"content/glossary/g.htm",
                                           u"content/scripts/pics/mc/b.png",
                                           u"content/images/slideshow/s.png",
                                           u"content/x.js"};
    EXPECT_EQ(kv::targets::SharedFileHrefs(CString(out.path().string())), expected);
    kv::targets::ManifestInput in;
    in.identifier = u"M";
    in.sharedFiles = expected;
    const CString text = kv::targets::BuildManifestText(in);
    int count = 0;
    // The search includes the quotes and respects case, so content/Ind.htm from the shared list
    // does not count. The single hit is the entry the manifest writes by itself.
    for (int at = text.Find(u"\"content/ind.htm\""); at >= 0;
         at = text.Find(u"\"content/ind.htm\"", at + 1)) {
        ++count;
    }
    EXPECT_EQ(count, 1);
}

TEST(LmsManifest, EveryFixtureManifestPassesTheSchemas) {
    KV_REQUIRE_TOOL("/usr/bin/xmllint");
    KV_REQUIRE_SCHEMAS(kvtest::ScormSchemaFolder("scorm12edition"));
    FixtureInstall install;
    // Runs all eight combinations of edition, SumTotal extension and auto-open, each with its own
    // settings and course, so that nothing carries over.
    for (bool scorm12 : {true, false}) {
        for (bool sumTotal : {false, true}) {
            for (bool autoOpen : {false, true}) {
                kvtest::TargetSettingsScope settings(
                    std::map<std::string, std::string>{{"SumTotalNamespace", kSumTotalNs}});
                FixtureCourse c;
                c.doc.SCORM12 = scorm12;
                c.doc.LmsCompatibility = sumTotal ? u"SumTotal" : u"Default";
                c.doc.LmsOpensNewWindow = autoOpen;
                // These values hold characters that would break the XML if they were written
                // unescaped.
                c.doc.CourseCode = u"Q&A <1>";
                c.doc.MetadataOrganizationTitle = u"Q&A <1> \u00e9t\u00e9";
                c.doc.MetadataItemTitle = u"Item ]]> & <i>";
                c.WriteProjectFile("images/m/pic.png", kvtest::SmallPng(0x112233));
                const LmsRun run = PublishLms(c);
                const std::string what = std::string(scorm12 ? "1.2" : "2004") +
                                         (sumTotal ? " sumtotal" : "") + (autoOpen ? " auto-open" : "");
                // The 22 characters are exactly the length of the expected text with its trailing
                // space. The test stops here on failure, since the checks below need the written
                // manifest.
                ASSERT_EQ(run.messages.back().Left(22), CString(u"Publish has completed "))
                    << what << run.messages.back().ToUtf8();
                kvtest::TempDir schemas;
                const std::string manifest = run.folder + "/imsmanifest.xml";
                const kvtest::ToolRun check =
                    kvtest::RunTool({"/usr/bin/xmllint", "--noout", "--nonet", "--schema",
                                     WrapperSchema(schemas, scorm12, sumTotal), manifest});
                EXPECT_EQ(check.status, 0) << what << "\n" << check.output << "\n" << Read(manifest);
                const std::string text = Read(manifest);
                // The extension must be there when SumTotal is chosen and absent otherwise; one
                // comparison covers both directions.
                EXPECT_EQ(text.find("c2lcp:ItemDataExtra") != std::string::npos, sumTotal) << what;
                EXPECT_EQ(text.find("\n\n"), std::string::npos) << what;
                EXPECT_NE(text.find("\xc3\xa9t\xc3\xa9"), std::string::npos) << what;
                // With auto-open the package starts at content/ind.htm, otherwise at index.htm.
                // The closing bracket in the pattern requires href to be the last attribute of its
                // tag.
                EXPECT_NE(text.find(autoOpen ? "href=\"content/ind.htm\">" : "href=\"index.htm\">"),
                          std::string::npos)
                    << what;
            }
        }
    }
}

TEST(LmsManifest, SumTotalWithoutANamespaceWarnsAndLeavesTheExtensionOut) {
    FixtureInstall install;
    // No SumTotalNamespace is set. The run still writes a manifest, only without the extension,
    // and the last message says so.
    kvtest::TargetSettingsScope settings;
    FixtureCourse c;
    c.doc.LmsCompatibility = u"SumTotal";
    const LmsRun run = PublishLms(c);
    EXPECT_EQ(Read(run.folder + "/imsmanifest.xml").find("c2lcp"), std::string::npos);
    EXPECT_NE(run.messages.back().Find(u"SumTotal extension was left out"), -1)
        << run.messages.back().ToUtf8();
}

TEST(LmsCleanUp, AutoOpenRemovesPagesStyleSheetsAndBlankLinesButKeepsTheExtension) {
    FixtureInstall install;
    kvtest::TargetSettingsScope settings(
        std::map<std::string, std::string>{{"SumTotalNamespace", kSumTotalNs}});
    FixtureCourse c;
    c.doc.LmsOpensNewWindow = TRUE;
    c.doc.LmsCompatibility = u"SumTotal";
    c.doc.MetadataOrganizationTitle = u"Caf\u00e9 d\u00e9j\u00e0 vu";
    c.Add("1");
    c.FillTree();
    const std::string out = c.OutputFolder("lms");
    // Files the clean-up takes out, put where the theme copy would, before the manifest lists them.
    kv::MessageBoxRecorder boxes;
    // The engine is built here and not through PublishLms above, because the step hook has to be
    // set before the run starts.
    CPublish engine(&c.doc, CString(out), u"course", &c.tree);
    // The hook gets the name of each step. Planting the files at CreateManifestXML puts them on
    // disk just before the manifest is built, so that they are listed and the later clean-up has
    // entries to remove.
    engine.StepOverride = [&](const CString& name) {
        if (name == "CreateManifestXML") {
            for (const char* f : {"content/scripts/pics/Classical.css", "content/scripts/pics/extra.CSS",
                                  "content/scripts/pics/ksv.ico", "content/scripts/pics/keep.png",
                                  "content/register.htm", "content/signin.htm"}) {
                // The temporary stream closes at the end of the statement, so the file is complete
                // before the step goes on.
                std::ofstream(out + "/" + f) << "x";
            }
        }
        // With -1 the engine carries on with its own step; the manifest read below is the result
        // of that.
        return -1;
    };
    engine.PublishLms();
    const std::string text = Read(out + "/imsmanifest.xml");
    // Taking out extra.CSS shows that the extension is matched without regard to case. The page
    // end.htm is not planted here but must not be listed either.
    for (const char* gone : {"Classical.css", "extra.CSS", "register.htm", "signin.htm", "end.htm"}) {
        EXPECT_EQ(text.find(gone), std::string::npos) << gone;
    }
    EXPECT_NE(text.find("content/scripts/pics/keep.png"), std::string::npos);
    EXPECT_NE(text.find("<c2lcp:AllowResize>yes</c2lcp:AllowResize>"), std::string::npos);
    // The accented letters are compared as UTF-8 bytes, which shows that the clean-up keeps the
    // encoding when it changes the manifest.
    EXPECT_NE(text.find("Caf\xc3\xa9 d\xc3\xa9j\xc3\xa0 vu"), std::string::npos);
    EXPECT_EQ(text.find("\n\n"), std::string::npos);
    EXPECT_EQ(text.find(" \n"), std::string::npos);
    // Entries and files must go together: a listed file that is missing, or a leftover file that
    // is not listed, would make the package inconsistent.
    EXPECT_FALSE(std::filesystem::exists(out + "/content/scripts/pics/Classical.css"));
    EXPECT_FALSE(std::filesystem::exists(out + "/content/register.htm"));
    EXPECT_TRUE(std::filesystem::exists(out + "/content/scripts/pics/keep.png"));
    // The course's own pages link the icon.
    EXPECT_NE(text.find("content/scripts/pics/ksv.ico"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(out + "/content/scripts/pics/ksv.ico"));
}

TEST(LmsCleanUp, AManifestThatCannotBeReadIsReported) {
    kvtest::TempDir out;
    kv::MessageBoxRecorder boxes;
    // The folder is empty, so opening the manifest fails. One box naming the full path is
    // expected, and nothing more.
    kv::targets::CleanUpAutoOpenPackage(CString(out.path().string()));
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0], CString(u"Error: Fail to open file " + CString(out / "imsmanifest.xml") +
                                        u"\nwhile publishing LMS(with auto open window)."));
}

TEST(LmsMetadata, KeywordPieces) {
    struct Case {
        const char16_t* keywords;
        std::vector<CString> pieces;
    };
    // Keywords are split at semicolons and trimmed. An empty piece at the start or in the middle
    // is kept, as in a;;b, while one at the end is dropped, as in the trailing semicolon of " a ;
    // b ;". No more than ten pieces are returned, so the eleventh is lost.
    const Case cases[] = {
        {u"", {}},
        {u"  ", {}},
        {u"one", {u"one"}},
        {u"a;;b", {u"a", u"", u"b"}},
        {u" a ; b ;", {u"a", u"b"}},
        {u";a", {u"", u"a"}},
        {u"1;2;3;4;5;6;7;8;9;10;11", {u"1", u"2", u"3", u"4", u"5", u"6", u"7", u"8", u"9", u"10"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(kv::targets::KeywordPieces(c.keywords), c.pieces) << CString(c.keywords).ToUtf8();
    }
    // Without keywords one element with a default text is still written. The 1.2 form uses
    // langstring and does not carry the language passed in.
    EXPECT_EQ(
        kv::targets::KeywordElements(u"", true, u"en"),
        CString(
            u"\t\t\t<keyword>\n\t\t\t\t<langstring><![CDATA[ key word ]]></langstring>\n\t\t\t</keyword>\n"));
    // The 2004 form uses a string element with the language as an attribute, and ]]> is split over
    // two CDATA sections as in the titles.
    EXPECT_EQ(
        kv::targets::KeywordElements(u"x]]>y", false, u"fr"),
        CString(u"\t\t\t<keyword>\n\t\t\t\t<string language=\"fr\"><![CDATA[ x]]]]><![CDATA[>y ]]></string>\n"
                u"\t\t\t</keyword>\n"));
}

TEST(LmsMetadata, ValuesDefaultsAndVocabularies) {
    CKestrovaDoc doc;
    // This catalog value is not taken over; elearning appears in its place below.
    doc.MetadataCatalog = u"9lives";
    doc.MetadataPurpose = 1; // Competency*, a SCORM 2004 word
    doc.MetadataType = 14;   // Lecture*
    doc.MetadataStatus = 1;
    // No language belongs to this index, so the result falls back to en.
    doc.MetadataLanguage = 99;
    doc.CourseName = u"Q&A <1> [[~date~]]";
    // Looks a placeholder up in the list of pairs. A missing key gives (none), which a failure
    // message can tell apart from an empty value.
    auto value = [](const kv::targets::Replacements& values, const char16_t* key) {
        for (const auto& [k, v] : values) {
            if (k == key) {
                return v;
            }
        }
        return CString(u"(none)");
    };
    const auto v12 = kv::targets::MetadataValues(doc, true, u"2026-12-17");
    // The chosen purpose and type exist only in the 2004 vocabulary, so for 1.2 they fall back to
    // the values expected here. Status 1 is known to both editions and differs only in its capital
    // letter.
    EXPECT_EQ(value(v12, u"[[~purpose~]]"), CString(u"Accessibility Restrictions"));
    EXPECT_EQ(value(v12, u"[[~type~]]"), CString(u"Exercise"));
    EXPECT_EQ(value(v12, u"[[~status~]]"), CString(u"Final"));
    EXPECT_EQ(value(v12, u"[[~catalog~]]"), CString(u"elearning"));
    EXPECT_EQ(value(v12, u"[[~language~]]"), CString(u"en"));
    EXPECT_EQ(value(v12, u"[[~entry~]]"), CString(u"lesson"));
    EXPECT_EQ(value(v12, u"[[~description~]]"), CString(u"no description given"));
    EXPECT_EQ(value(v12, u"[[~version~]]"), CString(u"1.0"));
    EXPECT_EQ(value(v12, u"[[~rightsdescription~]]"), CString(u"(c) Copyright, all rights reserved"));
    const auto v2004 = kv::targets::MetadataValues(doc, false, u"2026-12-17");
    EXPECT_EQ(value(v2004, u"[[~purpose~]]"), CString(u"competency"));
    EXPECT_EQ(value(v2004, u"[[~type~]]"), CString(u"lecture"));
    EXPECT_EQ(value(v2004, u"[[~status~]]"), CString(u"final"));
    // Escaped, and a value that looks like a placeholder stays as it is.
    EXPECT_EQ(kv::targets::FillMetadata(u"<t>[[~coursename~]]</t><d>[[~date~]]</d>", v12),
              CString(u"<t>Q&amp;A &lt;1&gt; [[~date~]]</t><d>2026-12-17</d>"));
}

TEST(LmsMetadata, FixtureMetadataPassesTheLomSchemaAndAMissingTemplateFailsTheStep) {
    KV_REQUIRE_TOOL("/usr/bin/xmllint");
    const std::string schemas = kvtest::ScormSchemaFolder("scorm12edition");
    KV_REQUIRE_SCHEMAS(schemas);
    FixtureInstall install;
    kvtest::TargetSettingsScope settings;
    // The edition is left at the document's default, which is 1.2: both the schema used here and
    // the template removed further down belong to it.
    FixtureCourse c;
    c.doc.CourseName = u"Q&A <1>";
    c.doc.CourseAuthor = u"O'Neil & \"Sons\"";
    c.doc.MetadataKeywords = u"alpha; beta;;gamma ]]> delta";
    const LmsRun run = PublishLms(c);
    const std::string metadata = run.folder + "/kv_metadata.xml";
    const kvtest::ToolRun check = kvtest::RunTool(
        {"/usr/bin/xmllint", "--noout", "--nonet", "--schema", schemas + "/imsmd_rootv1p2p1.xsd", metadata});
    EXPECT_EQ(check.status, 0) << check.output << "\n" << Read(metadata);
    EXPECT_EQ(Read(metadata).find('\r'), std::string::npos);

    // The first run needed this template, so it is removed only now, and a second course is
    // published without it.
    install.Remove("source/PlaceHolderText/LMS/kv_metadata_12.txt");
    FixtureCourse c2;
    const LmsRun failed = PublishLms(c2);
    // At least three messages are needed for the checks below: the file that could not be opened,
    // the step that failed and the closing summary.
    ASSERT_GE(failed.messages.size(), 3u);
    EXPECT_EQ(failed.messages[0].Find(u"Error: Fail to open file "), 0);
    EXPECT_EQ(failed.messages[1],
              CString(u"Fail while publishing.\nError occurs at CreateMetadataManifestXML."));
    EXPECT_EQ(failed.messages.back().Find(u"Failed to publish the project."), 0);
    EXPECT_FALSE(std::filesystem::exists(failed.folder + "/kv_metadata.xml"));
}

TEST(LmsZip, ThePackageTestsCleanHoldsTheManifestAtItsRootAndIsReplaced) {
    KV_REQUIRE_TOOL("/usr/bin/unzip");
    FixtureInstall install;
    kvtest::TargetSettingsScope settings;
    FixtureCourse c;
    c.doc.CreateZip = TRUE;
    c.WriteProjectFile("images/m/pic.png", kvtest::SmallPng(0x445566));
    LmsRun run = PublishLms(c);
    // The archive stands beside the package folder and takes its name, with .zip added.
    const std::string zip = run.folder + ".zip";
    ASSERT_TRUE(std::filesystem::exists(zip)) << run.messages.back().ToUtf8();
    kvtest::ToolRun test = kvtest::RunTool({"/usr/bin/unzip", "-t", zip});
    EXPECT_EQ(test.status, 0) << test.output;
    kvtest::ToolRun list = kvtest::RunTool({"/usr/bin/unzip", "-Z1", zip});
    // The newline in front lets the first entry match as well. Matching a whole line proves that
    // the manifest lies at the root and not in a subfolder.
    EXPECT_NE(("\n" + list.output).find("\nimsmanifest.xml\n"), std::string::npos) << list.output;
    EXPECT_NE(list.output.find("content/images/pic.png\n"), std::string::npos) << list.output;
    // Entry names in a zip archive use forward slashes, so a backslash would point to an
    // unconverted path.
    EXPECT_EQ(list.output.find('\\'), std::string::npos);

    // The old archive is overwritten with plain text. A publisher that tried to add to the
    // existing file would fail on it, so the second run has to write a new one.
    std::ofstream(zip, std::ios::binary | std::ios::trunc) << "not a zip";
    c.doc.MetadataItemTitle = u"Second";
    run = PublishLms(c);
    // Prints the manifest straight from the archive, so the new title is looked for in the packed
    // file and not in the folder.
    test = kvtest::RunTool({"/usr/bin/unzip", "-p", zip, "imsmanifest.xml"});
    EXPECT_EQ(test.status, 0) << test.output;
    EXPECT_NE(test.output.find("Second"), std::string::npos);
}

TEST(LmsZip, AnArchiveThatCannotBeWrittenFailsTheRunNamingTheStep) {
    FixtureInstall install;
    kvtest::TargetSettingsScope settings;
    FixtureCourse c;
    c.doc.CreateZip = TRUE;
    const std::string folder = c.OutputFolder("lms");
    // The entry inside keeps this folder from being empty, so a plain remove cannot clear the
    // path.
    std::filesystem::create_directories(folder + ".zip/blocker"); // the archive's path is a folder
    const LmsRun run = PublishLms(c);
    ASSERT_GE(run.messages.size(), 2u);
    // The message before the last names the failed step; the last one sums up the run and repeats
    // the name.
    EXPECT_EQ(run.messages[run.messages.size() - 2],
              CString(u"Fail while publishing.\nError occurs at CreateZipPackage."));
    EXPECT_EQ(run.messages.back().Find(u"Failed to publish the project.\nCreateZipPackage: "), 0)
        << run.messages.back().ToUtf8();
}

// A file of the package that cannot be added fails the packaging with the archive's name, even
// though the archive itself could be closed.
TEST(LmsZip, AFileThatCannotBeAddedFailsThePackageNamingTheArchive) {
    kvtest::TempDir dir;
    dir.Write("course/index.htm", "<html></html>");
    // The link points to a file that does not exist: the folder lists an entry whose content
    // cannot be read.
    std::filesystem::create_symlink(dir / "missing.js", dir / "course/broken.js");
    const CString archive = CString::FromUtf8(dir / "course.zip");
    CString error;
    EXPECT_FALSE(kv::targets::ZipFolder(CString::FromUtf8(dir / "course"), archive, error));
    // The text must name the archive as well as begin with the error code, so that the user can
    // tell which package failed.
    EXPECT_NE(error.Find(archive), -1) << error.ToUtf8();
    EXPECT_EQ(error.Find(u"ZIP error 0x200"), 0) << error.ToUtf8();
}

TEST(LessonExport, FolderNameChecksQuestionAndCopy) {
    kvtest::TempDir dir;
    // This folder is never created; the export only uses its location and places the lesson folder
    // beside it.
    const std::string lms = dir / "Course LMS";
    const std::string web = dir / "web";
    dir.Write("web/content/index.html", "start");
    dir.Write("web/content/include/kvdb.asp", "<% %>");
    dir.Write("web/index.htm", "outside content");
    struct Case {
        const char16_t* name;
        const char16_t* message;
    };
    // A null message means that only the opening of the text is checked. The empty name has its
    // own full message, and names with a separator or made of two dots are refused.
    const Case refused[] = {
        {u"", u"Cannot publish.\nPlease first enter a Vorlani folder name on the management setting tab"},
        {u"../escape", nullptr},
        {u"a/b", nullptr},
        {u"..", nullptr},
        {u"a\\b", nullptr},
    };
    for (const Case& c : refused) {
        kv::MessageBoxRecorder boxes;
        EXPECT_FALSE(kv::targets::ExportVorlaniLesson(CString(lms), CString(web), c.name));
        ASSERT_EQ(boxes.Texts().size(), 1u);
        if (c.message != nullptr) {
            EXPECT_EQ(boxes.Texts()[0], CString(c.message));
        } else {
            EXPECT_EQ(boxes.Texts()[0].Find(u"Cannot publish.\n"), 0);
        }
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "escape"));

    // An empty folder of the name is reused without a question.
    std::filesystem::create_directories(dir / "Lesson/empty");
    {
        kv::MessageBoxRecorder boxes;
        EXPECT_TRUE(kv::targets::ExportVorlaniLesson(CString(lms), CString(web), u"Lesson"));
        EXPECT_EQ(boxes.Texts(), std::vector<CString>{CString(u"Publish has completed successfully to:\n\n" +
                                                              CString(dir / "Lesson"))});
    }
    EXPECT_EQ(Read(dir / "Lesson/index.html"), "start");
    EXPECT_EQ(Read(dir / "Lesson/include/kvdb.asp"), "<% %>");
    // Only what lies below web/content is copied, and it lands directly in the lesson folder;
    // web/index.htm is outside of it.
    EXPECT_FALSE(std::filesystem::exists(dir / "Lesson/index.htm"));

    // A folder with files: No keeps it, Yes replaces its content.
    dir.Write("Lesson/old.txt", "old");
    {
        kv::MessageBoxRecorder boxes;
        boxes.Answer(IDNO);
        EXPECT_FALSE(kv::targets::ExportVorlaniLesson(CString(lms), CString(web), u"Lesson"));
        // The only box is the question itself: after No there is neither a success message nor an
        // error.
        EXPECT_EQ(boxes.Texts().size(), 1u);
        EXPECT_TRUE(std::filesystem::exists(dir / "Lesson/old.txt"));
    }
    {
        kv::MessageBoxRecorder boxes;
        boxes.Answer(IDYES);
        EXPECT_TRUE(kv::targets::ExportVorlaniLesson(CString(lms), CString(web), u"Lesson"));
        // One box is the question and the other reports success.
        EXPECT_EQ(boxes.Texts().size(), 2u);
        EXPECT_FALSE(std::filesystem::exists(dir / "Lesson/old.txt"));
        EXPECT_EQ(Read(dir / "Lesson/index.html"), "start");
    }
}
