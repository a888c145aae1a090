// The size written in a pasted HTML embed snippet (an iframe tag).
#pragma once

#include "platform/base/strings/CString.h"

namespace kv {
// The value of the first height="..." of the snippet, or when it has none the first
// height='...', read as a decimal integer from the start of the quoted text ("100%" gives 100);
// -1 when the snippet holds no "<iframe", neither form, or no closing quote of the same kind.
// Only the text height= is looked for, so a max-height= before it is taken for it.
int GetIFrameHeight(const CString& html);
// The same for the width attribute.
int GetIFrameWidth(const CString& html);
} // namespace kv
