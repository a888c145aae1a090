// The edit window of a table as the object sees it: the object window plus its cells, which it
// builds from the object's cells and which the canvas enables while the table is selected.
#pragma once

#include "objects/simple/ObjectWindow.h"

#include <vector>

namespace kv {
class TableWindow : public ObjectWindow {
public:
    // The object's grid, cells or settings changed: the cells and the splitters are made again
    // (with the given bar positions when there are any).
    virtual void RebuildCells(const std::vector<int>& barPositions) = 0;
    virtual void EnableCellEditing(BOOL enable) = 0;
    virtual void ClearCellSelections() = 0;
    // The splitters' bar positions, in creation order (what the course file keeps).
    virtual std::vector<int> BarPositions() const = 0;
    // Where the bars stood when the cells were last made.
    virtual std::vector<int> BuiltBarPositions() const = 0;
};
} // namespace kv
