#include "platform/xml/XmlWriter.h"

#include "platform/base/FileBytes.h"

namespace kv {
namespace {
CString Escape(const CString& text, bool quotes) {
    CString out;
    out.Preallocate(text.GetLength());
    for (int i = 0; i < text.GetLength(); ++i) {
        char16_t c = text[i];
        switch (c) {
        case u'&': out += "&amp;"; break;
        case u'<': out += "&lt;"; break;
        case u'>': out += "&gt;"; break;
        case u'"':
            if (quotes) {
                out += "&quot;";
            } else {
                out += c;
            }
            break;
        default: out += c; break;
        }
    }
    return out;
}
} // namespace

CString XmlEscapeText(const CString& text) { return Escape(text, false); }
CString XmlEscapeAttribute(const CString& text) { return Escape(text, true); }

CString XmlCData(const CString& text) {
    CString body = text;
    body.Replace("]]>", "]]]]><![CDATA[>");
    return "<![CDATA[" + body + "]]>";
}

XmlWriter::XmlWriter(BOOL byteOrderMark) {
    if (byteOrderMark) {
        m_bytes = "\xEF\xBB\xBF";
    }
}

void XmlWriter::WriteDeclaration() { WriteLine(0, "<?xml version=\"1.0\" encoding=\"utf-8\"?>"); }

void XmlWriter::WriteLine(int tabs, const CString& text) {
    if (tabs > 0) {
        m_bytes.append(static_cast<size_t>(tabs), '\t');
    }
    m_bytes += text.ToUtf8();
    m_bytes += '\n';
}

void XmlWriter::Write(const CString& text) { m_bytes += text.ToUtf8(); }

BOOL XmlWriter::SaveToFile(const CString& path) const { return WriteFileAtomic(path, m_bytes); }
} // namespace kv
