/*
 * Translates between the dialogs' plain structs and the control's numbered attributes. Reading
 * fills a struct from the current list, or from one sample cell of the current table. Applying
 * clamps the values first, then writes them to the control, for tables cell by cell.
 */
#include "richtext/core/HostFormats.h"

#include <algorithm>

namespace kv::richtext {

using rtf::RichTextControl;

ListAttributes ReadListAttributes(const RichTextControl& c) {
    ListAttributes a;
    a.listType = c.GetListType();
    // Only what the list type supports is read; with bullets, numberFormat and start keep their
    // struct defaults, 3 and 1.
    if (a.listType == RichTextControl::kListNumbers) {
        a.numberFormat = c.GetNumberingAttribute(1);
        a.start = c.GetNumberingAttribute(0);
        a.textPosition = c.GetNumberingAttribute(9);
    } else if (a.listType == RichTextControl::kListBullets) {
        a.textPosition = c.GetBulletAttribute(5);
    }
    return a;
}

void ApplyListAttributes(RichTextControl& c, const ListAttributes& a) {
    c.SetFormatSelection(true);
    c.SetListType(a.listType);
    // The upper limit is 22 inches at 1440 twips each, 31680; a negative position becomes 0.
    const int position = std::clamp(a.textPosition, 0, 22 * 1440);
    if (a.listType == RichTextControl::kListNumbers) {
        c.SetNumberingAttribute(1, std::clamp(a.numberFormat, 3, 7));
        c.SetNumberingAttribute(0, std::clamp(a.start, 0, 32767));
        c.SetNumberingAttribute(9, position);
    } else if (a.listType == RichTextControl::kListBullets) {
        c.SetBulletAttribute(5, position);
    }
}

namespace {
// Tables are walked by probing: a negative text position ends the row, and a row without a first
// cell ends the table. Rows may differ in length, so rows of 2 and 3 cells give 5.
template <class Fn> int ForEachCell(const RichTextControl& c, int table, Fn&& fn) {
    int count = 0;
    for (int row = 1; c.CellTextPosition(table, row, 1) >= 0; ++row) {
        for (int column = 1; c.CellTextPosition(table, row, column) >= 0; ++column) {
            fn(row, column);
            ++count;
        }
    }
    return count;
}
} // namespace

bool ReadTableProperties(const RichTextControl& c, TableProperties& p) {
    const int table = c.GetCurrentTableId();
    if (table == 0 || c.CellTextPosition(table, 1, 1) < 0) {
        return false;
    }
    // The first cell stands for the whole table, and attribute 5 for all four of its borders.
    p.background = static_cast<COLORREF>(c.GetCellAttribute(table, 1, 1, 4));
    p.borderWidth = c.GetCellAttribute(table, 1, 1, 5);
    return true;
}

int ApplyTableProperties(RichTextControl& c, const TableProperties& p) {
    const int table = c.GetCurrentTableId();
    if (table == 0) {
        return 0;
    }
    const int width = std::clamp(p.borderWidth, 0, 20);
    return ForEachCell(c, table, [&](int row, int column) {
        c.SetCellAttribute(table, row, column, 4, static_cast<int>(p.background));
        for (int side = 5; side <= 8; ++side) {
            c.SetCellAttribute(table, row, column, side, width);
        }
    });
}

} // namespace kv::richtext
