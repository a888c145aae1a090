/*
 * Measures overflow by scrolling the view and turns the result into a split position.
 * CountOverflowLines does the measuring; the split point, and the functions that select or delete
 * the tail, build on it. They therefore move the scroll position, and most also the selection.
 */
#include "richtext/core/Overflow.h"

namespace kv::richtext {

namespace {

long FindBackward(const RichEditModel& m, const char16_t* what, long from) {
    FINDTEXTEX ft;
    ft.chrg.cpMin = from;
    ft.chrg.cpMax = 0;
    ft.lpstrText = what;
    return m.FindText(FR_MATCHCASE, &ft);
}

bool IsBlankOrBreak(char16_t c) {
    return c == u' ' || c == u'\r' || c == u'\n' || c == 0x000B;
}

} // namespace

void ScrollToTop(RichEditModel& m) {
    m.LineScroll(-m.GetFirstVisibleLine());
}

int CountOverflowLines(RichEditModel& m) {
    ScrollToTop(m);
    int steps = 0;
    for (;;) {
        const int before = m.GetFirstVisibleLine();
        m.LineScroll(1);
        // A scroll that no longer moves the first visible line means the end is reached; 3
        // successful steps mean 3 lines below the view.
        if (m.GetFirstVisibleLine() <= before) {
            break;
        }
        ++steps;
    }
    return steps;
}

bool HasOverflow(RichEditModel& m) {
    return CountOverflowLines(m) > 0;
}

long OverflowSplitPoint(RichEditModel& m) {
    const int n = CountOverflowLines(m);
    // With 12 lines and n = 3 this is the start of line index 9, the first that does not fit.
    const long s = std::max(0, m.LineIndex(m.GetLineCount() - n));
    struct Terminator {
        const char16_t* text;
        int length;
    };
    static const Terminator kTerminators[] = {
        {u".\u201D", 2}, {u".\"", 2}, {u".", 1}, {u"\n", 1}, {u"?", 1}, {u";", 1},
    };
    // List order beats distance: a full stop at 40 wins over a question mark at 90 and gives 41.
    for (const Terminator& t : kTerminators) {
        const long found = FindBackward(m, t.text, s);
        if (found >= 0) {
            return found + t.length;
        }
    }
    return s;
}

CString GetOverflowText(RichEditModel& m) {
    m.SetSel(OverflowSplitPoint(m), -1);
    return m.GetSelText();
}

bool SelectOverflowToCut(RichEditModel& m) {
    // Without overflow the split point would be computed from a line index past the last line.
    if (CountOverflowLines(m) < 1) {
        return false;
    }
    long a = OverflowSplitPoint(m);
    const long end = m.GetTextLength();
    const auto& text = m.GetStory().Text();
    while (a < end && IsBlankOrBreak(text[static_cast<size_t>(a)])) {
        ++a;
    }
    m.SetSel(a, end);
    return a < end;
}

void DeleteOverflowText(RichEditModel& m) {
    if (CountOverflowLines(m) < 1) {
        return;
    }
    m.SetSel(OverflowSplitPoint(m), -1);
    m.ReplaceSel(CString(), FALSE);
}

} // namespace kv::richtext
