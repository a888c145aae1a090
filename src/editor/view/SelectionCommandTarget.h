// The main window's Format and Edit commands and the Edit view's table menu act on the selected
// object through its edit window: the text boxes, the table, the picture and the HTML text box
// each carry out the commands their kind has. Every command returns false where the window's kind
// has no such command (nothing was done, no dialog was shown).
#pragma once

class CComponentBase;

namespace kv::editor {
class SelectionCommandTarget {
public:
    // Format > Textbox: the text box's format dialog.
    virtual bool FormatTextbox() { return false; }
    // Format > Font: the font dialog on the text's selection.
    virtual bool FormatFont() { return false; }
    // Format > Ken Burns Effect: the effect dialog of the text box or picture.
    virtual bool FormatKenBurns() { return false; }
    // Format > Table, <Table> Properties: a table object's settings, or the table at the caret.
    virtual bool FormatTable() { return false; }
    // <Table> Add to textbox and Delete: a new table at the caret, the table at the caret removed.
    virtual bool InsertTableAtCaret() { return false; }
    virtual bool DeleteTableAtCaret() { return false; }
    // Edit > Paste into the text, and Edit > Undo of the text's last change.
    virtual bool PasteText() { return false; }
    virtual bool UndoText() { return false; }

protected:
    ~SelectionCommandTarget() = default;
};

// The commands of the object's edit window, or null (no object, no window).
SelectionCommandTarget* SelectionCommandsOf(CComponentBase* object);
} // namespace kv::editor
