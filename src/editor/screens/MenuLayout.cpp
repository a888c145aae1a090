/*
 * Computes the rectangles of one menu entry for the list and picture layouts. A table point is
 * looked up first by entry count and index in base-page units, then scaled, and the vertical start
 * offset is added. The marker and label are derived from the picture's finished rectangle, so the
 * order of the assignments matters. Entries past the end of a table wrap round to its beginning
 * and are shifted at the end, once all three rectangles are known. Nothing is stored between
 * calls.
 */
#include "editor/screens/MenuLayout.h"

#include "document/KestrovaDoc.h"
#include "editor/screens/Truncate.h"
#include "shell/CoursePage.h"
#include "shell/Scaling.h"

#include <algorithm>

namespace kv::editor {
namespace {

// Rounds up for positive operands, so the first columns take the extra entry: 7 entries in 2
// columns give 4 and 3.
int CeilDiv(int a, int b) {
    return (a + b - 1) / b;
}

// The k-th (from 1) row of a column of n entries.
int ListRowY(int n, int k) {
    if (n == 1) {
        return 240;
    }
    if (n == 2) {
        return k == 1 ? 190 : 330;
    }
    // The division comes first, which keeps the rows equally spaced in whole units: for n = 4 the
    // pitch is 560 / 5 = 112, so the rows are at 112, 224, 336 and 448.
    return k * (560 / (n + 1));
}

// xs holds perRow column positions and ys the row positions. Both point to static arrays, so the
// grid stays valid after GridFor returns.
struct PictureGrid {
    int perRow;
    const int* xs;
    const int* ys;
};

PictureGrid GridFor(int count) {
    static constexpr int kX2[] = {261, 547};
    static constexpr int kX3[] = {158, 404, 650};
    static constexpr int kX4[] = {65, 291, 517, 743};
    static constexpr int kX5[] = {5, 204, 403, 602, 801};
    static constexpr int kOneX[] = {404};
    static constexpr int kOneY[] = {174};
    static constexpr int kRow130[] = {130};
    static constexpr int kRows2[] = {85, 328};
    static constexpr int kRows3[] = {34, 211, 387};
    switch (count) {
    case 1:
        return {1, kOneX, kOneY};
    case 2:
        return {2, kX2, kRow130};
    case 3:
        return {3, kX3, kRow130};
    case 4:
        return {2, kX2, kRows2};
    case 5:
    case 6:
        return {3, kX3, kRows2};
    case 7:
    case 8:
        return {4, kX4, kRows2};
    case 9:
        return {3, kX3, kRows3};
    case 10:
    case 11:
    case 12:
        return {4, kX4, kRows3};
    // Reached for 13 to 15 entries, since the caller caps the count at 15; 5 columns by 3 rows
    // cover exactly that many.
    default:
        return {5, kX5, kRows3};
    }
}

// Entries past the table sit 10 pixels right and below their table place, kept on the page.
void ShiftBeyondTable(MenuEntryRects& e, bool beyond) {
    if (!beyond) {
        return;
    }
    for (CRect* r : {&e.picture, &e.marker, &e.label}) {
        r->OffsetRect(10, 10);
    }
    // The overflow is the larger of the picture's and the label's. All three rectangles move back
    // by the same amount, so the entry keeps its inner layout.
    const int w = kv::GetCoursePageWidth();
    const int h = kv::GetCoursePageHeight();
    const int dx = std::max({0, static_cast<int>(e.picture.right) - w, static_cast<int>(e.label.right) - w});
    const int dy =
        std::max({0, static_cast<int>(e.picture.bottom) - h, static_cast<int>(e.label.bottom) - h});
    for (CRect* r : {&e.picture, &e.marker, &e.label}) {
        r->OffsetRect(-dx, -dy);
    }
}
} // namespace

int MenuTopOffset(const CKestrovaDoc& doc, bool fromPageScale) {
    const float start = fromPageScale ? kv::GetMaxScale() : kv::GetHeightScale();
    int top = Truncate(start * 60);
    if (doc.HideTopBar) {
        top = 0;
    }
    // Tested after HideTopBar because swapped bars override both earlier values. With a height
    // scale of 1 and NavButtonScale 50 the offset is 30, even when the top bar is hidden.
    if (doc.SwapTopAndNavigationBars && !doc.HideNavigationBar) {
        top = Truncate(kv::GetHeightScale() * 60 * static_cast<float>(doc.NavButtonScale) / 100);
    }
    return top;
}

CPoint ListTablePoint(int count, int i) {
    // Capping the count from below at 1 also keeps the modulo from dividing by zero.
    const int c = std::clamp(count, 1, kMenuListTable);
    i %= c;
    if (c <= 6) {
        return CPoint(230, ListRowY(c, i + 1));
    }
    if (c <= 12) {
        // Both columns use the row spacing of the fuller first one, so their rows line up. For c =
        // 7, first is 4, and i = 4 starts the second column at (584, 112).
        const int first = CeilDiv(c, 2);
        return i < first ? CPoint(94, ListRowY(first, i + 1)) : CPoint(584, ListRowY(first, i - first + 1));
    }
    // For c = 13 each full column has 5 rows. Entry 12 falls in column 2 as row 3, at y = 3 * (560
    // / 6) = 279.
    const int n = CeilDiv(c, 3);
    const int column = std::min(i / n, 2);
    static constexpr int kX[] = {59, 378, 699};
    return CPoint(kX[column], ListRowY(n, i - column * n + 1));
}

CPoint PictureTablePoint(int count, int i) {
    const int c = std::clamp(count, 1, kMenuPictureTable);
    i %= c;
    const PictureGrid grid = GridFor(c);
    // The grid fills row by row: for 5 entries, i = 4 gives column 4 % 3 = 1 and row 4 / 3 = 1,
    // the point (404, 328).
    return CPoint(grid.xs[i % grid.perRow], grid.ys[i / grid.perRow]);
}

MenuEntryRects ListEntry(int count, int i, int top) {
    const float ws = kv::GetWidthScale();
    const float hs = kv::GetHeightScale();
    const CPoint p = ListTablePoint(count, i);
    MenuEntryRects e;
    e.picture.left = Truncate(ws * static_cast<float>(p.x));
    e.picture.top = Truncate(hs * static_cast<float>(p.y) + static_cast<float>(top));
    e.picture.right = e.picture.left + Truncate(ws * 40);
    e.picture.bottom = e.picture.top + Truncate(hs * 40);
    e.marker.left = e.picture.left + Truncate(ws * 45);
    // The marker is 18 pixels square at every scale; subtracting 9 centres it on the icon's
    // height.
    e.marker.top = (e.picture.top + e.picture.bottom) / 2 - 9;
    e.marker.right = e.marker.left + 18;
    e.marker.bottom = e.marker.top + 18;
    e.label.left = Truncate(static_cast<float>(e.marker.right) + ws * 2);
    e.label.top = e.picture.top;
    e.label.bottom = e.picture.bottom;
    // Uses the real count, not the capped one, so a menu of more than 24 entries keeps the
    // three-column width.
    const int width = count <= 6    ? Truncate(ws * 565)
                      : count <= 12 ? Truncate(ws * 565 * 0.5f)
                                    : Truncate(ws * 565 / 3);
    e.label.right = e.label.left + width;
    ShiftBeyondTable(e, i >= kMenuListTable);
    return e;
}

MenuEntryRects PictureEntry(const CKestrovaDoc& doc, int count, int i, int top, int labelWidth) {
    const float ws = kv::GetWidthScale();
    const float hs = kv::GetHeightScale();
    const float s = kv::GetMaxScale();
    const CPoint p = PictureTablePoint(count, i);
    const bool small = count > 8 || doc.DeviceName == u"iPhone - landscape";
    MenuEntryRects e;
    e.picture.left = Truncate(ws * static_cast<float>(p.x));
    e.picture.top = Truncate(hs * static_cast<float>(p.y) + static_cast<float>(top));
    e.picture.right = e.picture.left + (small ? Truncate(ws * 185) : Truncate(ws * 202));
    e.picture.bottom = e.picture.top + (small ? Truncate(hs * 130) : Truncate(hs * 145));
    const int pictureHeight = e.picture.Height();
    e.label = e.picture;
    e.label.bottom = e.label.top + Truncate(hs * 40);
    e.label.left = Truncate(static_cast<float>(e.picture.left) + ws * 27);
    // Above 8 entries there can be three rows, 176 or 177 units apart. At scale 1 the small
    // picture, the 1 pixel gap and the label take 130 + 1 + 40 = 171, which fits; the large sizes
    // would take 190.
    const int down = count > 8 ? pictureHeight + 1 : Truncate(static_cast<float>(pictureHeight) + hs * 5);
    e.label.OffsetRect(0, down);
    e.marker.left = Truncate(static_cast<float>(e.picture.left) + s * 5);
    e.marker.top = (e.label.top + e.label.bottom) / 2 - 9;
    e.marker.right = e.marker.left + 18;
    e.marker.bottom = e.marker.top + 18;
    e.label.left = Truncate(static_cast<float>(e.marker.right) + ws * 2);
    e.label.right = e.label.left + labelWidth;
    // In the last column the next entry wraps to the first column, which lies further left, so the
    // test below fails and only the page width cuts the label. With 2 entries at scale 1, a label
    // of width 300 starting at 286 is cut at 547.
    const int nextColumn = Truncate(ws * static_cast<float>(PictureTablePoint(count, i + 1).x));
    if (nextColumn > e.label.left && nextColumn < e.label.right) {
        e.label.right = nextColumn;
    }
    e.label.right = std::min<LONG>(e.label.right, kv::GetCoursePageWidth());
    ShiftBeyondTable(e, i >= kMenuPictureTable);
    return e;
}
} // namespace kv::editor
