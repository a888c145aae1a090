// The import as the author runs it, without a window: kvcourse import on the documents of
// make-import-cases.py, checked through kvcourse dump.
#include "platform/image/CxImage.h"
#include "platform/office/OfficeFixtures.h"
#include "platform/office/ZipReader.h"
#include "support/RunCommand.h"
#include "support/TempDir.h"
#include "support/ToolCheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#ifdef KV_KVCOURSE
namespace {
// Puts the text in single quotes for the shell, so that blanks and bytes outside ASCII reach the
// command unchanged. The text must not hold a single quote itself, as that would end the quoting.
std::string Quoted(const std::string& s) {
    return "'" + s + "'";
}

// Gives each test a course path in its own temporary folder. Import writes the course there and
// Dump reads it back, so a test calls Import first and looks at the result through the helpers
// below, which work on the dump's text alone.
class KvcourseImportTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string why;
        folder = kvtest::ImportCaseFixtures(&why);
        // An empty string lets the test run. A reason is passed on only when the helper returned
        // no folder.
        KV_REQUIRE_OR_SKIP(folder.empty() ? why : std::string());
    }
    // kvcourse import, its standard output only (the sanitizers' reports go to standard error).
    kvtest::CommandRun Import(const std::string& document) {
        return kvtest::RunCommand(std::string(Quoted(KV_KVCOURSE)) + " import " + Quoted(course) + " " +
                                  Quoted(document) + " 2>/dev/null");
    }
    // Runs the command anew at each call, so it shows the course as the last Import left it.
    std::string Dump() {
        return kvtest::RunCommand(Quoted(KV_KVCOURSE) + " dump " + Quoted(course) + " 2>/dev/null").output;
    }

    kvtest::ScopedHome home;
    kvtest::TempDir dir;
    std::string folder;
    // Initialised from dir, so it has to be declared after it. The course's pictures are looked up
    // beside this file, in a folder with the same stem: imported/Images.
    std::string course = dir / "imported.ksv";
};

// The "text:" lines of the dump joined.
std::string DumpTexts(const std::string& dump) {
    std::string texts;
    std::istringstream lines(dump);
    for (std::string line; std::getline(lines, line);) {
        // The prefix is four blanks and "text: ", ten characters in all, hence substr(10). The
        // dump writes line breaks inside a text as the characters \r and \n, so one text stays on
        // one line.
        if (line.rfind("    text: ", 0) == 0) {
            texts += line.substr(10) + "\n";
        }
    }
    return texts;
}

// The text boxes of the dump whose text is empty (line breaks alone count as empty).
int EmptyTextboxes(const std::string& dump) {
    int empty = 0;
    bool inTextbox = false;
    std::istringstream lines(dump);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("  object: ", 0) == 0) {
            // The search is for a part of the name, so it accepts CComponentTextbox2 as well as
            // CComponentTextbox. Every object line sets the flag anew, which keeps the text of
            // another kind of object from being counted.
            inTextbox = line.find("CComponentTextbox") != std::string::npos;
        } else if (inTextbox && line.rfind("    text: ", 0) == 0) {
            // Removes the written-out breaks, a backslash followed by r or n, along with real
            // white space. A text of "\r\n \r\n" shrinks to nothing and counts as empty, while
            // "\r\nA" leaves "A" and does not.
            const std::string text = std::regex_replace(line.substr(10), std::regex(R"((\\r|\\n|\s)+)"), "");
            empty += text.empty() ? 1 : 0;
            // Only the first text line after an object line is judged, so a box counts once at
            // most.
            inTextbox = false;
        }
    }
    return empty;
}

// The distinct source pictures the dump's picture objects show.
std::set<std::string> SourcePictures(const std::string& dump) {
    std::set<std::string> files;
    // The first group is the file name alone, without the field's key. The names need "_src_", a
    // number and one of the two extensions, so placeholders and other pictures fall out. The set
    // counts a picture shown by several objects once.
    const std::regex file(R"(\n    file: ([^\n]*_src_\d+\.(jpg|png))\n)");
    for (auto it = std::sregex_iterator(dump.begin(), dump.end(), file); it != std::sregex_iterator(); ++it) {
        files.insert((*it)[1]);
    }
    return files;
}

// The picture parts of a Word package (word/media/...).
std::size_t PictureParts(const std::string& path) {
    kv::office::ZipReader zip;
    CString error;
    if (!zip.OpenFile(CString::FromUtf8(path), error)) {
        // A package that cannot be opened looks like one without pictures. The caller therefore
        // insists on more than zero before it compares.
        return 0;
    }
    std::size_t parts = 0;
    for (const std::string& name : zip.Names()) {
        parts += name.rfind("word/media/", 0) == 0 ? 1 : 0;
    }
    return parts;
}
} // namespace

