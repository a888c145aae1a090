/*
 * Chooses the form by the quotes the text holds, because an XPath 1.0 literal has no escape for
 * its own quote character.
 */
#include "platform/xml/XPathLiteral.h"

namespace kv {
CString XPathLiteral(const CString& text) {
    if (text.Find(u'\'') < 0) {
        return "'" + text + "'";
    }
    if (text.Find(u'"') < 0) {
        return "\"" + text + "\"";
    }
    // Both quotes: single-quoted runs joined with "'" for each apostrophe.
    CString out = "concat(";
    CString run;
    bool first = true;
    auto emit = [&](const CString& part) {
        if (!first) {
            out += ", ";
        }
        out += part;
        first = false;
    };
    for (int i = 0; i < text.GetLength(); ++i) {
        char16_t c = text[i];
        // For a'b"c the parts are 'a', "'" and 'b"c'. Empty runs are skipped, and text with both
        // quotes yields at least the two arguments concat() requires.
        if (c == u'\'') {
            if (!run.IsEmpty()) {
                emit("'" + run + "'");
                run.Empty();
            }
            emit("\"'\"");
        } else {
            run += c;
        }
    }
    if (!run.IsEmpty()) {
        emit("'" + run + "'");
    }
    out += ")";
    return out;
}
} // namespace kv
