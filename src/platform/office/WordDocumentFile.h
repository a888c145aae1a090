// Saving a written word-processor document under the name the author chose: Office Open XML, or
// the binary Word 97 format converted by LibreOffice when the name ends in ".doc".
#pragma once

#include "platform/base/strings/CString.h"

namespace kv::office {
class DocxWriter;

// The name the document is saved under: one ending in ".docx" or ".doc" (any case) as it is, any
// other with ".docx" appended.
CString WordDocumentPath(const CString& chosen);
// Writes the document to path in the format its ending names. A failed save or conversion leaves
// an existing file at path as it was; FALSE with the reason in error.
bool SaveWordDocument(const DocxWriter& document, const CString& path, CString& error,
                      int timeLimitSeconds = 120);
} // namespace kv::office