TEST_F(KvcourseImportTest, EveryCellTextOfTheTablesArrivesMergedCellsWithTheirText) {
    const kvtest::CommandRun run = Import(folder + "/table-merged.docx");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("\"Untitled table\""), std::string::npos) << run.output;
    const std::string texts = DumpTexts(Dump());
    // The two merged cells are listed by hand with their own wording. The loop below adds the 12
    // cells of the 4 by 4 table that no merge touched, and the second table adds 6 x 3 = 18, which
    // makes 32 texts to find.
    std::vector<std::string> cells = {"T1 R2C2 merged across", "T1 R3C1 merged down"};
    for (int r = 1; r <= 4; ++r) {
        for (int c = 1; c <= 4; ++c) {
            // The merges took the texts of the cells merged into the first ones.
            if ((r == 2 && (c == 2 || c == 3)) || (c == 1 && (r == 3 || r == 4))) {
                continue;
            }
            cells.push_back("T1 R" + std::to_string(r) + "C" + std::to_string(c));
        }
    }
    for (int r = 1; r <= 6; ++r) {
        for (int c = 1; c <= 3; ++c) {
            cells.push_back("T2 R" + std::to_string(r) + "C" + std::to_string(c));
        }
    }
    for (const std::string& cell : cells) {
        // The written-out line break belongs to the search, so a text has to match to its end: "T1
        // R2C2" alone would also be found at the start of "T1 R2C2 merged across".
        EXPECT_NE(texts.find(cell + "\\r\\n"), std::string::npos) << cell;
    }
    EXPECT_EQ(EmptyTextboxes(Dump()), 0);
}

// The layouts are drawn at random for each screen, so each document is imported a few times.
TEST_F(KvcourseImportTest, EveryPictureOfTheDocumentIsPlacedAndNoPlaceholderOrEmptyBoxIsLeft) {
    for (const char* name :
         {"pictures-alone", "pictures-between", "anchored", "two-in-one", "ends-in-picture"}) {
        const std::string document = folder + "/" + name + ".docx";
        const std::size_t parts = PictureParts(document);
        // Without this check a document that could not be opened would give zero expected
        // pictures, and a course without any would pass.
        ASSERT_GT(parts, 0u) << name;
        for (int run = 0; run < 2; ++run) {
            const kvtest::CommandRun imported = Import(document);
            ASSERT_EQ(imported.exitCode, 0) << name << "\n" << imported.output;
            // The report and the course are checked separately: the import must not name a picture
            // as left over, and the dump must show as many different source files as the package
            // holds.
            EXPECT_EQ(imported.output.find("not placed"), std::string::npos) << name << "\n"
                                                                             << imported.output;
            const std::string dump = Dump();
            EXPECT_EQ(SourcePictures(dump).size(), parts) << name << " run " << run;
            EXPECT_EQ(dump.find("    file: tmp_"), std::string::npos)
                << name << ": a placeholder picture is left";
            EXPECT_EQ(EmptyTextboxes(dump), 0) << name;
        }
    }
}

// The same document with the same settings gives the same course: its screens' layouts are drawn
// from the document, not from the moment.
TEST_F(KvcourseImportTest, TheSameDocumentGivesTheSameCourseEveryTime) {
    std::string first;
    for (int run = 0; run < 10; ++run) {
        // Course file and picture folder both go, so that each run starts from nothing and no
        // leftovers of the run before can enter the dump. In the first run neither exists, which
        // these two functions do not treat as an error.
        std::filesystem::remove_all(dir / "imported");
        std::filesystem::remove(course);
        const kvtest::CommandRun imported = Import(folder + "/table-merged.docx");
        ASSERT_EQ(imported.exitCode, 0) << imported.output;
        const std::string dump = Dump();
        // Ten dumps without a screen would also be equal to each other, so each one must first
        // show that a course was read.
        ASSERT_NE(dump.find("screen: "), std::string::npos);
        if (run == 0) {
            first = dump;
        } else {
            ASSERT_EQ(dump, first) << "run " << run;
        }
    }
}

TEST_F(KvcourseImportTest, ATransparentPictureKeepsItsTransparency) {
    const kvtest::CommandRun imported = Import(folder + "/transparent.docx");
    ASSERT_EQ(imported.exitCode, 0) << imported.output;
    const std::set<std::string> files = SourcePictures(Dump());
    ASSERT_EQ(files.size(), 1u);
    const std::string file = *files.begin();
    // JPEG has no alpha channel, so a picture with transparency can only be kept in a format such
    // as PNG.
    EXPECT_EQ(std::filesystem::path(file).extension(), ".png");
    CxImage picture(CString((dir / "imported/Images/") + file), CXIMAGE_FORMAT_PNG);
    ASSERT_TRUE(picture.IsValid()) << file;
    ASSERT_TRUE(picture.AlphaIsValid()) << file;
    // One pixel near each side is read at half height, at columns 2 and width - 3, the same
    // distance from both edges. With a width of 100 these would be columns 2 and 97. Passing true
    // asks for the alpha value too, which comes in rgbReserved: 255 is opaque, 0 fully
    // transparent.
    const long y = static_cast<long>(picture.GetHeight()) / 2;
    const RGBQUAD left = picture.GetPixelColor(2, y, true);
    const RGBQUAD right = picture.GetPixelColor(static_cast<long>(picture.GetWidth()) - 3, y, true);
    EXPECT_EQ(left.rgbReserved, 255);
    EXPECT_GT(left.rgbRed, 150);
    EXPECT_EQ(right.rgbReserved, 0);
}

