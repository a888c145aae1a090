#include "platform/rtf/RtfReader.h"

#include "platform/rtf/CodePage.h"
#include "platform/rtf/SymbolFonts.h"

#include <algorithm>
#include <climits>
#include <map>
#include <optional>
#include <unordered_set>

namespace kv::rtf {

namespace {

using namespace std::string_view_literals;

constexpr int kMaxDepth = 4096;
constexpr int kMaxTableDepth = 16;
// What the writer makes of the deepest field stays within kMaxDepth: the document's group, two a
// field, and at most three more inside the innermost (its data, or a run, a picture and its file).
static_assert(1 + 2 * kMaxFieldNesting + 3 < kMaxDepth);

enum class Dest {
    Text,
    Skip,
    FontTable,
    FontEntry,
    ColorTable,
    Pn,
    PnTextBefore,
    PnTextAfter,
    ListTable,
    List,
    ListLevel,
    LevelText,
    ListOverrideTable,
    ListOverride,
    FieldGroup,
    FieldInst,
    FieldResult,
    FieldData0,
    FieldData1,
    Pict,
    PictFile,
    Object,
    NestTableProps,
    Stylesheet,
    StyleEntry,
    DefChp, // the document's default character and paragraph formats
    DefPap,
};

// Bounds of numeric parameters, so that no sum or product made of them can overflow.
constexpr int kMaxTwips = 31680;         // 22 inches: spacing, line spacing, row heights, pictures
constexpr int kMaxPosition = 10'000'000; // indents, tab stops, cell edges
constexpr int kMaxCount = 32767;         // list starts, numbering tabs

int Clamp(int v, int lo, int hi) {
    return std::clamp(v, lo, hi);
}

// A control word kept to be applied later (a style's or the defaults' formats).
struct KeptWord {
    std::u16string word;
    bool has = false;
    int param = 0;
};

struct StyleDef {
    int base = -1;
    std::vector<KeptWord> words;
};

struct ListLevel {
    int nfc = 0;
    int font = -1;
    int start = 1;
    int fi = 0;
    int li = 0;
    std::u16string text; // level text: length unit, then characters; placeholders below 10
};

struct ListDef {
    int id = 0;
    std::vector<ListLevel> levels;
};

struct PnState {
    WORD numbering = 0;
    WORD style = PFNS_PLAIN;
    int start = 1;
    int indent = 0;
    bool cont = false;
    int level = -1; // \pnlvlN, 0-based
    int font = -1;
    std::u16string before, after;
};

struct FieldContext {
    std::u16string instruction;
    int resultStart = -1;
    int kind = -1; // our own fields carry their kind and id
    int id = 0;
    std::u16string data[2];
    bool continued = false; // the rest of the field before it, after a table mark
    bool tooDeep = false;   // nested beyond kMaxFieldNesting: its result is text only
};

struct State {
    Dest dest = Dest::Text;
    CharFormat cf;
    ParaFormat pf;
    int uc = 1;
    int font = -1;
    bool inTable = false;
    int itap = 0;
    int listOverride = 0;
    int listLevel = 0;
    int ownListId = -1; // our own list id (\kvlistid), when written by us
    TabAlign nextTab = TabAlign::Left;
    bool starNext = false;
};

struct CellDef {
    TableCell cell;
    int side = -1; // the border being described: 0 left, 1 top, 2 right, 3 bottom
};

class Reader {
public:
    Reader(std::u16string_view in, bool bytes, Story& out, const RtfReadOptions& o)
        : m_in(in), m_bytes(bytes), m_out(out), m_b(out), m_opt(o) {}

    void Run();

private:
    // Input
    bool AtEnd() const { return m_pos >= m_in.size(); }
    char16_t Peek() const { return m_in[m_pos]; }
    char16_t Get() { return m_in[m_pos++]; }

    void ControlWord(std::u16string_view word, bool hasParam, int param);
    void ControlSymbol(char16_t c);
    void Text(char16_t c);
    void Byte(unsigned char b);
    void FlushBytes();
    void Emit(std::u16string_view text);
    void EmitChar(char16_t c) { Emit(std::u16string_view(&c, 1)); }
    void OpenGroup();
    void CloseGroup();
    void SetDest(Dest d) { m_st.back().dest = d; }
    State& S() { return m_st.back(); }

    // Paragraphs and tables
    void EndParagraph(char16_t mark);
    void EnsureRows(int depth);
    void EndCell(int depth);
    void EndRow(int depth);
    void CloseAllRows();
    void ApplyList(ParaFormat& pf);
    void PnFinished(const PnState& pn, State& target);
    CharFormat PlainFormat() const;
    int CodePage() const;
    void FieldFinished(FieldContext& fc);
    void PictFinished();
    void SetFont(int n);
    void ApplyWords(const std::vector<KeptWord>& words);
    void ApplyStyle(int n, int depth);
    void BreakParagraph();
    std::optional<COLORREF> Color(int i) const {
        if (i < 0 || i >= static_cast<int>(m_colors.size())) {
            return std::nullopt;
        }
        return m_colors[static_cast<size_t>(i)];
    }

    std::u16string_view m_in;
    size_t m_pos = 0;
    bool m_bytes;
    Story& m_out;
    StoryBuilder m_b;
    RtfReadOptions m_opt;

    std::vector<State> m_st;
    int m_overflowDepth = 0;
    int m_skipChars = 0; // \uN fallback still to skip

    int m_docCodePage = 1252;
    int m_defaultFont = 0;
    struct FontEntry {
        CString name;
        int charset = -1;
        BYTE family = 0;
    };
    std::map<int, FontEntry> m_fonts;
    int m_fontNumber = -1;
    std::u16string m_fontName;
    std::vector<std::optional<COLORREF>> m_colors;
    int m_red = 0, m_green = 0, m_blue = 0;
    bool m_colorSet = false;

    std::string m_pending;
    int m_pendingCp = 0;

    // Lists
    std::map<int, ListDef> m_lists;
    std::map<int, int> m_overrides; // \ls -> list id
    ListDef m_list;
    ListLevel m_level;
    int m_overrideList = 0, m_overrideLs = 0;
    PnState m_pn;

    // Tables
    int m_openRows = 0;
    std::vector<int> m_rowStarts;    // positions of the open rows' starts
    std::vector<TableRow> m_rowDefs; // row definitions by depth (index depth - 1)
    std::vector<CellDef> m_cellDefs; // pending cell properties by depth
    int m_defDepth = 1;
    bool m_paraHasText = false;
    int m_borderTarget = -1; // -1 none, 0..3 the cell border being defined, 4 row border

    // Fields
    std::vector<FieldContext> m_fields;

    // Pictures
    Picture m_pict;
    std::string m_pictHex;
    bool m_pictIsBinary = false;
    int m_picwGoal = 0, m_pichGoal = 0, m_picw = 0, m_pich = 0;

    bool m_lastWasPar = false;
    ParaFormat m_finalPf;

    // Styles and the document's defaults
    std::map<int, StyleDef> m_styles;
    StyleDef m_style;
    int m_styleNumber = 0;
    std::vector<KeptWord> m_defChp, m_defPap;
    int m_replaying = 0;

