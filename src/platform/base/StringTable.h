// The program's string table: resource ids to texts.
#pragma once

#include "platform/base/Types.h"

namespace kv {
// The text of a string id, or nullptr when the table has none.
const char16_t* FindStringResource(UINT id);
} // namespace kv
