// The text files a run writes: UTF-8, LF line ends, with or without a byte-order mark. The text
// is kept in memory and replaces the file in one step when the file is closed, so a failed run
// never leaves half a file. Failures raise PublishFileError naming the file.
#pragma once

#include "platform/base/strings/CString.h"

#include <stdexcept>
#include <string>

namespace kv {
class PublishFileError : public std::runtime_error {
public:
    PublishFileError(const CString& message, const CString& path)
        : std::runtime_error(message.ToUtf8()), m_text(message), m_path(path) {}
    const CString& Text() const { return m_text; }
    const CString& Path() const { return m_path; }

private:
    CString m_text;
    CString m_path;
};

// Where token writers and the template processor write.
class TextOutput {
public:
    virtual ~TextOutput() = default;
    virtual void WriteString(const CString& text) = 0;
};

// A text kept in memory (tests, and writers that build a text before it goes anywhere).
class StringOutput : public TextOutput {
public:
    void WriteString(const CString& text) override { m_text += text; }
    const CString& Text() const { return m_text; }

private:
    CString m_text;
};

class Utf8TextFile : public TextOutput {
public:
    Utf8TextFile(const CString& path, bool withBom);
    ~Utf8TextFile() override;
    Utf8TextFile(const Utf8TextFile&) = delete;
    Utf8TextFile& operator=(const Utf8TextFile&) = delete;

    // CR LF pairs and lone CRs are written as LF.
    void WriteString(const CString& text) override;
    // Writes the file; raises PublishFileError when it cannot be written.
    void Close();

private:
    CString m_path;
    std::string m_bytes;
    bool m_closed = false;
};

// Writes a whole text file at once (UTF-8, LF); raises PublishFileError on failure.
void WriteUtf8File(const CString& path, const CString& text, bool withBom);
// Reads a whole installed text file as UTF-8 (a leading byte-order mark kept); raises
// PublishFileError when it cannot be read.
CString ReadUtf8File(const CString& path);
} // namespace kv
