// Texts of the activity data files and snippets: each value escaped for the format it lands in.
#pragma once

#include "platform/base/strings/CString.h"

namespace kv {
// A value of an "&key=value&" record: '%', '&', '=', CR and LF percent-encoded ("%25", "%26",
// "%3D", "%0D", "%0A"), so that a value can neither end its record nor start another; the players
// decode the values.
CString EncodeRecordValue(const CString& text);
// Text or a double-quoted attribute value of XML: & < > " as references, tab, CR and LF as
// character references (so an attribute keeps its line breaks), and the control characters that
// XML cannot hold dropped.
CString EscapeXml(const CString& text);
// The file name of a path without its folder and extension ("" for "").
CString FileTitleOf(const CString& path);
} // namespace kv
