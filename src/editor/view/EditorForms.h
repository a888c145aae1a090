// Window and template ids of the Edit view.
#pragma once

#include "platform/base/core/Types.h"

namespace kv::editor {
// The Edit view's form: an empty dialog.
constexpr UINT IDD_EDIT_VIEW_FORM = 131;
constexpr UINT IDC_EDIT_SPLITTER = 70001;
constexpr UINT IDC_CANVAS = 1;
constexpr int kLeftPaneWidth = 180;
constexpr int kSplitterBarX = 200;
// Select a page object: lParam the object or 0.
constexpr UINT WM_SELECT_COMPONENT = 0x13A2;
// Posted by an edit window whose Cut deletes its own object: lParam the object, deleted once the
// window's handlers have returned.
constexpr UINT WM_DELETE_COMPONENT_LATER = 0x813A; // WM_APP + 0x13A
} // namespace kv::editor
