// The line walk: paragraph elements by alignment and indent, lists opened and closed by the
// paragraphs' numbering, runs of equal format handed to the run writer. Hidden text (the link
// markers among it) is never written; the paragraph mark always is.
#include "publish/richhtml/RichHtml.h"

#include "objects/text/LinkMarkup.h"
#include "platform/rtf/Layout.h"
#include "publish/engine/TextEscaping.h"

#include <algorithm>

namespace kv {
namespace {
using rtf::CharFormat;

// Colours are compared as RunColour gives them, so two formats whose resulting colour is the same
// stay in one run. Hidden and link are part of the comparison, which keeps hidden link markers
// apart from the visible text beside them.
bool SameRunFormat(const CharFormat& a, const CharFormat& b) {
    return a.bold == b.bold && a.italic == b.italic && a.underline == b.underline && a.strike == b.strike &&
           a.hidden == b.hidden && a.link == b.link && a.size == b.size && a.offset == b.offset &&
           RunColour(a) == RunColour(b) && a.face == b.face;
}

// An alignment outside the four known ones returns kept, so the paragraph goes on with the word of
// the one before it.
const char16_t* AlignWord(WORD align, const char16_t* kept) {
    switch (align) {
    case PFA_LEFT:
        return u"left";
    case PFA_RIGHT:
        return u"right";
    case PFA_CENTER:
        return u"center";
    case PFA_JUSTIFY:
        return u"justify";
    default:
        return kept;
    }
}

bool NoNumber(const rtf::ParaFormat& pf) {
    // The mask picks out the style bits, so other flags in the same field do not disturb the test.
    // Such a paragraph stays inside its list but gets no item element of its own.
    return (pf.numberingStyle & 0x0F00) == PFNS_NONUMBER;
}

// Converts one story in a single pass. Alignment, indent and output carry over from line to line,
// so an object serves for one call of Run. Story, lines, settings and links are held by reference
// or pointer and must outlive it.
class Walk {
public:
    Walk(const rtf::Story& s, const std::vector<VisualLine>& lines, RichHtmlForm form,
         const RichHtmlSettings& st, const RichLinkSource* links, bool dropTableTags)
        : m_s(s), m_lines(lines), m_form(form), m_st(st),
          m_links(form == RichHtmlForm::Span ? nullptr : links), m_dropTableTags(dropTableTags) {
        if (m_links != nullptr && m_links->HasLinks()) {
            FindMarkers();
        }
    }

    CString Run();

private:
    const CharFormat& Fmt(int pos) const {
        if (m_s.Length() == 0) {
            return m_s.DefaultCharFormat();
        }
        // Clamping lets callers ask for the position just past the end, as happens for an empty
        // last line; they then get the format of the last character.
        return m_s.CharFormatAt(std::clamp(pos, 0, m_s.Length() - 1));
    }
    bool IsListKind(int kind) const {
        // Kinds 3 to 6 are lists only in a text box. In the other forms Run treats them as
        // ordinary lines, but since their kind is not 0 it opens no paragraph element for them.
        return m_form == RichHtmlForm::TextBox ? kind >= 1 && kind <= 6 : kind == 1 || kind == 2;
    }
    CString ParaOpen(bool tail) const {
        const CString word = m_align;
        // An indent of 720 gives a margin of 36px; the division drops any remainder.
        const int margin = m_indent / 20;
        const char16_t* gap = tail ? u" " : u"";
        if (m_form == RichHtmlForm::Span) {
            return CString::Formatted(u"<span style='text-align:%s%s; margin-left:%dpx;'>", gap, word,
                                      margin);
        }
        if (m_form == RichHtmlForm::TableCell && m_indent <= 0) {
            return CString::Formatted(u"<p style='text-align:%s%s;'>", gap, word);
        }
        return CString::Formatted(u"<p style='text-align:%s%s; margin-left:%dpx;'>", gap, word, margin);
    }
    const char16_t* ParaClose() const { return m_form == RichHtmlForm::Span ? u"</span>" : u"</p>"; }
    CString ListOpen(int kind) const {
        if (kind == 1) {
            return u"<ul>";
        }
        if (m_form == RichHtmlForm::TextBox) {
            return CString::Formatted(u"<ol style='%s'>", GetListStyle(kind));
        }
        return u"<ol>";
    }
    CString ItemOpener(const CharFormat& a) const;
    // The text of [a, b) ready for the run writer: visible characters, HTML-escaped, the table
    // applied, paragraph marks and line breaks as "<br>", trailing "<br>" cut when asked.
    CString Clean(int a, int b, bool cut, bool lineEnd) const;
    void WriteRun(int start, CString text, const CharFormat& format);
    void FindMarkers();
    int LinkNumberAt(int pos) const;

