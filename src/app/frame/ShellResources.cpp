/*
 * Holds the main window's menus, shortcut keys, toolbars and tooltips as constant tables and hands
 * all but the tooltips to the framework. RegisterShellResources does the handing over; the two
 * lookup functions read the toolbar and tooltip tables directly, so the button lists they give
 * agree with what was registered. The command id ties the tables together: a menu entry, a
 * shortcut and a button with the same id stand for the same command. A new command may therefore
 * need a line in several tables.
 */
#include "app/frame/ShellResources.h"

#include "app/frame/ShellIds.h"
#include "platform/ui/bars/ToolBar.h"
#include "platform/ui/menus/Menu.h"

#include <map>

namespace kv::app {
namespace {
using kv::ui::MenuTableItem;

// The table is flat: a POPUP line opens a level and its END line closes it, so each POPUP needs an
// END, or the menus after it would land in the wrong level. The deepest paths have three levels,
// as in File, Preferences, Application color. An ampersand marks the letter that picks the entry
// from the keyboard. The text after the tab only shows a shortcut beside the entry; the key itself
// works through kAccelerators, so the two have to be changed together.
const MenuTableItem kMainMenu[] = {
    KV_MENU_POPUP("&File"),
    KV_MENU_ITEM(ID_FILE_NEW, "&New Project\tCtrl+N"),
    KV_MENU_ITEM(ID_FILE_OPEN, "&Open Project...\tCtrl+O"),
    KV_MENU_ITEM(ID_FILE_SAVE, "&Save Project\tCtrl+S"),
    KV_MENU_ITEM(ID_FILE_SAVE_AS, "Save Project &as..."),
    KV_MENU_SEPARATOR(),
    KV_MENU_POPUP("Publish"),
    KV_MENU_ITEM(32981, "Standalone"),
    KV_MENU_ITEM(32982, "LAN-based database"),
    KV_MENU_ITEM(32983, "Web-based database"),
    KV_MENU_ITEM(32984, "LMS"),
    KV_MENU_END(),
    KV_MENU_POPUP("&Preferences"),
    KV_MENU_ITEM(32926, "&Publish settings..."),
    KV_MENU_ITEM(ID_SET_LIBRARY_LOCATION, "&Set graphics library location..."),
    KV_MENU_ITEM(33071, "Preview course using the .HTM file"),
    KV_MENU_ITEM(33087, "Publish images at standard resolution (faster)"),
    KV_MENU_POPUP("Application color"),
    KV_MENU_ITEM(ID_LOOK_WHITE, "White"),
    KV_MENU_ITEM(ID_LOOK_BLUE, "Blue"),
    KV_MENU_ITEM(ID_LOOK_BLACK, "Black"),
    KV_MENU_ITEM(ID_LOOK_SILVER, "Silver"),
    KV_MENU_ITEM(ID_LOOK_AQUA, "Aqua"),
    KV_MENU_END(),
    KV_MENU_ITEM(32930, "Set the &current settings as default"),
    KV_MENU_ITEM(32931, "&Reset settings"),
    KV_MENU_ITEM(32943, "Auto-backup settings..."),
    KV_MENU_ITEM(33186, "Prefer legacy textboxes"),
    KV_MENU_END(),
    KV_MENU_SEPARATOR(),
    KV_MENU_ITEM(ID_FILE_PRINT, "Print..."),
    KV_MENU_ITEM(33298, "Print to Word document..."),
    KV_MENU_SEPARATOR(),
    KV_MENU_ITEM(ID_FILE_MRU_FILE1, "Recent files"),
    KV_MENU_SEPARATOR(),
    KV_MENU_ITEM(ID_APP_EXIT, "E&xit"),
    KV_MENU_END(),

    KV_MENU_POPUP("&Edit"),
    KV_MENU_ITEM(ID_EDIT_UNDO, "&Undo\tCtrl+Z"),
    KV_MENU_SEPARATOR(),
    KV_MENU_ITEM(ID_EDIT_CUT, "Cu&t KV object(s)\tCtrl+X"),
    KV_MENU_ITEM(ID_EDIT_COPY, "&Copy KV object(s)\tCtrl+C"),
    KV_MENU_ITEM(ID_EDIT_PASTE, "&Paste KV object(s)\tCtrl+V"),
    KV_MENU_ITEM(33237, "Paste"),
    KV_MENU_SEPARATOR(),
    KV_MENU_ITEM(ID_EDIT_FIND, "&Find...\tControl+F"),
    KV_MENU_END(),

    KV_MENU_POPUP("F&ormat"),
    KV_MENU_ITEM(33349, "&Textbox"),
    KV_MENU_ITEM(33354, "&Question/Activity Compose/Edit"),
    KV_MENU_ITEM(33351, "T&able"),
    KV_MENU_ITEM(33350, "&Font"),
    KV_MENU_ITEM(33352, "&Ken Burns Effect"),
    KV_MENU_ITEM(33353, "&Object properties"),
    KV_MENU_END(),

    KV_MENU_POPUP("&View"),
    KV_MENU_ITEM(ID_VIEW_STEPS_BAR, "S&teps bar"),
    KV_MENU_ITEM(32888, "Stan&dard toolbar"),
    KV_MENU_ITEM(32889, "&Formatting and drawing toolbar"),
    KV_MENU_ITEM(32840, "S&orter"),
    KV_MENU_ITEM(32890, "&Edit toolbar"),
    KV_MENU_ITEM(33261, "&Alignment toolbar"),
    KV_MENU_ITEM(33082, "&Background"),
    KV_MENU_ITEM(33084, "&Grid"),
    KV_MENU_ITEM(33290, "Question/Activity composition view"),
    KV_MENU_ITEM(ID_VIEW_STATUS, "&Status Bar"),
    KV_MENU_END(),

    KV_MENU_POPUP("&Insert"),
    KV_MENU_ITEM(32896, "New Screen...\tF5"),
    KV_MENU_ITEM(32897, "New Document...\tF6"),
    KV_MENU_POPUP("Question"),
    KV_MENU_ITEM(32898, "Complete the paragraph\tCtrl+Alt+F1"),
    KV_MENU_ITEM(32899, "Fill in the blanks\tCtrl+Alt+F2"),
    KV_MENU_ITEM(32900, "Match the pairs\tCtrl+Alt+F3"),
    KV_MENU_ITEM(32901, "Multiple choice\tCtrl+Alt+F4"),
    KV_MENU_ITEM(33002, "True false\tCtrl+Alt+F5"),
    KV_MENU_ITEM(32902, "Parts identification\tCtrl+Alt+F6"),
    KV_MENU_ITEM(32985, "Free form text\tCtrl+Alt+F7"),
    KV_MENU_ITEM(32994, "Flash question\tCtrl+Alt+F8"),
    KV_MENU_ITEM(33024, "Likert (slider) question\tCtrl+Alt+F9"),
    KV_MENU_ITEM(33300, "Dropdown question\tCtrl+Alt+F10"),
    KV_MENU_SEPARATOR(),
    KV_MENU_ITEM(33338, "Import questions from CSV file..."),
    KV_MENU_END(),
    KV_MENU_ITEM(33060, "Library item(s)..."),
    KV_MENU_POPUP("Activity"),
    KV_MENU_ITEM(33112, "Crossword"),
    KV_MENU_ITEM(33140, "Hangman"),
    KV_MENU_ITEM(33132, "Jigsaw"),
    KV_MENU_ITEM(33145, "Memory"),
    KV_MENU_ITEM(33136, "Slider"),
    KV_MENU_ITEM(33126, "TicTacKnow"),
    KV_MENU_ITEM(33124, "Wordsearch"),
    KV_MENU_END(),
    KV_MENU_ITEM(33346, "Slideshow"),
    KV_MENU_END(),

    KV_MENU_POPUP("&Tools"),
    KV_MENU_ITEM(32903, "Add &table..."),
    KV_MENU_POPUP("Add media"),
    KV_MENU_ITEM(32949, "Audio"),
    KV_MENU_ITEM(32950, "Video"),
    KV_MENU_ITEM(33010, "YouTube"),
    KV_MENU_ITEM(33361, "Facebook comments"),
    KV_MENU_ITEM(33367, "HTML5 Activity"),
    KV_MENU_ITEM(32951, "Flash"),
    KV_MENU_ITEM(33019, "Flash video"),
    KV_MENU_ITEM(32952, "Animated GIF"),
    KV_MENU_ITEM(32953, "Acrobat"),
    KV_MENU_ITEM(32954, "Record narration"),
    KV_MENU_ITEM(33149, "Silverlight"),
    KV_MENU_ITEM(33348, "Slideshow"),
    KV_MENU_ITEM(33342, "Microsoft Excel chart"),
    KV_MENU_END(),
    KV_MENU_ITEM(32905, "Add &link..."),
    KV_MENU_POPUP("Add/Replace graphics"),
    KV_MENU_ITEM(32906, "Add graphic from file..."),
    KV_MENU_ITEM(32907, "Add graphic from library..."),
    KV_MENU_ITEM(32908, "Replace graphic from file..."),
    KV_MENU_ITEM(32909, "Replace graphic from library..."),
    KV_MENU_ITEM(32910, "Replace Alt/Title text..."),
    KV_MENU_ITEM(33079, "Ken Burns effect..."),
    KV_MENU_ITEM(33150, "Flipcard..."),
    KV_MENU_ITEM(33371, "Magnifier..."),
    KV_MENU_END(),
    KV_MENU_ITEM(33375, "Search words..."),
    KV_MENU_SEPARATOR(),
    KV_MENU_ITEM(32927, "Add final &performance screens"),
    KV_MENU_ITEM(33008, "Add popups only folder"),
    KV_MENU_ITEM(33050, "Add glossary folder"),
    KV_MENU_ITEM(33061, "Save to Library..."),
    KV_MENU_SEPARATOR(),
    KV_MENU_ITEM(33141, "Record Screen Movie..."),
    KV_MENU_ITEM(33387, "Capture screenshot..."),
    KV_MENU_POPUP("Spelling"),
    KV_MENU_ITEM(32947, "Entire project"),
    KV_MENU_ITEM(32948, "Current screen"),
    KV_MENU_POPUP("Language"),
    KV_MENU_ITEM(32958, "English/American"),
    KV_MENU_ITEM(32959, "English/Canadian"),
    KV_MENU_ITEM(32960, "English/UK"),
    KV_MENU_END(),
    KV_MENU_END(),
    KV_MENU_ITEM(33017, "&Edit remeditation..."),
    KV_MENU_ITEM(33282, "Check accessibility"),
    KV_MENU_ITEM(33283, "Rebuild Main Menu"),
    KV_MENU_ITEM(33381, "Show all search words..."),
    KV_MENU_END(),

    KV_MENU_POPUP("&Branching"),
    KV_MENU_ITEM(33379, "Branching setup..."),
    KV_MENU_ITEM(33382, "Show all branches..."),
    KV_MENU_ITEM(33384, "Add Branching question"),
    KV_MENU_ITEM(33386, "Add Remediation..."),
    KV_MENU_END(),

    KV_MENU_POPUP("&Windows"),
    KV_MENU_ITEM(ID_WINDOWS_SETTINGS, "1. Settings\tCtrl+1"),
    KV_MENU_ITEM(ID_WINDOWS_IMPORT, "2. Import\tCtrl+2"),
    KV_MENU_ITEM(ID_WINDOWS_EDIT, "3. Edit\tCtrl+3"),
    KV_MENU_ITEM(ID_WINDOWS_PUBLISH, "4. Publish\tCtrl+4"),
    KV_MENU_SEPARATOR(),
    KV_MENU_ITEM(ID_WINDOWS_PREVIEW, "Preview\tF12"),
    KV_MENU_END(),

    KV_MENU_POPUP("&Help"),
    KV_MENU_ITEM(32916, "Help\tF1"),
    KV_MENU_ITEM(ID_CHECK_FOR_UPDATES, "&Check for updates..."),
    KV_MENU_SEPARATOR(),
    KV_MENU_ITEM(ID_APP_ABOUT, "&About..."),
    KV_MENU_END(),
};

// The command sits inside a popup of its own, so the menu has one top-level entry with the command
// one level below it, in the same form as the menus of kMainMenu.
const MenuTableItem kNumberingMenu[] = {
    KV_MENU_POPUP("Numbering"),
    KV_MENU_ITEM(ID_ORDERED_LIST_STYLE, "Ordered List Style"),
    KV_MENU_END(),
};

// Virtual key code of the Insert key, which has no character that could stand for it in the table.
constexpr WORD VK_INSERT_KEY = 0x2D;
// The function keys have consecutive codes, so F5 is this plus 4 (0x74) and F12 is this plus 11
// (0x7B).
constexpr WORD VK_F1_KEY = 0x70;
// FVIRTKEY makes the key field a virtual key code instead of a character code. Letter keys have
// the code of their capital letter, so 'N' is right, while 'n' (0x6E) would mean the decimal key
// of the number pad.
constexpr BYTE CTRL = FVIRTKEY | FCONTROL;
// Both Ctrl and Alt must be held; the ten question shortcuts use this.
constexpr BYTE CTRL_ALT = FVIRTKEY | FCONTROL | FALT;

// The working shortcuts, to be kept in step with the key texts in kMainMenu. Copy and paste have a
// second key each, Ctrl+Insert and Shift+Insert, and Ctrl+P prints although the menu text does not
// show it. The last ten rows follow the order of the Question submenu: the row with VK_F1_KEY + 4
// is Ctrl+Alt+F5 and carries 33002, the id of the true/false entry. The command field is 16 bits
// wide, so the cast would cut an id above 65535 down to a different number.
const ACCEL kAccelerators[] = {
    {CTRL, 'N', static_cast<WORD>(ID_FILE_NEW)},
    {CTRL, 'O', static_cast<WORD>(ID_FILE_OPEN)},
    {CTRL, 'S', static_cast<WORD>(ID_FILE_SAVE)},
    {CTRL, 'P', static_cast<WORD>(ID_FILE_PRINT)},
    {CTRL, 'Z', static_cast<WORD>(ID_EDIT_UNDO)},
    {CTRL, 'X', static_cast<WORD>(ID_EDIT_CUT)},
    {CTRL, 'C', static_cast<WORD>(ID_EDIT_COPY)},
    {CTRL, VK_INSERT_KEY, static_cast<WORD>(ID_EDIT_COPY)},
    {CTRL, 'V', static_cast<WORD>(ID_EDIT_PASTE)},
    {FVIRTKEY | FSHIFT, VK_INSERT_KEY, static_cast<WORD>(ID_EDIT_PASTE)},
    {CTRL, 'F', static_cast<WORD>(ID_EDIT_FIND)},
    {FVIRTKEY, VK_F1_KEY, 32916},
    {FVIRTKEY, VK_F1_KEY + 4, 32896},
    {FVIRTKEY, VK_F1_KEY + 5, 32897},
    {FVIRTKEY, VK_F1_KEY + 11, static_cast<WORD>(ID_WINDOWS_PREVIEW)},
    {CTRL, '1', static_cast<WORD>(ID_WINDOWS_SETTINGS)},
    {CTRL, '2', static_cast<WORD>(ID_WINDOWS_IMPORT)},
    {CTRL, '3', static_cast<WORD>(ID_WINDOWS_EDIT)},
    {CTRL, '4', static_cast<WORD>(ID_WINDOWS_PUBLISH)},
    {CTRL_ALT, VK_F1_KEY + 0, 32898},
    {CTRL_ALT, VK_F1_KEY + 1, 32899},
    {CTRL_ALT, VK_F1_KEY + 2, 32900},
    {CTRL_ALT, VK_F1_KEY + 3, 32901},
    {CTRL_ALT, VK_F1_KEY + 4, 33002},
    {CTRL_ALT, VK_F1_KEY + 5, 32902},
    {CTRL_ALT, VK_F1_KEY + 6, 32985},
    {CTRL_ALT, VK_F1_KEY + 7, 32994},
    {CTRL_ALT, VK_F1_KEY + 8, 33024},
    {CTRL_ALT, VK_F1_KEY + 9, 33300},
};

// One toolbar in the form that RegisterToolBar is given. A 0 in commands takes up a place of its
// own, so an index into the list counts separators too: on the IDR_MAINFRAME bar Cut is at index
// 4, although it is the fourth button.
struct Bar {
    UINT id;
    std::vector<UINT> commands;
    // Given per bar because the sizes differ: 128 x 32 for the steps and edit bars, 16 x 15 for
    // the other three.
    CSize imageSize;
};

// The table is built on the first call and kept until the program ends. It is const, so its
// vectors never reallocate, and references and data pointers into it stay good after the call.
// Both the registration and ShellToolBarCommands rely on that.
const std::vector<Bar>& Bars() {
    static const std::vector<Bar> bars = {
        {IDR_STEPSBAR,
         {ID_STEP_SETTINGS, ID_STEP_IMPORT, ID_STEP_EDIT, ID_STEP_PUBLISH, ID_COMPOSITION_INDICATOR,
          ID_COMPOSITION_SWITCH},
         CSize(128, 32)},
        {IDR_MAINFRAME,
         {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, 0, ID_EDIT_CUT, ID_EDIT_COPY, 0, ID_EDIT_PASTE, 0, 32948,
          32947},
         CSize(16, 15)},
        {IDR_FORMATBAR,
         {32784,
          33335,
          0,
          ID_FONT_NAME,
          ID_FONT_SIZE,
          0,
          32829,
          32819,
          32821,
          0,
          33072,
          ID_TEXT_COLOR,
          0,
          32886,
          0,
          ID_NUMBERING,
          33028,
          33029,
          33034,
          33035,
          33037,
          33044,
          0,
          ID_DRAW_LINE,
          32830,
          32833,
          0,
          32837,
          32838,
          32839,
          0,
          32954},
         CSize(16, 15)},
        {IDR_EDITBAR, {1194, 0, 1195, 32782, 32783, 32785, 32786, 32787, 32789}, CSize(128, 32)},
        {IDR_ALIGNBAR, {33251, 33252, 33253, 33254, 33256, 33257, 0, 33258, 33259, 33260}, CSize(16, 15)},
    };
    return bars;
}

// Keyed by the command alone, so a command has one tip whichever bar it is on. Every button in
// Bars() has an entry here; a button added there without one gets an empty tip. The wording is
// separate from the menu's: 32948 is "Current screen" in the menu, where the Spelling popup above
// it gives the sense, and "Spell check this screen" here, where the button stands alone.
const std::map<UINT, const char*>& ToolTips() {
    static const std::map<UINT, const char*> tips = {
        {ID_STEP_SETTINGS, "Settings"},
        {ID_STEP_IMPORT, "Import"},
        {ID_STEP_EDIT, "Edit"},
        {ID_STEP_PUBLISH, "Publish"},
        {ID_COMPOSITION_INDICATOR, "Composition mode"},
        {ID_COMPOSITION_SWITCH, "Question/Activity composition view"},
        {ID_FILE_NEW, "New"},
        {ID_FILE_OPEN, "Open"},
        {ID_FILE_SAVE, "Save"},
        {ID_EDIT_CUT, "Cut"},
        {ID_EDIT_COPY, "Copy"},
        {ID_EDIT_PASTE, "Paste"},
        {32948, "Spell check this screen"},
        {32947, "Spell check this project"},
        {32784, "Insert textbox"},
        {33335, "Insert speech bubble"},
        {ID_FONT_NAME, "Font"},
        {ID_FONT_SIZE, "Font size"},
        {32829, "Bold"},
        {32819, "Italic"},
        {32821, "Underline"},
        {33072, "Strikeout"},
        {ID_TEXT_COLOR, "Text color"},
        {32886, "Bulleting"},
        {ID_NUMBERING, "Numbering"},
        {33028, "Decrease indent"},
        {33029, "Increase indent"},
        {33034, "Align left"},
        {33035, "Centre"},
        {33037, "Align right"},
        {33044, "Justify"},
        {ID_DRAW_LINE, "Line"},
        {32830, "Rectangle"},
        {32833, "Circle"},
        {32837, "Fill Color"},
        {32838, "Line Color"},
        {32839, "Line Style"},
        {32954, "Record narration"},
        {1194, "Add screen"},
        {1195, "Add question"},
        {32782, "Add activity"},
        {32783, "Add table"},
        {32785, "Add media"},
        {32786, "Edit graphic"},
        {32787, "Add link"},
        {32789, "Preview"},
        {33251, "Align lefts"},
        {33252, "Align rights"},
        {33253, "Align tops"},
        {33254, "Align bottoms"},
        {33256, "Align centers"},
        {33257, "Align middles"},
        {33258, "Center vertical"},
        {33259, "Center horizontal"},
        {33260, "Center both"},
    };
    return tips;
}
} // namespace

// IDR_MAINFRAME serves for a menu, an accelerator table and a toolbar alike, with a separate call
// for each kind. A bar added to Bars() is registered by the loop without a change here, while a
// new menu or accelerator table needs its own call.
void RegisterShellResources() {
    kv::ui::RegisterMenu(IDR_MAINFRAME, kMainMenu);
    kv::ui::RegisterMenu(IDR_NUMBERING_MENU, kNumberingMenu);
    kv::ui::RegisterAccelerators(IDR_MAINFRAME, kAccelerators);
    for (const Bar& bar : Bars()) {
        // The data pointer leads into the static table and not into a copy, so it outlasts the
        // loop and this function.
        kv::ui::RegisterToolBar(bar.id, bar.commands.data(), bar.commands.size(), bar.imageSize);
    }
}

// Compares the id with each bar in turn and returns a reference into the table, so nothing is
// copied. An id that belongs to no bar gives an empty list, which a caller can loop over without a
// special case.
const std::vector<UINT>& ShellToolBarCommands(UINT toolbarId) {
    // Static because the function returns a reference: a plain local vector would be gone before
    // the caller could read it.
    static const std::vector<UINT> none;
    for (const Bar& bar : Bars()) {
        if (bar.id == toolbarId) {
            return bar.commands;
        }
    }
    return none;
}

// Returns a string literal in both cases, so the caller neither frees the text nor has to test for
// null. A separator's 0 is not a key of the map and gives "" just as an unknown id does.
const char* ShellToolTip(UINT commandId) {
    auto it = ToolTips().find(commandId);
    return it == ToolTips().end() ? "" : it->second;
}
} // namespace kv::app
