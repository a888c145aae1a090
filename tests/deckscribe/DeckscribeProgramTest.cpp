// The deckscribe program on the generated decks: the file against the committed golden file, the
// picture files, an empty deck, batch failures, the interactive prompts and the command tail.
#include "SalesFixtures.h"

#include "deckscribe/DeckscribeExport.h"
#include "platform/image/CxImage.h"
#include "support/TempDir.h"
#include "support/ToolCheck.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

namespace {
// Replaces from left to right. The search resumes behind the inserted text, so a replacement that
// holds the searched text itself is not replaced again: "a" to "aa" turns "aba" into "aabaa" and
// ends. The searched text must not be empty, since an empty string is found at any position and
// the loop would not end.
std::string DeckscribeReplaceAll(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// A macro because it declares the folder's variable in the test's own body. It also declares why_
// there, so it fits once into a scope. An empty folder hands the fixture's reason to
// KV_REQUIRE_OR_SKIP, a folder that was made hands it an empty string.
#define SALES_DECKS(var)                                                                                     \
    std::string why_;                                                                                        \
    const std::string var = kvtest::SalesDecks(&why_);                                                       \
    KV_REQUIRE_OR_SKIP(var.empty() ? why_ : std::string())
} // namespace

TEST(DeckscribeProgram, WritesTheGoldenFileAndThePictures) {
    SALES_DECKS(decks);
    kvtest::TempDir out;
    std::string errors;
    // Deck, separator and output folder travel as one argument; RunExtractor quotes it as a whole,
    // so blanks in the paths do no harm.
    ASSERT_EQ(kvtest::RunExtractor(KV_DECKSCRIBE, decks + "/Sales.pptx _%_ " + out.path().string(), &errors),
              0)
        << errors;
    const std::string written = kvtest::ReadBytes(out / "slides.export.xml");
    const std::string golden =
        kvtest::ReadBytes(std::string(KV_TEST_SOURCE_DIR) + "/deckscribe/golden/Sales.slides.export.xml");
    // Without this check an empty golden text would match an export that wrote nothing.
    ASSERT_FALSE(golden.empty());
    // The temporary folder's path differs between runs and may occur in the XML, so it is turned
    // into the fixed mark that the golden file holds.
    EXPECT_EQ(DeckscribeReplaceAll(written, out.path().string(), "@OUT@"), golden);

    // Each picture at its shape's size in points, counted over the whole deck.
    const std::pair<const char*, CSize> pictures[] = {{"Sales.pptx_picture0.png", CSize(160, 120)},
                                                      {"Sales.pptx_picture1.png", CSize(90, 120)},
                                                      {"Sales.pptx_picture2.png", CSize(160, 120)}};
    for (const auto& [name, size] : pictures) {
        CxImage image;
        ASSERT_TRUE(image.Load(CString(out / name), CXIMAGE_FORMAT_PNG)) << name;
        EXPECT_EQ(CSize(static_cast<int>(image.GetWidth()), static_cast<int>(image.GetHeight())), size)
            << name;
    }
    // The three pictures take the numbers 0 to 2; a number 3 would mean that one was written twice
    // or that a shape without a picture was counted.
    EXPECT_FALSE(std::filesystem::exists(out / "Sales.pptx_picture3.png"));
}

TEST(DeckscribeProgram, AnEmptyDeckGivesOnlyTheDocumentElement) {
    SALES_DECKS(decks);
    kvtest::TempDir out;
    ASSERT_EQ(kvtest::RunExtractor(KV_DECKSCRIBE, decks + "/Empty.pptx _%_ " + out.path().string()), 0);
    // The bytes are compared as they are, so the CR LF line ends and the missing BOM are part of
    // what is checked.
    EXPECT_EQ(kvtest::ReadBytes(out / "slides.export.xml"), "<?xml version=\"1.0\"?>\r\n<doc>\r\n</doc>\r\n");
}

TEST(DeckscribeProgram, BatchFailuresGoToStandardErrorAndWriteNothing) {
    SALES_DECKS(decks);
    kvtest::TempDir out;
    std::string errors;
    // The slash operator binds before the plus, so the tail reads "<out>/missing.pptx _%_ <out>".
    // The output folder exists here, which leaves the missing deck as the one reason to fail.
    EXPECT_EQ(kvtest::RunExtractor(KV_DECKSCRIBE, out / "missing.pptx _%_ " + out.path().string(), &errors),
              1);
    EXPECT_NE(errors.find("missing.pptx"), std::string::npos) << errors;
    EXPECT_FALSE(std::filesystem::exists(out / "slides.export.xml"));

    // This folder is never created. The deck itself can be read, so the failure comes from
    // creating the XML file, and the message must give its full path. RunExtractor assigns the
    // error text anew, so nothing of the first run is left in it.
    const std::string folder = out / "no such folder";
    EXPECT_EQ(kvtest::RunExtractor(KV_DECKSCRIBE, decks + "/Sales.pptx _%_ " + folder, &errors), 1);
    EXPECT_NE(errors.find("Couldn't create the file: " + folder + "/slides.export.xml\nPlease try again."),
              std::string::npos)
        << errors;
}

TEST(DeckscribeProgram, WithoutTheSeparatorItAsksOnTheTerminalUntilAnEmptyAnswer) {
    SALES_DECKS(decks);
    kvtest::TempDir out;
    std::string output;
    // Two rounds of deck and folder, one answer to a line, then the empty line that ends the
    // questions. Both rounds write to the same folder.
    const std::string answers = decks + "/Empty.pptx\n" + out.path().string() + "\n" + decks +
                                "/Sales.pptx\n" + out.path().string() + "\n\n";
    // A tail of blanks holds no separator either.
    ASSERT_EQ(kvtest::RunExtractor(KV_DECKSCRIBE, "   ", nullptr, answers, &output), 0);
    // The answers come from a file and are not echoed, so the prompts stand directly behind one
    // another. The third "PPT Input File: " is the one that gets the empty answer, and no folder
    // is asked for after it.
    EXPECT_EQ(output, "PPT Input File: Output Dir: done\nPPT Input File: Output Dir: done\nPPT Input File: ");
    // Empty.pptx gives no picture, so this file shows that the second round really exported
    // Sales.pptx.
    EXPECT_TRUE(std::filesystem::exists(out / "Sales.pptx_picture0.png"));
}

TEST(DeckscribeCommandTail, SplitsAtTheFirstSeparator) {
    struct Case {
        const char16_t* tail;
        bool batch;
        const char16_t* deck;
        const char16_t* folder;
    };
    // Blanks inside the deck's path stay. With two separators the rest belongs to the folder:
    // "a.ppt _%_ x _%_ y" gives "a.ppt" and "x _%_ y". A separator with nothing behind it is still
    // a batch call, with an empty folder. Without a separator both paths stay empty, even when the
    // tail holds a deck's name.
    const Case cases[] = {
        {u"/decks/Q1 plan.pptx _%_ /tmp/", true, u"/decks/Q1 plan.pptx", u"/tmp/"},
        {u"a.ppt _%_ x _%_ y", true, u"a.ppt", u"x _%_ y"},
        {u"a.ppt _%_ ", true, u"a.ppt", u""},
        {u"/decks/plan.pptx /tmp", false, u"", u""},
        {u"   ", false, u"", u""},
        {u"", false, u"", u""},
    };
    for (const Case& c : cases) {
        const kv::deckscribe::CommandTail t = kv::deckscribe::SplitCommandTail(c.tail);
        EXPECT_EQ(t.batch, c.batch) << CString(c.tail).ToUtf8();
        EXPECT_EQ(t.deckPath, CString(c.deck)) << CString(c.tail).ToUtf8();
        EXPECT_EQ(t.outDir, CString(c.folder)) << CString(c.tail).ToUtf8();
    }
    // Arguments an unquoted caller split at blanks come together again.
    char program[] = "deckscribe";
    char a[] = "/decks/Q1";
    char b[] = "plan.pptx";
    char sep[] = "_%_";
    char d[] = "/tmp";
    // The program's own name is left out and the other four are joined with single blanks, which
    // restores the blank in "Q1 plan.pptx" and those around the separator.
    char* argv[] = {program, a, b, sep, d};
    EXPECT_EQ(kv::deckscribe::CommandTailOf(5, argv), CString(u"/decks/Q1 plan.pptx _%_ /tmp"));
}

// Runs the three slide programs over the same bad decks, expecting the same message and an
// untouched output folder, then over a good deck whose name is not UTF-8.
TEST(SlideExtractors, SayWhatIsWrongWithADeckAndOpenNamesByTheirBytes) {
    SALES_DECKS(decks);
    kvtest::TempDir dir;
    const std::filesystem::path fifo = dir / "fifo";
    const std::filesystem::path link = dir / "link";
    const std::filesystem::path folder = dir / "folder/deck.pptx";
    std::filesystem::create_directories(fifo);
    std::filesystem::create_directories(link);
    std::filesystem::create_directories(folder);
    // Opening a FIFO to read waits for a writer, and none comes here. A program must look at the
    // kind of file before it opens the deck, or this test would hang.
    ASSERT_EQ(mkfifo((fifo / "deck.pptx").c_str(), 0600), 0);
    // Reading /dev/zero never reaches an end, so the check has to follow the link and judge its
    // target.
    std::filesystem::create_symlink("/dev/zero", link / "deck.pptx");
    // The first four bytes are the signature of a ZIP entry, so the start looks like a package and
    // the damage shows only when the rest is read.
    const std::string damaged =
        dir.Write("damaged.pptx", std::string("PK\x03\x04", 4) + "not a package at all");
    const std::string oldDamaged = dir.Write("damaged.ppt", "plain text, no presentation");
    const std::string empty = dir.Write("empty.ppt", "");
    // A name that is not UTF-8.
    const std::filesystem::path odd = dir / std::string("Sales\xff.pptx");
    std::filesystem::copy_file(decks + "/Sales.pptx", odd);

    const struct {
        std::string deck;
        std::string message;
    } cases[] = {
        {(fifo / "deck.pptx").string(), "deck.pptx is not a file"},
        {(link / "deck.pptx").string(), "deck.pptx is not a file"},
        {folder.string(), "deck.pptx is not a file"},
        {damaged, "the presentation is damaged and cannot be read"},
        {oldDamaged, "the presentation is damaged and cannot be read"},
        {empty, "the presentation is empty"},
    };
    for (const char* program : {KV_DECKSCRIBE, KV_DECKLISTER, KV_DECKPAINTER}) {
        for (const auto& c : cases) {
            const std::string out = dir / "out";
            // Emptied before each run, so that the check below speaks of this run and not of one
            // before it.
            std::filesystem::remove_all(out);
            std::filesystem::create_directories(out);
            std::string errors;
            EXPECT_EQ(kvtest::RunExtractor(program, c.deck + " _%_ " + out, &errors), 1)
                << program << " " << c.deck;
            EXPECT_NE(errors.find("The deck " + c.deck + " cannot be opened: " + c.message),
                      std::string::npos)
                << program << ": " << errors;
            EXPECT_TRUE(std::filesystem::is_empty(out)) << program << " " << c.deck;
        }
        // The folder's name is not UTF-8 either: both the reading and the writing side must pass
        // names on byte for byte.
        const std::filesystem::path out = dir / std::string("out\xfe");
        std::filesystem::remove_all(out);
        std::filesystem::create_directories(out);
        std::string errors;
        EXPECT_EQ(kvtest::RunExtractor(program, odd.string() + " _%_ " + out.string(), &errors), 0)
            << program << ": " << errors;
        // Asks just for some output, which lets one check serve the three programs.
        EXPECT_FALSE(std::filesystem::is_empty(out)) << program;
    }
}
