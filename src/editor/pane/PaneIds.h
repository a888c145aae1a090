// Resource and command ids of the Edit view's left pane.
#pragma once

#include "platform/base/core/Types.h"

namespace kv::editor {
constexpr UINT IDD_PROPPAGE_TREE = 190;
constexpr UINT IDD_PROPPAGE_THUMBS = 106;
constexpr int IDC_COURSE_TREE = 1205;
constexpr int IDC_THUMB_LIST = 1206;
constexpr int IDC_THUMB_BUFFER = 1287;
constexpr int IDC_CONTAINER_ICON = 1625;
constexpr int IDC_REMEDIATION_ICON = 1626;

constexpr UINT IDR_POPUP_THUMB_AND_TREE = 297;
constexpr UINT ID_COPY_SCREEN = 32935;
constexpr UINT ID_PASTE_SCREEN = 32936;
constexpr UINT ID_EDIT_REMEDIATION = 33016;

constexpr UINT IDC_DROP_INTO = 236;
constexpr UINT IDC_DROP_AFTER = 237;

// Bitmaps: the tree's images, the two icons and their drag pictures, the large placeholders.
constexpr UINT kTreeImageBitmaps[] = {214, 215, 216, 217, 265, 266, 267, 343, 348, 363,
                                      365, 437, 421, 436, 483, 592, 593, 599, 600};
constexpr UINT IDB_CONTAINER_ICON = 280;
constexpr UINT IDB_REMEDIATION_ICON = 347;
constexpr UINT IDB_CONTAINER_DRAG = 215;
constexpr UINT IDB_REMEDIATION_DRAG = 348;
constexpr UINT IDB_PLACEHOLDER_WIDE = 273;
constexpr UINT IDB_PLACEHOLDER_TALL = 579;
} // namespace kv::editor
