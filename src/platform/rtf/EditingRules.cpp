/*
 * Works out caret positions and edits on a RichEditModel, which holds the text, selection, layout
 * and undo. The move functions compute a raw position from characters or layout lines and pass it
 * through CaretStop, which pushes it out of hidden runs and from between row marks. They change
 * nothing; MoveCaret puts such a position into the selection. The editing functions read the
 * selection back from the model and delete around table marks, because a lost mark would break the
 * shape of its row.
 */
#include "platform/rtf/EditingRules.h"

#include "platform/base/strings/CString.h"

#include <algorithm>

namespace kv::rtf::editing {

namespace {

// Positions outside the text count as visible, so callers may ask about pos - 1 or the text's end
// without a check of their own.
bool Hidden(const RichEditModel& m, long pos) {
    return pos >= 0 && pos < m.GetTextLength() && m.GetStory().CharFormatAt(static_cast<int>(pos)).hidden;
}

bool IsWordChar(char16_t c) {
    return IsLetter(c) || (c >= u'0' && c <= u'9') || c == u'_' || c == u'\'';
}

char16_t At(const RichEditModel& m, long pos) {
    return m.GetStory().CharAt(static_cast<int>(pos));
}

// Between a row's last cell and its end, or between two rows: no place for the caret.
bool BetweenRowMarks(const RichEditModel& m, long pos) {
    const long len = m.GetTextLength();
    if (pos >= len) {
        return false;
    }
    // The position before the first row's start mark stays open to the caret, since no row end
    // comes before it.
    return At(m, pos) == kRowEnd || (pos > 0 && At(m, pos - 1) == kRowEnd && At(m, pos) == kRowStart);
}

// Deletes [a, b) but the table marks in it, so that rows and cells keep their shape.
void DeleteKeepingTableMarks(RichEditModel& m, long a, long b) {
    m.BeginUndoGroup();
    long end = b;
    // Goes from back to front, so that a deletion does not shift the positions still to visit.
    // With a mark at 2 in the range 0 to 5, characters 3 and 4 go first, then 0 and 1.
    while (end > a) {
        while (end > a && IsTableMark(At(m, end - 1))) {
            --end;
        }
        long start = end;
        while (start > a && !IsTableMark(At(m, start - 1))) {
            --start;
        }
        if (start < end) {
            m.SetSel(start, end);
            m.ReplaceSel(CString(), TRUE);
        }
        end = start;
    }
    m.EndUndoGroup();
    m.SetSel(a, a);
}

bool HasTableMark(const RichEditModel& m, long a, long b) {
    for (long p = a; p < b; ++p) {
        if (IsTableMark(At(m, p))) {
            return true;
        }
    }
    return false;
}

// The cell mark that ends the cell holding pos (innermost table), or -1.
long CellEndOf(const RichEditModel& m, long pos) {
    const long len = m.GetTextLength();
    for (long p = std::max(pos, 0L); p < len; ++p) {
        const char16_t c = At(m, p);
        if (c == kCellMark) {
            return p;
        }
        if (c == kRowStart || c == kRowEnd) {
            return -1;
        }
    }
    return -1;
}

// The first position of the cell whose mark is at end.
long CellStartOf(const RichEditModel& m, long end) {
    long p = end;
    while (p > 0 && At(m, p - 1) != kCellMark && At(m, p - 1) != kRowStart) {
        --p;
    }
    return p;
}

} // namespace

long CaretStop(const RichEditModel& m, long pos, int dir) {
    const long len = m.GetTextLength();
    pos = std::clamp(pos, 0L, len);
    // A position counts as inside a hidden run when the characters on both sides are hidden; the
    // run's two edges are allowed. With characters 3 to 5 hidden, position 4 moves to 6 going
    // forward and to 3 going backward.
    while (pos > 0 && pos < len && ((Hidden(m, pos - 1) && Hidden(m, pos)) || BetweenRowMarks(m, pos))) {
        pos += dir > 0 ? 1 : -1;
    }
    // Past the end of a hidden run at the end of the text the caret goes back before it.
    if (pos == len && pos > 0 && Hidden(m, pos - 1) && dir <= 0) {
        while (pos > 0 && Hidden(m, pos - 1)) {
            --pos;
        }
    }
    return pos;
}

long NextCharacter(const RichEditModel& m, long pos) {
    const long len = m.GetTextLength();
    long p = pos;
    while (p < len && Hidden(m, p)) {
        ++p;
    }
    // The hidden characters are passed first, so that the step counts a visible one: with 3 to 5
    // hidden, the caret goes from 3 to 7.
    return CaretStop(m, std::min(len, p + 1), 1);
}

long PreviousCharacter(const RichEditModel& m, long pos) {
    long p = pos;
    while (p > 0 && Hidden(m, p - 1)) {
        --p;
    }
    return CaretStop(m, std::max(0L, p - 1), -1);
}

long NextWord(const RichEditModel& m, long pos) {
    const long len = m.GetTextLength();
    long p = pos;
    // From inside a word the rest of the word is passed, from elsewhere one character; the blanks
    // after it are passed in both cases. In "one two" position 0 leads to 4.
    if (p < len && IsWordChar(At(m, p))) {
        while (p < len && (IsWordChar(At(m, p)) || Hidden(m, p))) {
            ++p;
        }
    } else if (p < len) {
        ++p;
    }
    while (p < len && (At(m, p) == u' ' || Hidden(m, p))) {
        ++p;
    }
    return CaretStop(m, p, 1);
}

long PreviousWord(const RichEditModel& m, long pos) {
    long p = pos;
    // Blanks before the caret are passed first, so from 4 in "one two" the caret reaches 0 and not
    // the end of "one".
    while (p > 0 && (At(m, p - 1) == u' ' || Hidden(m, p - 1))) {
        --p;
    }
    if (p > 0 && IsWordChar(At(m, p - 1))) {
        while (p > 0 && (IsWordChar(At(m, p - 1)) || Hidden(m, p - 1))) {
            --p;
        }
    } else if (p > 0) {
        --p;
    }
    return CaretStop(m, p, -1);
}

long LineStart(const RichEditModel& m, long pos) {
    return CaretStop(m, std::max(0, m.LineIndex(m.LineFromChar(pos))), 1);
}

long LineEnd(const RichEditModel& m, long pos) {
    const auto& l = m.GetLayout();
    if (l.LineCount() == 0) {
        return m.GetTextLength();
    }
    const auto& line = l.Lines()[static_cast<size_t>(m.LineFromChar(pos))];
    // Backward, so that a hidden run at the line's end does not push the caret on to the next
    // line.
    return CaretStop(m, line.start + line.length, -1);
}

long VerticalMove(const RichEditModel& m, long pos, int lines) {
    const auto& l = m.GetLayout();
    if (l.LineCount() == 0) {
        return pos;
    }
    const int from = m.LineFromChar(pos);
    const int to = std::clamp(from + lines, 0, l.LineCount() - 1);
    // The clamp left no other line to go to: up on the first line goes to its start, down on the
    // last line to its end.
    if (to == from) {
        return lines < 0 ? CaretStop(m, l.Lines()[static_cast<size_t>(from)].start, -1) : LineEnd(m, pos);
    }
    const CPoint caret = l.CaretPoint(static_cast<int>(pos));
    const auto& target = l.Lines()[static_cast<size_t>(to)];
    // The caret's own x is kept and the middle of the target line's height is used, so that the
    // hit falls on that line and not on a neighbour.
    const long hit = l.HitTest(CPoint(caret.x, target.top + target.height / 2));
    return CaretStop(m, hit, lines);
}

CHARRANGE WordAt(const RichEditModel& m, long pos) {
    const long len = m.GetTextLength();
    pos = std::clamp(pos, 0L, len);
    long a = pos, b = pos;
    if (pos < len && IsWordChar(At(m, pos))) {
        while (a > 0 && IsWordChar(At(m, a - 1)) && !Hidden(m, a - 1)) {
            --a;
        }
        while (b < len && IsWordChar(At(m, b)) && !Hidden(m, b)) {
            ++b;
        }
        // The blanks after a word belong to it: position 1 in "one two" gives the range 0 to 4.
        while (b < len && At(m, b) == u' ') {
            ++b;
        }
    } else if (pos > 0 && IsWordChar(At(m, pos - 1))) {
        // Just behind a word, that word is taken. The call goes one level deep, as pos - 1 is
        // known to hold a word character.
        return WordAt(m, pos - 1);
    } else if (pos < len) {
        b = pos + 1;
    }
    return CHARRANGE{static_cast<LONG>(a), static_cast<LONG>(b)};
}

bool InTableCell(const RichEditModel& m, long pos) {
    return CellEndOf(m, pos) >= 0;
}

long NeighbourCell(const RichEditModel& m, long pos, int dir) {
    const long len = m.GetTextLength();
    const long end = CellEndOf(m, pos);
    if (end < 0) {
        return -1;
    }
    // Take a row start at 0, cell marks at 2 and 4, a row end at 5, the next row start at 6 and
    // its cell mark at 8. Forward from the cell at 3, the step passes 5 and 6 and lands on 7;
    // backward from 7 it finds the mark at 4 and lands on 3.
    if (dir > 0) {
        long next = end + 1;
        if (next < len && At(m, next) == kRowEnd) {
            ++next; // the row's last cell: on to the next row of the table, if any
            if (next >= len || At(m, next) != kRowStart) {
                return -1;
            }
            ++next;
        }
        return next < len && CellEndOf(m, next) >= 0 ? next : -1;
    }
    const long start = CellStartOf(m, end);
    long before = start - 1; // the mark before the cell: a cell mark or the row's start
    if (before < 0) {
        return -1;
    }
    if (At(m, before) == kRowStart) {
        if (before < 1 || At(m, before - 1) != kRowEnd) {
            return -1; // the table's first cell
        }
        before -= 2; // the previous row's last cell mark
        if (before < 0 || At(m, before) != kCellMark) {
            return -1;
        }
    }
    return CellStartOf(m, before);
}

void MoveCaret(RichEditModel& m, long& anchor, long pos, bool extend) {
    if (!extend) {
        anchor = pos;
    }
    // The anchor may lie on either side of the caret, while SetSel is given the lower position
    // first.
    m.SetSel(std::min(anchor, pos), std::max(anchor, pos));
}

void TypeText(RichEditModel& m, const CString& text) {
    if (m.IsReadOnly()) {
        return;
    }
    long a, b;
    m.GetSel(a, b);
    if (HasTableMark(m, a, b)) {
        // This leaves the caret at the start of the old selection, so the text below goes in there
        // and the marks survive.
        DeleteKeepingTableMarks(m, a, b);
    }
    m.ReplaceSel(text, TRUE);
}

void Backspace(RichEditModel& m) {
    if (m.IsReadOnly()) {
        return;
    }
    long a, b;
    m.GetSel(a, b);
    if (a == b) {
        long q = a - 1;
        while (q >= 0 && Hidden(m, q)) {
            --q;
        }
        // The table mark is tested after the hidden characters are passed, so hidden text at a
        // cell's start does not expose the mark before it.
        if (q < 0 || IsTableMark(At(m, q))) {
            return; // at the start of a cell: nothing to join
        }
        m.SetSel(q, q + 1);
    } else if (HasTableMark(m, a, b)) {
        DeleteKeepingTableMarks(m, a, b);
        return;
    }
    m.ReplaceSel(CString(), TRUE);
}

void DeleteForward(RichEditModel& m) {
    if (m.IsReadOnly()) {
        return;
    }
    long a, b;
    m.GetSel(a, b);
    if (a == b) {
        const long len = m.GetTextLength();
        long q = a;
        while (q < len && Hidden(m, q)) {
            ++q;
        }
        if (q >= len || IsTableMark(At(m, q))) {
            return; // at the end of a cell
        }
        m.SetSel(q, q + 1);
        m.ReplaceSel(CString(), TRUE);
        // Hidden characters between a and q were kept; the caret returns in front of them, where
        // it stood.
        m.SetSel(a, a);
        return;
    }
    if (HasTableMark(m, a, b)) {
        DeleteKeepingTableMarks(m, a, b);
        return;
    }
    m.ReplaceSel(CString(), TRUE);
}

void ToggleCharEffect(RichEditModel& m, DWORD effect) {
    CHARFORMAT2 now;
    const DWORD mask = m.GetSelectionCharFormat(now);
    CHARFORMAT2 cf;
    cf.dwMask = effect;
    // A clear mask bit means that the selection is mixed, and a mixed selection gets the effect
    // throughout; a second call then takes it off.
    cf.dwEffects = ((mask & effect) && (now.dwEffects & effect)) ? 0 : effect;
    m.SetSelectionCharFormat(cf);
}

} // namespace kv::rtf::editing
