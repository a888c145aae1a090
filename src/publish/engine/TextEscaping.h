// Escaping of document texts for the places published files put them.
#pragma once

#include "platform/base/CString.h"
#include "platform/xml/XmlWriter.h"

namespace kv {
// For a double-quoted script string in the preferences script: LF as \n, CR dropped, backslash
// doubled, tab as one blank, double quote as \"; the result trimmed at both ends.
void EscapeScriptText(const CString& text, CString& out);
CString EscapedScriptText(const CString& text);

// For any JavaScript string literal (single or double quotes): backslash, both quotes, CR, LF,
// tab, U+2028 and U+2029 escaped, and "</" written as "<\/" so no literal ends a script element.
CString JsStringEscape(const CString& text);
// Element text: & first, then < and >.
CString HtmlEscapeText(const CString& text);
// Attribute values in either quote: as text, and both quotes.
CString HtmlEscapeAttribute(const CString& text);
// XML text and CDATA sections (a "]]>" split over two) are XmlEscapeText and XmlCData.
} // namespace kv
