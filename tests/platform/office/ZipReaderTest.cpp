// Package limits and entry names.
#include "platform/office/ZipReader.h"
#include "platform/office/DeckReaders.h"
#include "platform/office/WordReaders.h"

#include <gtest/gtest.h>

#include <zip.h>

#include <chrono>

using kv::office::ZipLimits;
using kv::office::ZipReader;

namespace {
// A package of the entries (name, bytes) written by libzip, deflated.
std::string Package(const std::vector<std::pair<std::string, std::string>>& entries) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(nullptr, 0, 0, &error);
    // zip_open_from_source takes over one reference to the source, and zip_close gives it up. This
    // extra reference keeps the in-memory buffer alive after the close, so that the finished
    // archive can be read back from it; zip_source_free below drops it.
    zip_source_keep(source);
    zip_t* zip = zip_open_from_source(source, ZIP_TRUNCATE, &error);
    std::vector<std::string> keep;
    // libzip gets a pointer to these bytes, not a copy, and reads them when zip_close writes the
    // archive, so the strings must stay where they are until then. Without the reserve a growing
    // vector would move them, and a short string kept inside its own object would leave a dangling
    // pointer behind.
    keep.reserve(entries.size());
    for (const auto& [name, bytes] : entries) {
        keep.push_back(bytes);
        zip_source_t* s = zip_source_buffer(zip, keep.back().data(), keep.back().size(), 0);
        zip_file_add(zip, name.c_str(), s, ZIP_FL_ENC_UTF_8);
    }
    // The entries are compressed and written here, so the source holds a complete archive only
    // after this call.
    zip_close(zip);
    zip_source_open(source);
    // The position at the end is the length of the archive; the second seek goes back so that the
    // read starts at byte 0.
    zip_source_seek(source, 0, SEEK_END);
    const zip_int64_t size = zip_source_tell(source);
    zip_source_seek(source, 0, SEEK_SET);
    std::string out(static_cast<std::size_t>(size), '\0');
    zip_source_read(source, out.data(), static_cast<zip_uint64_t>(size));
    zip_source_close(source);
    zip_source_free(source);
    zip_error_fini(&error);
    return out;
}
} // namespace

// A slash at the end passes ("word/media/"), but an empty part inside the name ("word//x") does
// not. Dot parts are refused at the start, in the middle and at the end, as are a backslash, a
// drive prefix, a line break and the empty name.
TEST(ZipReader, EntryNamesMustBePlainRelativePaths) {
    const struct {
        const char* name;
        bool safe;
    } cases[] = {
        {"word/document.xml", true},
        {"word/media/", true},
        {"../evil", false},
        {"word/../../x", false},
        {"/etc/passwd", false},
        {"C:/x", false},
        {"word\\x.xml", false},
        {"word//x", false},
        {"./x", false},
        {"", false},
        {"a\nb", false},
        {"word/.", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ZipReader::IsSafeEntryName(c.name), c.safe) << c.name;
    }
}

// The last part of the part's name is dropped and the target is walked from there: "ppt/slides"
// with "../media/image2.jpeg" loses "slides" and becomes "ppt/media/image2.jpeg". A leading slash
// starts at the root instead. Climbing above the root gives an empty string, as with "../../x.png"
// from "word". Unlike in entry names, a doubled slash is tolerated and collapsed.
TEST(ZipReader, RelationshipTargetsResolveAgainstTheFolderOfTheirPart) {
    const struct {
        const char* part;
        const char* target;
        const char* resolved;
    } cases[] = {
        {"word/document.xml", "media/image1.png", "word/media/image1.png"},
        {"ppt/slides/slide1.xml", "../media/image2.jpeg", "ppt/media/image2.jpeg"},
        {"ppt/slides/slide1.xml", "./../slideLayouts/./slideLayout1.xml",
         "ppt/slideLayouts/slideLayout1.xml"},
        {"ppt/slides/slide1.xml", "/ppt/media/a.png", "ppt/media/a.png"},
        {"word/document.xml", "media//x.png", "word/media/x.png"},
        {"word/document.xml", "../../x.png", ""},
        {"ppt/slides/slide1.xml", "/../x.png", ""},
        {"document.xml", "media/x.png", "media/x.png"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ZipReader::ResolvePartTarget(c.part, c.target), c.resolved) << c.part << " + " << c.target;
    }
}

