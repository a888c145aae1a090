// The Edit toolbar's drop-down menus: their items, and what is grayed or deleted for the course
// and the canvas's selection.
#include "editor/pane/EditMenus.h"

#include "objects/pictures/ComponentImage.h"
#include "objects/simple/ComponentShape.h"
#include "objects/text/ComponentTable.h"
#include "objects/text/ComponentTextbox.h"
#include "objects/text/ComponentTextbox2.h"
#include "platform/ui/menus/Menu.h"
#include "support/ui/GuiTest.h"

#include <functional>
#include <string>

using namespace kv::editor;
using Kind = MenuSelection::Kind;

namespace {
// Compares whole drop-down menus as text. Items lets PrepareEditMenu build a popup for a context
// and writes it as one string, so a single comparison covers the order, the deleted items and the
// graying. The first test feeds it contexts filled in by hand, the second checks what
// DescribeSelection reads from an object, and the last chains the two for real text boxes and
// tables. In the expected strings a dash means the item is there but grayed, while a deleted item
// is simply absent.
class EditMenusTest : public kvtest::GuiTest {};

// The popup's items in order, "-" before a grayed one; "(none)" when no menu is shown.
std::string Items(UINT menuId, const EditMenuContext& context) {
    CMenu menu;
    CMenu* popup = PrepareEditMenu(menu, menuId, context);
    // No popup is a valid result, as for the links menu with a shape selected. The word keeps it
    // apart from a popup without items, which would give an empty string.
    if (popup == nullptr) {
        return "(none)";
    }
    std::string out;
    for (int i = 0; i < popup->GetMenuItemCount(); ++i) {
        CString text;
        popup->GetMenuString(static_cast<UINT>(i), text, MF_BYPOSITION);
        // The bar goes before every item but the first, ahead of the dash, so three items with the
        // middle one grayed read "Insert|-Edit|Delete".
        if (!out.empty()) {
            out += "|";
        }
        // Only the MF_GRAYED bit is looked at, so other state such as a check mark leaves no trace
        // in the string.
        if (popup->GetMenuState(static_cast<UINT>(i), MF_BYPOSITION) & MF_GRAYED) {
            out += "-";
        }
        out += text.ToUtf8();
    }
    return out;
}

// Everything but the selection keeps its default, so the result differs from that of the plain
// context only through the selection.
EditMenuContext With(MenuSelection selection) {
    EditMenuContext context;
    context.selection = selection;
    return context;
}
// Sets the kind alone; flags and character count stay at their defaults until the caller sets them
// on the returned copy.
MenuSelection Selected(Kind kind) {
    MenuSelection s;
    s.kind = kind;
    return s;
}
} // namespace

