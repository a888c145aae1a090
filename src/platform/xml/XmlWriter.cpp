/*
 * Builds the file as UTF-8 bytes in memory, in call order, and touches the disk only when
 * SaveToFile hands over the whole buffer.
 */
#include "platform/xml/XmlWriter.h"

#include "platform/base/files/FileBytes.h"

namespace kv {
XmlWriter::XmlWriter(BOOL byteOrderMark) {
    if (byteOrderMark) {
        // Set at construction, so the mark precedes all text.
        m_bytes = "\xEF\xBB\xBF";
    }
}

void XmlWriter::WriteDeclaration() {
    WriteLine(0, "<?xml version=\"1.0\" encoding=\"utf-8\"?>");
}

void XmlWriter::WriteLine(int tabs, const CString& text) {
    if (tabs > 0) {
        m_bytes.append(static_cast<size_t>(tabs), '\t');
    }
    m_bytes += text.ToUtf8();
    m_bytes += '\n';
}

void XmlWriter::Write(const CString& text) {
    m_bytes += text.ToUtf8();
}

BOOL XmlWriter::SaveToFile(const CString& path) const {
    return WriteFileAtomic(path, m_bytes);
}
} // namespace kv