    const rtf::Story& m_s;
    const std::vector<VisualLine>& m_lines;
    RichHtmlForm m_form;
    const RichHtmlSettings& m_st;
    const RichLinkSource* m_links;
    bool m_dropTableTags;
    std::vector<std::pair<int, int>> m_markers; // position of a link's prefix marker, its number

    CString m_out;
    CString m_align = u"left";
    int m_indent = 0;
    bool m_ordered = false;
};

CString Walk::ItemOpener(const CharFormat& a) const {
    const char16_t* lead = m_form == RichHtmlForm::TableCell ? u"" : u"    ";
    const CString colour = HtmlColour(RunColour(a));
    if (m_ordered) {
        // Numbered items take their margin in em, bulleted ones in whole pixels. An indent of 450
        // gives 2.0em, or 3.6em with the left-align setting; for a bullet an indent of 360 gives
        // 18px, or 36px with its setting.
        const double margin = m_indent / 225.0 + (m_st.leftAlignNumberedLists ? 1.6 : 0.0);
        return CString::Formatted(u"%s<li style='color:%s; text-align:%s; margin-left:%.1fem;'>", lead,
                                  colour, m_align, margin);
    }
    const int margin = m_indent / 20 + (m_st.leftAlignBulletedLists ? 18 : 0);
    return CString::Formatted(u"%s<li style='color:%s; text-align:%s; margin-left:%dpx;'>", lead, colour,
                              m_align, margin);
}

CString Walk::Clean(int a, int b, bool cut, bool lineEnd) const {
    CString raw;
    for (int k = std::max(a, 0); k < std::min(b, m_s.Length()); ++k) {
        const char16_t c = m_s.CharAt(k);
        if (c == rtf::kParaMark || c == rtf::kLineBreak) {
            // Marks and breaks pass through the escaping as a carriage return and become "<br>"
            // only afterwards; put in here, the tag itself would be escaped. They are tested
            // before the hidden flag, so a hidden paragraph mark still breaks the line.
            raw += u'\r';
        } else if (c != rtf::kObjectChar && !m_s.CharFormatAt(k).hidden) {
            raw += c;
        }
    }
    CString text = XmlEscapeText(raw);
    ReplaceSpecialChars(text, m_st);
    // The text's own angle brackets are escaped by now, so this takes out only bold tags that the
    // special-character step brought in.
    if (lineEnd && m_dropTableTags) {
        text.Replace(u"<b>", u"");
        text.Replace(u"</b>", u"");
    }
    text.Replace(u"\r", u"<br>");
    // Cuts all trailing breaks, not just one: "a<br><br>" becomes "a", and a piece made of marks
    // alone becomes empty.
    while (cut && text.GetLength() >= 4 && text.Right(4) == u"<br>") {
        text = text.Left(text.GetLength() - 4);
    }
    return text;
}

void Walk::FindMarkers() {
    const int n = m_s.Length();
    for (int p = 0; p + kLinkMarkerLength <= n; ++p) {
        // Cheap test on the two fixed characters before the formats are looked at. A marker counts
        // only when its whole length is hidden, so the same characters typed as visible text are
        // left alone.
        if (m_s.CharAt(p) != u'[' || m_s.CharAt(p + 5) != u'#') {
            continue;
        }
        bool ok = true;
        int number = 0;
        for (int k = 0; k < kLinkMarkerLength && ok; ++k) {
            ok = m_s.CharFormatAt(p + k).hidden;
            if (ok && k >= 1 && k <= 4) {
                const char16_t d = m_s.CharAt(p + k);
                ok = d >= u'0' && d <= u'9';
                // Builds the number digit by digit: "[0012#" goes through 0, 0, 1 and ends at 12.
                number = number * 10 + (d - u'0');
            }
        }
        if (ok) {
            m_markers.emplace_back(p, number);
        }
    }
}

// The number of the nearest link prefix that ends at or before pos; -1 without one.
int Walk::LinkNumberAt(int pos) const {
    int number = -1;
    // FindMarkers stores the markers by rising position, so the search can stop at the first one
    // that ends after pos.
    for (const auto& [at, n] : m_markers) {
        if (at + kLinkMarkerLength > pos) {
            break;
        }
        number = n;
    }
    return number;
}

void Walk::WriteRun(int start, CString text, const CharFormat& format) {
    if (text.IsEmpty()) {
        return;
    }
    LinkParameters link;
    if (m_links != nullptr && format.link) {
        const int number = LinkNumberAt(start);
        // A link run without a marker before it is still passed on as a link, with default
        // parameters.
        link = number >= 0 ? m_links->LinkFor(number) : LinkParameters{};
        link.isLink = TRUE;
    }
    AppendRunHtml(&m_out, &text, format, link, m_st);
}

// Between steps, runStart and a describe the run not yet written: where it begins and its format.
// spanOpen tells whether a paragraph element is open, inList whether a list is, and newItem
// whether the next list line begins an item or continues a wrapped one.
CString Walk::Run() {
    const int lineCount = static_cast<int>(m_lines.size());
    const int length = m_s.Length();
    bool spanOpen = false, inList = false, newItem = true;
    int runStart = 0;
    WORD prevAlign = 0, curAlign = 0;
    CharFormat a = Fmt(0);
    const rtf::ParaFormat* pf = nullptr;
    for (int i = 0; i < lineCount; ++i) {
        const int start = m_lines[static_cast<size_t>(i)].start;
        const int end = m_lines[static_cast<size_t>(i)].end;
        if (i == 0) {
            a = Fmt(start);
            prevAlign = 0;
        } else {
            prevAlign = curAlign;
        }
        runStart = start;
        // The line may start at the very end of the story, or the story may be empty, so the
        // position is held inside the text before its paragraph is looked up.
        pf = &m_s.ParaFormatOf(m_s.ParagraphOf(std::min(start, std::max(length - 1, 0))));
        curAlign = pf->align;
        m_align = AlignWord(pf->align, m_align);
        const bool indentChanged = pf->startIndent != m_indent;
        m_indent = pf->startIndent;
        // Only a change of alignment or indent ends the element. Neighbouring paragraphs that
        // agree in both share one, with "<br>" between them.
        if (curAlign != prevAlign || indentChanged) {
            if (prevAlign != 0 && spanOpen) {
                m_out += ParaClose();
            }
            spanOpen = false;
        }
        const int kind = pf->numbering;
        const bool listLine = IsListKind(kind);
        if (!listLine) {
            if (inList) {
                m_out += m_ordered ? u"</ol>" : u"</ul>";
                inList = false;
            }
            newItem = true;
        } else {
            if (!inList) {
                if (start > 0) {
                    // With cut set, a paragraph mark before the list cleans to nothing, so no
                    // empty paragraph is opened in front of the list.
                    const CString before = Clean(start - 1, start, true, false);
                    if (!before.IsEmpty()) {
                        if (!spanOpen) {
                            m_out += ParaOpen(false);
                            spanOpen = true;
                        }
                        WriteRun(start - 1, before, a);
                    }
                    // An ordinary line leaves a at the format of its last run. Without this step
                    // the first item would take its colour from the paragraph before the list.
                    a = Fmt(start);
                }
                if (spanOpen) {
                    m_out += ParaClose();
                }
                m_out += ListOpen(kind);
                m_ordered = kind != 1;
                inList = true;
                spanOpen = false;
            }
            if (newItem && !NoNumber(*pf)) {
                m_out += ItemOpener(a);
            }
        }
        // Runs: a change of format starts a new run; the paragraph mark that ends the line belongs
        // to the run before it.
        const int last = end > start && m_s.CharAt(end - 1) == rtf::kParaMark ? end - 1 : end;
        // On an ordinary line a may still hold the previous line's format. The first pass then
        // finds a difference at q equal to runStart, cleans an empty range, writes nothing and
        // just takes over the new format. The step is at least one character, so the loop cannot
        // stall.
        for (int q = start; q < last;) {
            const CharFormat& b = Fmt(q);
            if (!SameRunFormat(a, b)) {
                const CString text = Clean(runStart, q, true, false);
                // The element is opened only once there is visible text, so a run of hidden
                // characters leaves no empty paragraph behind.
                if (!text.IsEmpty() && !listLine && kind == 0 && !spanOpen) {
                    m_out += ParaOpen(false);
                    spanOpen = true;
                }
                WriteRun(runStart, text, a);
                runStart = q;
                a = b;
            }
            q = std::max(q + 1, m_s.RunEnd(q));
        }
        if (listLine) {
            bool mark = false;
            for (int k = runStart; k < end && !mark; ++k) {
                mark = m_s.CharAt(k) == rtf::kParaMark;
            }
            // A line without a paragraph mark is a wrapped part of its item: the item stays open,
            // and the next line goes on in it without a new opener.
            newItem = mark;
            CString text = Clean(runStart, end, false, true);
            if (newItem && text == u"<br>") {
                m_out += u"<br>";
                text.Empty();
            }
            WriteRun(runStart, text, a);
            runStart = end;
            // Takes the format for the next line now, because the item opener needs its colour
            // before the run loop gets to it.
            if (end < length) {
                a = Fmt(end);
            }
            if (newItem && !NoNumber(*pf)) {
                m_out += u"</li>";
            }
        } else {
            // Breaks at the end are cut only on the last line. With "A", a mark and "B" in equal
            // paragraphs, the first line writes "A<br>" and the second "B" into the same element.
            CString text = Clean(runStart, end, i == lineCount - 1, true);
            if (!text.IsEmpty() && !spanOpen) {
                if (kind == 0) {
                    m_out += ParaOpen(false);
                    // A numbered paragraph that is no list in this form gets no element; if it is
                    // blank, its break is written bare, without run markup.
                    spanOpen = true;
                } else if (text == u"<br>") {
                    m_out += u"<br>";
                    text.Empty();
                }
            }
            WriteRun(runStart, text, a);
            runStart = end + 1;
        }
    }
    if (spanOpen) {
        m_out += ParaClose();
    }
    // The tail: text after the last line (normally none).
    const CString tail = runStart < length ? Clean(runStart, length, true, true) : CString();
    bool tailSpan = false;
    if (!tail.IsEmpty()) {
        const rtf::ParaFormat& last = m_s.ParaFormatOf(m_s.ParagraphCount() - 1);
        m_align = AlignWord(last.align, m_align);
        const bool indentChanged = last.startIndent != m_indent;
        m_indent = last.startIndent;
        // The paragraph element was closed above, so the tail gets one of its own only when its
        // alignment or indent differs from the last line's.
        if (last.align != curAlign || indentChanged) {
            m_out += ParaOpen(true);
            tailSpan = true;
        }
        WriteRun(runStart, tail, a);
    }
    if (inList) {
        if (pf == nullptr || !NoNumber(*pf)) {
            m_out += u"</li>";
        }
        m_out += m_ordered ? u"</ol>" : u"</ul>";
    }
    if (tailSpan) {
        m_out += ParaClose();
    }
    return m_out;
}
} // namespace

CString GetListStyle(int numbering) {
    switch (numbering) {
    case 2:
        return u"list-style-type:decimal;";
    case 3:
        return u"list-style-type:lower-alpha;";
    case 4:
        return u"list-style-type:upper-alpha;";
    case 5:
        return u"list-style-type:lower-roman;";
    case 6:
        return u"list-style-type:upper-roman;";
    // Bullets and unknown kinds have no style; ListOpen handles kind 1 before it asks here.
    default:
        return CString();
    }
}

std::vector<VisualLine> VisualLines(const rtf::Layout& layout) {
    std::vector<VisualLine> lines;
    const auto& all = layout.Lines();
    for (size_t i = 0; i < all.size(); ++i) {
        // Nested lines are left out of the result.
        if (all[i].depth > 0) {
            continue;
        }
        VisualLine line{all[i].start, all[i].start + all[i].length};
        if (i + 1 < all.size()) {
            // The end is the start of the next line, not start plus length, so characters the
            // layout does not count still belong to a line: start 0 and length 5 with the next
            // line at 6 give 0 to 6. The last line has no successor and keeps its length.
            line.end = all[i + 1].start;
        }
        lines.push_back(line);
    }
    // There is at least one line in the result, even for a layout without any.
    if (lines.empty()) {
        lines.push_back(VisualLine{});
    }
    return lines;
}

std::vector<VisualLine> VisualLines(const rtf::Story& story, rtf::Measurer& measurer, int widthPixels) {
    // A width of 0 or less means no wrapping: the substitute is so large that in practice only
    // marks and breaks end a line.
    const int width = widthPixels > 0 ? widthPixels * rtf::kTwipsPerPixel : (1 << 28);
    return VisualLines(rtf::Layout(story, measurer, width));
}

CString RichHtml(const rtf::Story& story, const std::vector<VisualLine>& lines, RichHtmlForm form,
                 const RichHtmlSettings& settings, const RichLinkSource* links) {
    return Walk(story, lines, form, settings, links, false).Run();
}

void RichEditToHtml(CString& out, const rtf::RichEditModel& control, const RichHtmlSettings& settings) {
    const std::vector<VisualLine> lines = VisualLines(control.GetLayout());
    // Unlike WriteRichEditHtml, this drops the bold tags of the special-character step at line
    // ends. Neither of them passes links on.
    out = Walk(control.GetStory(), lines, RichHtmlForm::Span, settings, nullptr, true).Run();
}

void WriteRichEditHtml(const std::function<void(const CString&)>& write, const rtf::RichEditModel& control,
                       const RichHtmlSettings& settings) {
    if (!write) {
        return;
    }
    const std::vector<VisualLine> lines = VisualLines(control.GetLayout());
    // The markup is handed over in one call, after the whole walk is done.
    write(Walk(control.GetStory(), lines, RichHtmlForm::Span, settings, nullptr, false).Run());
}
} // namespace kv
