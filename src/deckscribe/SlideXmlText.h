// The pieces of slides.export.xml: UTF-8 text with CR LF line ends, character data with its
// reserved characters as entity references, CDATA sections that are always well formed, and the
// rectangle's numbers in points.
#pragma once

#include "deckscribe/Substitutions.h"
#include "platform/base/strings/CString.h"

#include <string>

namespace kv::deckscribe {
// The text through the table, then made fit for a CDATA section: code 11 (a line break inside a
// paragraph) becomes a line feed, other control characters but tab, CR and LF go, as do
// characters XML cannot hold; "]]>" is split over two sections. Wrapped in "<![CDATA[" "]]>".
std::string EscapeCData(const SubstitutionTable& table, const CString& text);
// &, < and > as entity references; characters XML cannot hold dropped.
std::string EscapeXmlText(const CString& text);
// A single-precision number's shortest general text, up to seven significant digits, '.' as the
// decimal separator (36, 122.375).
std::string FormatPoints(float value);
} // namespace kv::deckscribe
