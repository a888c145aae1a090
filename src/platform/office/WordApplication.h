// Word as the importer drives it: documents opened read-only by their kind (.docx read directly,
// .txt as plain paragraphs, .doc and .rtf converted by LibreOffice first), and the copy of a
// range or a picture into the in-process transfer buffer. Quit ends the converter and removes
// its files; the destructor quits.
#pragma once

#include "platform/office/LibreOfficeService.h"
#include "platform/office/TransferBuffer.h"
#include "platform/office/WordDocument.h"

#include <memory>

namespace kv::office {
class WordApplication {
public:
    explicit WordApplication(int conversionTimeLimitSeconds = 120);
    ~WordApplication();
    WordApplication(const WordApplication&) = delete;
    WordApplication& operator=(const WordApplication&) = delete;

    // TRUE for the endings the Word path reads: doc, docx, rtf, txt (any case).
    static bool IsWordDocument(const CString& path);
    // Opens the document read-only; null with the reason in error.
    std::unique_ptr<WordDocument> Open(const CString& path, CString& error);
    void Quit();

    // Copies a range as rich text, or a picture's bytes, into the transfer buffer.
    static void CopyRange(const WordDocument& doc, int start, int end, TransferBuffer& buffer);
    static void CopyPicture(const WordPicture& picture, TransferBuffer& buffer);

    LibreOfficeService& Converter() { return m_converter; }

private:
    LibreOfficeService m_converter;
};
} // namespace kv::office
