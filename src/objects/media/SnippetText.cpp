#include "objects/media/SnippetText.h"

#include "shell/ProgramInfo.h"
#include "shell/TextFiles.h"
#include "platform/base/MessageBox.h"
#include "platform/base/Path.h"
#include "platform/xml/XmlWriter.h"

namespace kv::media {
CString HexColour(COLORREF colour) {
    return CString::Formatted(u"%02X%02X%02X", static_cast<unsigned>(GetRValue(colour)),
                              static_cast<unsigned>(GetGValue(colour)),
                              static_cast<unsigned>(GetBValue(colour)));
}

const char16_t* TrueFalse(BOOL on) {
    return on ? u"true" : u"false";
}

const char16_t* OneZero(BOOL on) {
    return on ? u"1" : u"0";
}

CString AttributeText(const CString& text) {
    return XmlEscapeAttribute(text);
}

CString JsonText(const CString& text) {
    CString out;
    for (int i = 0; i < text.GetLength(); ++i) {
        const char16_t c = text[i];
        switch (c) {
        case u'"':
            out += u"\\\"";
            break;
        case u'\\':
            out += u"\\\\";
            break;
        case u'\n':
            out += u"\\n";
            break;
        case u'\r':
            out += u"\\r";
            break;
        case u'\t':
            out += u"\\t";
            break;
        case u'/':
            out += (i > 0 && text[i - 1] == u'<') ? u"\\/" : u"/";
            break;
        default:
            if (c < 0x20 || c == 0x2028 || c == 0x2029) {
                out.AppendFormat(u"\\u%04x", static_cast<unsigned>(c));
            } else {
                out.AppendChar(c);
            }
        }
    }
    return out;
}

CString QueryValue(const CString& text) {
    CString out;
    for (const char byte : text.ToUtf8()) {
        const auto c = static_cast<unsigned char>(byte);
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
            c == '_' || c == '.' || c == '~') {
            out.AppendChar(static_cast<char16_t>(c));
        } else {
            out.AppendFormat(u"%%%02X", static_cast<unsigned>(c));
        }
    }
    return out;
}

CString MediaTemplatePath(const CString& relativePath) {
    return PathJoin(PathJoin(GetAppFolder(), u"source/PlaceHolderText"), relativePath);
}

bool ReadMediaTemplate(const CString& path, const CString& message, CString& text) {
    CString read;
    if (!ReadTextFile(path, read)) {
        AfxMessageBox(CString::Formatted(message, path));
        return false;
    }
    text = read;
    return true;
}
} // namespace kv::media
