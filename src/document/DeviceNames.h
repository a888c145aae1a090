// Device names of older files and the names they stand for now.
#pragma once

#include "platform/base/strings/CString.h"

namespace kv {
// "iPad", "iPad - landscape" -> "iPad/tablet - landscape"; "iPad - portrait" -> "iPad/tablet -
// portrait"; the same for "iPhone" and "iPhone/smartphone". Exact case; any other name as it is.
CString MapStoredDeviceName(const CString& name);
} // namespace kv
