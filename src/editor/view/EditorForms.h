// Window and template ids of the Edit view.
#pragma once

#include "platform/base/Types.h"

namespace kv::editor {
// The Edit view's form: an empty dialog.
constexpr UINT IDD_EDIT_VIEW_FORM = 131;
// The left pane's pages until the course tree and thumbnails fill them.
constexpr UINT IDD_LEFT_PANE_THUMBNAILS = 9211;
constexpr UINT IDD_LEFT_PANE_TREE = 9212;
constexpr UINT IDC_EDIT_SPLITTER = 70001;
constexpr UINT IDC_CANVAS = 1;
constexpr int kLeftPaneWidth = 180;
constexpr int kSplitterBarX = 200;
// Select a page object: lParam the object or 0.
constexpr UINT WM_SELECT_COMPONENT = 0x13A2;
} // namespace kv::editor