TEST_F(KvcourseImportTest, APictureThatCannotBeReadIsNamedAsNotPlaced) {
    const kvtest::CommandRun run = Import(folder + "/broken-picture.docx");
    // A picture that cannot be read does not fail the import: the exit code stays 0 and the loss
    // is only reported, once in the message with its count and once as a "not placed:" line of its
    // own.
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("message: Pictures of the documents that could not be placed (1):\n\n"
                              "broken-picture: picture 1 (its picture data could not be read)"),
              std::string::npos)
        << run.output;
    EXPECT_NE(
        run.output.find("\nnot placed: broken-picture: picture 1 (its picture data could not be read)\n"),
        std::string::npos)
        << run.output;
    EXPECT_EQ(EmptyTextboxes(Dump()), 0);
}

TEST_F(KvcourseImportTest, GlossaryParagraphsBecomeGlossaryScreensInTheirOrder) {
    std::string why;
    const std::string& words = kvtest::WordFixtures(&why);
    KV_REQUIRE_OR_SKIP(words.empty() ? why : std::string());
    const kvtest::CommandRun run = Import(words + "/glossary.docx");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The three lines are searched as one string, so the screens must follow one another directly
    // and in this order. The letter screens carry the number of the glossary screen with _1 and _2
    // added.
    EXPECT_NE(run.output.find("screen glossary 9000 \"Glossary\" pt_glossary\n"
                              "screen glossary 9000_1 \"A\" pt_document\n"
                              "screen glossary 9000_2 \"B\" pt_document\n"),
              std::string::npos)
        << run.output;
}

TEST_F(KvcourseImportTest, AFileThatCannotBeReadIsNamedWithWhatIsWrongAndNothingIsSaved) {
    // The message is compared from its start but not to its end, so the plain "damaged" text also
    // fits a report that goes on with a reason. The row for damaged-nobody.docx includes the
    // reason and therefore demands it.
    const struct {
        const char* file;
        const char* message;
    } cases[] = {
        {"damaged-truncated.docx", "the Word document is damaged and cannot be read"},
        {"damaged-random.docx", "the Word document is damaged and cannot be read"},
        {"damaged-empty.docx", "the Word document is empty"},
        {"damaged-nobody.docx",
         "the Word document is damaged and cannot be read (it has no part word/document.xml)"},
        {"empty.doc", "the Word document is empty"},
        {"random.doc", "the Word document is damaged and cannot be read"},
        {"fifo.docx", "fifo.docx is not a file"},
        {"zero.docx", "zero.docx is not a file"},
        {"folder.docx", "folder.docx is not a file"},
        {"entity-wide.docx", "the document's text declares a document type (a DTD with entities)"},
        {"entity-small.docx", "the document's text declares a document type (a DTD with entities)"},
        {"damaged-truncated.pptx", "the presentation is damaged and cannot be read"},
    };
    for (const auto& c : cases) {
        const kvtest::CommandRun run = Import(folder + "/" + c.file);
        EXPECT_EQ(run.exitCode, 1) << c.file << "\n" << run.output;
        // The message has to follow the heading and its blank line at once. For "fifo.docx is not
        // a file" this means that the report names the file without its folder.
        EXPECT_NE(run.output.find(std::string("could not be imported:\n\n") + c.message), std::string::npos)
            << c.file << "\n"
            << run.output;
        EXPECT_EQ(run.output.find("Import document(s) completed"), std::string::npos) << c.file;
        // All cases share one course path, so a course saved by one of them would also show up in
        // the checks of those after it.
        EXPECT_FALSE(std::filesystem::exists(course)) << c.file;
    }
    // Formats the importer does not read are named with the ones it does.
    for (const char* name : {"report.odt", "talk.odp"}) {
        const std::string path = dir / name;
        // Both files hold the bytes of the damaged presentation, yet the expected message speaks
        // of the format and not of damage: the extension is judged before the content. Here the
        // report gives the full path.
        std::filesystem::copy_file(folder + "/damaged-truncated.pptx", path);
        const kvtest::CommandRun run = Import(path);
        EXPECT_EQ(run.exitCode, 1) << name << "\n" << run.output;
        EXPECT_NE(run.output.find(path + " (not a Word or PowerPoint document: .doc, .docx, .rtf, .txt, .ppt "
                                         "and .pptx are read)"),
                  std::string::npos)
            << run.output;
        EXPECT_EQ(run.output.find("Import document(s) completed"), std::string::npos) << name;
        EXPECT_FALSE(std::filesystem::exists(course)) << name;
    }
}

TEST_F(KvcourseImportTest, ADocumentWhoseNameIsNotUtf8OpensByItsBytes) {
    // The byte E9 followed by a full stop is not valid UTF-8, so the name survives only if it is
    // passed along as bytes from the command line to the opening of the file. The cell looked for
    // is in the last row and column of the second table.
    const kvtest::CommandRun run = Import(folder + "/caf\xe9.docx");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(DumpTexts(Dump()).find("T2 R6C3"), std::string::npos);
}
#endif
