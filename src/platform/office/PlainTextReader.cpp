/*
 * Turns a plain text file into a document of unformatted paragraphs. ReadPlainText checks and
 * loads the file, and ReadPlainTextBytes works out the encoding, from a byte order mark if there
 * is one, and splits the text at its line ends. Text without a mark is taken as UTF-8 when its
 * bytes fit that pattern and as ANSI otherwise.
 */
#include "platform/office/WordReaders.h"

#include "platform/base/files/FileException.h"
#include "platform/base/files/ReadOnlyFile.h"
#include "platform/base/strings/CodePage.h"
#include "platform/office/SourceFile.h"

namespace kv::office {
namespace {
bool PlainTextIsUtf8(const std::string& s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The lead byte's top bits give the number of bytes that follow. C3 A9 passes: C3 >> 5 is
        // 6, so one byte follows, and A9 >> 6 is 2. An ANSI E9 before a space fails, as E9 asks
        // for two such bytes and 20 >> 6 is 0.
        const int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= s.size()) {
            return false;
        }
        for (int k = 1; k <= extra; ++k) {
            if ((static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]) >> 6) != 2) {
                return false;
            }
        }
        i += static_cast<std::size_t>(extra) + 1;
    }
    return true;
}
} // namespace

bool ReadPlainTextBytes(const std::string& bytes, WordDocument& doc, int maxParagraphs) {
    CString text;
    if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
        static_cast<unsigned char>(bytes[1]) == 0xFE) {
        std::u16string units;
        // Starts after the mark and goes by pairs; an odd last byte is dropped.
        for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
            units.push_back(static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                                  (static_cast<unsigned char>(bytes[i + 1]) << 8)));
        }
        text = CString(units);
    } else if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFE &&
               static_cast<unsigned char>(bytes[1]) == 0xFF) {
        std::u16string units;
        for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
            units.push_back(static_cast<char16_t>((static_cast<unsigned char>(bytes[i]) << 8) |
                                                  static_cast<unsigned char>(bytes[i + 1])));
        }
        text = CString(units);
    } else {
        std::string body = bytes;
        if (body.size() >= 3 && body.compare(0, 3, "\xEF\xBB\xBF") == 0) {
            body.erase(0, 3);
        }
        text = PlainTextIsUtf8(body) ? CString::FromUtf8(body) : AnsiToString(body);
    }
    doc.paragraphs.clear();
    doc.tables.clear();
    doc.inlinePictures.clear();
    doc.floatingPictures.clear();
    int position = 0;
    int i = 0;
    const int n = text.GetLength();
    while (i < n) {
        // Checked while text is still left, so exactly maxParagraphs lines are accepted and one
        // more fails.
        if (doc.ParagraphCount() >= maxParagraphs) {
            doc.paragraphs.clear();
            return false;
        }
        int j = i;
        while (j < n && text[j] != u'\r' && text[j] != u'\n') {
            ++j;
        }
        WordParagraph p;
        p.style = u"Normal";
        p.start = position;
        WordRun run;
        run.text = text.Mid(i, j - i);
        // The paragraph mark counts in the positions whatever the file's line end was. "ab", CR,
        // LF, "cd" gives the ranges 0 to 3 and 3 to 6.
        p.text = run.text + u"\r";
        // An empty line becomes a paragraph without runs.
        if (!run.text.IsEmpty()) {
            p.runs.push_back(run);
        }
        position += p.text.GetLength();
        p.end = position;
        doc.paragraphs.push_back(std::move(p));
        // CR and LF together are one line end. One at the very end of the text adds no empty
        // paragraph.
        if (j < n && text[j] == u'\r' && j + 1 < n && text[j + 1] == u'\n') {
            ++j;
        }
        i = j + 1;
    }
    return true;
}

bool ReadPlainText(const CString& path, WordDocument& doc, CString& error, const WordLimits& limits) {
    if (!CheckSourceFile(path, u"text document", error)) {
        return false;
    }
    kv::ReadOnlyFile file;
    constexpr ULONGLONG kMaxText = 64u << 20;
    if (!file.OpenToRead(path) || file.GetLength() > kMaxText) {
        error = u"the file cannot be read";
        return false;
    }
    std::string bytes(static_cast<std::size_t>(file.GetLength()), '\0');
    try {
        // Cuts the buffer to what was really read, so a short read leaves no zero bytes in the
        // text.
        bytes.resize(file.Read(bytes.data(), static_cast<UINT>(bytes.size())));
    } catch (const CFileException&) {
        error = u"the file cannot be read";
        return false;
    }
    doc.path = path;
    if (!ReadPlainTextBytes(bytes, doc, limits.maxParagraphs)) {
        error = u"the text holds too many lines";
        return false;
    }
    return true;
}
} // namespace kv::office
