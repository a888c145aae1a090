/*
 * Escapes text for the activity data files in one of two formats, percent-encoded records or XML,
 * and extracts file titles.
 */
#include "questions/activities/ActivityText.h"

#include "objects/MediaNames.h"
#include "platform/base/files/Path.h"
#include "platform/base/strings/MarkupEscaping.h"

namespace kv {
CString EncodeRecordValue(const CString& text) {
    CString out;
    for (int i = 0; i < text.GetLength(); ++i) {
        const char16_t c = text[i];
        switch (c) {
        // The percent sign is encoded too, so a typed "%26" stays distinct from an encoded "&".
        // "a=50%" becomes "a%3D50%25".
        case u'%':
            out += u"%25";
            break;
        case u'&':
            out += u"%26";
            break;
        case u'=':
            out += u"%3D";
            break;
        case u'\r':
            out += u"%0D";
            break;
        case u'\n':
            out += u"%0A";
            break;
        default:
            out += c;
        }
    }
    return out;
}

CString EscapeXml(const CString& text) {
    CString out = XmlEscapeAttribute(XmlAllowedText(text));
    // These replacements follow the XML escaping; done earlier, their own "&" would be escaped
    // again.
    out.Replace(u"\t", u"&#9;");
    out.Replace(u"\n", u"&#10;");
    out.Replace(u"\r", u"&#13;");
    return out;
}

CString FileTitleOf(const CString& path) {
    return PathFileTitle(FileNameOf(path));
}
} // namespace kv