    int m_footnotes = 0;
};

int Hex(char16_t c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

bool IsLetter(char16_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

CharFormat Reader::PlainFormat() const {
    CharFormat f;
    auto it = m_fonts.find(m_defaultFont);
    if (it != m_fonts.end() && !it->second.name.IsEmpty()) {
        f.face = it->second.name;
        f.charset = static_cast<BYTE>(std::max(0, it->second.charset));
        f.pitchAndFamily = it->second.family;
    } else {
        f.face = m_out.DefaultCharFormat().face;
    }
    return f;
}

int Reader::CodePage() const {
    int font = m_st.empty() ? -1 : m_st.back().font;
    if (!m_st.empty() && (m_st.back().dest == Dest::FontEntry || m_st.back().dest == Dest::FontTable)) {
        font = m_fontNumber; // a font's name is in its own charset
    }
    auto it = m_fonts.find(font);
    if (it != m_fonts.end() && it->second.charset >= 0) {
        int cp = CodePageOfCharset(it->second.charset);
        if (cp != 0) {
            return cp;
        }
    }
    return m_docCodePage;
}

void Reader::SetFont(int n) {
    State& s = S();
    s.font = n;
    auto it = m_fonts.find(n);
    if (it != m_fonts.end()) {
        if (!it->second.name.IsEmpty()) {
            s.cf.face = it->second.name;
        }
        s.cf.charset = static_cast<BYTE>(std::max(0, it->second.charset));
        s.cf.pitchAndFamily = it->second.family;
    }
}

void Reader::Run() {
    // the text is shorter than its RTF: room for it once saves growing it step by step
    m_b.Reserve(m_in.size());
    m_st.push_back(State{});
    m_st.back().dest = Dest::Skip; // until the first group opens
    S().cf = CharFormat{};
    S().cf.face = m_out.DefaultCharFormat().face;
    m_rowDefs.resize(kMaxTableDepth);
    m_cellDefs.resize(kMaxTableDepth);
    while (!AtEnd()) {
        char16_t c = Get();
        if (c == '{') {
            FlushBytes();
            OpenGroup();
        } else if (c == '}') {
            FlushBytes();
            CloseGroup();
            if (m_st.size() == 1 && m_overflowDepth == 0) {
                break; // the document's group is closed
            }
        } else if (c == '\\') {
            if (AtEnd()) {
                break;
            }
            char16_t d = Peek();
            if (IsLetter(d)) {
                size_t start = m_pos;
                while (!AtEnd() && IsLetter(Peek())) {
                    ++m_pos;
                }
                std::u16string_view word = m_in.substr(start, std::min<size_t>(m_pos - start, 32));
                bool neg = false, has = false;
                long long v = 0;
                if (!AtEnd() && Peek() == '-' && m_pos + 1 < m_in.size() && m_in[m_pos + 1] >= '0' &&
                    m_in[m_pos + 1] <= '9') {
                    neg = true;
                    ++m_pos;
                }
                int digits = 0;
                while (!AtEnd() && Peek() >= '0' && Peek() <= '9') {
                    if (digits < 10) {
                        v = v * 10 + (Peek() - '0');
                    }
                    ++digits;
                    ++m_pos;
                    has = true;
                }
                if (!AtEnd() && Peek() == ' ') {
                    ++m_pos;
                }
                v = std::clamp(neg ? -v : v, static_cast<long long>(INT_MIN),
                               static_cast<long long>(INT_MAX));
                if (word == u"bin"sv) {
                    FlushBytes();
                    // raw bytes follow; they are skipped (or taken as picture data)
                    long long n = has ? v : 0;
                    if (n < 0) {
                        n = 0;
                    }
                    size_t take = std::min<size_t>(static_cast<size_t>(n), m_in.size() - m_pos);
                    if (S().dest == Dest::Pict) {
                        for (size_t i = 0; i < take; ++i) {
                            m_pict.data += static_cast<char>(m_in[m_pos + i] & 0xFF);
                        }
                        m_pictIsBinary = true;
                    }
                    m_pos += take;
                    continue;
                }
                if (word != u"u" && !(word.size() == 1 && word[0] == 'u')) {
                    if (m_skipChars > 0) {
                        --m_skipChars;
                        continue;
                    }
                }
                ControlWord(word, has, static_cast<int>(v));
            } else {
                ++m_pos;
                if (d == '\'') {
                    int h1 = AtEnd() ? -1 : Hex(Peek());
                    if (h1 >= 0) {
                        ++m_pos;
                    }
                    int h2 = (h1 < 0 || AtEnd()) ? -1 : Hex(Peek());
                    if (h2 >= 0) {
                        ++m_pos;
                    }
                    if (m_skipChars > 0) {
                        --m_skipChars;
                        continue;
                    }
                    if (h1 >= 0 && h2 >= 0) {
                        Byte(static_cast<unsigned char>(h1 * 16 + h2));
                    }
                } else {
                    if (m_skipChars > 0 && d != '{' && d != '}' && d != '\\') {
                        --m_skipChars;
                        continue;
                    }
                    m_skipChars = 0;
                    ControlSymbol(d);
                }
            }
        } else if (c == '\r' || c == '\n') {
            // line ends in the source carry no text
        } else {
            if (m_skipChars > 0) {
                --m_skipChars;
                continue;
            }
            Text(c);
        }
    }
    FlushBytes();
    // Truncated input: close what is open.
    while (m_st.size() > 1) {
        CloseGroup();
    }
    CloseAllRows();
    m_b.DropFinalMark();
    m_b.Finish(m_finalPf);
}

Dest ChildDest(Dest p) {
    switch (p) {
    case Dest::Text:
    case Dest::FieldInst:
    case Dest::FieldData0:
    case Dest::FieldData1:
    case Dest::Pn:
    case Dest::PnTextBefore:
    case Dest::PnTextAfter:
    case Dest::LevelText:
    case Dest::PictFile:
    case Dest::NestTableProps:
        return p;
    case Dest::FontTable:
        return Dest::FontEntry;
    case Dest::Stylesheet:
        return Dest::StyleEntry;
    default:
        return Dest::Skip;
    }
}

void Reader::OpenGroup() {
    m_skipChars = 0;
    if (m_overflowDepth > 0 || m_st.size() >= kMaxDepth) {
        ++m_overflowDepth;
        return;
    }
    State s = m_st.back();
    s.starNext = false;
    s.dest = m_st.size() == 1 ? Dest::Text : ChildDest(s.dest);
    if (s.dest == Dest::StyleEntry) {
        m_style = StyleDef{};
        m_styleNumber = 0;
    }
    m_st.push_back(std::move(s));
}

void Reader::CloseGroup() {
    m_skipChars = 0;
    if (m_overflowDepth > 0) {
        --m_overflowDepth;
        return;
    }
    if (m_st.size() <= 1) {
        return;
    }
    State closing = std::move(m_st.back());
    if (m_st.size() == 2) {
        // the document's group: its paragraph format is that of the last paragraph
        m_finalPf = closing.pf;
        ApplyList(m_finalPf);
    }
    m_st.pop_back();
    Dest parent = m_st.back().dest;
    switch (closing.dest) {
    case Dest::FontTable:
        if (m_st.back().font < 0) {
            SetFont(m_defaultFont);
        }
        break;
    case Dest::FontEntry:
        if (m_fontNumber >= 0 && !m_fontName.empty()) {
            // the name ends at its semicolon, handled in Text; an entry without one ends here
            FontEntry& e = m_fonts[m_fontNumber];
            if (e.name.IsEmpty()) {
                std::u16string n = m_fontName;
                while (!n.empty() && (n.back() == ' ' || n.back() == ';')) {
                    n.pop_back();
                }
                e.name = CString(n);
            }
        }
        m_fontName.clear();
        break;
    case Dest::Pn:
        if (parent != Dest::Pn) {
            PnFinished(m_pn, m_st.back());
        }
        break;
    case Dest::ListLevel:
        if (parent == Dest::List) {
            m_list.levels.push_back(m_level);
        }
        break;
    case Dest::List:
        if (parent == Dest::ListTable) {
            m_lists[m_list.id] = m_list;
        }
        break;
    case Dest::ListOverride:
        if (m_overrideLs != 0) {
            m_overrides[m_overrideLs] = m_overrideList;
        }
        break;
    case Dest::StyleEntry:
        if (parent == Dest::Stylesheet && m_styles.size() < 4096) {
            m_styles[m_styleNumber] = std::move(m_style);
        }
        m_style = StyleDef{};
        break;
    case Dest::FieldGroup:
        if (!m_fields.empty()) {
            FieldFinished(m_fields.back());
            m_fields.pop_back();
        }
        break;
    case Dest::Pict:
        if (parent != Dest::Pict) {
            PictFinished();
        }
        break;
    default:
        break;
    }
    // Paragraph properties set inside a \pn group belong to the paragraph outside it.
}

void Reader::PnFinished(const PnState& pn, State& target) {
    ParaFormat& pf = target.pf;
    if (pn.numbering == 0 && !pn.cont) {
        return;
    }
    if (pn.cont) {
        pf.numberingStyle = PFNS_NONUMBER;
        pf.numbering = pn.numbering ? pn.numbering : (pf.numbering ? pf.numbering : PFN_BULLET);
        pf.numberingStart = static_cast<WORD>(std::clamp(pn.start, 0, 65535));
        pf.numberingTab = static_cast<WORD>(std::clamp(pn.indent, 0, 32767));
        return;
    }
    pf.numbering = pn.numbering;
    pf.numberingStart = static_cast<WORD>(std::clamp(pn.start, 0, 65535));
    pf.numberingTab = static_cast<WORD>(std::clamp(pn.indent, 0, 32767));
    if (pn.level >= 0) {
        pf.listLevel = pn.level;
    }
    if (pn.numbering == PFN_BULLET) {
        std::u16string b = pn.before;
        if (!b.empty()) {
            auto f = m_fonts.find(pn.font);
            const std::u16string face = f != m_fonts.end() ? std::u16string(f->second.name.str()) : u"";
            for (auto& ch : b) {
                ch = ch == 0xB7 ? char16_t(0x2022) : SymbolToUnicode(face, ch);
            }
            pf.bulletText = CString(b);
        }
        pf.numberingStyle = PFNS_PLAIN;
    } else {
        if (pn.before == u"(" && pn.after == u")") {
            pf.numberingStyle = PFNS_PARENS;
        } else if (pn.after == u")") {
            pf.numberingStyle = PFNS_PAREN;
        } else if (pn.after == u".") {
            pf.numberingStyle = PFNS_PERIOD;
        } else {
            pf.numberingStyle = PFNS_PLAIN;
        }
    }
}

void Reader::ApplyList(ParaFormat& pf) {
    // Word lists (\ls) win over nothing; \pn already filled pf when present.
    State& s = S();
    if (s.ownListId >= 0) {
        // our own lists: the \pn group holds the exact format
        pf.listId = s.ownListId;
        pf.listLevel = s.listLevel;
        return;
    }
    if (s.listOverride == 0) {
        return;
    }
    pf.listId = s.listOverride;
    pf.listLevel = s.listLevel;
    auto o = m_overrides.find(s.listOverride);
    int listId = o != m_overrides.end() ? o->second : 0;
    auto l = m_lists.find(listId);
    if (l == m_lists.end() || l->second.levels.empty()) {
        if (pf.numbering == 0) {
            pf.numbering = PFN_BULLET;
        }
        return;
    }
    const ListLevel& lv = l->second.levels[static_cast<size_t>(
        std::clamp(s.listLevel, 0, static_cast<int>(l->second.levels.size()) - 1))];
    switch (lv.nfc) {
    case 23:
        pf.numbering = PFN_BULLET;
        break;
    case 255:
        pf.numbering = 0;
        pf.listId = 0;
        pf.listLevel = 0;
        return;
    case 1:
        pf.numbering = PFN_UCROMAN;
        break;
    case 2:
        pf.numbering = PFN_LCROMAN;
        break;
    case 3:
        pf.numbering = PFN_UCLETTER;
        break;
    case 4:
        pf.numbering = PFN_LCLETTER;
        break;
    default:
        pf.numbering = PFN_ARABIC;
        break;
    }
    pf.numberingStart = static_cast<WORD>(std::clamp(lv.start, 0, 65535));
    // level text: first unit is the length, placeholders are units below 10
    std::u16string t = lv.text.empty() ? u"" : lv.text.substr(1);
    if (pf.numbering == PFN_BULLET) {
        auto f = m_fonts.find(lv.font);
        const std::u16string face = f != m_fonts.end() ? std::u16string(f->second.name.str()) : u"";
        const bool symbol = IsSymbolFont(face) || (f != m_fonts.end() && f->second.charset == 2);
        std::u16string b;
        for (char16_t ch : t) {
            if (ch >= 10 && ch != ';') {
                if (symbol && ch >= 0x80 && ch < 0xF000) {
                    const int byte = EncodeWindows1252(ch); // a byte read through the document's code page
                    ch = byte >= 0 ? static_cast<char16_t>(byte) : ch;
                }
                b += ch == 0xB7 ? char16_t(0x2022) : SymbolToUnicode(face, ch);
            }
        }
        if (!b.empty()) {
            pf.bulletText = CString(b);
        }
        pf.numberingStyle = PFNS_PLAIN;
    } else {
        size_t ph = t.find_first_of(u"\x00\x01\x02\x03\x04\x05\x06\x07\x08", 0, 9);
        std::u16string before = ph == std::u16string::npos ? u"" : t.substr(0, ph);
        std::u16string after = ph == std::u16string::npos ? u"" : t.substr(ph + 1);
        while (!after.empty() && after.back() == ';') {
            after.pop_back();
        }
        if (before == u"(" && !after.empty() && after[0] == ')') {
            pf.numberingStyle = PFNS_PARENS;
        } else if (!after.empty() && after[0] == ')') {
            pf.numberingStyle = PFNS_PAREN;
        } else if (!after.empty() && after[0] == '.') {
            pf.numberingStyle = PFNS_PERIOD;
        } else {
            pf.numberingStyle = PFNS_PLAIN;
        }
    }
}

void Reader::Byte(unsigned char b) {
    State& s = S();
    if (s.dest == Dest::Pict) {
        return;
    }
    int cp = CodePage();
    if (!m_pending.empty() && m_pendingCp != cp) {
        FlushBytes();
    }
    m_pendingCp = cp;
    m_pending += static_cast<char>(b);
}

void Reader::FlushBytes() {
    if (m_pending.empty()) {
        return;
    }
    std::string bytes;
    bytes.swap(m_pending);
    Emit(DecodeCodePage(m_pendingCp, bytes));
}

void Reader::Text(char16_t c) {
    State& s = S();
    if (s.dest == Dest::Pict) {
        if (Hex(c) >= 0) {
            m_pictHex += static_cast<char>(c);
        }
        return;
    }
    if (c >= 0x80 && m_bytes) {
        Byte(static_cast<unsigned char>(c));
        return;
    }
    // a trail byte of a double-byte character may be a plain ASCII character
    if (!m_pending.empty() && c < 0x80) {
        int cp = m_pendingCp;
        size_t i = 0;
        bool needTrail = false;
        while (i < m_pending.size()) {
            if (IsLeadByte(cp, static_cast<unsigned char>(m_pending[i]))) {
                if (i + 1 >= m_pending.size()) {
                    needTrail = true;
                    break;
                }
                i += 2;
            } else {
                ++i;
            }
        }
        if (needTrail) {
            m_pending += static_cast<char>(c);
            return;
        }
    }
    FlushBytes();
    if (s.dest == Dest::FontEntry || s.dest == Dest::FontTable) {
        if (c == ';') {
            if (m_fontNumber >= 0) {
                std::u16string n = m_fontName;
                while (!n.empty() && n.back() == ' ') {
                    n.pop_back();
                }
                while (!n.empty() && n.front() == ' ') {
                    n.erase(n.begin());
                }
                m_fonts[m_fontNumber].name = CString(n);
            }
            m_fontName.clear();
        } else {
            m_fontName += c;
        }
        return;
    }
    if (s.dest == Dest::ColorTable) {
        if (c == ';') {
            if (m_colorSet) {
                m_colors.push_back(RGB(m_red, m_green, m_blue));
            } else {
                m_colors.push_back(std::nullopt);
            }
            m_red = m_green = m_blue = 0;
            m_colorSet = false;
        }
        return;
    }
    EmitChar(c);
}

void Reader::Emit(std::u16string_view text) {
    if (text.empty()) {
        return;
    }
    State& s = S();
    switch (s.dest) {
    case Dest::Text:
        break;
    case Dest::FontTable:
    case Dest::FontEntry:
        for (char16_t c : text) {
            if (c == ';') {
                Text(c);
            } else {
                m_fontName += c;
            }
        }
        return;
    case Dest::FieldInst:
        if (!m_fields.empty()) {
            m_fields.back().instruction.append(text);
        }
        return;
    case Dest::FieldData0:
    case Dest::FieldData1:
        if (!m_fields.empty()) {
            m_fields.back().data[s.dest == Dest::FieldData0 ? 0 : 1].append(text);
        }
        return;
    case Dest::PnTextBefore:
        m_pn.before.append(text);
        return;
    case Dest::PnTextAfter:
        m_pn.after.append(text);
        return;
    case Dest::LevelText:
        m_level.text.append(text);
        return;
    case Dest::PictFile:
        m_pict.fileName += CString(std::u16string(text));
        return;
    default:
        return;
    }
    if (s.cf.hidden && !m_opt.keepHidden) {
        return;
    }
    // text inside a table paragraph opens the rows it belongs to
    if (m_opt.tables && s.inTable) {
        EnsureRows(std::max(1, s.itap));
    }
    m_lastWasPar = false;
    m_paraHasText = true;
    auto isMark = [](char16_t c) { return c == 0 || IsParagraphEnd(c) || c == kObjectChar; };
    if (std::none_of(text.begin(), text.end(), isMark)) {
        m_b.Append(text, s.cf);
        return;
    }
    std::u16string clean;
    clean.reserve(text.size());
    for (char16_t c : text) {
        if (!isMark(c)) {
            clean += c; // marks only come from control words
        }
    }
    m_b.Append(clean, s.cf);
}

void Reader::EndParagraph(char16_t mark) {
    FlushBytes();
    State& s = S();
    ParaFormat pf = s.pf;
    ApplyList(pf);
    if (m_opt.tables && s.inTable && mark == kParaMark) {
        EnsureRows(std::max(1, s.itap));
    }
    CharFormat cf = s.cf;
    cf.hidden = cf.hidden && m_opt.keepHidden;
    m_b.EndParagraph(mark, cf, pf);
    m_paraHasText = false;
    m_lastWasPar = mark == kParaMark;
}

void Reader::EnsureRows(int depth) {
    depth = std::min(depth, kMaxTableDepth);
    if (m_openRows < depth && m_b.Length() > 0 && !IsParagraphEnd(m_b.Last())) {
        // a table begins a paragraph
        ParaFormat pf = S().pf;
        ApplyList(pf);
        CharFormat cf = S().cf;
        cf.hidden = cf.hidden && m_opt.keepHidden;
        m_b.EndParagraph(kParaMark, cf, pf);
    }
    while (m_openRows < depth) {
        State& s = S();
        CharFormat cf = s.cf;
        cf.hidden = false;
        ParaFormat pf = s.pf;
        int pos = m_b.Length();
        m_b.EndParagraph(kRowStart, cf, pf);
        TableRow row = m_rowDefs[static_cast<size_t>(m_openRows)];
        m_b.AddAnchor(pos, row);
        m_rowStarts.push_back(pos);
        ++m_openRows;
    }
}

void Reader::EndCell(int depth) {
    depth = std::clamp(depth, 1, kMaxTableDepth);
    if (!m_opt.tables) {
        EndParagraph(kParaMark);
        return;
    }
    while (m_openRows > depth) {
        EndRow(m_openRows);
    }
    EnsureRows(depth);
    EndParagraph(kCellMark);
}

void Reader::EndRow(int depth) {
    depth = std::clamp(depth, 1, kMaxTableDepth);
    if (!m_opt.tables || m_openRows < depth) {
        return;
    }
    while (m_openRows > depth) {
        EndRow(m_openRows);
    }
    State& s = S();
    CharFormat cf = s.cf;
    cf.hidden = false;
    int start = m_rowStarts.back();
    // the definition in force at the row's end (Word repeats it there) describes the row
    if (Anchor* a = m_b.FindAnchor(start)) {
        TableRow def = m_rowDefs[static_cast<size_t>(depth - 1)];
        if (!def.cells.empty() || std::get<TableRow>(a->data).cells.empty()) {
            a->data = def;
        }
    }
    m_b.EndParagraph(kRowEnd, cf, s.pf);
    m_rowStarts.pop_back();
    --m_openRows;
    m_paraHasText = false;
}

void Reader::CloseAllRows() {
    while (m_openRows > 0) {
        // a truncated row: close its last cell when it has content after the last cell mark
        if (m_b.Last() != kCellMark) {
            EndParagraph(kCellMark);
        }
        EndRow(m_openRows);
    }
}

void Reader::FieldFinished(FieldContext& fc) {
    if (!m_opt.fields || fc.resultStart < 0 || fc.tooDeep) {
        return;
    }
    int end = m_b.Length();
    if (end <= fc.resultStart) {
        return;
    }
    Field f;
    f.start = fc.resultStart;
    f.end = end;
    std::u16string inst = fc.instruction;
    size_t i = inst.find_first_not_of(u" \t");
    inst = i == std::u16string::npos ? u"" : inst.substr(i);
    if (fc.kind >= 0) {
        f.kind = fc.kind;
        f.id = fc.id;
        f.data[0] = CString(fc.data[0]);
        f.data[1] = CString(fc.data[1]);
    } else if (inst.size() >= 9 && CString(inst.substr(0, 9)).CompareNoCaseAscii(CString("HYPERLINK")) == 0) {
        // HYPERLINK "address" [\l "bookmark"] [\o "tip"] ...
        std::u16string rest = inst.substr(9);
        std::u16string url, bookmark;
        size_t k = 0;
        auto readArg = [&](std::u16string& out) {
            while (k < rest.size() && rest[k] == ' ') {
                ++k;
            }
            if (k < rest.size() && rest[k] == '"') {
                ++k;
                while (k < rest.size() && rest[k] != '"') {
                    out += rest[k++];
                }
                ++k;
            } else {
                while (k < rest.size() && rest[k] != ' ') {
                    out += rest[k++];
                }
            }
        };
        while (k < rest.size()) {
            while (k < rest.size() && rest[k] == ' ') {
                ++k;
            }
            if (k >= rest.size()) {
                break;
            }
            if (rest[k] == '\\' && k + 1 < rest.size()) {
                char16_t sw = rest[k + 1];
                k += 2;
                std::u16string arg;
                if (sw == 'l') {
                    readArg(bookmark);
                } else if (sw == 'o' || sw == 't' || sw == 'm') {
                    readArg(arg);
                }
            } else {
                std::u16string arg;
                readArg(arg);
                if (url.empty()) {
                    url = arg;
                }
            }
        }
        if (!bookmark.empty()) {
            url += u"#" + bookmark;
        }
        f.kind = 1;
        f.data[0] = CString(url);
        f.data[1] = CString(url);
    } else {
        return; // other fields keep their result text only
    }
    // A field the writer closed at a table mark and opened again after it is one field.
    if (fc.continued) {
        if (Field* before = m_b.FieldContinuedBy(f)) {
            before->end = f.end;
            return;
        }
    }
    m_b.AddField(std::move(f));
}

void Reader::PictFinished() {
    if (!m_opt.pictures) {
        return;
    }
    if (!m_pictIsBinary) {
        m_pict.data.clear();
        for (size_t i = 0; i + 1 < m_pictHex.size(); i += 2) {
            m_pict.data += static_cast<char>(Hex(m_pictHex[i]) * 16 + Hex(m_pictHex[i + 1]));
        }
    }
    m_pict.width = m_picwGoal > 0 ? m_picwGoal : std::min(m_picw * 15, kMaxTwips);
    m_pict.height = m_pichGoal > 0 ? m_pichGoal : std::min(m_pich * 15, kMaxTwips);
    if (m_pict.data.empty() && m_pict.fileName.IsEmpty()) {
        return;
    }
    State& s = S();
    if (s.dest != Dest::Text || (s.cf.hidden && !m_opt.keepHidden)) {
        return;
    }
    if (m_opt.tables && s.inTable) {
        EnsureRows(std::max(1, s.itap));
    }
    int pos = m_b.Length();
    char16_t oc = kObjectChar;
    m_b.Append(std::u16string_view(&oc, 1), s.cf);
    m_b.AddAnchor(pos, m_pict);
    m_paraHasText = true;
}

void Reader::ApplyWords(const std::vector<KeptWord>& words) {
    if (m_replaying > 0 || words.empty()) {
        return;
    }
    ++m_replaying;
    for (const KeptWord& k : words) {
        if (k.word != u"plain" && k.word != u"pard") {
            ControlWord(k.word, k.has, k.param);
        }
    }
    --m_replaying;
}

void Reader::ApplyStyle(int n, int depth) {
    auto it = m_styles.find(n);
    if (it == m_styles.end() || depth > 8 || m_replaying > 0) {
        return;
    }
    const int base = it->second.base;
    if (base >= 0 && base != n) {
        ApplyStyle(n >= 100000 ? base + (n / 100000) * 100000 : base, depth + 1);
    }
    ApplyWords(it->second.words);
}

void Reader::BreakParagraph() {
    // a break between words ends the paragraph; one right after a paragraph end adds none
    FlushBytes();
    if (m_b.Length() > 0 && !IsParagraphEnd(m_b.Last())) {
        EndParagraph(kParaMark);
    }
}

void Reader::ControlSymbol(char16_t c) {
    FlushBytes();
    switch (c) {
    case '*':
        S().starNext = true;
        return;
    case '\\':
    case '{':
    case '}':
        Text(c);
        return;
    case '~':
        EmitChar(0x00A0);
        return;
    case '-':
        EmitChar(0x00AD);
        return;
    case '_':
        EmitChar(0x2011);
        return;
    case '\r':
    case '\n':
        if (S().dest == Dest::Text) {
            EndParagraph(kParaMark);
        }
        return;
    case '\t':
        Text(u'\t');
        return;
    default:
        return;
    }
}

void Reader::ControlWord(std::u16string_view w, bool has, int v) {
    FlushBytes();
    State& s = S();
    const bool star = s.starNext;
    s.starNext = false;
    const int p1 = has ? v : 1; // toggles: no parameter or non-zero means on
    const bool on = p1 != 0;

    // Style definitions and the defaults keep their words to apply them where they are used.
    if (s.dest == Dest::StyleEntry || s.dest == Dest::DefChp || s.dest == Dest::DefPap) {
        if (s.dest == Dest::StyleEntry && (w == u"s"sv || w == u"cs"sv || w == u"ds"sv || w == u"ts"sv)) {
            m_styleNumber = w == u"s"sv ? v : v + (w == u"cs"sv ? 100000 : 200000);
        } else if (s.dest == Dest::StyleEntry && w == u"sbasedon"sv) {
            m_style.base = v;
        } else if (star) {
            s.dest = Dest::Skip; // an ignorable destination inside the definition
        } else {
            std::vector<KeptWord>& words = s.dest == Dest::StyleEntry ? m_style.words
                                           : s.dest == Dest::DefChp   ? m_defChp
                                                                      : m_defPap;
            if (words.size() < 256) {
                words.push_back(KeptWord{std::u16string(w), has, v});
            }
        }
        return;
    }

    // Destinations first
    auto dest = [&](Dest d) { s.dest = d; };
    if (w == u"fonttbl"sv) {
        dest(Dest::FontTable);
        return;
    }
    if (w == u"stylesheet"sv) {
        dest(Dest::Stylesheet);
        return;
    }
    if (w == u"defchp"sv) {
        dest(Dest::DefChp);
        m_defChp.clear();
        return;
    }
    if (w == u"defpap"sv) {
        dest(Dest::DefPap);
        m_defPap.clear();
        return;
    }
    if (w == u"colortbl"sv) {
        dest(Dest::ColorTable);
        m_colors.clear();
        return;
    }
    if (w == u"listtable"sv) {
        dest(Dest::ListTable);
        return;
    }
    if (w == u"listoverridetable"sv) {
        dest(Dest::ListOverrideTable);
        return;
    }
    if (w == u"list"sv && s.dest == Dest::Skip && m_st.size() >= 2 &&
        m_st[m_st.size() - 2].dest == Dest::ListTable) {
        dest(Dest::List);
        m_list = ListDef{};
        return;
    }
    if (w == u"listlevel"sv && m_st.size() >= 2 && m_st[m_st.size() - 2].dest == Dest::List) {
        dest(Dest::ListLevel);
        m_level = ListLevel{};
        return;
    }
    if (w == u"leveltext"sv && m_st.size() >= 2 && m_st[m_st.size() - 2].dest == Dest::ListLevel) {
        dest(Dest::LevelText);
        m_level.text.clear();
        return;
    }
    if (w == u"listoverride"sv && m_st.size() >= 2 && m_st[m_st.size() - 2].dest == Dest::ListOverrideTable) {
        dest(Dest::ListOverride);
        m_overrideList = m_overrideLs = 0;
        return;
    }
    if (w == u"pn"sv && (s.dest == Dest::Text || s.dest == Dest::Skip)) {
        dest(Dest::Pn);
        m_pn = PnState{};
        return;
    }
    if (s.dest == Dest::Pn) {
        if (w == u"pntxtb"sv) {
            dest(Dest::PnTextBefore);
            return;
        }
        if (w == u"pntxta"sv) {
            dest(Dest::PnTextAfter);
            return;
        }
    }
    if (w == u"field"sv) {
        if (s.dest == Dest::Text) {
            dest(Dest::FieldGroup);
            const bool tooDeep = m_fields.size() >= static_cast<size_t>(kMaxFieldNesting);
            m_fields.emplace_back().tooDeep = tooDeep;
        } else {
            dest(Dest::Skip);
        }
        return;
    }
    if (w == u"fldinst"sv) {
        dest(m_st.size() >= 2 && m_st[m_st.size() - 2].dest == Dest::FieldGroup ? Dest::FieldInst
                                                                                : Dest::Skip);
        return;
    }
    if (w == u"fldrslt"sv) {
        if (m_st.size() >= 2 && m_st[m_st.size() - 2].dest == Dest::FieldGroup && !m_fields.empty()) {
            dest(Dest::Text);
            m_fields.back().resultStart = m_b.Length();
        } else {
            dest(Dest::Skip);
        }
        return;
    }
    if (w == u"kvfield"sv && s.dest == Dest::FieldInst) {
        if (!m_fields.empty()) {
            m_fields.back().kind = 0;
        }
        return;
    }
    if (w == u"kvfcont"sv && s.dest == Dest::FieldInst) {
        if (!m_fields.empty()) {
            m_fields.back().continued = true;
        }
        return;
    }
    if (w == u"kvkind"sv && s.dest == Dest::FieldInst) {
        if (!m_fields.empty()) {
            m_fields.back().kind = std::max(0, v);
        }
        return;
    }
    if (w == u"kvfid"sv && s.dest == Dest::FieldInst) {
        if (!m_fields.empty()) {
            m_fields.back().id = v;
        }
        return;
    }
    if (w == u"kvdataa"sv && s.dest == Dest::FieldInst) {
        dest(Dest::FieldData0);
        return;
    }
    if (w == u"kvdatab"sv && s.dest == Dest::FieldInst) {
        dest(Dest::FieldData1);
        return;
    }
    if (w == u"pict"sv) {
        if (s.dest == Dest::Text) {
            dest(Dest::Pict);
            m_pict = Picture{};
            m_pictHex.clear();
            m_pictIsBinary = false;
            m_picw = m_pich = m_picwGoal = m_pichGoal = 0;
        } else {
            dest(Dest::Skip);
        }
        return;
    }
    if (w == u"kvpicfile"sv && s.dest == Dest::Skip && m_st.size() >= 2 &&
        m_st[m_st.size() - 2].dest == Dest::Pict) {
        dest(Dest::PictFile);
        return;
    }
    if (w == u"shppict"sv) {
        return; // holds the picture proper; its \pict is read
    }
    if (w == u"object"sv) {
        dest(s.dest == Dest::Text ? Dest::Object : Dest::Skip);
        return;
    }
    if (w == u"result"sv && m_st.size() >= 2 && m_st[m_st.size() - 2].dest == Dest::Object) {
        dest(Dest::Text);
        return;
    }
    if (w == u"nesttableprops"sv) {
        dest(s.dest == Dest::Text ? Dest::NestTableProps : Dest::Skip);
        return;
    }
    static const char16_t* const kSkipped[] = {u"info",
                                               u"pntext",
                                               u"listtext",
                                               u"header",
                                               u"headerl",
                                               u"headerr",
                                               u"headerf",
                                               u"footer",
                                               u"footerl",
                                               u"footerr",
                                               u"footerf",
                                               u"footnote",
                                               u"annotation",
                                               u"nonshppict",
                                               u"nonesttables",
                                               u"xe",
                                               u"tc",
                                               u"txe",
                                               u"rxe",
                                               u"bkmkstart",
                                               u"bkmkend",
                                               u"revtbl",
                                               u"atnid",
                                               u"atnauthor",
                                               u"atrfstart",
                                               u"atrfend",
                                               u"comment",
                                               u"author",
                                               u"operator",
                                               u"title",
                                               u"subject",
                                               u"keywords",
                                               u"doccomm",
                                               u"userprops",
                                               u"template",
                                               u"docvar",
                                               u"generator",
                                               u"themedata",
                                               u"colorschememapping",
                                               u"latentstyles",
                                               u"datastore",
                                               u"rsidtbl",
                                               u"xmlnstbl",
                                               u"mmathPr",
                                               u"pgdsctbl",
                                               u"listname",
                                               u"levelnumbers",
                                               u"filetbl",
                                               u"fchars",
                                               u"lchars",
                                               u"ftnsep",
                                               u"ftnsepc",
                                               u"ftncn",
                                               u"aftnsep",
                                               u"aftnsepc",
                                               u"aftncn",
                                               u"panose",
                                               u"falt",
                                               u"fname",
                                               u"blipuid",
                                               u"picprop",
                                               u"shpinst",
                                               u"sp",
                                               u"sn",
                                               u"sv",
                                               u"objdata",
                                               u"objclass",
                                               u"objname",
                                               u"datafield",
                                               u"formfield",
                                               u"wgrffmtfilter",
                                               u"passwordhash",
                                               u"protusertbl",
                                               u"fontemb",
                                               u"fontfile",
                                               u"buptim",
                                               u"creatim",
                                               u"revtim",
                                               u"printim"};
    // looked up in a set made once: comparing the word with every entry costs half the reading
    static const std::unordered_set<std::u16string_view> kSkippedSet(std::begin(kSkipped),
                                                                     std::end(kSkipped));
    if (kSkippedSet.count(w) != 0) {
        dest(Dest::Skip);
        return;
    }
    if (star) {
        // an unknown destination marked as ignorable
        static const char16_t* const kKnownStarred[] = {u"kvtblid", u"kvdistl"};
        (void)kKnownStarred;
        dest(Dest::Skip);
        return;
    }

    // Destination-specific words
    switch (s.dest) {
    case Dest::FontEntry:
    case Dest::FontTable:
        if (w == u"u"sv) {
            if (v >= -32768 && v <= 65535) {
                m_fontName += static_cast<char16_t>(v < 0 ? v + 65536 : v);
                m_skipChars = s.uc;
            }
        } else if (w == u"f"sv) {
            m_fontNumber = v;
            m_fontName.clear();
            m_fonts[v];
        } else if (w == u"fcharset"sv) {
            m_fonts[m_fontNumber].charset = v;
        } else if (w == u"fprq"sv) {
            FontEntry& e = m_fonts[m_fontNumber];
            e.family = static_cast<BYTE>((e.family & 0xF0) | (v & 0x0F));
        } else if (w == u"fnil"sv || w == u"froman"sv || w == u"fswiss"sv || w == u"fmodern"sv ||
                   w == u"fscript"sv || w == u"fdecor"sv || w == u"ftech"sv || w == u"fbidi"sv) {
            static const std::pair<const char16_t*, BYTE> fam[] = {{u"froman", 0x10},
                                                                   {u"fswiss", 0x20},
                                                                   {u"fmodern", 0x30},
                                                                   {u"fscript", 0x40},
                                                                   {u"fdecor", 0x50}};
            for (auto& f : fam) {
                if (w == f.first) {
                    FontEntry& e = m_fonts[m_fontNumber];
                    e.family = static_cast<BYTE>((e.family & 0x0F) | f.second);
                }
            }
        }
        return;
    case Dest::ColorTable:
        if (w == u"red"sv) {
            m_red = std::clamp(v, 0, 255);
            m_colorSet = true;
        } else if (w == u"green"sv) {
            m_green = std::clamp(v, 0, 255);
            m_colorSet = true;
        } else if (w == u"blue"sv) {
            m_blue = std::clamp(v, 0, 255);
            m_colorSet = true;
        }
        return;
    case Dest::Pn:
    case Dest::PnTextBefore:
    case Dest::PnTextAfter:
        if (w == u"pnlvlblt"sv) {
            m_pn.numbering = PFN_BULLET;
        } else if (w == u"pnlvlbody"sv || w == u"pnlvl"sv) {
            if (m_pn.numbering == 0 || m_pn.numbering == PFN_BULLET)
                m_pn.numbering = PFN_ARABIC;
            if (w == u"pnlvl"sv && has)
                m_pn.level = Clamp(v, 1, 9) - 1;
        } else if (w == u"u"sv && (s.dest == Dest::PnTextBefore || s.dest == Dest::PnTextAfter)) {
            if (v >= -32768 && v <= 65535) {
                (s.dest == Dest::PnTextBefore ? m_pn.before : m_pn.after) +=
                    static_cast<char16_t>(v < 0 ? v + 65536 : v);
                m_skipChars = s.uc;
            }
        } else if (w == u"pnlvlcont"sv) {
            m_pn.cont = true;
        } else if (w == u"pndec"sv) {
            m_pn.numbering = PFN_ARABIC;
        } else if (w == u"pnucltr"sv) {
            m_pn.numbering = PFN_UCLETTER;
        } else if (w == u"pnlcltr"sv) {
            m_pn.numbering = PFN_LCLETTER;
        } else if (w == u"pnucrm"sv) {
            m_pn.numbering = PFN_UCROMAN;
        } else if (w == u"pnlcrm"sv) {
            m_pn.numbering = PFN_LCROMAN;
        } else if (w == u"pnstart"sv) {
            m_pn.start = Clamp(v, 0, kMaxCount);
        } else if (w == u"pnindent"sv) {
            m_pn.indent = Clamp(v, 0, kMaxCount);
        } else if (w == u"pnf"sv) {
            m_pn.font = v;
            SetFont(v);
        }
        return;
    case Dest::ListLevel:
    case Dest::LevelText:
        if (w == u"levelnfc"sv || w == u"levelnfcn"sv) {
            m_level.nfc = v;
        } else if (w == u"levelstartat"sv) {
            m_level.start = Clamp(v, 0, kMaxCount);
        } else if (w == u"fi"sv) {
            m_level.fi = Clamp(v, -kMaxPosition, kMaxPosition);
        } else if (w == u"li"sv) {
            m_level.li = Clamp(v, -kMaxPosition, kMaxPosition);
        } else if (w == u"f"sv) {
            m_level.font = v;
            SetFont(v);
        } else if (w == u"u"sv && s.dest == Dest::LevelText) {
            if (v >= -32768 && v <= 65535) {
                m_level.text += static_cast<char16_t>(v < 0 ? v + 65536 : v);
                m_skipChars = s.uc;
            }
        }
        return;
    case Dest::List:
        if (w == u"listid"sv) {
            m_list.id = v;
        }
        return;
    case Dest::ListOverride:
        if (w == u"listid"sv) {
            m_overrideList = v;
        } else if (w == u"ls"sv) {
            m_overrideLs = v;
        }
        return;
    case Dest::Pict:
        if (w == u"picw"sv) {
            m_picw = Clamp(v, 0, kMaxTwips);
        } else if (w == u"pich"sv) {
            m_pich = Clamp(v, 0, kMaxTwips);
        } else if (w == u"picwgoal"sv) {
            m_picwGoal = Clamp(v, 0, kMaxTwips);
        } else if (w == u"pichgoal"sv) {
            m_pichGoal = Clamp(v, 0, kMaxTwips);
        } else if (w == u"picscalex"sv) {
            m_pict.scaleX = Clamp(v, 1, 10000);
        } else if (w == u"picscaley"sv) {
            m_pict.scaleY = Clamp(v, 1, 10000);
        } else if (w == u"pngblip"sv) {
            m_pict.dataType = "png";
        } else if (w == u"jpegblip"sv) {
            m_pict.dataType = "jpeg";
        } else if (w == u"emfblip"sv) {
            m_pict.dataType = "emf";
        } else if (w == u"wmetafile"sv) {
            m_pict.dataType = "wmf";
        } else if (w == u"dibitmap"sv) {
            m_pict.dataType = "dib";
        } else if (w == u"wbitmap"sv) {
            m_pict.dataType = "bmp";
        } else if (w == u"kvpicid"sv) {
            m_pict.id = v;
        } else if (w == u"kvdistl"sv) {
            m_pict.distance[0] = Clamp(v, 0, kMaxTwips);
        } else if (w == u"kvdistt"sv) {
            m_pict.distance[1] = Clamp(v, 0, kMaxTwips);
        } else if (w == u"kvdistr"sv) {
            m_pict.distance[2] = Clamp(v, 0, kMaxTwips);
        } else if (w == u"kvdistb"sv) {
            m_pict.distance[3] = Clamp(v, 0, kMaxTwips);
        } else if (w == u"kvplacea"sv) {
            m_pict.placement[0] = v;
        } else if (w == u"kvplaceb"sv) {
            m_pict.placement[1] = v;
        } else if (w == u"kvplacec"sv) {
            m_pict.placement[2] = v;
        } else if (w == u"kvplaced"sv) {
            m_pict.placement[3] = v;
        }
        return;
    case Dest::Text:
    case Dest::NestTableProps:
    case Dest::FieldInst:
    case Dest::FieldData0:
    case Dest::FieldData1:
    case Dest::PictFile:
        break;
    default:
        return;
    }

    // Document
    if (w == u"rtf"sv || w == u"ansi"sv) {
        if (w == u"ansi"sv)
            m_docCodePage = 1252;
        return;
    }
    if (w == u"ansicpg"sv) {
        if (v > 0)
            m_docCodePage = v;
        return;
    }
    if (w == u"mac"sv) {
        m_docCodePage = 10000;
        return;
    }
    if (w == u"pc"sv) {
        m_docCodePage = 437;
        return;
    }
    if (w == u"pca"sv) {
        m_docCodePage = 850;
        return;
    }
    if (w == u"deff"sv) {
        m_defaultFont = v;
        return;
    }
    if (w == u"uc"sv) {
        s.uc = std::clamp(v, 0, 10);
        return;
    }

    // Characters
    auto text = [&](char16_t c) {
        if (c < 0x80) {
            Text(c);
        } else {
            EmitChar(c);
        }
    };
    if (w == u"u"sv) {
        if (s.dest == Dest::NestTableProps) {
            return;
        }
        if (v < -32768 || v > 65535) {
            return; // no such character: its fallback stands for it
        }
        EmitChar(static_cast<char16_t>(v < 0 ? v + 65536 : v));
        m_skipChars = s.uc;
        return;
    }
    if (s.dest == Dest::NestTableProps) {
        // only the row definition and the row end are read here
    } else {
        if (w == u"par"sv) {
            if (s.dest == Dest::Text) {
                EndParagraph(kParaMark);
            }
            return;
        }
        if (w == u"page"sv || w == u"sect"sv || w == u"column"sv) {
            if (s.dest == Dest::Text) {
                BreakParagraph();
            }
            return;
        }
        if (w == u"chftn"sv) {
            if (s.dest == Dest::Text) {
                const std::string n = std::to_string(++m_footnotes);
                Emit(std::u16string(n.begin(), n.end()));
            }
            return;
        }
        if (w == u"tab"sv) {
            text(u'\t');
            return;
        }
        if (w == u"line"sv) {
            EmitChar(kLineBreak);
            return;
        }
        if (w == u"emdash"sv) {
            text(0x2014);
            return;
        }
        if (w == u"endash"sv) {
            text(0x2013);
            return;
        }
        if (w == u"bullet"sv) {
            text(0x2022);
            return;
        }
        if (w == u"lquote"sv) {
            text(0x2018);
            return;
        }
        if (w == u"rquote"sv) {
            text(0x2019);
            return;
        }
        if (w == u"ldblquote"sv) {
            text(0x201C);
            return;
        }
        if (w == u"rdblquote"sv) {
            text(0x201D);
            return;
        }
        if (w == u"emspace"sv) {
            text(0x2003);
            return;
        }
        if (w == u"enspace"sv) {
            text(0x2002);
            return;
        }
        if (w == u"qmspace"sv) {
            text(0x2005);
            return;
        }
        if (w == u"zwj"sv) {
            text(0x200D);
            return;
        }
        if (w == u"zwnj"sv) {
            text(0x200C);
            return;
        }
        if (w == u"ltrmark"sv) {
            text(0x200E);
            return;
        }
        if (w == u"rtlmark"sv) {
            text(0x200F);
            return;
        }
        if (w == u"cell"sv) {
            if (s.dest == Dest::Text)
                EndCell(1);
            return;
        }
        if (w == u"nestcell"sv) {
            if (s.dest == Dest::Text)
                EndCell(std::max(2, s.itap));
            return;
        }
    }
    if (w == u"row"sv) {
        if (s.dest == Dest::Text || s.dest == Dest::NestTableProps)
            EndRow(1);
        return;
    }
    if (w == u"nestrow"sv) {
        EndRow(std::max(2, s.itap));
        return;
    }

    // Table definitions
    TableRow& row = m_rowDefs[static_cast<size_t>(std::clamp(m_defDepth, 1, kMaxTableDepth) - 1)];
    CellDef& cell = m_cellDefs[static_cast<size_t>(std::clamp(m_defDepth, 1, kMaxTableDepth) - 1)];
    if (w == u"trowd"sv) {
        m_defDepth = std::clamp(std::max(1, s.inTable ? s.itap : 1), 1, kMaxTableDepth);
        if (s.dest == Dest::NestTableProps) {
            m_defDepth = std::clamp(std::max(2, s.itap), 1, kMaxTableDepth);
        }
        TableRow& r = m_rowDefs[static_cast<size_t>(m_defDepth - 1)];
        r = TableRow{};
        m_cellDefs[static_cast<size_t>(m_defDepth - 1)] = CellDef{};
        m_borderTarget = -1;
        return;
    }
    if (w == u"trgaph"sv) {
        row.gap = Clamp(v, 0, kMaxTwips);
        return;
    }
    if (w == u"trleft"sv) {
        row.left = Clamp(v, -kMaxPosition, kMaxPosition);
        return;
    }
    if (w == u"trrh"sv) {
        row.height = Clamp(v, -kMaxTwips, kMaxTwips);
        return;
    }
    if (w == u"trhdr"sv) {
        row.header = true;
        return;
    }
    if (w == u"kvtblid"sv) {
        row.tableId = v;
        return;
    }
    if (w == u"kvtblflags"sv) {
        row.flags = v;
        return;
    }
    if (w == u"cellx"sv) {
        cell.cell.right = Clamp(v, -kMaxPosition, kMaxPosition) - row.left;
        if (row.cells.size() < 256) {
            row.cells.push_back(cell.cell);
        }
        cell = CellDef{};
        m_borderTarget = -1;
        return;
    }
    if (w == u"clcbpat"sv) {
        if (auto c = Color(v)) {
            cell.cell.autoBack = false;
            cell.cell.back = *c;
        }
        return;
    }
    if (w == u"clmgf"sv) {
        cell.cell.hMerge = TableCell::Merge::Start;
        return;
    }
    if (w == u"clmrg"sv) {
        cell.cell.hMerge = TableCell::Merge::Continue;
        return;
    }
    if (w == u"clvmgf"sv) {
        cell.cell.vMerge = TableCell::Merge::Start;
        return;
    }
    if (w == u"clvmrg"sv) {
        cell.cell.vMerge = TableCell::Merge::Continue;
        return;
    }
    if (w == u"clvertalc"sv) {
        cell.cell.vAlign = 1;
        return;
    }
    if (w == u"clvertalb"sv) {
        cell.cell.vAlign = 2;
        return;
    }
    if (w == u"clbrdrl"sv) {
        m_borderTarget = 0;
        cell.cell.border[0] = 15;
        return;
    }
    if (w == u"clbrdrt"sv) {
        m_borderTarget = 1;
        cell.cell.border[1] = 15;
        return;
    }
    if (w == u"clbrdrr"sv) {
        m_borderTarget = 2;
        cell.cell.border[2] = 15;
        return;
    }
    if (w == u"clbrdrb"sv) {
        m_borderTarget = 3;
        cell.cell.border[3] = 15;
        return;
    }
    if (w == u"trbrdrl"sv || w == u"trbrdrt"sv || w == u"trbrdrr"sv || w == u"trbrdrb"sv ||
        w == u"trbrdrh"sv || w == u"trbrdrv"sv || w == u"brdrt"sv || w == u"brdrb"sv || w == u"brdrl"sv ||
        w == u"brdrr"sv || w == u"box"sv) {
        m_borderTarget = 4;
        return;
    }
    if (w == u"brdrw"sv) {
        if (m_borderTarget >= 0 && m_borderTarget < 4) {
            cell.cell.border[m_borderTarget] = std::clamp(v, 0, 1500);
        }
        return;
    }
    if (w == u"brdrnone"sv || w == u"brdrnil"sv) {
        if (m_borderTarget >= 0 && m_borderTarget < 4) {
            cell.cell.border[m_borderTarget] = 0;
        }
        return;
    }
    if (w == u"brdrcf"sv) {
        if (m_borderTarget >= 0 && m_borderTarget < 4) {
            if (auto c = Color(v)) {
                cell.cell.borderColor = *c;
            }
        }
        return;
    }
    if (s.dest == Dest::NestTableProps) {
        return;
    }

    // Paragraph formats
    ParaFormat& pf = s.pf;
    if (w == u"pard"sv) {
        pf = ParaFormat{};
        s.inTable = false;
        s.itap = 0;
        s.listOverride = 0;
        s.listLevel = 0;
        s.ownListId = -1;
        s.nextTab = TabAlign::Left;
        ApplyWords(m_defPap);
        return;
    }
    if (w == u"s"sv) {
        ApplyStyle(v, 0);
        return;
    }
    if (w == u"ql"sv) {
        pf.align = PFA_LEFT;
        return;
    }
    if (w == u"qr"sv) {
        pf.align = PFA_RIGHT;
        return;
    }
    if (w == u"qc"sv) {
        pf.align = PFA_CENTER;
        return;
    }
    if (w == u"qj"sv || w == u"qd"sv) {
        pf.align = PFA_JUSTIFY;
        return;
    }
    // Indents are held to +-10 million twips (about 7 km), so their sums cannot overflow.
    static constexpr long long kMaxIndent = 10'000'000;
    auto indent = [](long long t) { return static_cast<int>(std::clamp(t, -kMaxIndent, kMaxIndent)); };
    if (w == u"li"sv) {
        const long long fi = -static_cast<long long>(pf.offset);
        pf.startIndent = indent(static_cast<long long>(v) + fi);
        return;
    }
    if (w == u"fi"sv) {
        const long long li = static_cast<long long>(pf.startIndent) + pf.offset;
        const int first = indent(v);
        pf.offset = -first;
        pf.startIndent = indent(li + first);
        return;
    }
    if (w == u"ri"sv) {
        pf.rightIndent = indent(v);
        return;
    }
    if (w == u"sb"sv) {
        pf.spaceBefore = Clamp(v, 0, kMaxTwips);
        return;
    }
    if (w == u"sa"sv) {
        pf.spaceAfter = Clamp(v, 0, kMaxTwips);
        return;
    }
    if (w == u"sl"sv) {
        pf.lineSpacing = Clamp(v, -kMaxTwips, kMaxTwips);
        return;
    }
    if (w == u"slmult"sv) {
        pf.lineSpacingMultiple = v != 0;
        return;
    }
    if (w == u"tqr"sv) {
        s.nextTab = TabAlign::Right;
        return;
    }
    if (w == u"tqc"sv) {
        s.nextTab = TabAlign::Center;
        return;
    }
    if (w == u"tqdec"sv) {
        s.nextTab = TabAlign::Decimal;
        return;
    }
    if (w == u"tx"sv || w == u"tb"sv) {
        const int at = Clamp(v, 0, kMaxPosition);
        if (pf.tabs.size() < MAX_TAB_STOPS && at > 0) {
            pf.AddTab(at, w == u"tx"sv ? s.nextTab : TabAlign::Left);
        }
        s.nextTab = TabAlign::Left;
        return;
    }
    if (w == u"rtlpar"sv) {
        pf.rtl = true;
        return;
    }
    if (w == u"ltrpar"sv) {
        pf.rtl = false;
        return;
    }
    if (w == u"intbl"sv) {
        s.inTable = true;
        if (s.itap == 0)
            s.itap = 1;
        return;
    }
    if (w == u"itap"sv) {
        s.itap = std::clamp(v, 0, kMaxTableDepth);
        s.inTable = s.itap > 0;
        return;
    }
    if (w == u"ls"sv) {
        s.listOverride = v;
        return;
    }
    if (w == u"kvlistid"sv) {
        s.ownListId = std::max(0, v);
        return;
    }
    if (w == u"kvlistlvl"sv) {
        s.listLevel = Clamp(v, 0, 8);
        return;
    }
    if (w == u"ilvl"sv) {
        s.listLevel = std::clamp(v, 0, 8);
        return;
    }
    if (w == u"kvlistflags"sv) {
        pf.listFlags = v;
        return;
    }
    if (w == u"kvlistrestart"sv) {
        pf.numberingRestart = v != 0;
        return;
    }
    if (w == u"kvnumstyle"sv) {
        pf.numberingStyle = static_cast<WORD>(v);
        return;
    }
    if (w == u"kvnumkind"sv) {
        pf.numbering = static_cast<WORD>(Clamp(v, 0, PFN_UCROMAN));
        return;
    }

    // Character formats
    CharFormat& cf = s.cf;
    if (w == u"plain"sv) {
        CharFormat p = PlainFormat();
        cf = p;
        s.font = m_defaultFont;
        ApplyWords(m_defChp);
        return;
    }
    if (w == u"cs"sv) {
        ApplyStyle(v + 100000, 0);
        return;
    }
    if (w == u"b"sv) {
        cf.bold = on;
        return;
    }
    if (w == u"i"sv) {
        cf.italic = on;
        return;
    }
    if (w == u"ul"sv || w == u"uld"sv || w == u"uldash"sv || w == u"uldashd"sv || w == u"uldashdd"sv ||
        w == u"uldb"sv || w == u"ulth"sv || w == u"ulw"sv || w == u"ulwave"sv) {
        cf.underline = on;
        return;
    }
    if (w == u"ulnone"sv) {
        cf.underline = false;
        return;
    }
    if (w == u"strike"sv || w == u"striked"sv) {
        cf.strike = on;
        return;
    }
    if (w == u"v"sv) {
        cf.hidden = on;
        return;
    }
    if (w == u"protect"sv) {
        cf.protect = on;
        return;
    }
    if (w == u"f"sv) {
        SetFont(v);
        return;
    }
    if (w == u"fs"sv) {
        cf.size = std::clamp(has ? v : 24, 2, 3276) * 10;
        return;
    }
    if (w == u"kvfstw"sv) {
        cf.size = std::clamp(v, 1, 32760);
        return;
    }
    if (w == u"kvuptw"sv) {
        cf.offset = std::clamp(v, -32760, 32760);
        return;
    }
    if (w == u"fprq"sv) {
        cf.pitchAndFamily = static_cast<BYTE>((cf.pitchAndFamily & 0xF0) | (v & 0x0F));
        return;
    }
    if (w == u"up"sv) {
        cf.offset = Clamp(has ? v : 6, -3276, 3276) * 10;
        return;
    }
    if (w == u"dn"sv) {
        cf.offset = -Clamp(has ? v : 6, -3276, 3276) * 10;
        return;
    }
    if (w == u"super"sv) {
        cf.script = Script::Super;
        return;
    }
    if (w == u"sub"sv) {
        cf.script = Script::Sub;
        return;
    }
    if (w == u"nosupersub"sv) {
        cf.script = Script::None;
        return;
    }
    if (w == u"cf"sv) {
        auto c = Color(v);
        cf.autoColor = !c.has_value();
        cf.color = c.value_or(0);
        return;
    }
    if (w == u"cb"sv || w == u"highlight"sv || w == u"chcbpat"sv) {
        auto c = Color(v);
        cf.autoBackColor = !c.has_value();
        cf.backColor = c.value_or(RGB(255, 255, 255));
        return;
    }
    if (w == u"kvlink"sv) {
        cf.link = on;
        return;
    }
}

} // namespace

bool IsRtfText(std::u16string_view t) {
    return t.size() > 5 && LooksLikeRtf(t) && t[0] == u'{';
}

bool LooksLikeRtf(std::u16string_view t) {
    size_t i = 0;
    while (i < t.size() && (t[i] == ' ' || t[i] == '\t' || t[i] == '\r' || t[i] == '\n')) {
        ++i;
    }
    static const char kHead[] = "{\\rtf";
    for (int k = 0; k < 5; ++k) {
        if (i + k >= t.size()) {
            return false;
        }
        char16_t c = t[i + k];
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char16_t>(c - 'A' + 'a');
        }
        if (c != static_cast<char16_t>(kHead[k])) {
            return false;
        }
    }
    return true;
}

bool LooksLikeRtf(std::string_view b) {
    std::u16string u;
    for (size_t i = 0; i < b.size() && i < 64; ++i) {
        u += static_cast<char16_t>(static_cast<unsigned char>(b[i]));
    }
    return LooksLikeRtf(std::u16string_view(u));
}

bool ReadRtf(std::string_view bytes, Story& out, const RtfReadOptions& options) {
    if (!LooksLikeRtf(bytes)) {
        return false;
    }
    std::u16string units(bytes.size(), u'\0');
    std::transform(bytes.begin(), bytes.end(), units.begin(),
                   [](char c) { return static_cast<char16_t>(static_cast<unsigned char>(c)); });
    Story s;
    s.SetDefaultCharFormat(out.DefaultCharFormat());
    Reader r(units, true, s, options);
    r.Run();
    out = std::move(s);
    return true;
}

bool ReadRtf(std::u16string_view units, Story& out, const RtfReadOptions& options) {
    if (!LooksLikeRtf(units)) {
        return false;
    }
    Story s;
    s.SetDefaultCharFormat(out.DefaultCharFormat());
    Reader r(units, false, s, options);
    r.Run();
    out = std::move(s);
    return true;
}

} // namespace kv::rtf
