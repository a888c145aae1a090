// The identifier of a screen type ("pt_document").
#pragma once

#include "platform/base/strings/CString.h"

namespace kv {
CString ScreenTypeName(int screenType);
} // namespace kv
