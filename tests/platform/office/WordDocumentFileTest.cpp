// The format a printed document is saved in follows the ending of the name the author chose.
#include "platform/office/WordDocumentFile.h"

#include "platform/office/DocxWriter.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

// Only the last ending counts, in either case, and .docx is added rather than put in its place:
// a.docm becomes a.docm.docx. A name that is just "doc" has no ending.
TEST(WordDocumentFile, TheNameKeepsAWordEndingAndOtherNamesGetDocx) {
    const struct {
        const char16_t* chosen;
        const char16_t* saved;
    } cases[] = {
        {u"/tmp/a.docx", u"/tmp/a.docx"},
        {u"/tmp/a.DOCX", u"/tmp/a.DOCX"},
        {u"/tmp/a.doc", u"/tmp/a.doc"},
        {u"/tmp/a.Doc", u"/tmp/a.Doc"},
        {u"/tmp/a", u"/tmp/a.docx"},
        {u"/tmp/a.docm", u"/tmp/a.docm.docx"},
        {u"/tmp/a.doc.txt", u"/tmp/a.doc.txt.docx"},
        {u"/tmp/doc", u"/tmp/doc.docx"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(kv::office::WordDocumentPath(CString(c.chosen)), CString(c.saved))
            << CString(c.chosen).ToUtf8();
    }
}

TEST(WordDocumentFile, ADocxNameIsWrittenWithoutLibreOffice) {
    kvtest::TempDir dir;
    // With no converter to be found, the .docx must still be saved, while the .doc needs the
    // conversion and is refused.
    setenv("KV_SOFFICE", (dir / "none").c_str(), 1);
    kv::office::DocxWriter writer;
    writer.AddParagraph(u"Screen 1 - A");
    CString error;
    EXPECT_TRUE(kv::office::SaveWordDocument(writer, CString::FromUtf8(dir / "a.docx"), error))
        << error.ToUtf8();
    EXPECT_TRUE(std::filesystem::is_regular_file(dir / "a.docx"));
    EXPECT_FALSE(kv::office::SaveWordDocument(writer, CString::FromUtf8(dir / "a.doc"), error));
    EXPECT_NE(error.ToUtf8().find("not installed"), std::string::npos) << error.ToUtf8();
    // A failed save leaves nothing under the chosen name.
    EXPECT_FALSE(std::filesystem::exists(dir / "a.doc"));
    // The environment belongs to the whole process, so later tests would otherwise look for the
    // missing program.
    unsetenv("KV_SOFFICE");
}
