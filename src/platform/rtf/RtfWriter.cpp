/*
 * Turns a character range of a Story into one RTF string. WriteRtf clamps the range and hands it
 * to a Writer, whose Run first gathers the fonts, colours and lists, because the header tables
 * must stand before the body that refers to them by number. Run then walks the range a position at
 * a time, writing paragraph properties, field groups, table marks, pictures and text runs. The
 * helpers append to one shared buffer and share a flag that says whether a space is still owed
 * after a control word. WritableFields picks the fields that nest cleanly, which lets Run close
 * them in stack order.
 */
#include "platform/rtf/RtfWriter.h"

#include "platform/rtf/CodePage.h"
#include "platform/rtf/ListNumbering.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace kv::rtf {

namespace {

// Looks at the half-open span from start to end, so a mark standing exactly at end does not count.
bool HoldsParagraphMark(const Story& s, const Field& f) {
    for (int i = f.start; i < f.end; ++i) {
        if (s.CharAt(i) == kParaMark) {
            return true;
        }
    }
    return false;
}

// Key of one font table entry. The same face with another charset or family is a separate entry,
// since all three are compared.
struct FontKey {
    CString face;
    int charset;
    int family;
    bool operator<(const FontKey& o) const {
        return std::tie(face, charset, family) < std::tie(o.face, o.charset, o.family);
    }
};

// Made for a single Run: the buffer and the tables start empty and are never reset. The story is
// held by reference and must outlive the writer.
class Writer {
public:
    Writer(const Story& s, int from, int to) : m_s(s), m_from(from), m_to(to) {}
    std::string Run();

private:
    // at() throws std::out_of_range for a font that Run did not collect, so every format passed to
    // CharProps must have gone through addFont first.
    int Font(const CharFormat& f) const { return m_fonts.at(FontKey{f.face, f.charset, f.pitchAndFamily}); }
    // Gives a one-based index, as entry 0 of the colour table is the automatic colour. Throws like
    // Font when the colour was not collected.
    int Color(COLORREF c) const { return m_colors.at(c); }
    void CollectTables();
    // A control word ends at the first character that cannot belong to it. The space is only noted
    // here and written by Sep if plain text follows; a backslash or brace ends the word by itself.
    void Word(const char* w) {
        m_o += w;
        m_needSpace = true;
    }
    void Word(const char* w, long long n) {
        m_o += w;
        m_o += std::to_string(n);
        m_needSpace = true;
    }
    void Sep() {
        if (m_needSpace) {
            m_o += ' ';
            m_needSpace = false;
        }
    }
    // Adds no space, so s must begin with something that ends a control word, such as a brace,
    // backslash, blank or punctuation. If s itself ends in a control word, it must bring its own
    // blank before text, as the flag is cleared.
    void Raw(const std::string& s) {
        m_o += s;
        m_needSpace = false;
    }
    void Text(std::u16string_view t, int charset);
    // Opens a group for a run in format f (closing the one open): each run is a group of its own,
    // so that no reader carries one run's format into the next.
    void CharProps(const CharFormat& f);
    // Does nothing when no run is open, so it can be called before any other group is opened or
    // closed. Leaving it out there would pair the braces wrongly.
    void CloseRun() {
        if (m_runOpen) {
            Raw("}");
            m_runOpen = false;
        }
    }
    void ParaProps(const ParaFormat& pf, int depth, int para);
    void CollectLists(int firstPara, int lastPara);
    void ListTables();
    void RowDef(const TableRow& row);
    void Picture(const kv::rtf::Picture& p);
    // Charset 0 lets Text use one-byte codes where the character has one.
    void Escaped(const CString& s) { Text(std::u16string_view(s.str()), 0); }

    const Story& m_s;
    int m_from, m_to;
    std::string m_o;
    // True while the buffer ends in a control word that plain text would run into.
    bool m_needSpace = false;
    std::map<FontKey, int> m_fonts;
    // Colour to its one-based table index; m_colorList holds the same colours in index order.
    std::map<COLORREF, int> m_colors;
    std::vector<COLORREF> m_colorList;
    std::vector<FontKey> m_fontList;
    // Stays -1 unless the range has a bulleted paragraph; ParaProps tests it before using the
    // Symbol font.
    int m_symbolFont = -1;
    bool m_runOpen = false;

