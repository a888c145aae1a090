// Numbers read from texts: hexadecimal values and the numbered names of a series.
#pragma once

#include "platform/base/strings/CString.h"
#include "platform/base/strings/TextNumbers.h"

namespace kv {
// The next name of a numbered series: "1" for an empty name; for a name with an underscore, the
// name up to and including its last underscore followed by the number at the start of the text
// after it plus 1 ("pic_3" -> "pic_4", "pic_007" -> "pic_8", "pic_" -> "pic_1"); for a name
// without one, the number at its start plus 1 ("12ab" -> "13", "ab" -> "1").
void MakeNextNumberedName(const CString& name, CString& next);
} // namespace kv
