#include "settings/sax/SimpleElementFromXML.h"

IMPLEMENT_DYNAMIC(SimpleElementFromXML, CObject)

// Each piece is looked at once: a pair can only form at the seam (a backslash ending the text
// so far and an 'n' starting the piece) or inside the piece, and "\r\n" never starts a new one.
void SimpleElementFromXML::AppendText(const char16_t* text, int count) {
    if (text == nullptr || count <= 0) {
        return;
    }
    std::u16string& s = m_strText.str();
    s.reserve(s.size() + static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const char16_t c = text[i];
        if (c == u'n' && !s.empty() && s.back() == u'\\') {
            s.back() = u'\r';
            s.push_back(u'\n');
        } else {
            s.push_back(c);
        }
    }
}
