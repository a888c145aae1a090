// The drop-down menus the Edit view opens under its toolbar buttons.
#pragma once

#include "platform/base/core/Types.h"

class CComponentBase;
class CMenu;
class CWnd;

namespace kv::editor {
constexpr UINT IDR_ADD_SCREENS_MENU = 190;
constexpr UINT IDR_QUESTIONS_MENU = 195;
constexpr UINT IDR_GRAPHIC_MENU = 196;
constexpr UINT IDR_MEDIA_MENU = 308;
constexpr UINT IDR_ACTIVITIES_MENU = 439;
constexpr UINT IDR_TABLE_MENU = 476;
constexpr UINT IDR_LINKS_MENU = 477;

constexpr UINT ID_NEW_SCREEN = 32779;
constexpr UINT ID_IMPORT_NEW_DOCUMENT = 32795;
constexpr UINT ID_FLASH_QUESTION = 32994;
constexpr UINT ID_MEDIA_FLASH = 32951;
constexpr UINT ID_MEDIA_ACROBAT = 32953;
constexpr UINT ID_MEDIA_FLASH_VIDEO = 33019;
constexpr UINT ID_ADD_GRAPHIC_FROM_FILE = 32796;
constexpr UINT ID_ADD_GRAPHIC_FROM_LIBRARY = 32841;
constexpr UINT ID_REPLACE_GRAPHIC_FROM_FILE = 32799;
constexpr UINT ID_REPLACE_GRAPHIC_FROM_LIBRARY = 32843;
constexpr UINT ID_REPLACE_ALT_TITLE_TEXT = 32797;
constexpr UINT ID_KEN_BURNS_EFFECT = 33079;
constexpr UINT ID_FLIPCARD = 33150;
constexpr UINT ID_MAGNIFIER = 33371;
constexpr UINT ID_TABLE_ADD_TO_TEXTBOX = 33221;
constexpr UINT ID_TABLE_PROPERTIES = 33223;
constexpr UINT ID_TABLE_DELETE = 33225;
constexpr UINT ID_TABLE_ADD_TO_SCREEN = 33227;
constexpr UINT ID_LINK_INSERT = 33231;
constexpr UINT ID_LINK_EDIT = 33232;
constexpr UINT ID_LINK_DELETE = 33233;

// What the table, link and graphic menus look at in the canvas's selection.
struct MenuSelection {
    enum class Kind { None, LegacyTextbox, ControlTextbox, Table, Picture, Other };
    Kind kind = Kind::None;
    bool caretInTable = false;    // a control text box's caret is inside a table
    bool linkAtSelection = false; // a control text box reports a link at its selection; a picture has one
    long selectedChars = 0;       // a picture counts as one
    bool flipCard = false;
    bool magnifier = false;
    bool kenBurns = false; // any Ken Burns record enabled
};
// The selection as the menus see it, read from the object's text: the edit of a legacy text box,
// the rich-text control of the other kind, the current cell of a table (none: nothing selected).
MenuSelection DescribeSelection(const CComponentBase* selected);

// Everything the seven menus' adjustments depend on. Menu 190 grays "Import new document..."
// while the import is pending and "New screen..." unless a screen may be added.
struct EditMenuContext {
    BOOL importPending = FALSE; // the course may still be made from a document
    BOOL canAddScreen = FALSE;  // a screen may be added at the tree's selection
    bool deviceCourse = false;  // the page-size profile is a tablet or phone one
    MenuSelection selection;
};

// Loads menu `menuId` into `menu` and returns its first sub-menu with the items grayed or
// deleted as the context asks; null for another id, or when the link menu has nothing to act on.
CMenu* PrepareEditMenu(CMenu& menu, UINT menuId, const EditMenuContext& context);
// Prepares the menu and tracks it under the Edit toolbar (EditMenuOrigin), at the pointer when no
// toolbar is there, owned by `owner` so that the chosen item arrives as the owner's command.
void ShowEditMenu(CWnd* owner, UINT menuId, const EditMenuContext& context);
} // namespace kv::editor
