// The editing rules of the rich edit control, on the model: where the caret may rest (never
// inside hidden text), caret moves by character, word, line and page, typing and deleting.
// The window class turns keys and clicks into these; tests call them directly.
#pragma once

#include "platform/rtf/RichEditModel.h"

namespace kv::rtf::editing {

// A caret position moved out of a run of hidden characters (and from between the marks that end
// a table row), in the direction of travel (dir > 0 forward, else backward).
long CaretStop(const RichEditModel& m, long pos, int dir);
long NextCharacter(const RichEditModel& m, long pos);
long PreviousCharacter(const RichEditModel& m, long pos);
long NextWord(const RichEditModel& m, long pos);
long PreviousWord(const RichEditModel& m, long pos);
long LineStart(const RichEditModel& m, long pos);
long LineEnd(const RichEditModel& m, long pos);
// The position on the line `lines` visual lines away, nearest to the same x.
long VerticalMove(const RichEditModel& m, long pos, int lines);
// The word (or run of spaces) around pos.
CHARRANGE WordAt(const RichEditModel& m, long pos);

// Tab and Shift+Tab in a table: the start of the cell after (dir > 0) or before the one holding
// pos, across rows of the same table; -1 when there is none. InTableCell: pos is in a cell.
bool InTableCell(const RichEditModel& m, long pos);
long NeighbourCell(const RichEditModel& m, long pos, int dir);

// Moves the caret, or with extend the active end of the selection (anchor stays).
void MoveCaret(RichEditModel& m, long& anchor, long pos, bool extend);

// Typing replaces the selection (undoable); text typed after hidden or linked text does not
// carry those effects. Table marks in a selection stay: only the text of the cells goes.
void TypeText(RichEditModel& m, const CString& text);
// Backspace and Delete: the selection, else the nearest visible character before or after the
// caret (hidden characters are stepped over and kept); at a cell's edge nothing is joined.
void Backspace(RichEditModel& m);
void DeleteForward(RichEditModel& m);
// Ctrl+B, Ctrl+I, Ctrl+U: the effect off when the whole selection has it, else on (undoable).
void ToggleCharEffect(RichEditModel& m, DWORD effect);

} // namespace kv::rtf::editing
