// The identifiers authors type for branch targets and search words.
#pragma once

#include "platform/base/strings/CString.h"

namespace kv::qeditors {
// Keeps the Latin letters, digits, "-" and "_" of the text (an accented letter is removed, not
// replaced by its plain letter), lower-cased, in place.
void SanitiseIdentifier(CString& text);
} // namespace kv::qeditors
