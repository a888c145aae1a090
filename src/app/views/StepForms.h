// The form template of the Import step view.
#pragma once

#include "platform/base/Types.h"

namespace kv::app {
constexpr UINT IDD_IMPORT_FORM = 9202;
} // namespace kv::app