TEST(ZipReader, PackagesBreakingALimitAreRefusedWhole) {
    CString error;
    ZipReader plain;
    ASSERT_TRUE(plain.OpenBytes(Package({{"a.txt", "hello"}}), error)) << error.ToUtf8();
    std::string bytes;
    ASSERT_TRUE(plain.Read("a.txt", bytes, error));
    EXPECT_EQ(bytes, "hello");
    // A name the package lacks makes Read fail, so a caller can tell a missing entry from an empty
    // one.
    EXPECT_FALSE(plain.Read("b.txt", bytes, error));

    ZipReader unsafe;
    EXPECT_FALSE(unsafe.OpenBytes(Package({{"../a.txt", "x"}}), error));
    // The message is checked as well, because a false result alone would not tell this refusal
    // from one for another reason.
    EXPECT_NE(error.ToUtf8().find("unsafe"), std::string::npos);

    // 4 MB of one byte packs far beyond 200 to 1.
    ZipReader dense;
    EXPECT_FALSE(dense.OpenBytes(Package({{"bomb.xml", std::string(4u << 20, 'a')}}), error));
    EXPECT_NE(error.ToUtf8().find("densely"), std::string::npos);

    ZipLimits small;
    // Eleven bytes against a limit of ten: one byte over is enough to refuse the package.
    small.maxEntrySize = 10;
    ZipReader large(small);
    EXPECT_FALSE(large.OpenBytes(Package({{"a.txt", std::string(11, 'x')}}), error));

    ZipLimits few;
    // Each of the three entries holds one byte, so it is their count that goes over the limit.
    few.maxEntries = 2;
    ZipReader many(few);
    EXPECT_FALSE(many.OpenBytes(Package({{"a", "1"}, {"b", "2"}, {"c", "3"}}), error));

    ZipReader garbage;
    EXPECT_FALSE(garbage.OpenBytes("not a zip at all", error));
}

// The first package opens but lacks word/document.xml; the second has it, with XML that stops
// inside a tag. After both failures the document must still hold no paragraphs.
TEST(ZipReader, ADocumentWithoutItsTextOrWithBrokenXmlIsRefused) {
    kv::office::WordDocument doc;
    CString error;
    EXPECT_FALSE(kv::office::ReadDocxBytes(Package({{"word/styles.xml", "<w:styles/>"}}), doc, error));
    EXPECT_FALSE(error.IsEmpty());
    EXPECT_FALSE(kv::office::ReadDocxBytes(Package({{"word/document.xml", "<w:document"}}), doc, error));
    EXPECT_NE(error.ToUtf8().find("XML"), std::string::npos);
    EXPECT_EQ(doc.ParagraphCount(), 0);
}

namespace {
// word/document.xml declaring one entity of size characters and using it uses times.
std::string EntityDocument(std::size_t size, std::size_t uses) {
    std::string uses_text;
    for (std::size_t i = 0; i < uses; ++i) {
        uses_text += "&e;";
    }
    return Package(
        {{"word/document.xml",
          "<?xml version=\"1.0\"?><!DOCTYPE w:document [<!ENTITY e \"" + std::string(size, 'x') +
              "\">]><w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
              "<w:body><w:p><w:r><w:t>Before " +
              uses_text + " after</w:t></w:r></w:p></w:body></w:document>"}});
}
} // namespace

// The expansion of these would take gigabytes: the reader refuses a declared document type, in
// bounded time, and names it.
TEST(ZipReader, EntitiesAreNeverExpandedADeclaredDocumentTypeIsRefused) {
    // Expanded, the pairs would give 100000 x 100000 = 10^10 and 1000 x 100000 = 10^8 characters,
    // while the references themselves take 300000 bytes.
    for (const auto& [size, uses] : {std::pair<std::size_t, std::size_t>{100000, 100000}, {1000, 100000}}) {
        kv::office::WordDocument doc;
        CString error;
        const auto began = std::chrono::steady_clock::now();
        EXPECT_FALSE(kv::office::ReadDocxBytes(EntityDocument(size, uses), doc, error));
        // The time measured includes building the package, since EntityDocument runs as an
        // argument after the clock was read.
        EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count(), 1.0);
        EXPECT_NE(error.ToUtf8().find("declares a document type (a DTD with entities)"), std::string::npos)
            << error.ToUtf8();
        EXPECT_EQ(doc.ParagraphCount(), 0);
    }
}

TEST(ZipReader, ADamagedPackageIsNamedByTheKindItShouldBe) {
    // A ZIP archive keeps its index at the end, so the first 60 bytes hold the start of the entry
    // but no index to find it by.
    const std::string truncated = Package({{"word/document.xml", std::string(5000, 'w')}}).substr(0, 60);
    const struct {
        std::string bytes;
        const char* word;
        const char* deck;
    } cases[] = {
        {"not a zip at all", "the Word document is damaged and cannot be read",
         "the presentation is damaged and cannot be read"},
        {truncated, "the Word document is damaged and cannot be read",
         "the presentation is damaged and cannot be read"},
        {"", "the Word document is empty", "the presentation is empty"},
    };
    for (const auto& c : cases) {
        kv::office::WordDocument doc;
        kv::office::DeckDocument deck;
        CString wordError;
        CString deckError;
        EXPECT_FALSE(kv::office::ReadDocxBytes(c.bytes, doc, wordError));
        EXPECT_FALSE(kv::office::ReadPptxBytes(c.bytes, deck, deckError));
        // Whole messages are compared: both readers get the same bytes, and each must name its own
        // kind of file. Empty input has a message apart from damaged input.
        EXPECT_EQ(wordError.ToUtf8(), c.word);
        EXPECT_EQ(deckError.ToUtf8(), c.deck);
    }
    kv::office::WordDocument doc;
    CString error;
    // Here the archive itself is sound, so the message goes on to name the part that was not
    // found.
    EXPECT_FALSE(kv::office::ReadDocxBytes(Package({{"word/styles.xml", "<w:styles/>"}}), doc, error));
    EXPECT_EQ(error.ToUtf8(),
              "the Word document is damaged and cannot be read (it has no part word/document.xml)");
}