TEST_F(EditMenusTest, ItemsAndGrayingByCourseAndSelection) {
    EditMenuContext plain;
    EditMenuContext device;
    device.deviceCourse = true;
    EditMenuContext canAdd;
    canAdd.canAddScreen = TRUE;
    // Copied from canAdd so that "New screen..." stays enabled and only the pending import can
    // gray an item.
    EditMenuContext importPending = canAdd;
    importPending.importPending = TRUE;

    MenuSelection controlInTable = Selected(Kind::ControlTextbox);
    controlInTable.caretInTable = true;
    MenuSelection flipCard = Selected(Kind::Picture);
    flipCard.flipCard = true;
    MenuSelection magnifier = Selected(Kind::Picture);
    magnifier.magnifier = true;
    MenuSelection kenBurns = Selected(Kind::Picture);
    kenBurns.kenBurns = true;
    MenuSelection linkedPicture = Selected(Kind::Picture);
    linkedPicture.linkAtSelection = true;
    linkedPicture.selectedChars = 1;
    MenuSelection plainPicture = Selected(Kind::Picture);
    // A picture counts as one selected character, the same value DescribeSelection gives for it.
    // That is what enables Insert in the links menu for a picture without a link.
    plainPicture.selectedChars = 1;
    MenuSelection textWithSelection = Selected(Kind::LegacyTextbox);
    textWithSelection.selectedChars = 4;
    MenuSelection controlOnLink = Selected(Kind::ControlTextbox);
    controlOnLink.linkAtSelection = true;
    // Characters are selected here too, yet Insert is expected gray: a link at the selection rules
    // out a second one and enables Edit instead.
    controlOnLink.selectedChars = 3;

    // Ends with a bar so that each row can append its own tail. The tail for a device course lacks
    // only "Flash question".
    const std::string questions = "Complete the paragraph|Fill in the blanks|Match the pairs|Multiple choice|"
                                  "True false|Parts identification|Free form text|";
    // The part shared by all rows with a picture. The tails differ by effect: a picture with one
    // effect keeps that item and grays the other two, and a picture without any has all three
    // enabled.
    const std::string graphicReplace =
        "Add graphic from file...|Add graphic from library...|Replace graphic from file...|"
        "Replace graphic from library...|Replace Alt/Title text...|";
    // Rules the table and link rows pin down: "Add to textbox" needs a control text box;
    // Properties needs a table or a caret in one; Delete in the table menu needs the caret, so it
    // is gray for a table object itself. In the links menu Insert needs selected characters and no
    // link, Edit needs a link, and Delete is not grayed in any row.
    const struct {
        const char* what;
        UINT menu;
        EditMenuContext context;
        std::string items;
    } cases[] = {
        {"screens, nowhere to add", IDR_ADD_SCREENS_MENU, plain, "-New screen...|Import new document..."},
        {"screens, may add", IDR_ADD_SCREENS_MENU, canAdd, "New screen...|Import new document..."},
        {"screens, import pending", IDR_ADD_SCREENS_MENU, importPending,
         "New screen...|-Import new document..."},
        {"questions", IDR_QUESTIONS_MENU, plain,
         questions +
             "Flash question|Likert (slider) question|Dropdown question|Import questions from CSV file..."},
        {"questions, device", IDR_QUESTIONS_MENU, device,
         questions + "Likert (slider) question|Dropdown question|Import questions from CSV file..."},
        {"activities", IDR_ACTIVITIES_MENU, device,
         "Crossword puzzle|Hangman game|Jigsaw puzzle|Memory game|Slider puzzle|TicTacKnow game|Wordsearch game"},
        {"media", IDR_MEDIA_MENU, plain,
         "Audio|Video|YouTube|Facebook comments|HTML5 Activity|Flash|Flash video|Animated GIF|Acrobat|"
         "Record narration|Silverlight|Slideshow|Microsoft Excel chart"},
        {"media, device", IDR_MEDIA_MENU, device,
         "Audio|Video|YouTube|Facebook comments|HTML5 Activity|Animated GIF|Record narration|Silverlight|"
         "Slideshow|Microsoft Excel chart"},
        {"table, nothing selected", IDR_TABLE_MENU, plain,
         "-Add to textbox|Add to screen|-Properties|-Delete"},
        {"table, a shape", IDR_TABLE_MENU, With(Selected(Kind::Other)),
         "-Add to textbox|Add to screen|-Properties|-Delete"},
        {"table, control box", IDR_TABLE_MENU, With(Selected(Kind::ControlTextbox)),
         "Add to textbox|Add to screen|-Properties|-Delete"},
        {"table, caret in a table", IDR_TABLE_MENU, With(controlInTable),
         "Add to textbox|Add to screen|Properties|Delete"},
        {"table, a table", IDR_TABLE_MENU, With(Selected(Kind::Table)),
         "-Add to textbox|Add to screen|Properties|-Delete"},
        {"graphic, no picture", IDR_GRAPHIC_MENU, With(Selected(Kind::LegacyTextbox)),
         "Add graphic from file...|Add graphic from library...|-Replace graphic from file...|"
         "-Replace graphic from library...|-Replace Alt/Title text...|-Ken Burns effect...|-Flipcard...|"
         "-Magnifier..."},
        {"graphic, plain picture", IDR_GRAPHIC_MENU, With(plainPicture),
         graphicReplace + "Ken Burns effect...|Flipcard...|Magnifier..."},
        {"graphic, flip card", IDR_GRAPHIC_MENU, With(flipCard),
         graphicReplace + "-Ken Burns effect...|Flipcard...|-Magnifier..."},
        {"graphic, magnifier", IDR_GRAPHIC_MENU, With(magnifier),
         graphicReplace + "-Ken Burns effect...|-Flipcard...|Magnifier..."},
        {"graphic, Ken Burns", IDR_GRAPHIC_MENU, With(kenBurns),
         graphicReplace + "Ken Burns effect...|-Flipcard...|-Magnifier..."},
        {"links, nothing selected", IDR_LINKS_MENU, plain, "(none)"},
        {"links, a shape", IDR_LINKS_MENU, With(Selected(Kind::Other)), "(none)"},
        {"links, legacy box without text selected", IDR_LINKS_MENU, With(Selected(Kind::LegacyTextbox)),
         "-Insert|-Edit|Delete"},
        {"links, legacy box with text selected", IDR_LINKS_MENU, With(textWithSelection),
         "Insert|-Edit|Delete"},
        {"links, table", IDR_LINKS_MENU, With(Selected(Kind::Table)), "-Insert|-Edit|Delete"},
        {"links, control box on a link", IDR_LINKS_MENU, With(controlOnLink), "-Insert|Edit|Delete"},
        {"links, picture without link", IDR_LINKS_MENU, With(plainPicture), "Insert|-Edit|Delete"},
        {"links, picture with link", IDR_LINKS_MENU, With(linkedPicture), "-Insert|Edit|Delete"},
    };
    for (const auto& c : cases) {
        // EXPECT rather than ASSERT lets the remaining rows run after a mismatch, and the row's
        // name tells which one failed.
        EXPECT_EQ(Items(c.menu, c.context), c.items) << c.what;
    }
}

