/*
 * Turns a bar position into pane and bar rectangles, clamps positions, and reads and writes them
 * in the profile under a section built from the control id. The functions keep no state between
 * calls.
 */
#include "shell/widgets/SplitterLayout.h"

#include "platform/base/settings/Profile.h"

namespace kv {

namespace {
// No pane of a real screen is wider than this; a larger stored number is damage.
constexpr int kLargestPosition = 100000;
} // namespace

const char16_t* const kVerticalSplitEntry = u"VertSplitPos";
const char16_t* const kHorizontalSplitEntry = u"HorizSplitPos";

// The hit area is wider than the gap between the panes. With x = 100 and a bar of 3, the bar takes
// 97 to 103, the first pane ends at 99 and the second starts at 102.
SplitterPanes LayoutVerticalSplit(const CRect& client, int x, int barWidth) {
    SplitterPanes p;
    p.bar = CRect(x - barWidth, client.top, x + barWidth, client.bottom);
    p.first = CRect(client.left, client.top, x - barWidth / 2, client.bottom);
    p.second = CRect(p.first.right + barWidth, client.top, client.right, client.bottom);
    return p;
}

SplitterPanes LayoutHorizontalSplit(const CRect& client, int y, int barWidth) {
    SplitterPanes p;
    p.bar = CRect(0, y - barWidth, client.right, y + barWidth);
    p.second = CRect(client.left, y + barWidth / 2, client.right, client.bottom);
    p.first = CRect(client.left, client.top, client.right, p.second.top - barWidth);
    return p;
}

// The lower limit is applied last: 40 with low 50 and high 30 becomes 30, then 50.
int ClampSplitPosition(int pos, int low, int high) {
    if (pos > high) {
        pos = high;
    }
    if (pos < low) {
        pos = low;
    }
    return pos;
}

CString VerticalSplitSection(int id) {
    CString s;
    s.Format("%s%d", u"splt\\init_v", id);
    return s;
}

CString HorizontalSplitSection(int id) {
    CString s;
    s.Format("%s%d", u"splt\\init_h", id);
    return s;
}

int ReadSplitPosition(const CString& section, const char16_t* entry, int defaultValue) {
    const UINT stored = GetProfileInt(section, entry, defaultValue);
    // A negative number turns into a huge one as UINT, -1 into 4294967295, so this one test
    // catches both kinds of bad value.
    if (stored > static_cast<UINT>(kLargestPosition)) {
        return defaultValue;
    }
    return static_cast<int>(stored);
}

void WriteSplitPosition(const CString& section, const char16_t* entry, int value) {
    WriteProfileInt(section, entry, value);
}

} // namespace kv
