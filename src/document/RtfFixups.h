// Changes made to the RTF of text boxes while older courses are read.
#pragma once

#include "platform/base/strings/CString.h"

namespace kv {
// Removes every control word \upN (superscript offset) with its parameter and its delimiting
// space; other control words that begin with "up" (\upr) and escaped backslashes are kept.
CString RemoveUpControlWords(const CString& rtf);
} // namespace kv