TEST_F(EditMenusTest, TheSelectionIsDescribedFromTheObject) {
    EXPECT_EQ(DescribeSelection(nullptr).kind, Kind::None);
    CComponentRectangle shape;
    EXPECT_EQ(DescribeSelection(&shape).kind, Kind::Other);
    CComponentTable table(nullptr);
    EXPECT_EQ(DescribeSelection(&table).kind, Kind::Table);
    CComponentTextbox2 control(nullptr);
    EXPECT_EQ(DescribeSelection(&control).kind, Kind::ControlTextbox);

    CComponentTextbox legacy(nullptr);
    legacy.GetEdit().SetWindowText(u"Some text");
    // Selects from position 2 up to but not including 6, that is "me t", hence 4 characters.
    legacy.GetEdit().SetSel(2, 6);
    const MenuSelection text = DescribeSelection(&legacy);
    EXPECT_EQ(text.kind, Kind::LegacyTextbox);
    EXPECT_EQ(text.selectedChars, 4);
    // Equal ends make a bare caret, so the count drops to 0. The earlier description is a separate
    // value, and the object has to be described again to see the change.
    legacy.GetEdit().SetSel(3, 3);
    EXPECT_EQ(DescribeSelection(&legacy).selectedChars, 0);

    CComponentImage picture;
    picture.SetFlipCard(TRUE);
    const MenuSelection flip = DescribeSelection(&picture);
    EXPECT_EQ(flip.kind, Kind::Picture);
    EXPECT_EQ(flip.selectedChars, 1);
    EXPECT_TRUE(flip.flipCard);
    EXPECT_FALSE(flip.magnifier);
    EXPECT_FALSE(flip.linkAtSelection);
    // Cleared first so that the next description shows the magnifier flag on its own.
    picture.SetFlipCard(FALSE);
    picture.SetMagnifier(TRUE);
    EXPECT_TRUE(DescribeSelection(&picture).magnifier);
}

namespace {
// The table and link menus as they open for a real object.
std::string TableAndLinkMenus(const CComponentBase& selected) {
    // Both menus are built from the same description, so the two halves of the string speak of one
    // state of the object.
    const EditMenuContext context = With(DescribeSelection(&selected));
    return Items(IDR_TABLE_MENU, context) + " / " + Items(IDR_LINKS_MENU, context);
}
} // namespace

