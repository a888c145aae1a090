// Writing a word-processor document in Office Open XML: paragraphs of plain text and paragraphs
// holding one JPEG or PNG picture at a given size, saved as a .docx package.
#pragma once

#include "platform/base/strings/CString.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kv::office {
class DocxWriter {
public:
    // A paragraph of text (control characters other than tab are left out).
    void AddParagraph(const CString& text);
    // A paragraph with the picture's bytes ("jpeg" or "png") shown at width by height pixels
    // (96 per inch), scaled down to the text width when wider.
    void AddPicture(const std::vector<std::uint8_t>& bytes, const char* format, int width, int height);
    // Writes the package; FALSE with the reason in error when it cannot be written.
    bool Save(const CString& path, CString& error) const;

    int PictureCount() const { return static_cast<int>(m_pictures.size()); }

private:
    struct Picture {
        std::vector<std::uint8_t> bytes;
        std::string extension;
    };
    std::string m_body;
    std::vector<Picture> m_pictures;
};
} // namespace kv::office