    // Lists as word processors read them: one list (and one override, \lsN) per sequence.
    struct ListLevelDef {
        bool used = false;
        ParaFormat format;
    };
    struct ListDef {
        int sequence = 0;
        ListLevelDef levels[9];
    };
    // Indexed by paragraph number in the whole story, not in the range.
    ListNumbers m_numbers;
    std::vector<ListDef> m_lists;
    std::map<int, int> m_lsOfSequence; // sequence -> \ls number
};

void Writer::Text(std::u16string_view t, int charset) {
    for (char16_t c : t) {
        if (c == '\\' || c == '{' || c == '}') {
            Raw(std::string("\\") + static_cast<char>(c));
        } else if (c == u'\t') {
            Word("\\tab");
        } else if (c == kLineBreak) {
            Word("\\line");
        } else if (c == 0x00A0) {
            Raw("\\~");
        } else if (c == 0x00AD) {
            Raw("\\-");
        } else if (c == 0x2011) {
            Raw("\\_");
        } else if (c >= 0x20 && c < 0x7F) {
            Sep();
            m_o += static_cast<char>(c);
        } else {
            int b = (charset == 0 && c >= 0x80) ? EncodeWindows1252(c) : -1;
            if (b >= 0x80) {
                static const char* hex = "0123456789abcdef";
                m_o += "\\'";
                m_o += hex[b >> 4];
                m_o += hex[b & 15];
                // The escape has exactly two hex digits, so text may follow without a space.
                m_needSpace = false;
            } else {
                int n = c > 32767 ? static_cast<int>(c) - 65536 : static_cast<int>(c);
                Word("\\u", n);
                Raw("?");
            }
        }
    }
}

void Writer::CharProps(const CharFormat& f) {
    CloseRun();
    Raw("{");
    m_runOpen = true;
    Word("\\f", Font(f));
    // \fs counts half points, which are 10 units of size. A size of 225 gives \fs22, and the
    // remainder of 5 makes the next step add \kvfstw225 so the exact size is kept.
    Word("\\fs", f.size / 10);
    if (f.size % 10 != 0) {
        Word("\\kvfstw", f.size);
    }
    if (f.bold)
        Word("\\b");
    if (f.italic)
        Word("\\i");
    if (f.underline)
        Word("\\ul");
    if (f.strike)
        Word("\\strike");
    if (f.hidden)
        Word("\\v");
    if (f.protect)
        Word("\\protect");
    if (f.script == Script::Super)
        Word("\\super");
    if (f.script == Script::Sub)
        Word("\\sub");
    // The direction goes into the word and the amount into its number. An offset of -65 gives
    // \dn6, and \kvuptw-65 keeps the sign and the lost 5.
    if (f.offset != 0) {
        Word(f.offset > 0 ? "\\up" : "\\dn", std::abs(f.offset) / 10);
        if (f.offset % 10 != 0) {
            Word("\\kvuptw", f.offset);
        }
    }
    if (!f.autoColor)
        Word("\\cf", Color(f.color));
    if (!f.autoBackColor)
        Word("\\highlight", Color(f.backColor));
}

// Starts from \pard, which resets the paragraph, so properties at their default can be left out.
// The para argument is an index into the whole story, and CollectLists must have run before, since
// numbered paragraphs look up their sequence with it.
void Writer::ParaProps(const ParaFormat& pf, int depth, int para) {
    CloseRun();
    Word("\\pard");
    if (depth > 0) {
        Word("\\intbl");
        if (depth > 1) {
            Word("\\itap", depth);
        }
    }
    switch (pf.align) {
    case PFA_RIGHT:
        Word("\\qr");
        break;
    case PFA_CENTER:
        Word("\\qc");
        break;
    case PFA_JUSTIFY:
        Word("\\qj");
        break;
    default:
        break;
    }
    if (pf.rtl)
        Word("\\rtlpar");
    // \li places the lines after the first and \fi is relative to it. With startIndent 360 and
    // offset 360 this gives \fi-360 and \li720, so the first line begins at 360.
    int li = pf.startIndent + pf.offset;
    int fi = -pf.offset;
    if (fi != 0)
        Word("\\fi", fi);
    if (li != 0)
        Word("\\li", li);
    if (pf.rightIndent != 0)
        Word("\\ri", pf.rightIndent);
    if (pf.spaceBefore != 0)
        Word("\\sb", pf.spaceBefore);
    if (pf.spaceAfter != 0)
        Word("\\sa", pf.spaceAfter);
    if (pf.lineSpacing != 0) {
        Word("\\sl", pf.lineSpacing);
        Word("\\slmult", pf.lineSpacingMultiple ? 1 : 0);
    }
    // The alignment word applies to the \tx after it and so must come first; a left tab needs
    // none.
    for (size_t t = 0; t < pf.tabs.size(); ++t) {
        switch (pf.TabAlignOf(t)) {
        case TabAlign::Center:
            Word("\\tqc");
            break;
        case TabAlign::Right:
            Word("\\tqr");
            break;
        case TabAlign::Decimal:
            Word("\\tqdec");
            break;
        case TabAlign::Left:
            break;
        }
        Word("\\tx", pf.tabs[t]);
    }
    if (pf.numbering != 0) {
        const bool bullet = pf.numbering == PFN_BULLET;
        // The kind of number format sits in bits 8 to 11 of the style. This value marks a
        // paragraph that belongs to a list but shows no number.
        const bool cont = (pf.numberingStyle & 0x0F00) == PFNS_NONUMBER;
        Raw("{\\*\\pn");
        if (cont) {
            // a paragraph of the item before it: other readers number any \pn with a kind
        } else if (bullet) {
            Word("\\pnlvlblt");
        } else if (pf.listLevel > 0) {
            // \pnlvl counts from 1 and level 0 is written as \pnlvlbody below, so list level 1
            // becomes \pnlvl2. Levels above 8 are written as 9.
            Word("\\pnlvl", std::clamp(pf.listLevel, 0, 8) + 1);
            // Indexed by the PFN_ value. The first two slots, no numbering and bullet, are not
            // reached here, and values past PFN_UCROMAN would overrun the array, so they fall back
            // to decimal.
            static const char* kinds[] = {"",          "",         "\\pndec", "\\pnlcltr",
                                          "\\pnucltr", "\\pnlcrm", "\\pnucrm"};
            Word(pf.numbering <= PFN_UCROMAN ? kinds[pf.numbering] : "\\pndec");
        } else {
            Word("\\pnlvlbody");
            static const char* kinds[] = {"",          "",         "\\pndec", "\\pnlcltr",
                                          "\\pnucltr", "\\pnlcrm", "\\pnucrm"};
            Word(pf.numbering <= PFN_UCROMAN ? kinds[pf.numbering] : "\\pndec");
        }
        if (cont) {
            Word("\\pnlvlcont");
        }
        if (bullet && pf.bulletText == CString(u"\u2022") && m_symbolFont >= 0) {
            Word("\\pnf", m_symbolFont);
        }
        Word("\\pnindent", pf.numberingTab);
        Word("\\pnstart", pf.numberingStart);
        if (cont) {
        } else if (bullet) {
            Raw("{");
            Word("\\pntxtb");
            if (pf.bulletText == CString(u"\u2022") && m_symbolFont >= 0) {
                // Code B7 is the bullet in the Symbol font that \pnf selected above, so the two
                // conditions must stay the same.
                Raw("\\'b7");
            } else {
                Sep();
                Text(std::u16string_view(pf.bulletText.str()), -1);
            }
            Raw("}");
        } else {
            WORD st = pf.numberingStyle & 0x0F00;
            // PFNS_PARENS needs text on both sides, so it also passes the next test and gets its
            // closing parenthesis there.
            if (st == PFNS_PARENS)
                Raw("{\\pntxtb (}");
            if (st == PFNS_PARENS || st == PFNS_PAREN)
                Raw("{\\pntxta )}");
            if (st == PFNS_PERIOD)
                Raw("{\\pntxta .}");
        }
        Raw("}");
        // Written after the \pn group has closed, and with the full style value, of which the
        // group shows only the format bits.
        Word("\\kvnumstyle", pf.numberingStyle);
        // The \pn group of such a paragraph names no kind, so the kind is carried here.
        if (cont)
            Word("\\kvnumkind", pf.numbering);
        if (pf.numberingRestart)
            Word("\\kvlistrestart", 1);
        if (pf.listFlags != 0)
            Word("\\kvlistflags", pf.listFlags);
        const int seq = m_numbers.sequence[static_cast<size_t>(para)];
        auto ls = m_lsOfSequence.find(seq);
        // Paragraphs without a number get no \ls, because a reader would number them as items of
        // the list.
        if (ls != m_lsOfSequence.end() && !cont) {
            Word("\\ls", ls->second);
            Word("\\ilvl", std::clamp(pf.listLevel, 0, 8));
        }
    }
    // Stands outside the numbering block so that a paragraph without numbering still keeps its
    // list id and level.
    if (pf.numbering != 0 || pf.listId != 0 || pf.listLevel != 0) {
        Word("\\kvlistid", pf.listId);
        Word("\\kvlistlvl", pf.listLevel);
    }
    Sep();
}

void Writer::CollectLists(int firstPara, int lastPara) {
    // Numbers the whole story even for a partial range, so that a range starting in the middle of
    // a list knows the number its first item has.
    m_numbers = NumberLists(m_s);
    std::map<int, size_t> bySequence;
    for (int i = firstPara; i <= lastPara; ++i) {
        const ParaFormat& pf = m_s.ParaFormatOf(i);
        const int seq = m_numbers.sequence[static_cast<size_t>(i)];
        // Such paragraphs neither open a list nor define a level, so the format of a level comes
        // from a real item.
        if (pf.numbering == 0 || seq == 0 || (pf.numberingStyle & 0x0F00) == PFNS_NONUMBER) {
            continue;
        }
        auto it = bySequence.find(seq);
        if (it == bySequence.end()) {
            it = bySequence.emplace(seq, m_lists.size()).first;
            m_lists.push_back(ListDef{});
            m_lists.back().sequence = seq;
            // Taken after the push, so the first list gets 1. ListTables writes k + 1 for the same
            // entry, and the two must agree.
            m_lsOfSequence[seq] = static_cast<int>(m_lists.size());
        }
        ListLevelDef& lv = m_lists[it->second].levels[std::clamp(pf.listLevel, 0, 8)];
        if (!lv.used) {
            // the first item of a level gives its format and where it starts
            lv.used = true;
            lv.format = pf;
            const int n = m_numbers.number[static_cast<size_t>(i)];
            // If the first item of a level in the range is number 4, the level starts at 4.
            // Bullets start at 1 and negative numbers are raised to 0.
            lv.format.numberingStart = static_cast<WORD>(std::max(pf.numbering == PFN_BULLET ? 1 : n, 0));
        }
    }
}

// \listtable and \listoverridetable, for readers that know lists only in this form.
void Writer::ListTables() {
    // With no lists ParaProps finds no \ls number either, so nothing refers to the tables left out
    // here.
    if (m_lists.empty()) {
        return;
    }
    Raw("{\\*\\listtable");
    for (size_t k = 0; k < m_lists.size(); ++k) {
        const ListDef& list = m_lists[k];
        Raw("\r\n{\\list");
        Word("\\listtemplateid", static_cast<long long>(k + 1));
        // All nine levels are written, used or not. An unused one becomes a decimal "1." with
        // deeper indents: level 0 gets \li720 and level 1 gets \li1440, both with \fi-360.
        for (int level = 0; level < 9; ++level) {
            ParaFormat pf;
            if (list.levels[level].used) {
                pf = list.levels[level].format;
            } else {
                pf.numbering = PFN_ARABIC;
                pf.numberingStyle = PFNS_PERIOD;
                pf.numberingStart = 1;
                pf.startIndent = 720 * (level + 1) - 360;
                pf.offset = 360;
            }
            int nfc = 0;
            switch (pf.numbering) {
            case PFN_BULLET:
                nfc = 23;
                break;
            case PFN_UCROMAN:
                nfc = 1;
                break;
            case PFN_LCROMAN:
                nfc = 2;
                break;
            case PFN_UCLETTER:
                nfc = 3;
                break;
            case PFN_LCLETTER:
                nfc = 4;
                break;
            default:
                nfc = 0;
                break;
            }
            Raw("{\\listlevel");
            Word("\\levelnfc", nfc);
            Word("\\levelnfcn", nfc);
            Word("\\leveljc", 0);
            Word("\\levelfollow", 0);
            Word("\\levelstartat", std::max<int>(pf.numberingStart, 0));
            static const char* hex = "0123456789abcdef";
            // The level text begins with its length as one byte, written as two hex digits; a
            // length of 3 becomes \'03.
            auto count = [&](size_t n) {
                std::string b = "\\'";
                b += hex[(n >> 4) & 15];
                b += hex[n & 15];
                Raw(b);
            };
            Raw("{\\leveltext");
            std::string numbers;
            if (pf.numbering == PFN_BULLET) {
                std::u16string bullet(pf.bulletText.str());
                if (bullet.empty()) {
                    bullet.assign(1, u'\u2022');
                }
                count(bullet.size());
                for (char16_t c : bullet) {
                    // A semicolon ends the level text, so one inside the bullet must be escaped
                    // like the braces and the backslash.
                    if (c >= 0x20 && c < 0x7F && c != '\\' && c != '{' && c != '}' && c != ';') {
                        Sep();
                        m_o += static_cast<char>(c);
                    } else {
                        Word("\\u", c > 32767 ? static_cast<int>(c) - 65536 : static_cast<int>(c));
                        Raw("?");
                    }
                }
            } else {
                const WORD st = pf.numberingStyle & 0x0F00;
                // The byte with the level's index stands where the reader puts the number of that
                // level; level 2 gives \'02.
                std::string placeholder = "\\'0";
                placeholder += hex[level];
                if (st == PFNS_PARENS) {
                    count(3);
                    Raw("(" + placeholder + ")");
                    // Position of the placeholder in the text, counted from 1: in "(n)" it is the
                    // second of three characters. The other forms begin with it, and bullets leave
                    // the positions empty.
                    numbers = "\\'02";
                } else if (st == PFNS_PAREN || st == PFNS_PERIOD) {
                    count(2);
                    Raw(placeholder + (st == PFNS_PAREN ? ")" : "."));
                    numbers = "\\'01";
                } else {
                    count(1);
                    Raw(placeholder);
                    numbers = "\\'01";
                }
            }
            Raw(";}{\\levelnumbers" + numbers + ";}");
            Word("\\fi", -pf.offset);
            Word("\\li", pf.startIndent + pf.offset);
            Raw("}");
        }
        Word("\\listid", static_cast<long long>(k + 1));
        Raw("}");
    }
    Raw("}\r\n{\\*\\listoverridetable");
    for (size_t k = 0; k < m_lists.size(); ++k) {
        Raw("{\\listoverride");
        // Must repeat the \listid written in the table above, as that is how the override finds
        // its list.
        Word("\\listid", static_cast<long long>(k + 1));
        Word("\\listoverridecount", 0);
        Word("\\ls", static_cast<long long>(k + 1));
        Raw("}");
    }
    Raw("}\r\n");
}

// Cell properties gather until \cellx, which ends the definition of that cell, so \cellx has to
// come last in the loop.
void Writer::RowDef(const TableRow& row) {
    Word("\\trowd");
    Word("\\trgaph", row.gap);
    Word("\\trleft", row.left);
    if (row.height != 0)
        Word("\\trrh", row.height);
    if (row.header)
        Word("\\trhdr");
    Word("\\kvtblid", row.tableId);
    if (row.flags != 0)
        Word("\\kvtblflags", row.flags);
    // In the index order of TableCell::border: left, top, right, bottom.
    static const char* sides[] = {"\\clbrdrl", "\\clbrdrt", "\\clbrdrr", "\\clbrdrb"};
    for (const TableCell& c : row.cells) {
        if (c.vAlign == 1)
            Word("\\clvertalc");
        if (c.vAlign == 2)
            Word("\\clvertalb");
        bool any = false;
        for (int k = 0; k < 4; ++k) {
            if (c.border[k] > 0) {
                Word(sides[k]);
                Word("\\brdrs");
                Word("\\brdrw", c.border[k]);
                Word("\\brdrcf", Color(c.borderColor));
                any = true;
            }
        }
        // A cell without borders would lose its border colour, so a colour other than 0 is
        // attached to a left border of kind "none".
        if (!any && c.borderColor != 0) {
            Word("\\clbrdrl");
            Word("\\brdrnone");
            Word("\\brdrcf", Color(c.borderColor));
        }
        if (!c.autoBack)
            Word("\\clcbpat", Color(c.back));
        using Merge = TableCell::Merge;
        if (c.hMerge == Merge::Start)
            Word("\\clmgf");
        if (c.hMerge == Merge::Continue)
            Word("\\clmrg");
        if (c.vMerge == Merge::Start)
            Word("\\clvmgf");
        if (c.vMerge == Merge::Continue)
            Word("\\clvmrg");
        // The cell's right edge is stored relative to the row's left edge: right 3000 with left
        // -108 gives \cellx2892.
        Word("\\cellx", c.right + row.left);
    }
    Sep();
}

void Writer::Picture(const kv::rtf::Picture& p) {
    Raw("{\\pict");
    Word("\\kvpicid", p.id);
    if (!p.fileName.IsEmpty()) {
        Raw("{\\*\\kvpicfile ");
        Escaped(p.fileName);
        Raw("}");
    }
    Word("\\picscalex", p.scaleX);
    Word("\\picscaley", p.scaleY);
    // Divides by 15 and rounds up, so a width of 1000 gives 1014 / 15 = 67. Widening first keeps
    // the addition from overflowing. The goal sizes below keep the exact values.
    Word("\\picw", (static_cast<long long>(p.width) + 14) / 15);
    Word("\\pich", (static_cast<long long>(p.height) + 14) / 15);
    Word("\\picwgoal", p.width);
    Word("\\pichgoal", p.height);
    static const char* dist[] = {"\\kvdistl", "\\kvdistt", "\\kvdistr", "\\kvdistb"};
    static const char* place[] = {"\\kvplacea", "\\kvplaceb", "\\kvplacec", "\\kvplaced"};
    for (int k = 0; k < 4; ++k) {
        if (p.distance[k] != 0)
            Word(dist[k], p.distance[k]);
        if (p.placement[k] != 0)
            Word(place[k], p.placement[k]);
    }
    if (p.dataType == "png")
        Word("\\pngblip");
    else if (p.dataType == "jpeg")
        Word("\\jpegblip");
    else if (p.dataType == "emf")
        Word("\\emfblip");
    else if (p.dataType == "wmf")
        Word("\\wmetafile", 8);
    else if (p.dataType == "dib")
        Word("\\dibitmap", 0);
    else if (p.dataType == "bmp")
        Word("\\wbitmap", 0);
    Raw("\r\n");
    static const char* hex = "0123456789abcdef";
    for (size_t i = 0; i < p.data.size(); ++i) {
        // Without the unsigned cast, bytes from 0x80 up could be negative and index before the hex
        // digits.
        unsigned char b = static_cast<unsigned char>(p.data[i]);
        m_o += hex[b >> 4];
        m_o += hex[b & 15];
        // Breaks the line after 64 bytes, which are 128 digits; readers skip line breaks in
        // picture data.
        if (i % 64 == 63) {
            m_o += "\r\n";
        }
    }
    Raw("}");
}

// The order matters: collect fonts and colours, write the header, collect and write lists, then
// write the body. Font and Color throw for entries missed in the first step.
std::string Writer::Run() {
    const int a = m_from, b = m_to;
    // Fonts and colours in use
    auto addFont = [&](const CharFormat& f) {
        FontKey k{f.face, f.charset, f.pitchAndFamily};
        if (!m_fonts.count(k)) {
            // The index is the size before the push, so it matches the \f numbers written from
            // m_fontList below.
            m_fonts[k] = static_cast<int>(m_fontList.size());
            m_fontList.push_back(k);
        }
    };
    auto addColor = [&](COLORREF c) {
        if (!m_colors.count(c)) {
            m_colors[c] = static_cast<int>(m_colorList.size()) + 1;
            m_colorList.push_back(c);
        }
    };
    // The format at the start is written even for an empty range.
    const CharFormat& first = m_s.CharFormatAt(a);
    // Being added first gives this font index 0, the one \deff0 in the header names as the
    // default.
    addFont(first);
    if (!first.autoColor)
        addColor(first.color);
    if (!first.autoBackColor)
        addColor(first.backColor);
    m_s.ForEachRun(a, b, [&](int, int, const CharFormat& f) {
        addFont(f);
        if (!f.autoColor)
            addColor(f.color);
        if (!f.autoBackColor)
            addColor(f.backColor);
    });
    bool bullets = false;
    // Includes the paragraph holding b, since its properties are written at the end even if no
    // character of it is in the range.
    for (int i = m_s.ParagraphOf(a); i <= m_s.ParagraphOf(b); ++i) {
        if (m_s.ParaFormatOf(i).numbering == PFN_BULLET) {
            bullets = true;
        }
    }
    for (const Anchor& an : m_s.Anchors()) {
        if (an.pos < a || an.pos >= b)
            continue;
        if (const TableRow* r = std::get_if<TableRow>(&an.data)) {
            for (const TableCell& c : r->cells) {
                // Added whether or not the cell has borders, because RowDef may write the colour
                // in either case.
                addColor(c.borderColor);
                if (!c.autoBack)
                    addColor(c.back);
            }
        }
    }
    if (bullets) {
        CharFormat sym;
        sym.face = "Symbol";
        sym.charset = 2;
        sym.pitchAndFamily = 0;
        addFont(sym);
        // The key must equal the one just added; operator[] would otherwise insert a new entry
        // with index 0.
        m_symbolFont = m_fonts[FontKey{sym.face, 2, 0}];
    }

    Raw("{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1");
    Raw("{\\fonttbl");
    for (size_t i = 0; i < m_fontList.size(); ++i) {
        const FontKey& k = m_fontList[i];
        Raw("{");
        Word("\\f", static_cast<long long>(i));
        static const char* fam[] = {"\\fnil", "\\froman", "\\fswiss", "\\fmodern", "\\fscript", "\\fdecor"};
        // The high four bits hold the family and the low four the pitch: 0x22 gives \fswiss and
        // \fprq2. Families past 5 are written as \fnil.
        int fi = (k.family >> 4) & 0x0F;
        Word(fi <= 5 ? fam[fi] : "\\fnil");
        if (k.family & 0x0F)
            Word("\\fprq", k.family & 0x0F);
        Word("\\fcharset", k.charset);
        Sep();
        Text(std::u16string_view(k.face.str()), -1);
        Raw(";}");
    }
    Raw("}");
    // The lone semicolon is entry 0, the automatic colour, which is why collected colours count
    // from 1.
    Raw("{\\colortbl ;");
    for (COLORREF c : m_colorList) {
        Word("\\red", GetRValue(c));
        Word("\\green", GetGValue(c));
        Word("\\blue", GetBValue(c));
        Raw(";");
    }
    Raw("}\r\n");
    // Must come before ListTables and before the first ParaProps, as both read what it collects.
    CollectLists(m_s.ParagraphOf(a), m_s.ParagraphOf(b));
    ListTables();

    // Table depth at a
    int depth = 0;
    std::vector<const TableRow*> rows;
    // Counts the rows opened but not ended before the range. A range that begins inside a cell
    // thus starts at depth 1, and its first paragraph gets \intbl.
    for (int i = 0; i < a; ++i) {
        char16_t c = m_s.CharAt(i);
        if (c == kRowStart)
            ++depth;
        else if (c == kRowEnd && depth > 0)
            --depth;
    }
    const std::vector<const Field*> fields = WritableFields(m_s, a, b);
    size_t nextField = 0;

    // Starts true so that properties are written even when the range begins in the middle of a
    // paragraph.
    bool atParaStart = true;
    // Format of the open run group. Null makes the next character open a new one, so it is reset
    // wherever a group is closed outside CharProps.
    const CharFormat* current = nullptr;
    CharFormat saved;
    std::vector<const Field*> openFields;
    std::vector<const Field*> suspended; // closed at a table mark, outermost first
    std::vector<TableRow> rowStack;
    // Leaves two groups open, \field and \fldrslt, so each close of a field writes "}}". The
    // private data goes into a starred group that other readers skip.
    auto openField = [&](const Field& f, bool continued) {
        CloseRun();
        Raw("{\\field{\\*\\fldinst {\\*\\kvfield");
        if (continued) {
            Word("\\kvfcont");
        }
        Word("\\kvkind", f.kind);
        Word("\\kvfid", f.id);
        Raw("{\\*\\kvdataa ");
        Escaped(f.data[0]);
        Raw("}{\\*\\kvdatab ");
        Escaped(f.data[1]);
        Raw("}}");
        CString target = f.data[0];
        // Takes the part between the two markers: in "^Uabc^Tdef" ^T is found at 5, so Mid(2, 3)
        // gives "abc". Without ^T all after the prefix is used.
        if (f.kind == 2 && target.Left(2) == CString("^U")) {
            int t = target.Find(CString("^T"));
            target = t < 0 ? target.Mid(2) : target.Mid(2, t - 2);
        }
        if (f.kind == 1 || f.kind == 2) {
            Raw(" HYPERLINK \"");
            CString q = target;
            // A double quote would end the quoted argument early. The unchanged value was already
            // written in \kvdataa.
            q.Replace(CString("\""), CString("'"));
            Escaped(q);
            Raw("\"");
        } else if (!f.instruction.IsEmpty()) {
            Raw(" ");
            Escaped(f.instruction);
        }
        Raw("}{\\fldrslt ");
        openFields.push_back(&f);
        current = nullptr;
    };
    int pos = a;
    // At each position, paragraph properties come first, then fields that end, then fields closed
    // or reopened around table marks, then fields that start, and last the character itself. Each
    // pass moves pos on by at least one.
    while (pos < b) {
        char16_t c = m_s.CharAt(pos);
        if (atParaStart && c != kRowStart && c != kRowEnd) {
            ParaProps(m_s.ParaFormatOf(m_s.ParagraphOf(pos)), depth, m_s.ParagraphOf(pos));
            current = nullptr;
            atParaStart = false;
        }
        bool closedOverParagraph = false;
        while (!openFields.empty() && openFields.back()->end == pos) {
            CloseRun();
            Raw("}}");
            // A field that stays within one paragraph needs no repeat, because that paragraph's
            // properties were written before its group opened.
            closedOverParagraph = closedOverParagraph || HoldsParagraphMark(m_s, *openFields.back());
            openFields.pop_back();
            current = nullptr;
        }
        // The paragraph's properties set inside the field's group ended with it.
        if (closedOverParagraph && !atParaStart) {
            ParaProps(m_s.ParaFormatOf(m_s.ParagraphOf(pos)), depth, m_s.ParagraphOf(pos));
        }
        // A field that spans a table mark is closed before it and opened again after it.
        if (IsTableMark(c) && !openFields.empty()) {
            CloseRun();
            for (size_t i = openFields.size(); i-- > 0;) {
                Raw("}}");
            }
            suspended.insert(suspended.end(), openFields.begin(), openFields.end());
            openFields.clear();
            current = nullptr;
            // The properties of the paragraph the cell mark ends were set inside the groups.
            if (c == kCellMark && !atParaStart) {
                ParaProps(m_s.ParaFormatOf(m_s.ParagraphOf(pos)), depth, m_s.ParagraphOf(pos));
            }
        } else if (!IsTableMark(c) && !suspended.empty()) {
            for (const Field* f : suspended) {
                // A field that ended at or before this position has no text left and stays closed.
                // The rest reopen outermost first, which restores the old nesting.
                if (f->end > pos) {
                    openField(*f, true);
                }
            }
            suspended.clear();
        }
        while (nextField < fields.size() && fields[nextField]->start == pos) {
            openField(*fields[nextField++], false);
        }
        if (c == kRowStart) {
            ++depth;
            const Anchor* an = m_s.AnchorAt(pos);
            // A row start without an anchor gets an empty row. An anchor holding something other
            // than a row makes std::get throw.
            TableRow row = an ? std::get<TableRow>(an->data) : TableRow{};
            rowStack.push_back(row);
            CloseRun();
            current = nullptr;
            // Only an outermost row is defined at its start. Nested rows put their definition at
            // the row end, inside \nesttableprops.
            if (depth == 1) {
                Raw("\r\n");
                Word("\\pard");
                RowDef(row);
            }
            atParaStart = true;
            ++pos;
            continue;
        }
        if (c == kRowEnd) {
            // Copied before the pop, because the nested case below still needs the definition. A
            // row end whose start lies before the range finds the stack empty.
            TableRow row = rowStack.empty() ? TableRow{} : rowStack.back();
            if (!rowStack.empty())
                rowStack.pop_back();
            // the row end is in a group of its own format, as every run
            CharProps(m_s.CharFormatAt(pos));
            if (depth <= 1) {
                Word("\\row");
            } else {
                Raw("{\\*\\nesttableprops");
                RowDef(row);
                Word("\\nestrow");
                // Readers without nested tables skip the starred group and use this \par in its
                // place.
                Raw("}{\\nonesttables\\par}");
            }
            CloseRun();
            Raw("\r\n");
            if (depth > 0)
                --depth;
            atParaStart = true;
            current = nullptr;
            ++pos;
            continue;
        }
        if (c == kParaMark || c == kCellMark) {
            const CharFormat& f = m_s.CharFormatAt(pos);
            // A mark has a format of its own, so it joins the open run only if the formats are
            // equal.
            if (!current || !(*current == f)) {
                CharProps(f);
                current = &f;
            }
            if (c == kParaMark) {
                Word("\\par");
            } else {
                Word(depth > 1 ? "\\nestcell" : "\\cell");
            }
            CloseRun();
            current = nullptr;
            Raw("\r\n");
            atParaStart = true;
            ++pos;
            continue;
        }
        if (c == kObjectChar) {
            const CharFormat& f = m_s.CharFormatAt(pos);
            if (!current || !(*current == f)) {
                CharProps(f);
                current = &f;
            }
            // An object character with no anchor, or with one that is not a picture, adds nothing
            // inside its run.
            if (const Anchor* an = m_s.AnchorAt(pos)) {
                if (const kv::rtf::Picture* p = std::get_if<kv::rtf::Picture>(&an->data)) {
                    Picture(*p);
                }
            }
            ++pos;
            continue;
        }
        // a run of text up to the next special character, run end or field boundary
        int end = std::min(b, m_s.RunEnd(pos));
        // Braces must fall exactly on field boundaries, so the text stops there. The innermost end
        // is enough to test, as fields around it cannot end sooner; the list is sorted by start,
        // so the next field is the nearest.
        if (!openFields.empty())
            end = std::min(end, openFields.back()->end);
        if (nextField < fields.size())
            end = std::min(end, fields[nextField]->start);
        int k = pos;
        while (k < end) {
            char16_t d = m_s.CharAt(k);
            if (IsParagraphEnd(d) || d == kObjectChar)
                break;
            ++k;
        }
        // Takes at least one character even if the scan stopped at once, so the loop cannot stand
        // still.
        end = std::max(k, pos + 1);
        const CharFormat& f = m_s.CharFormatAt(pos);
        if (!current || !(*current == f)) {
            CharProps(f);
            current = &f;
        }
        Text(m_s.Slice(pos, end), f.charset);
        pos = end;
    }
    // Closes the fields that end exactly at b, which the loop leaves before it can handle.
    while (!openFields.empty()) {
        CloseRun();
        Raw("}}");
        openFields.pop_back();
        current = nullptr;
    }
    // the last paragraph ends with \par as well; readers take a final \par as the last mark
    if (atParaStart) {
        // True here after an empty range or when the last character ended a paragraph or row; the
        // closing \par below then needs properties of its own.
        ParaProps(m_s.ParaFormatOf(m_s.ParagraphOf(b)), depth, m_s.ParagraphOf(b));
    }
    CloseRun();
    while (depth > 0) {
        // an unterminated row in the range: close it so that other readers see a table
        Word("\\cell");
        Word("\\row");
        --depth;
    }
    // Uses the format of the last character: a range from 2 to 7 takes position 6. An empty range
    // takes a, whose font and colours were collected at the start.
    CharProps(m_s.CharFormatAt(std::max(a, b - 1)));
    Word("\\par");
    CloseRun();
    Raw("\r\n}");
    (void)saved;
    return m_o;
}

} // namespace