TEST_F(EditMenusTest, TheTableAndLinkMenusReadTheTextOfTheSelectedObject) {
    const std::string noTable = "Add to textbox|Add to screen|-Properties|-Delete";
    const std::string inTable = "Add to textbox|Add to screen|Properties|Delete";
    const std::string tableItself = "-Add to textbox|Add to screen|Properties|-Delete";
    const struct {
        const char* what;
        // Runs on a box that already holds "click here please" with "here" as a link. Positions
        // count from 0, so the link covers 6 to 9.
        std::function<void(kv::rtf::RichTextControl&)> select;
        std::string menus;
    } controlCases[] = {
        {"caret in plain text", [](kv::rtf::RichTextControl& c) { c.SetSelStart(3); },
         noTable + " / -Insert|-Edit|Delete"},
        {"a word selected",
         [](kv::rtf::RichTextControl& c) {
             // Covers positions 0 to 4, the word "click", and so stops short of the link.
             c.SetSelStart(0);
             c.SetSelLength(5);
         },
         noTable + " / Insert|-Edit|Delete"},
        {"the caret on a link", [](kv::rtf::RichTextControl& c) { c.SetSelStart(8); },
         noTable + " / -Insert|Edit|Delete"},
        {"the link's text selected",
         [](kv::rtf::RichTextControl& c) {
             c.SetSelStart(6);
             c.SetSelLength(4);
         },
         noTable + " / -Insert|Edit|Delete"},
        {"the caret in a table's cell",
         [](kv::rtf::RichTextControl& c) {
             c.SetSelStart(-1);
             // A failed ASSERT inside the lambda leaves only the lambda; the loop still goes on to
             // compare the menus. The 10 passed here is the number by which the later calls find
             // the table.
             ASSERT_TRUE(c.InsertTable(2, 2, -1, 10));
             c.SetSelStart(c.CellTextPosition(10, 2, 1));
         },
         inTable + " / -Insert|-Edit|Delete"},
        {"text selected in a table's cell",
         [](kv::rtf::RichTextControl& c) {
             c.SetSelStart(-1);
             ASSERT_TRUE(c.InsertTable(1, 2, -1, 10));
             ASSERT_TRUE(c.SetCellText(10, 1, 2, u"cell"));
             // Rows and columns count from 1 in these calls: in a table of one row and two
             // columns, (1, 2) is the last cell. CComponentTable below counts from 0.
             c.SetSelStart(c.CellTextPosition(10, 1, 2));
             c.SetSelLength(4);
         },
         inTable + " / Insert|-Edit|Delete"},
    };
    for (const auto& c : controlCases) {
        // A new box for each row keeps the table or selection of one case out of the next.
        CComponentTextbox2 box(nullptr);
        kv::rtf::RichTextControl& text = box.GetControl();
        text.SetWholeText(u"click here please");
        // Selects "here", positions 6 to 9, and the field is given the same text, so the fixed
        // positions in the rows above hold: 3 lies in plain text and 8 on the link.
        text.SetSelStart(6);
        text.SetSelLength(4);
        ASSERT_GT(text.InsertField(u"here"), 0);
        c.select(text);
        EXPECT_EQ(TableAndLinkMenus(box), c.menus) << c.what;
    }

    // Text is selected in cell (0, 1); the current cell is set (unless row is -1), then the grid
    // may change.
    const struct {
        const char* what;
        int row;
        int column;
        long selStart;
        long selEnd;
        // Adds a third column after the current cell was set. Insert is then expected gray
        // although the same cell and selection enable it without the change.
        bool regrid;
        std::string menus;
    } tableCases[] = {
        {"no current cell", -1, -1, 0, 4, false, tableItself + " / -Insert|-Edit|Delete"},
        {"a place outside the grid", 2, 0, 0, 4, false, tableItself + " / -Insert|-Edit|Delete"},
        {"the current cell's caret", 0, 1, 2, 2, false, tableItself + " / -Insert|-Edit|Delete"},
        {"text selected in the current cell", 0, 1, 0, 4, false, tableItself + " / Insert|-Edit|Delete"},
        {"text selected in another cell", 0, 0, 0, 4, false, tableItself + " / -Insert|-Edit|Delete"},
        {"the grid changed after the cell was current", 0, 1, 0, 4, true,
         tableItself + " / -Insert|-Edit|Delete"},
    };
    for (const auto& c : tableCases) {
        CComponentTable table(nullptr, 2, 2, 1, 1, 1, RGB(255, 255, 255), CString(), 0, FALSE,
                              RGB(255, 255, 255), FALSE, RGB(0, 0, 0), RGB(0, 0, 0));
        table.SetCellText(u"cell", 0, 1);
        // The selection is made in cell (0, 1) whichever cell becomes current. With (0, 0) current
        // it must not count, so Insert stays gray.
        table.GetCell(0, 1)->Edit().SetSel(c.selStart, c.selEnd);
        // Only -1 skips the call. The row with (2, 0) does go through, although a grid of two rows
        // ends at row 1, to show that such a place acts like no current cell.
        if (c.row >= 0) {
            table.SetCurrentCell(c.row, c.column);
        }
        // Has to follow SetCurrentCell; the other way round, the cell would be set on the new grid
        // and the case would show nothing about a stale one.
        if (c.regrid) {
            table.SetColumns(3);
        }
        // The table half is the same in every row, because being a table decides it; only Insert
        // depends on the current cell.
        EXPECT_EQ(TableAndLinkMenus(table), c.menus) << c.what;
    }
}
