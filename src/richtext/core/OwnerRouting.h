// Where the rich edit control sends its mouse clicks, by the kind of the object that owns it:
// text boxes and questions ask their window to select the object, table cells ask the table
// window and let a click on a cell's edge drag the table.
#pragma once

#include "platform/base/core/Geometry.h"

class CComponentBase;

namespace kv::richtext {

enum class OwnerKind {
    None,    // no owner, or a kind that takes no clicks
    Textbox, // text boxes and topic labels
    CompleteParagraph,
    Dropdown,
    Table,
    Question, // the other question kinds with rich text fields
};

OwnerKind KindOfOwner(const CComponentBase* owner);

// The band along a cell's edges, in pixels, in which a click also drags the table.
constexpr int kCellBorderBand = 8;
// Inside the client rectangle but not inside it shrunk by the band on every side.
bool InCellBorderBand(CPoint point, const CRect& client);

struct LeftClickRoute {
    bool selectThroughParent = false; // 0x13A2 to the parent window
    bool selectThroughTable = false;  // 0x13A2 to the table window
    bool dragTable = false;           // WM_LBUTTONDOWN to the table window
};
LeftClickRoute RouteLeftClick(OwnerKind kind, CPoint point, const CRect& client);

struct RightClickRoute {
    bool selectThroughParent = false; // 0x13A2, then WM_RBUTTONDOWN to the parent window
    bool selectThroughTable = false;  // 0x13A2 to the table window, then the cell menu
    bool defaultProcessing = false;
};
RightClickRoute RouteRightClick(OwnerKind kind);

} // namespace kv::richtext
