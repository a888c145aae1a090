/*
 * Carries out the host's operations on a RichTextControl: loading and saving, text queries, and
 * splitting content that is too tall. FitToContent and SplitOverflow share one height estimate,
 * while MoveOverflow adds up line heights and paragraph spacing itself. Both splitters pass a line
 * start to SplitPointFrom, which looks for a better place to break. SplitOverflow only selects the
 * tail; MoveOverflow also saves and removes it.
 */
#include "richtext/core/RichTextHost.h"

#include "platform/base/system/MessageBox.h"
#include "platform/rtf/CodePage.h"

#include <cmath>

namespace kv::richtext {

namespace {

constexpr int kFindForward = 25;
constexpr int kFindSpace = 24;
constexpr long kToTheEnd = 32768;

CString TrimmedEnd(const CString& line) {
    std::u16string s = line.str();
    while (!s.empty() && (s.back() == u'\r' || s.back() == u'\n' || s.back() == u' ' || s.back() == 0x000B)) {
        s.pop_back();
    }
    return CString(s);
}

// The lines the height estimate counts: those with a height whose top and bottom both differ
// from those of the last counted line; calls counted(line, total) after each.
template <class Fn> void WalkCountedLines(const RichTextControl& c, Fn&& counted) {
    int lastTop = 0, lastBottom = 0, total = 0, lines = 0;
    const int n = c.LineCount();
    for (int i = 0; i < n; ++i) {
        const CRect r = c.LineRect(i);
        if (r.bottom != r.top && r.top != lastTop && r.bottom != lastBottom) {
            lastTop = r.top;
            lastBottom = r.bottom;
            // Each counted line adds its height over 20, rounded up, plus 3: 310 twips give 16 + 3
            // = 19.
            total = static_cast<int>(std::ceil((r.bottom - r.top) / 20.0) + 3 + total);
            ++lines;
        }
        // The callback runs for uncounted lines too, with unchanged totals, and ends the walk by
        // returning false.
        if (!counted(i, total, lines)) {
            return;
        }
    }
}

} // namespace

int RichTextHost::GetTextLength() {
    Suppression quiet(*this);
    const CHARRANGE keep = m_control.GetSel();
    // The length is read off as the position of the caret once it stands at the end; the selection
    // is restored afterwards.
    m_control.SetSelStart(-1);
    const int length = static_cast<int>(m_control.GetSelStart());
    m_control.SetSel(keep);
    return length;
}

bool RichTextHost::LoadFromBytes(const char* data, size_t size, int format, bool selectionOnly) {
    // With size 0 the data pointer is not touched, so it may be null.
    if (size == 0) {
        m_control.ClearAll();
        return true;
    }
    return m_control.Load(std::string(data, size), format, selectionOnly);
}

bool RichTextHost::SaveToBytes(std::string& out, int format, bool selectionOnly) const {
    // An unknown format is refused before the control is asked, and out is left empty.
    if (format != RichTextControl::kFormatText && format != RichTextControl::kFormatHtml &&
        format != RichTextControl::kFormatRtf && format != RichTextControl::kFormatNative) {
        out.clear();
        return false;
    }
    out = m_control.Save(format, selectionOnly);
    return true;
}

void RichTextHost::GetLineRect(int line, CRect& rect) const {
    rect = CRect();
    rect = m_control.LineRect(line);
}

void RichTextHost::SetText(const CString& text) {
    // Moving to the end first makes this an append; the existing content is not replaced.
    m_control.SetSelStart(-1);
    m_control.SetFormatSelection(true);
    m_control.SetSelectedText(text);
}

void RichTextHost::ClearText() {
    // Removes the selected text only; the caller must select everything to empty the control.
    m_control.SetSelectedText(CString());
}

// Finds the run of matching bold lines from the bottom up, but unlike the function of the same
// name on the model it stops at the caret and leaves the selection alone. A run starting at 120
// with the caret at 150 gives 120 to 150; with the caret at 100 the result is empty.
CString RichTextHost::GetTrailingRun(const CString& face, int points) {
    const long caret = m_control.GetSelStart();
    const auto& story = m_control.GetStory();
    int runStart = -1;
    for (int i = m_control.LineCount() - 1; i >= 0; --i) {
        const long a = m_control.LineStart(i);
        const CString text = TrimmedEnd(m_control.GetLine(i));
        if (a < 0 || text.IsEmpty()) {
            continue;
        }
        bool qualifies = true;
        story.ForEachRun(static_cast<int>(a), static_cast<int>(a) + text.GetLength(),
                         [&](int, int, const rtf::CharFormat& f) {
                             if (!f.bold || f.size != points * 20 || f.face.CompareNoCase(face) != 0) {
                                 qualifies = false;
                             }
                         });
        if (!qualifies) {
            break;
        }
        runStart = static_cast<int>(a);
    }
    if (runStart < 0 || runStart > caret) {
        return CString();
    }
    return m_control.GetTextRange(runStart, caret);
}

bool RichTextHost::IsLastLineBulleted() {
    Suppression quiet(*this);
    const CHARRANGE keep = m_control.GetSel();
    // The list type is read at the input position, so the caret visits the last line and then goes
    // back.
    m_control.SetInputPosition(1, m_control.LineCount(), 1);
    const bool bulleted = m_control.GetListType() == RichTextControl::kListBullets;
    m_control.SetSel(keep);
    return bulleted;
}

void RichTextHost::ExtractBody(CString& body) const {
    const std::string bytes = m_control.Save(RichTextControl::kFormatHtml, false);
    // The saved bytes are decoded from code page 1252 before the search, which works on wide text.
    ExtractBodyFromHtml(CString(rtf::DecodeCodePage(1252, bytes)), body);
}

void ExtractBodyFromHtml(const CString& html, CString& body) {
    const int open = html.Find(u"<body");
    if (open < 0) {
        return;
    }
    // The opening tag may carry attributes, so its closing bracket is searched for separately.
    // With the bracket at 40 and the end tag at 52, Mid takes 11 characters from 41. If a part is
    // missing, body keeps its old value.
    const int close = html.Find(u">", open + 1);
    if (close < 0) {
        AfxMessageBox(CString(u"Unable to find end of <body tag"), MB_OK);
        return;
    }
    const int end = html.Find(u"</body>", close + 1);
    if (end >= 0) {
        body = html.Mid(close + 1, end - close - 1);
    }
}

// Only measures, despite its name: true means the content is taller than clientHeight.
bool RichTextHost::FitToContent(int clientHeight) {
    int total = 0, lines = 0;
    WalkCountedLines(m_control, [&](int, int t, int n) {
        total = t;
        lines = n;
        return true;
    });
    // One more unit per counted line, so the 310-twip line above counts as 20 in all.
    total += lines;
    // The loop makes each picture current to read its size, so the current object is remembered
    // and restored.
    const int keepObject = m_control.GetCurrentObjectId();
    for (int id = m_control.NextObject(RichTextControl::kPictureKind, 0); id != 0;
         id = m_control.NextObject(RichTextControl::kPictureKind, id)) {
        m_control.SetCurrentObjectId(id);
        const int h = m_control.GetObjectHeight();
        const int s = m_control.GetObjectScale();
        // A picture 1500 high at scale 50 gives 0.5 * 75, cut to 37; a quarter is added on top, 37
        // + 9 = 46.
        const int v = static_cast<int>(s / 100.0 * (h / 20));
        total += v / 4 + v;
        total += m_control.GetObjectDistance(2) / 20;
        total += m_control.GetObjectDistance(4) / 20;
    }
    m_control.SetCurrentObjectId(keepObject);
    return total > clientHeight;
}

long RichTextHost::SplitPointFrom(long p) const {
    long found = m_control.Find(CString(u"\r"), p, kFindForward);
    if (found < 0) {
        found = m_control.Find(CString(u"\n"), p, kFindForward);
    }
    // A paragraph end wins outright: a mark found at 200 gives 201 and the sentence ends are not
    // tried.
    if (found >= 0) {
        p = found + 1;
    }
    // A mark at 0 would leave only itself in front of the split, so the sentence ends are tried as
    // well, from position 1.
    if (found < 0 || found == 0) {
        struct End {
            const char16_t* text;
            int length;
        };
        static const End kEnds[] = {{u".\u201D", 2}, {u".\"", 2}, {u".", 1}, {u"?", 1}, {u";", 1}};
        for (const End& e : kEnds) {
            const long at = m_control.Find(CString(e.text), p, kFindForward);
            if (at >= 0) {
                p = at + e.length;
                break;
            }
        }
    }
    // Still 0 only if the search began at 0 and found nothing. A split there would move
    // everything, so the first space is used, and -1 reports that there is none. A nonzero p
    // without any match is returned unchanged.
    if (p == 0) {
        const long space = m_control.Find(CString(u" "), 0, kFindSpace);
        p = space >= 0 ? space + 1 : -1;
    }
    return p;
}

CString RichTextHost::SplitOverflow(int clientHeight) {
    int first = m_control.LineCount();
    WalkCountedLines(m_control, [&](int i, int total, int lines) {
        if (lines + total > clientHeight) {
            first = i;
            return false;
        }
        return true;
    });
    const long p = SplitPointFrom(std::max(0L, m_control.LineStart(std::max(0, first - 1))));
    if (p < 0) {
        return CString();
    }
    m_control.SetSel(p, p);
    m_control.SetSelLength(kToTheEnd);
    return m_control.GetSelectedText();
}

bool RichTextHost::MoveOverflow(int clientHeight, CutContent& cut) {
    const int n = m_control.LineCount();
    if (n < 2) {
        return false; // a single line cannot overflow
    }
    const auto& story = m_control.GetStory();
    int total = 45;
    int i = 0;
    for (; i < n - 1; ++i) {
        const CRect r = m_control.LineRect(i);
        // Whole division here, without the rounding up and extras of the shared estimate: 310
        // twips add 15.
        total += (r.bottom - r.top) / 20;
        const long start = m_control.LineStart(i);
        const int spacing =
            story.ParaFormatOf(story.ParagraphOf(static_cast<int>(std::max(0L, start)))).spaceBefore;
        if (spacing > 0) {
            total += spacing / 20;
        }
        if (total > clientHeight) {
            break;
        }
    }
    long p = SplitPointFrom(std::max(0L, m_control.LineStart(std::max(0, i - 1))));
    if (p < 0) {
        return false;
    }
    const auto& text = story.Text();
    // Skipped spaces stay with the kept text, so the moved part does not begin with blanks.
    while (p < static_cast<long>(text.size()) && text[static_cast<size_t>(p)] == u' ') {
        ++p;
    }
    // Nothing but spaces was left to move; the content is still untouched at this point.
    if (p >= m_control.GetTextLength()) {
        return false;
    }
    m_control.SetSel(p, p);
    m_control.SetSelLength(kToTheEnd);
    // Font, RTF and plain text must all be taken while the tail is selected, before the next step
    // deletes it.
    const CString face = m_control.GetFontName();
    const int size = m_control.GetFontSize();
    cut.rtf = m_control.Save(RichTextControl::kFormatRtf, true);
    cut.text = m_control.GetSelectedText();
    m_control.SetSelectedText(CString());
    m_control.SetSel(0, 0);
    // What remains is selected and given the tail's font. An empty face or a size of 0 is skipped,
    // leaving that attribute of the kept text as it was.
    m_control.SetSelLength(kToTheEnd);
    m_control.SetFormatSelection(true);
    if (!face.IsEmpty()) {
        m_control.SetFontName(face);
    }
    if (size > 0) {
        m_control.SetFontSize(size);
    }
    return true;
}

} // namespace kv::richtext
