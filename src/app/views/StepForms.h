// The form templates of the Import and Publish step views.
#pragma once

#include "platform/base/Types.h"

namespace kv::app {
constexpr UINT IDD_IMPORT_FORM = 9202;
constexpr UINT IDD_PUBLISH_FORM = 9204;
} // namespace kv::app
