// Resource and command ids of the main window: menus, toolbars, bitmaps, panes and the step-view
// commands. The framework's own ids (ID_FILE_NEW ...) come from platform/ui/commands/CommandIds.h.
#pragma once

#include "platform/ui/commands/CommandIds.h"

namespace kv::app {
// The main frame's menu, accelerators, icon, Standard toolbar and document string.
constexpr UINT IDR_MAINFRAME = 128;
constexpr UINT IDR_EDITBAR = 193;
constexpr UINT IDR_FORMATBAR = 227;
constexpr UINT IDR_STEPSBAR = 247;
constexpr UINT IDR_ALIGNBAR = 479;
constexpr UINT IDR_NUMBERING_MENU = 475;

// Bitmaps.
constexpr UINT IDB_EDITBAR_HOT = 245;
constexpr UINT IDB_EDITBAR_DISABLED = 246;
constexpr UINT IDB_STEPSBAR_HOT = 249;
constexpr UINT IDB_STEPSBAR_DISABLED = 250;
constexpr UINT IDB_ABOUT = 304;
constexpr UINT IDB_SPLASH = 471;

// Dialog templates and their controls.
constexpr UINT IDD_ABOUTBOX = 100;
constexpr int IDC_ABOUT_VERSION = 1435;

// Control ids of the three hidden step views at the end of start-up.
constexpr UINT IDW_IMPORT_VIEW = 130;
constexpr UINT IDW_EDIT_VIEW = 131;
constexpr UINT IDW_PUBLISH_VIEW = 132;

// Steps bar.
constexpr UINT ID_STEP_SETTINGS = 32775;
constexpr UINT ID_STEP_IMPORT = 32776;
constexpr UINT ID_STEP_EDIT = 32777;
constexpr UINT ID_STEP_PUBLISH = 32778;
constexpr UINT ID_COMPOSITION_INDICATOR = 33291;
constexpr UINT ID_COMPOSITION_SWITCH = 33293;

// Windows menu.
constexpr UINT ID_WINDOWS_SETTINGS = 32911;
constexpr UINT ID_WINDOWS_IMPORT = 32912;
constexpr UINT ID_WINDOWS_EDIT = 32913;
constexpr UINT ID_WINDOWS_PUBLISH = 32914;
constexpr UINT ID_WINDOWS_PREVIEW = 32915;

// Application commands.
constexpr UINT ID_CHECK_FOR_UPDATES = 33154;
constexpr UINT ID_AUTO_BACKUP_SETTINGS = 32943;
constexpr UINT ID_SET_LIBRARY_LOCATION = 32929;

// Application looks: the command range and the five the menu offers.
constexpr UINT ID_LOOK_FIRST = 33092;
constexpr UINT ID_LOOK_LAST = 33109;
constexpr UINT ID_LOOK_AQUA = 33101;
constexpr UINT ID_LOOK_SILVER = 33102;
constexpr UINT ID_LOOK_BLACK = 33103;
constexpr UINT ID_LOOK_BLUE = 33104;
constexpr UINT ID_LOOK_VS2005 = 33105;
constexpr UINT ID_LOOK_OFFICE2003 = 33106;
constexpr UINT ID_LOOK_WINDOWS = 33107;
constexpr UINT ID_LOOK_WHITE = 33108;
constexpr UINT ID_LOOK_BASE = 33109;
constexpr UINT ID_LOOK_STORED_SILVER = 33294;

// Toolbar commands the frame itself touches.
constexpr UINT ID_FONT_NAME = 32828;
constexpr UINT ID_FONT_SIZE = 33078;
constexpr UINT ID_TEXT_COLOR = 33077;
constexpr UINT ID_NUMBERING = 32992;
constexpr UINT ID_ORDERED_LIST_STYLE = 33208;
constexpr UINT ID_DRAW_LINE = 32820;
constexpr UINT ID_NUMBERING_ARABIC = 33209;
constexpr UINT ID_NUMBERING_UPPER_LETTER = 33210;
constexpr UINT ID_NUMBERING_LOWER_LETTER = 33211;
constexpr UINT ID_NUMBERING_UPPER_ROMAN = 33212;
constexpr UINT ID_NUMBERING_LOWER_ROMAN = 33213;

// View menu toggles of the framework's bars.
constexpr UINT ID_VIEW_STEPS_BAR = 59392;
constexpr UINT ID_VIEW_STATUS = 59393;

// Status bar panes.
constexpr UINT ID_PANE_SIZE = 59143;
constexpr UINT ID_PANE_POSITION = 59144;
} // namespace kv::app
