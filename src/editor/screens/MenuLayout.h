// Where the entries of the main-menu screen go: the list layout (icon, marker and label in up to
// three columns) and the picture layout (a grid of topic pictures with label and marker below),
// both designed for the base page and scaled to the course page.
#pragma once

#include "platform/base/core/Geometry.h"
#include "platform/base/strings/CString.h"

class CKestrovaDoc;

namespace kv::editor {
// Entries of the two tables; entries past them repeat the table, shifted.
constexpr int kMenuListTable = 24;
constexpr int kMenuPictureTable = 15;

struct MenuEntryRects {
    CRect picture; // the list layout's icon, or the picture layout's picture
    CRect marker;
    CRect label;
};

// The top offset of the entries: int(start scale x 60), 0 with the top bar hidden, and the
// navigation bar's scaled height when the bars are swapped and it is shown. The full rebuild's
// picture layout starts from the page scale, every other layout from the height scale.
int MenuTopOffset(const CKestrovaDoc& doc, bool fromPageScale);

// The base-page point of entry i of the table for count entries (count capped at 24 or 15).
CPoint ListTablePoint(int count, int i);
CPoint PictureTablePoint(int count, int i);

// Entry i of a menu of count child items. The picture layout's label ends at the topic name's
// width (labelWidth, measured with a blank appended), cut at the next entry's column and at W.
MenuEntryRects ListEntry(int count, int i, int top);
MenuEntryRects PictureEntry(const CKestrovaDoc& doc, int count, int i, int top, int labelWidth);
} // namespace kv::editor
