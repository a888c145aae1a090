// The keyed number encoding of answer values and connection details in published scripts: for
// each UTF-16 code unit of the text, the decimal sum of its code and the code of the key unit at
// the same position (the key repeated as often as needed), followed by "-".
#pragma once

#include "platform/base/strings/CString.h"

namespace kv {
// "" for an empty text, and for an empty key, which would leave the numbers without a key.
CString EncodeWithKey(const CString& text, const CString& key);
// The same encoding under the name the publisher's script writers use.
CString EncodeWithKeyForScript(const CString& text, const CString& key);
} // namespace kv
