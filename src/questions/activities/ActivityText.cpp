#include "questions/activities/ActivityText.h"

#include "objects/MediaNames.h"
#include "platform/base/Path.h"

#include <climits>

namespace kv {
CString EncodeRecordValue(const CString& text) {
    CString out;
    for (int i = 0; i < text.GetLength(); ++i) {
        const char16_t c = text[i];
        switch (c) {
        case u'%': out += u"%25"; break;
        case u'&': out += u"%26"; break;
        case u'=': out += u"%3D"; break;
        case u'\r': out += u"%0D"; break;
        case u'\n': out += u"%0A"; break;
        default: out += c;
        }
    }
    return out;
}

CString EscapeXml(const CString& text) {
    CString out;
    for (int i = 0; i < text.GetLength(); ++i) {
        const char16_t c = text[i];
        switch (c) {
        case u'&': out += u"&amp;"; break;
        case u'<': out += u"&lt;"; break;
        case u'>': out += u"&gt;"; break;
        case u'"': out += u"&quot;"; break;
        case u'\'': out += u"&apos;"; break;
        case u'\t': out += u"&#9;"; break;
        case u'\n': out += u"&#10;"; break;
        case u'\r': out += u"&#13;"; break;
        default:
            if (c >= 0x20 && c != 0xFFFE && c != 0xFFFF) {
                out += c;
            }
        }
    }
    return out;
}

int LeadingInteger(const CString& text) {
    int i = 0;
    const int n = text.GetLength();
    while (i < n && (text[i] == u' ' || (text[i] >= u'\t' && text[i] <= u'\r'))) {
        ++i;
    }
    bool negative = false;
    if (i < n && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    long long value = 0;
    for (; i < n && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        if (value <= INT_MAX) {
            value = value * 10 + (text[i] - u'0');
        }
    }
    if (negative) {
        value = -value;
    }
    if (value > INT_MAX) {
        return INT_MAX;
    }
    if (value < INT_MIN) {
        return INT_MIN;
    }
    return static_cast<int>(value);
}

CString FileTitleOf(const CString& path) {
    return PathFileTitle(FileNameOf(path));
}
} // namespace kv
