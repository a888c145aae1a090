// The texts of the activity panels' string ids (ActivityIds.h): descriptions and file filters.
#pragma once

#include "platform/base/strings/CString.h"

namespace kv::qeditors::act {
// The text of the id, "" for an id that is not one of the panels'.
CString ActivityString(UINT id);
} // namespace kv::qeditors::act
