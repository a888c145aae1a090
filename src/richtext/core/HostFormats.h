// What the host's list-attributes and table-properties dialogs show and change, on the control:
// the list of the selected paragraphs, and the cells of the table at the caret.
#pragma once

#include "platform/rtf/RichTextControl.h"

namespace kv::richtext {

struct ListAttributes {
    int listType = rtf::RichTextControl::kListNone; // 1 none, 2 bullets, 4 numbers
    int numberFormat = 3;                           // 3 arabic, 4 a, 5 A, 6 I, 7 i
    int start = 1;                                  // first number (0 continues the list)
    int textPosition = 360;                         // twips from the margin to the text
};
ListAttributes ReadListAttributes(const rtf::RichTextControl& c);
void ApplyListAttributes(rtf::RichTextControl& c, const ListAttributes& a);

struct TableProperties {
    COLORREF background = RGB(255, 255, 255);
    int borderWidth = 1; // points, every side of every cell
};
// False when the caret is not in a table.
bool ReadTableProperties(const rtf::RichTextControl& c, TableProperties& p);
// The number of cells changed (0 outside a table).
int ApplyTableProperties(rtf::RichTextControl& c, const TableProperties& p);

} // namespace kv::richtext
