// The dialogs a picture's commands share between the Edit view and the picture's edit window:
// each fills its dialog from the picture and, when the dialog is accepted, copies the values back.
#pragma once

class CComponentBase;
class CComponentImage;

namespace kv::editor {
// The flip-card dialog; values are copied back on OK and on Clear only. True when they were.
bool EditPictureFlipcard(CComponentImage& picture);
// The Ken Burns dialog on the picture and its rectangle; true on OK.
bool EditPictureKenBurns(CComponentImage& picture);

// What the table window does for the Edit view's table commands; the window library fills it.
struct TableWindowCommands {
    // The table dialog with the table's settings (the table object's Properties).
    void (*properties)(CComponentBase& table) = nullptr;
};
TableWindowCommands& GetTableWindowCommands();
} // namespace kv::editor
