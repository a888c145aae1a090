/*
 * Builds the drop-down menus of the Edit view from fixed tables, adapts them to the current
 * selection and course, and shows them. The caller puts the result of DescribeSelection into an
 * EditMenuContext and passes it to ShowEditMenu. PrepareEditMenu then registers the tables on
 * first use, loads the wanted menu and grays or deletes items in it; ShowEditMenu finds the
 * position and tracks the popup. The chosen command goes to the owner window, so nothing here
 * carries it out.
 */
#include "editor/pane/EditMenus.h"

#include "editor/pane/EditToolbarPlace.h"
#include "objects/pictures/ComponentImage.h"
#include "objects/text/ComponentTable.h"
#include "objects/text/ComponentTextbox.h"
#include "objects/text/ComponentTextbox2.h"
#include "platform/ui/menus/Menu.h"
#include "platform/ui/window/Wnd.h"

namespace kv::editor {
namespace {
void RegisterMenus() {
    // The initializer of a function-local static runs once, so later calls register nothing. The
    // tables are static too and stay valid for the rest of the program.
    static const bool done = [] {
        // Each table opens with its popup entry, which becomes sub-menu 0, the one PrepareEditMenu
        // returns. The ids are the command ids the owner receives, so an id changed here must
        // change in its handler as well.
        static const kv::ui::MenuTableItem kAddScreens[] = {
            KV_MENU_POPUP("Add Screen(s)"),
            KV_MENU_ITEM(ID_NEW_SCREEN, "New screen..."),
            KV_MENU_ITEM(ID_IMPORT_NEW_DOCUMENT, "Import new document..."),
            KV_MENU_END(),
        };
        static const kv::ui::MenuTableItem kQuestions[] = {
            KV_MENU_POPUP("Add Question"),
            KV_MENU_ITEM(32790, "Complete the paragraph"),
            KV_MENU_ITEM(32791, "Fill in the blanks"),
            KV_MENU_ITEM(32792, "Match the pairs"),
            KV_MENU_ITEM(32793, "Multiple choice"),
            KV_MENU_ITEM(33002, "True false"),
            KV_MENU_ITEM(32794, "Parts identification"),
            KV_MENU_ITEM(32985, "Free form text"),
            KV_MENU_ITEM(ID_FLASH_QUESTION, "Flash question"),
            KV_MENU_ITEM(33024, "Likert (slider) question"),
            KV_MENU_ITEM(33300, "Dropdown question"),
            KV_MENU_ITEM(33338, "Import questions from CSV file..."),
            KV_MENU_END(),
        };
        static const kv::ui::MenuTableItem kActivities[] = {
            KV_MENU_POPUP("Add Activity"),
            KV_MENU_ITEM(33114, "Crossword puzzle"),
            KV_MENU_ITEM(33138, "Hangman game"),
            KV_MENU_ITEM(33130, "Jigsaw puzzle"),
            KV_MENU_ITEM(33143, "Memory game"),
            KV_MENU_ITEM(33134, "Slider puzzle"),
            KV_MENU_ITEM(33128, "TicTacKnow game"),
            KV_MENU_ITEM(33122, "Wordsearch game"),
            KV_MENU_END(),
        };
        static const kv::ui::MenuTableItem kTable[] = {
            KV_MENU_POPUP("<Table>"),
            KV_MENU_ITEM(ID_TABLE_ADD_TO_TEXTBOX, "Add to textbox"),
            KV_MENU_ITEM(ID_TABLE_ADD_TO_SCREEN, "Add to screen"),
            KV_MENU_ITEM(ID_TABLE_PROPERTIES, "Properties"),
            KV_MENU_ITEM(ID_TABLE_DELETE, "Delete"),
            KV_MENU_END(),
        };
        static const kv::ui::MenuTableItem kMedia[] = {
            KV_MENU_POPUP("Add Media"),
            KV_MENU_ITEM(32949, "Audio"),
            KV_MENU_ITEM(32950, "Video"),
            KV_MENU_ITEM(33011, "YouTube"),
            KV_MENU_ITEM(33362, "Facebook comments"),
            KV_MENU_ITEM(33366, "HTML5 Activity"),
            KV_MENU_ITEM(ID_MEDIA_FLASH, "Flash"),
            KV_MENU_ITEM(ID_MEDIA_FLASH_VIDEO, "Flash video"),
            KV_MENU_ITEM(32952, "Animated GIF"),
            KV_MENU_ITEM(ID_MEDIA_ACROBAT, "Acrobat"),
            KV_MENU_ITEM(32954, "Record narration"),
            KV_MENU_ITEM(33147, "Silverlight"),
            KV_MENU_ITEM(33348, "Slideshow"),
            KV_MENU_ITEM(33342, "Microsoft Excel chart"),
            KV_MENU_END(),
        };
        static const kv::ui::MenuTableItem kGraphic[] = {
            KV_MENU_POPUP("Edit Graphic"),
            KV_MENU_ITEM(ID_ADD_GRAPHIC_FROM_FILE, "Add graphic from file..."),
            KV_MENU_ITEM(ID_ADD_GRAPHIC_FROM_LIBRARY, "Add graphic from library..."),
            KV_MENU_ITEM(ID_REPLACE_GRAPHIC_FROM_FILE, "Replace graphic from file..."),
            KV_MENU_ITEM(ID_REPLACE_GRAPHIC_FROM_LIBRARY, "Replace graphic from library..."),
            KV_MENU_ITEM(ID_REPLACE_ALT_TITLE_TEXT, "Replace Alt/Title text..."),
            KV_MENU_ITEM(ID_KEN_BURNS_EFFECT, "Ken Burns effect..."),
            KV_MENU_ITEM(ID_FLIPCARD, "Flipcard..."),
            KV_MENU_ITEM(ID_MAGNIFIER, "Magnifier..."),
            KV_MENU_END(),
        };
        static const kv::ui::MenuTableItem kLinks[] = {
            KV_MENU_POPUP("<Links>"),
            KV_MENU_ITEM(ID_LINK_INSERT, "Insert"),
            KV_MENU_ITEM(ID_LINK_EDIT, "Edit"),
            KV_MENU_ITEM(ID_LINK_DELETE, "Delete"),
            KV_MENU_END(),
        };
        kv::ui::RegisterMenu(IDR_ADD_SCREENS_MENU, kAddScreens);
        kv::ui::RegisterMenu(IDR_QUESTIONS_MENU, kQuestions);
        kv::ui::RegisterMenu(IDR_ACTIVITIES_MENU, kActivities);
        kv::ui::RegisterMenu(IDR_TABLE_MENU, kTable);
        kv::ui::RegisterMenu(IDR_MEDIA_MENU, kMedia);
        kv::ui::RegisterMenu(IDR_GRAPHIC_MENU, kGraphic);
        kv::ui::RegisterMenu(IDR_LINKS_MENU, kLinks);
        return true;
    }();
    (void)done;
}

// Only turns items off and never on again, so the adjusting functions rely on a menu that has just
// been loaded.
void Gray(CMenu& popup, std::initializer_list<UINT> ids) {
    for (UINT id : ids) {
        popup.EnableMenuItem(id, MF_BYCOMMAND | MF_GRAYED);
    }
}

using Kind = MenuSelection::Kind;

long SelectedChars(const kv::rtf::RichEditModel& edit) {
    long start = 0;
    long end = 0;
    edit.GetSel(start, end);
    // A selection from 3 to 8 gives 5; a bare caret at 4 gives 0, as does an end before the start,
    // so the result is never negative.
    return end > start ? end - start : 0;
}

// "Add to screen" stays enabled in every case. A control text box with its caret in a table keeps
// all four items, and with the caret elsewhere it loses Properties and Delete. A selected table
// keeps Properties; with anything else, or nothing, only "Add to screen" is left.
void AdjustTable(CMenu& popup, const MenuSelection& s) {
    if (s.kind == Kind::ControlTextbox) {
        if (!s.caretInTable) {
            Gray(popup, {ID_TABLE_PROPERTIES, ID_TABLE_DELETE});
        }
    } else if (s.kind == Kind::Table) {
        Gray(popup, {ID_TABLE_DELETE, ID_TABLE_ADD_TO_TEXTBOX});
    } else {
        Gray(popup, {ID_TABLE_ADD_TO_TEXTBOX, ID_TABLE_PROPERTIES, ID_TABLE_DELETE});
    }
}

void AdjustGraphic(CMenu& popup, const MenuSelection& s) {
    if (s.kind != Kind::Picture) {
        // Without a picture there is nothing to replace or give an effect, so just the two "Add
        // graphic" items remain.
        Gray(popup, {ID_REPLACE_GRAPHIC_FROM_FILE, ID_REPLACE_GRAPHIC_FROM_LIBRARY, ID_REPLACE_ALT_TITLE_TEXT,
                     ID_KEN_BURNS_EFFECT, ID_FLIPCARD, ID_MAGNIFIER});
        return;
    }
    // The three effects exclude each other: the one in use grays the other two and leaves its own
    // item enabled. The tests are separate ifs, so the graying adds up; a picture with both
    // flipcard and magnifier set would have all three grayed.
    if (s.flipCard) {
        Gray(popup, {ID_KEN_BURNS_EFFECT, ID_MAGNIFIER});
    }
    if (s.magnifier) {
        Gray(popup, {ID_KEN_BURNS_EFFECT, ID_FLIPCARD});
    }
    if (s.kenBurns) {
        Gray(popup, {ID_FLIPCARD, ID_MAGNIFIER});
    }
}

// Returns false when the selection cannot hold a link, and PrepareEditMenu then gives no menu at
// all.
bool AdjustLinks(CMenu& popup, const MenuSelection& s) {
    switch (s.kind) {
    case Kind::LegacyTextbox:
    case Kind::Table:
        // For these two kinds DescribeSelection does not set linkAtSelection, so Edit is grayed
        // without looking at it.
        Gray(popup, {ID_LINK_EDIT});
        break;
    case Kind::ControlTextbox:
    case Kind::Picture:
        // Exactly one of the pair is grayed: Insert where a link exists, Edit where there is none.
        Gray(popup, {s.linkAtSelection ? ID_LINK_INSERT : ID_LINK_EDIT});
        break;
    default:
        return false;
    }
    // A new link needs something to attach to. In a control text box with a bare caret and no
    // link, Edit is already grayed and Insert follows, which leaves Delete. A picture never gets
    // here with 0, as it counts as one character.
    if (s.selectedChars <= 0) {
        Gray(popup, {ID_LINK_INSERT});
    }
    return true;
}
} // namespace

MenuSelection DescribeSelection(const CComponentBase* selected) {
    MenuSelection s;
    // The default kind, None, makes the link menu stay closed and the table and graphic menus keep
    // only their adding items.
    if (selected == nullptr) {
        return s;
    }
    // The object's class decides the kind, and the first cast that succeeds wins. Fields that do
    // not apply to that kind keep their defaults, so the adjusting functions look at the kind
    // first.
    if (const auto* picture = dynamic_cast<const CComponentImage*>(selected)) {
        s.kind = Kind::Picture;
        s.linkAtSelection = picture->HasLink() != FALSE;
        s.selectedChars = 1;
        s.flipCard = picture->GetFlipCard() != FALSE;
        s.magnifier = picture->GetMagnifier() != FALSE;
        s.kenBurns = picture->AnyKenBurns() != FALSE;
    } else if (const auto* legacy = dynamic_cast<const CComponentTextbox*>(selected)) {
        s.kind = Kind::LegacyTextbox;
        s.selectedChars = SelectedChars(legacy->GetEdit());
    } else if (const auto* control = dynamic_cast<const CComponentTextbox2*>(selected)) {
        s.kind = Kind::ControlTextbox;
        const kv::rtf::RichTextControl& text = control->GetControl();
        s.caretInTable = text.IsInTable();
        s.linkAtSelection = text.FieldAtCaret() != 0; // the control's links are its fields
        s.selectedChars = SelectedChars(text);
    } else if (const auto* table = dynamic_cast<const CComponentTable*>(selected)) {
        s.kind = Kind::Table;
        // Without a current cell the count stays 0, which grays Insert in the link menu.
        if (const CTableCell* cell = table->GetCurrentCell()) {
            s.selectedChars = SelectedChars(cell->Edit());
        }
    } else {
        s.kind = Kind::Other;
    }
    return s;
}

CMenu* PrepareEditMenu(CMenu& menu, UINT menuId, const EditMenuContext& context) {
    RegisterMenus();
    // The returned popup is part of `menu`, so the caller has to keep `menu` alive for as long as
    // it uses the popup.
    if (!menu.LoadMenu(menuId)) {
        return nullptr;
    }
    CMenu* popup = menu.GetSubMenu(0);
    if (popup == nullptr) {
        return nullptr;
    }
    switch (menuId) {
    case IDR_ADD_SCREENS_MENU:
        // These two items are set either way from the context, independently of each other.
        popup->EnableMenuItem(ID_IMPORT_NEW_DOCUMENT,
                              MF_BYCOMMAND | (context.importPending ? MF_GRAYED : MF_ENABLED));
        popup->EnableMenuItem(ID_NEW_SCREEN, MF_BYCOMMAND | (context.canAddScreen ? MF_ENABLED : MF_GRAYED));
        break;
    case IDR_QUESTIONS_MENU:
        if (context.deviceCourse) {
            // Here the item is removed, not grayed, which shortens the menu: 11 question entries
            // become 10.
            popup->DeleteMenu(ID_FLASH_QUESTION, MF_BYCOMMAND);
        }
        break;
    case IDR_MEDIA_MENU:
        if (context.deviceCourse) {
            // Three of the 13 media entries go. Deleting by command id makes the order of the
            // calls unimportant, as positions would shift after each deletion.
            popup->DeleteMenu(ID_MEDIA_ACROBAT, MF_BYCOMMAND);
            popup->DeleteMenu(ID_MEDIA_FLASH_VIDEO, MF_BYCOMMAND);
            popup->DeleteMenu(ID_MEDIA_FLASH, MF_BYCOMMAND);
        }
        break;
    case IDR_TABLE_MENU:
        AdjustTable(*popup, context.selection);
        break;
    case IDR_GRAPHIC_MENU:
        AdjustGraphic(*popup, context.selection);
        break;
    case IDR_LINKS_MENU:
        if (!AdjustLinks(*popup, context.selection)) {
            return nullptr;
        }
        break;
    default:
        break;
    }
    return popup;
}

void ShowEditMenu(CWnd* owner, UINT menuId, const EditMenuContext& context) {
    if (owner == nullptr) {
        return;
    }
    CMenu menu;
    CMenu* popup = PrepareEditMenu(menu, menuId, context);
    if (popup == nullptr) {
        return;
    }
    CPoint at;
    // The count is taken after the adjustments, so the origin is worked out for the menu as it
    // will be shown, without the deleted items.
    if (std::optional<CPoint> origin = EditMenuOrigin(menuId, popup->GetMenuItemCount())) {
        at = *origin;
    } else {
        GetCursorPos(&at);
    }
    // Either mouse button can choose an item. The call returns only when the menu has closed, so
    // the local `menu` outlives its popup.
    popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, at.x, at.y, owner);
}
} // namespace kv::editor
