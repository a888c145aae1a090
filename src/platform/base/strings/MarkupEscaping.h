// Text put into XML and HTML: the one set of escapers for markup, by the place the text lands in.
#pragma once

#include "platform/base/strings/CString.h"

namespace kv {
// Text between tags, XML or HTML: & < > as entities.
CString XmlEscapeText(const CString& text);
// A double-quoted attribute value, XML or HTML: as text, and " as &quot;.
CString XmlEscapeAttribute(const CString& text);
// HTML text or an attribute value in either quote: as an attribute, and ' as &#39;.
CString HtmlEscapeAttribute(const CString& text);
// <![CDATA[text]]>; each "]]>" inside is split across two sections so that it reads back.
CString XmlCData(const CString& text);
// The text without what XML 1.0 cannot hold: control characters other than tab, LF and CR,
// unpaired surrogates, U+FFFE and U+FFFF.
CString XmlAllowedText(const CString& text);
} // namespace kv
