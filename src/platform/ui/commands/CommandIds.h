// Dialog results and the framework's standard command, string and window ids.
#pragma once

#include "platform/base/core/Types.h"
#include "platform/base/system/MessageBox.h"

// Dialog results and standard control ids (IDOK to IDNO come with the message boxes).
constexpr int IDCLOSE = 8;
constexpr int IDHELP = 9;
// The buttons of property sheets.
constexpr int ID_APPLY_NOW = 0x3021;
// The sheet button ids lie below 0x8000, so IS_COMMAND_ID is false for them.
constexpr int ID_WIZBACK = 0x3023;
constexpr int ID_WIZNEXT = 0x3024;
constexpr int ID_WIZFINISH = 0x3025;
// Shared by controls that are never looked up by id, so it does not identify a single one.
constexpr int IDC_STATIC = -1;

// Standard commands.
constexpr UINT ID_SEPARATOR = 0;
// The standard commands from here on lie above 0xDFFF and thus outside IS_COMMAND_ID; code that
// must accept them too has to test for them separately.
constexpr UINT ID_FILE_NEW = 0xE100;
constexpr UINT ID_FILE_OPEN = 0xE101;
constexpr UINT ID_FILE_CLOSE = 0xE102;
constexpr UINT ID_FILE_SAVE = 0xE103;
constexpr UINT ID_FILE_SAVE_AS = 0xE104;
constexpr UINT ID_FILE_PAGE_SETUP = 0xE105;
constexpr UINT ID_FILE_PRINT_SETUP = 0xE106;
constexpr UINT ID_FILE_PRINT = 0xE107;
constexpr UINT ID_FILE_PRINT_DIRECT = 0xE108;
constexpr UINT ID_FILE_PRINT_PREVIEW = 0xE109;
constexpr UINT ID_FILE_MRU_FILE1 = 0xE110;
// The block is contiguous and inclusive: 0xE110 to 0xE11F gives 16 entries, and an id minus
// ID_FILE_MRU_FIRST is the zero-based index, so 0xE112 is index 2.
constexpr UINT ID_FILE_MRU_FILE16 = 0xE11F;
constexpr UINT ID_FILE_MRU_FIRST = ID_FILE_MRU_FILE1;
constexpr UINT ID_FILE_MRU_LAST = ID_FILE_MRU_FILE16;
constexpr UINT ID_EDIT_CLEAR = 0xE120;
constexpr UINT ID_EDIT_CLEAR_ALL = 0xE121;
constexpr UINT ID_EDIT_COPY = 0xE122;
constexpr UINT ID_EDIT_CUT = 0xE123;
constexpr UINT ID_EDIT_FIND = 0xE124;
constexpr UINT ID_EDIT_PASTE = 0xE125;
constexpr UINT ID_EDIT_REPLACE = 0xE129;
constexpr UINT ID_EDIT_SELECT_ALL = 0xE12A;
constexpr UINT ID_EDIT_UNDO = 0xE12B;
constexpr UINT ID_EDIT_REDO = 0xE12C;
constexpr UINT ID_WINDOW_NEW = 0xE130;
constexpr UINT ID_APP_ABOUT = 0xE140;
constexpr UINT ID_APP_EXIT = 0xE141;
constexpr UINT ID_HELP_INDEX = 0xE142;
constexpr UINT ID_HELP_FINDER = 0xE143;
constexpr UINT ID_HELP_USING = 0xE144;
constexpr UINT ID_CONTEXT_HELP = 0xE145;
constexpr UINT ID_HELP = 0xE146;
constexpr UINT ID_DEFAULT_HELP = 0xE147;
// Same value as AFX_IDW_TOOLBAR, as ID_VIEW_STATUS_BAR matches AFX_IDW_STATUS_BAR, so one number
// can serve as both the toggle command and the window id of its bar. Change them only in pairs.
constexpr UINT ID_VIEW_TOOLBAR = 0xE800;
constexpr UINT ID_VIEW_STATUS_BAR = 0xE801;
constexpr UINT ID_INDICATOR_EXT = 0xE700;
constexpr UINT ID_INDICATOR_CAPS = 0xE701;
constexpr UINT ID_INDICATOR_NUM = 0xE702;
constexpr UINT ID_INDICATOR_SCRL = 0xE703;
constexpr UINT ID_INDICATOR_OVR = 0xE704;
constexpr UINT ID_INDICATOR_REC = 0xE705;

// Standard window ids.
constexpr UINT AFX_IDW_TOOLBAR = 0xE800;
constexpr UINT AFX_IDW_STATUS_BAR = 0xE801;
constexpr UINT AFX_IDW_MENUBAR = 0xE806;
constexpr UINT AFX_IDW_DOCKBAR_TOP = 0xE81B;
constexpr UINT AFX_IDW_PANE_FIRST = 0xE900;
// Inclusive end of the pane range, which has room for 256 ids.
constexpr UINT AFX_IDW_PANE_LAST = 0xE9FF;

// Standard string ids.
constexpr UINT AFX_IDS_APP_TITLE = 0xE000;
constexpr UINT AFX_IDS_IDLEMESSAGE = 0xE001;

// A command id: the range that menus, toolbars and accelerators use.
constexpr bool IS_COMMAND_ID(UINT id) {
    // Both ends belong to the range: 0x8000 and 0xDFFF pass, while ID_SEPARATOR (0) and
    // ID_FILE_NEW (0xE100) do not.
    return id >= 0x8000 && id <= 0xDFFF;
}
