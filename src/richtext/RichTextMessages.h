// Messages and commands of the rich edit controls: selecting the owner on the canvas, the table
// cell's commands to its table window, and the cell popup menu.
#pragma once

#include "platform/base/core/Types.h"

class CMenu;

namespace kv::richtext {

constexpr UINT kSelectObjectMessage = 0x13A2; // wParam 0, lParam 0
constexpr UINT kCutTableMessage = 0x13A4;
constexpr UINT kCopyTableMessage = 0x13A5;
constexpr UINT kBringTableToTopMessage = 0x13A6;
constexpr UINT kSendTableToBackMessage = 0x13A7;
constexpr UINT kUpdateTableMessage = 0x13A8;
constexpr UINT kDeleteLinkMessage = 0x13A9;

// The cell popup menu (resource 289, POPUP_TABLE) and its commands.
constexpr UINT kCellMenuId = 289;
constexpr UINT ID_CELL_CUT_TABLE = 32918;
constexpr UINT ID_CELL_COPY_TABLE = 32917;
constexpr UINT ID_CELL_PASTE_TABLE = 32919;
constexpr UINT ID_CELL_CUT_TEXT = 32937;
constexpr UINT ID_CELL_COPY_TEXT = 32938;
constexpr UINT ID_CELL_PASTE_TEXT = 32939;
constexpr UINT ID_CELL_FONT = 32920;
constexpr UINT ID_CELL_BOLD = 32921;
constexpr UINT ID_CELL_ITALIC = 32922;
// The resource gives the underline item the id 65535, which routes nowhere; MapCellMenuCommands
// gives the loaded menu this id instead.
constexpr UINT kCellUnderlineResourceId = 65535;
constexpr UINT ID_CELL_UNDERLINE = 33076;
constexpr UINT ID_CELL_STRIKEOUT = 33075;
constexpr UINT ID_CELL_BULLET = 32923;
constexpr UINT ID_CELL_ALIGN_LEFT = 33041;
constexpr UINT ID_CELL_ALIGN_CENTRE = 33042;
constexpr UINT ID_CELL_ALIGN_RIGHT = 33043;
constexpr UINT ID_CELL_UPDATE_TABLE = 32942;
constexpr UINT ID_CELL_DELETE_LINK = 33058;
constexpr UINT ID_CELL_BRING_TO_TOP = 32940;
constexpr UINT ID_CELL_BRING_FORWARD = 33262;
constexpr UINT ID_CELL_SEND_TO_BACK = 32941;
constexpr UINT ID_CELL_SEND_BACKWARD = 33263;

// Registers menu 289 (once).
void RegisterCellMenu();
// Gives the items of the loaded cell menu the command ids the control handles.
void MapCellMenuCommands(CMenu& popup);

} // namespace kv::richtext
