// The drop-down menus the Edit view opens under its toolbar buttons.
#pragma once

#include "platform/base/Types.h"

class CWnd;

namespace kv::editor {
constexpr UINT IDR_ADD_SCREENS_MENU = 190;
constexpr UINT ID_NEW_SCREEN = 32779;
constexpr UINT ID_IMPORT_NEW_DOCUMENT = 32795;

// Menu 190 ("New screen...", "Import new document..."), owned by the view: "Import new
// document..." is grayed while the course may still be made from a document; "New screen..." is
// enabled only when a screen may be added at the selection.
void ShowAddScreensMenu(CWnd* owner, BOOL importPending, BOOL canAddScreen);
} // namespace kv::editor
