// Reading a Word document from its file: Office Open XML (.docx) from its package, plain text
// (.txt) as paragraphs of style "Normal". Every failure names its reason; nothing is half read.
#pragma once

#include "platform/office/WordDocument.h"
#include "platform/office/ZipReader.h"

#include <string>

namespace kv::office {
// The limits on what one document may hold.
struct WordLimits {
    int maxParagraphs = 200000;
    int maxPictures = 2000;
    ZipLimits zip;
};

bool ReadDocx(const CString& path, WordDocument& doc, CString& error, const WordLimits& limits = {});
bool ReadDocxBytes(std::string bytes, WordDocument& doc, CString& error, const WordLimits& limits = {});
// UTF-8 (with or without its mark), UTF-16 with its mark, else Windows-1252; FALSE for a text of
// more lines than the paragraph limit.
bool ReadPlainText(const CString& path, WordDocument& doc, CString& error, const WordLimits& limits = {});
bool ReadPlainTextBytes(const std::string& bytes, WordDocument& doc,
                        int maxParagraphs = WordLimits{}.maxParagraphs);
} // namespace kv::office
