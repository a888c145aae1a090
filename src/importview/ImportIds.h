// The controls of the Import view's form.
#pragma once

#include "platform/base/core/Types.h"

namespace kv::importview {
// Numbering starts at 1101 and each entry takes the next value, so IDC_IMPORT_BROWSE is 1106 and
// IDC_IMPORT_NOW 1119. An entry inserted in the middle shifts each one after it.
enum : int {
    IDC_IMPORT_PROMPT = 1101,
    IDC_IMPORT_TYPE_HELP,
    IDC_IMPORT_LINEAR,
    IDC_IMPORT_SOURCE_LABEL,
    IDC_IMPORT_SOURCE,
    IDC_IMPORT_BROWSE,
    IDC_IMPORT_ASSESSABLE,
    IDC_IMPORT_MENU,
    IDC_IMPORT_TOPICS,
    IDC_IMPORT_FORCE_ORDER,
    IDC_IMPORT_MENU_LIST,
    IDC_IMPORT_NO_MENU_IMAGES,
    IDC_IMPORT_BANNERS,
    IDC_IMPORT_FAST,
    IDC_IMPORT_SLIDES,
    IDC_IMPORT_FINAL,
    IDC_IMPORT_GLOSSARY_HELP,
    IDC_IMPORT_GLOSSARY,
    IDC_IMPORT_NOW,
};
} // namespace kv::importview
