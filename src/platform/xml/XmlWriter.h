// The writer of the XML files the program writes itself, byte for byte: UTF-8, an optional
// byte-order mark, lines ended by LF and indented by tabs.
#pragma once

#include "platform/base/strings/CString.h"
#include "platform/base/strings/MarkupEscaping.h"

#include <string>

namespace kv {
class XmlWriter {
public:
    explicit XmlWriter(BOOL byteOrderMark = TRUE);
    // <?xml version="1.0" encoding="utf-8"?> on a line of its own.
    void WriteDeclaration();
    // tabs tab characters, the text, LF. The text is written as it is (escape values first).
    void WriteLine(int tabs, const CString& text);
    // The text as it is, no line end.
    void Write(const CString& text);

    const std::string& GetBytes() const { return m_bytes; }
    // Replaces the file atomically (a temporary file renamed over it); FALSE when it cannot be written.
    BOOL SaveToFile(const CString& path) const;

private:
    std::string m_bytes;
};
} // namespace kv
