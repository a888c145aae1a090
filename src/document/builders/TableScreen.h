// The screen made from a table of a word-processor document: a content screen with one table of
// the table's size, its cells filled with the table's cell texts.
#pragma once

#include "platform/base/strings/CString.h"

class CKestrovaDoc;
class CMetaMPage;

namespace kv {
// A table read from an outside document; the office layer gives one for each table it imports.
// Rows and cells are counted from 1, as the word processor counts them.
class TableSource {
public:
    virtual ~TableSource() = default;
    virtual int RowCount() = 0;
    virtual int ColumnCount() = 0;
    virtual int CellCount(int row) = 0;
    // The text of the cell's range, end-of-cell marks included.
    virtual CString CellText(int row, int cell) = 0;
};

// Appended to the main screens. Every carriage return followed by character 7 (the end-of-cell
// mark) is removed from the cell texts; either character alone stays.
CMetaMPage* AddTableScreen(CKestrovaDoc& doc, const CString& name, const CString& outlineKey,
                           TableSource& table);
} // namespace kv