// Returns fields sorted by start, with outer before inner, and no two crossing; Run relies on
// both. The pointers refer to elements of s.Fields(), so the story must not change while they are
// in use.
std::vector<const Field*> WritableFields(const Story& s, int from, int to) {
    std::vector<const Field*> candidates;
    for (const Field& f : s.Fields()) {
        // Fields that reach over an edge of the range, and empty ones, are dropped, so no group is
        // left half in the output.
        if (f.start < from || f.end > to || f.end <= f.start) {
            continue;
        }
        candidates.push_back(&f);
    }
    // Outer fields first where two start together.
    std::stable_sort(candidates.begin(), candidates.end(), [](const Field* x, const Field* y) {
        return x->start != y->start ? x->start < y->start : x->end > y->end;
    });
    std::vector<const Field*> kept;
    std::vector<const Field*> open;
    for (const Field* f : candidates) {
        // Ends are exclusive, so a field that ends where the next one starts is no longer around
        // it.
        while (!open.empty() && open.back()->end <= f->start) {
            open.pop_back();
        }
        // RTF groups cannot cross. After a field from 0 to 10, one from 5 to 15 is dropped, while
        // one from 5 to 8 is kept as nested.
        if (!open.empty() && f->end > open.back()->end) {
            continue;
        }
        open.push_back(f);
        kept.push_back(f);
    }
    return kept;
}

std::string WriteRtf(const Story& story, const RtfWriteOptions& options) {
    int a = std::clamp(options.from, 0, story.Length());
    // A negative end means the end of the story. An end before the start is raised to it: from 8
    // and to 3 give an empty range at 8, which still yields a complete document with one
    // paragraph.
    int b = options.to < 0 ? story.Length() : std::clamp(options.to, a, story.Length());
    Writer w(story, a, b);
    return w.Run();
}

} // namespace kv::rtf
