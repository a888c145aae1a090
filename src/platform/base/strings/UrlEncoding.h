// Percent-encoding of text put into addresses (UTF-8, upper-case hex).
#pragma once

#include "platform/base/strings/CString.h"

#include <string>
#include <string_view>

namespace kv {
// A query value or path segment: everything but the unreserved characters (A-Z a-z 0-9 - . _ ~)
// percent-encoded.
CString PercentEncodeComponent(const CString& text);
// A whole address an author typed: its punctuation kept, but spaces, quotes, < > `, control and
// non-ASCII characters percent-encoded, so it stays one token in HTML.
CString PercentEncodeAddress(const CString& text);
// A local path for a file:// address, byte for byte (a file name need not be UTF-8): everything
// but the unreserved characters and '/' percent-encoded.
std::string PercentEncodePath(std::string_view bytes);
} // namespace kv
