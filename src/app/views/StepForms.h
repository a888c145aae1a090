// The form templates of the Settings, Import and Publish step views.
#pragma once

#include "platform/base/Types.h"

namespace kv::app {
constexpr UINT IDD_SETTINGS_FORM = 9201;
constexpr UINT IDD_IMPORT_FORM = 9202;
constexpr UINT IDD_PUBLISH_FORM = 9204;
// The Settings view's category tree.
constexpr int IDC_SETTINGS_CATEGORY_TREE = 1001;
} // namespace kv::app
