#include "platform/rtf/RtfReader.h"

#include "platform/rtf/CodePage.h"
#include "platform/rtf/SymbolFonts.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <climits>
#include <cstdint>
#include <map>
#include <optional>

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

class Reader;

// Where a control word acts.
enum class WordScope : uint8_t {
    Destination, // opens a destination, in whatever destination it is read, before the rules below
    Style,       // a style definition's number and base
    FontTable,
    ColorTable,
    Pn,
    ListLevel,
    List,
    ListOverride,
    Pict,
    Body,    // text and the row properties of nested tables: document and table words
    Content, // text only: characters, paragraph and character formats
    None,
};

WordScope ScopeOf(Dest d) {
    switch (d) {
    case Dest::FontEntry:
    case Dest::FontTable:
        return WordScope::FontTable;
    case Dest::ColorTable:
        return WordScope::ColorTable;
    case Dest::Pn:
    case Dest::PnTextBefore:
    case Dest::PnTextAfter:
        return WordScope::Pn;
    case Dest::ListLevel:
    case Dest::LevelText:
        return WordScope::ListLevel;
    case Dest::List:
        return WordScope::List;
    case Dest::ListOverride:
        return WordScope::ListOverride;
    case Dest::Pict:
        return WordScope::Pict;
    case Dest::NestTableProps:
        return WordScope::Body;
    case Dest::Text:
    case Dest::FieldInst:
    case Dest::FieldData0:
    case Dest::FieldData1:
    case Dest::PictFile:
        return WordScope::Content;
    default:
        return WordScope::None;
    }
}

// Whether a word of scope `rule` acts in a destination of scope `in`.
bool ActsIn(WordScope rule, WordScope in) {
    return rule == in || (rule == WordScope::Body && in == WordScope::Content);
}

// A control word as read, with its parameter's rules.
struct RtfWord {
    std::u16string_view name;
    bool has = false; // a parameter was given
    int v = 0;        // the parameter, 0 when none
    bool star = false;
    bool On() const { return !has || v != 0; } // toggles: no parameter or non-zero is on
    int Or(int absent) const { return has ? v : absent; }
};

// A \uN parameter as a UTF-16 unit; none for a value out of its range.
std::optional<char16_t> UnicodeUnit(int v) {
    if (v < -32768 || v > 65535) {
        return std::nullopt;
    }
    return static_cast<char16_t>(v < 0 ? v + 65536 : v);
}

struct WordRule {
    std::u16string_view word;
    WordScope scope;
    void (*handle)(Reader& r, State& s, const RtfWord& w);
    bool (*when)(const Reader& r, const State& s) = nullptr; // a destination's condition
};

// The rules of one word.
struct WordRuleSpan {
    const WordRule* begin = nullptr;
    const WordRule* end = nullptr;
    const WordRule* In(WordScope scope) const {
        for (const WordRule* r = begin; r != end; ++r) {
            if (ActsIn(r->scope, scope)) {
                return r;
            }
        }
        return nullptr;
    }
};

// The rules of one word, found by an open-addressing hash over the words.
class WordRules {
public:
    explicit WordRules(std::vector<WordRule> rules) : m_rules(std::move(rules)) {
        std::stable_sort(m_rules.begin(), m_rules.end(),
                         [](const WordRule& a, const WordRule& b) { return a.word < b.word; });
        for (size_t i = 0; i < m_rules.size();) {
            size_t end = i;
            while (end < m_rules.size() && m_rules[end].word == m_rules[i].word) {
                ++end;
            }
            for (size_t a = i; a < end; ++a) {
                for (size_t b = a + 1; b < end; ++b) {
                    // one rule a word in each destination
                    assert(!ActsIn(m_rules[a].scope, m_rules[b].scope) &&
                           !ActsIn(m_rules[b].scope, m_rules[a].scope));
                }
            }
            size_t slot = Hash(m_rules[i].word);
            while (m_slots[slot].end != 0) {
                slot = (slot + 1) & kMask;
            }
            m_slots[slot] = Slot{m_rules[i].word, static_cast<uint16_t>(i), static_cast<uint16_t>(end)};
            i = end;
        }
    }

    WordRuleSpan Find(std::u16string_view word) const {
        for (size_t slot = Hash(word);; slot = (slot + 1) & kMask) {
            const Slot& s = m_slots[slot];
            if (s.end == 0) {
                return {};
            }
            if (s.word == word) {
                return {m_rules.data() + s.begin, m_rules.data() + s.end};
            }
        }
    }

private:
    static constexpr size_t kSize = 1024; // a power of two, four times the words and more
    static constexpr size_t kMask = kSize - 1;
    static size_t Hash(std::u16string_view w) {
        uint32_t h = 2166136261u;
        for (char16_t c : w) {
            h = (h ^ c) * 16777619u;
        }
        return (h ^ (h >> 15)) & kMask;
    }
    struct Slot {
        std::u16string_view word;
        uint16_t begin = 0, end = 0;
    };
    std::vector<WordRule> m_rules;
    std::array<Slot, kSize> m_slots{};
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
    // A character that stands for itself in the text: no group, control, line end or code page byte.
    bool IsPlain(char16_t c) const {
        return c != '{' && c != '}' && c != '\\' && c != '\r' && c != '\n' && !(m_bytes && c >= 0x80);
    }

    void ControlWord(std::u16string_view word, bool hasParam, int param);
    // Control words: their table and what their handlers share
    static const WordRules& Rules();
    static WordRules MakeRules();
    void KeepWord(State& s, const RtfWord& w, const WordRuleSpan& rules);
    Dest Parent() const; // the destination of the group around the current one
    void Symbol(char16_t c);
    void BreakInText(const State& s);
    void ResetParagraph(State& s);
    void ResetCharacters(State& s);
    void FontFamily(BYTE family);
    void ColorPart(int& part, int v);
    void PnNumbered();
    TableRow& DefRow();
    TableCell& DefCell();
    void NewRowDef(const State& s);
    void CellDefEnd(int right);
    void CellBorder(int side);
    void DefCellBorder(int width);
    static void Underline(Reader& r, State& s, const RtfWord& w);
    static void BackColor(Reader& r, State& s, const RtfWord& w);
    static void RowBorder(Reader& r, State& s, const RtfWord& w);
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
            if (S().dest == Dest::Text && m_pending.empty() && IsPlain(c)) {
                // the text up to the next group, control or line end goes in at once
                const size_t start = m_pos - 1;
                while (!AtEnd() && IsPlain(Peek())) {
                    ++m_pos;
                }
                Emit(m_in.substr(start, m_pos - start));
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

void Reader::ControlWord(std::u16string_view name, bool has, int v) {
    FlushBytes();
    State& s = S();
    const RtfWord w{name, has, v, s.starNext};
    s.starNext = false;
    const WordRuleSpan rules = Rules().Find(name);
    // Style definitions and the defaults keep their words to apply them where they are used.
    if (s.dest == Dest::StyleEntry || s.dest == Dest::DefChp || s.dest == Dest::DefPap) {
        KeepWord(s, w, rules);
        return;
    }
    if (const WordRule* d = rules.In(WordScope::Destination); d && (!d->when || d->when(*this, s))) {
        d->handle(*this, s, w);
        return;
    }
    if (w.star) {
        s.dest = Dest::Skip; // an unknown destination marked as ignorable
        return;
    }
    if (const WordRule* r = rules.In(ScopeOf(s.dest))) {
        r->handle(*this, s, w);
    }
}

void Reader::KeepWord(State& s, const RtfWord& w, const WordRuleSpan& rules) {
    if (s.dest == Dest::StyleEntry) {
        if (const WordRule* r = rules.In(WordScope::Style)) {
            r->handle(*this, s, w);
            return;
        }
    }
    if (w.star) {
        s.dest = Dest::Skip; // an ignorable destination inside the definition
        return;
    }
    std::vector<KeptWord>& words = s.dest == Dest::StyleEntry ? m_style.words
                                   : s.dest == Dest::DefChp   ? m_defChp
                                                              : m_defPap;
    if (words.size() < 256) {
        words.push_back(KeptWord{std::u16string(w.name), w.has, w.v});
    }
}

Dest Reader::Parent() const {
    return m_st.size() >= 2 ? m_st[m_st.size() - 2].dest : Dest::Skip;
}

void Reader::BreakInText(const State& s) {
    if (s.dest == Dest::Text) {
        BreakParagraph();
    }
}

void Reader::ResetParagraph(State& s) {
    s.pf = ParaFormat{};
    s.inTable = false;
    s.itap = 0;
    s.listOverride = 0;
    s.listLevel = 0;
    s.ownListId = -1;
    s.nextTab = TabAlign::Left;
    ApplyWords(m_defPap);
}

void Reader::ResetCharacters(State& s) {
    s.cf = PlainFormat();
    s.font = m_defaultFont;
    ApplyWords(m_defChp);
}

void Reader::FontFamily(BYTE family) {
    FontEntry& e = m_fonts[m_fontNumber];
    e.family = static_cast<BYTE>((e.family & 0x0F) | family);
}

void Reader::ColorPart(int& part, int v) {
    part = std::clamp(v, 0, 255);
    m_colorSet = true;
}

void Reader::PnNumbered() {
    if (m_pn.numbering == 0 || m_pn.numbering == PFN_BULLET) {
        m_pn.numbering = PFN_ARABIC;
    }
}

void Reader::NewRowDef(const State& s) {
    m_defDepth = std::clamp(std::max(1, s.inTable ? s.itap : 1), 1, kMaxTableDepth);
    if (s.dest == Dest::NestTableProps) {
        m_defDepth = std::clamp(std::max(2, s.itap), 1, kMaxTableDepth);
    }
    m_rowDefs[static_cast<size_t>(m_defDepth - 1)] = TableRow{};
    m_cellDefs[static_cast<size_t>(m_defDepth - 1)] = CellDef{};
    m_borderTarget = -1;
}

void Reader::CellDefEnd(int right) {
    TableRow& row = DefRow();
    CellDef& cell = m_cellDefs[static_cast<size_t>(std::clamp(m_defDepth, 1, kMaxTableDepth) - 1)];
    cell.cell.right = Clamp(right, -kMaxPosition, kMaxPosition) - row.left;
    if (row.cells.size() < 256) {
        row.cells.push_back(cell.cell);
    }
    cell = CellDef{};
    m_borderTarget = -1;
}

void Reader::Underline(Reader&, State& s, const RtfWord& w) {
    s.cf.underline = w.On();
}

void Reader::BackColor(Reader& r, State& s, const RtfWord& w) {
    auto c = r.Color(w.v);
    s.cf.autoBackColor = !c.has_value();
    s.cf.backColor = c.value_or(RGB(255, 255, 255));
}

void Reader::RowBorder(Reader& r, State&, const RtfWord&) {
    r.m_borderTarget = 4; // the row's or the paragraph's border: not kept
}

// Indents are held to +-10 million twips (about 7 km), so their sums cannot overflow.
int Indent(long long t) {
    constexpr long long kMaxIndent = 10'000'000;
    return static_cast<int>(std::clamp(t, -kMaxIndent, kMaxIndent));
}

void AddTab(State& s, int v, TabAlign align) {
    const int at = Clamp(v, 0, kMaxPosition);
    if (s.pf.tabs.size() < MAX_TAB_STOPS && at > 0) {
        s.pf.AddTab(at, align);
    }
    s.nextTab = TabAlign::Left;
}

void Reader::Symbol(char16_t c) {
    if (c < 0x80) {
        Text(c);
    } else {
        EmitChar(c);
    }
}

TableRow& Reader::DefRow() {
    return m_rowDefs[static_cast<size_t>(std::clamp(m_defDepth, 1, kMaxTableDepth) - 1)];
}

TableCell& Reader::DefCell() {
    return m_cellDefs[static_cast<size_t>(std::clamp(m_defDepth, 1, kMaxTableDepth) - 1)].cell;
}

void Reader::CellBorder(int side) {
    m_borderTarget = side;
    DefCell().border[side] = 15;
}

void Reader::DefCellBorder(int width) {
    if (m_borderTarget >= 0 && m_borderTarget < 4) {
        DefCell().border[m_borderTarget] = width;
    }
}

const WordRules& Reader::Rules() {
    static const WordRules table = MakeRules();
    return table;
}

WordRules Reader::MakeRules() {
    using R = Reader;
    using S = State;
    using W = RtfWord;
    using enum WordScope;
    // Destinations whose content is not read.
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
    auto inFieldInst = [](const R&, const S& s) { return s.dest == Dest::FieldInst; };
    std::vector<WordRule> rules = {
        // Destinations
        {u"fonttbl", Destination, [](R&, S& s, const W&) { s.dest = Dest::FontTable; }},
        {u"stylesheet", Destination, [](R&, S& s, const W&) { s.dest = Dest::Stylesheet; }},
        {u"defchp", Destination,
         [](R& r, S& s, const W&) {
             s.dest = Dest::DefChp;
             r.m_defChp.clear();
         }},
        {u"defpap", Destination,
         [](R& r, S& s, const W&) {
             s.dest = Dest::DefPap;
             r.m_defPap.clear();
         }},
        {u"colortbl", Destination,
         [](R& r, S& s, const W&) {
             s.dest = Dest::ColorTable;
             r.m_colors.clear();
         }},
        {u"listtable", Destination, [](R&, S& s, const W&) { s.dest = Dest::ListTable; }},
        {u"listoverridetable", Destination, [](R&, S& s, const W&) { s.dest = Dest::ListOverrideTable; }},
        {u"list", Destination,
         [](R& r, S& s, const W&) {
             s.dest = Dest::List;
             r.m_list = ListDef{};
         },
         [](const R& r, const S& s) { return s.dest == Dest::Skip && r.Parent() == Dest::ListTable; }},
        {u"listlevel", Destination,
         [](R& r, S& s, const W&) {
             s.dest = Dest::ListLevel;
             r.m_level = {};
         },
         [](const R& r, const S&) { return r.Parent() == Dest::List; }},
        {u"leveltext", Destination,
         [](R& r, S& s, const W&) {
             s.dest = Dest::LevelText;
             r.m_level.text.clear();
         },
         [](const R& r, const S&) { return r.Parent() == Dest::ListLevel; }},
        {u"listoverride", Destination,
         [](R& r, S& s, const W&) {
             s.dest = Dest::ListOverride;
             r.m_overrideList = r.m_overrideLs = 0;
         },
         [](const R& r, const S&) { return r.Parent() == Dest::ListOverrideTable; }},
        {u"pn", Destination,
         [](R& r, S& s, const W&) {
             s.dest = Dest::Pn;
             r.m_pn = PnState{};
         },
         [](const R&, const S& s) { return s.dest == Dest::Text || s.dest == Dest::Skip; }},
        {u"pntxtb", Destination, [](R&, S& s, const W&) { s.dest = Dest::PnTextBefore; },
         [](const R&, const S& s) { return s.dest == Dest::Pn; }},
        {u"pntxta", Destination, [](R&, S& s, const W&) { s.dest = Dest::PnTextAfter; },
         [](const R&, const S& s) { return s.dest == Dest::Pn; }},
        {u"field", Destination,
         [](R& r, S& s, const W&) {
             if (s.dest != Dest::Text) {
                 s.dest = Dest::Skip;
                 return;
             }
             s.dest = Dest::FieldGroup;
             const bool tooDeep = r.m_fields.size() >= static_cast<size_t>(kMaxFieldNesting);
             r.m_fields.emplace_back().tooDeep = tooDeep;
         }},
        {u"fldinst", Destination,
         [](R& r, S& s, const W&) { s.dest = r.Parent() == Dest::FieldGroup ? Dest::FieldInst : Dest::Skip; }},
        {u"fldrslt", Destination,
         [](R& r, S& s, const W&) {
             if (r.Parent() != Dest::FieldGroup || r.m_fields.empty()) {
                 s.dest = Dest::Skip;
                 return;
             }
             s.dest = Dest::Text;
             r.m_fields.back().resultStart = r.m_b.Length();
         }},
        // our own fields: their kind, id and data inside the instruction
        {u"kvfield", Destination,
         [](R& r, S&, const W&) {
             if (!r.m_fields.empty()) {
                 r.m_fields.back().kind = 0;
             }
         },
         inFieldInst},
        {u"kvfcont", Destination,
         [](R& r, S&, const W&) {
             if (!r.m_fields.empty()) {
                 r.m_fields.back().continued = true;
             }
         },
         inFieldInst},
        {u"kvkind", Destination,
         [](R& r, S&, const W& w) {
             if (!r.m_fields.empty()) {
                 r.m_fields.back().kind = std::max(0, w.v);
             }
         },
         inFieldInst},
        {u"kvfid", Destination,
         [](R& r, S&, const W& w) {
             if (!r.m_fields.empty()) {
                 r.m_fields.back().id = w.v;
             }
         },
         inFieldInst},
        {u"kvdataa", Destination, [](R&, S& s, const W&) { s.dest = Dest::FieldData0; }, inFieldInst},
        {u"kvdatab", Destination, [](R&, S& s, const W&) { s.dest = Dest::FieldData1; }, inFieldInst},
        {u"pict", Destination,
         [](R& r, S& s, const W&) {
             if (s.dest != Dest::Text) {
                 s.dest = Dest::Skip;
                 return;
             }
             s.dest = Dest::Pict;
             r.m_pict = Picture{};
             r.m_pictHex.clear();
             r.m_pictIsBinary = false;
             r.m_picw = r.m_pich = r.m_picwGoal = r.m_pichGoal = 0;
         }},
        {u"kvpicfile", Destination, [](R&, S& s, const W&) { s.dest = Dest::PictFile; },
         [](const R& r, const S& s) { return s.dest == Dest::Skip && r.Parent() == Dest::Pict; }},
        {u"shppict", Destination, [](R&, S&, const W&) {}}, // holds the picture proper; its \pict is read
        {u"object", Destination,
         [](R&, S& s, const W&) { s.dest = s.dest == Dest::Text ? Dest::Object : Dest::Skip; }},
        {u"result", Destination, [](R&, S& s, const W&) { s.dest = Dest::Text; },
         [](const R& r, const S&) { return r.Parent() == Dest::Object; }},
        {u"nesttableprops", Destination,
         [](R&, S& s, const W&) { s.dest = s.dest == Dest::Text ? Dest::NestTableProps : Dest::Skip; }},

        // Style definitions
        {u"s", Style, [](R& r, S&, const W& w) { r.m_styleNumber = w.v; }},
        {u"cs", Style, [](R& r, S&, const W& w) { r.m_styleNumber = w.v + 100000; }},
        {u"ds", Style, [](R& r, S&, const W& w) { r.m_styleNumber = w.v + 200000; }},
        {u"ts", Style, [](R& r, S&, const W& w) { r.m_styleNumber = w.v + 200000; }},
        {u"sbasedon", Style, [](R& r, S&, const W& w) { r.m_style.base = w.v; }},
        // Font table
        {u"u", FontTable,
         [](R& r, S& s, const W& w) {
             if (auto c = UnicodeUnit(w.v)) {
                 r.m_fontName += *c;
                 r.m_skipChars = s.uc;
             }
         }},
        {u"f", FontTable,
         [](R& r, S&, const W& w) {
             r.m_fontNumber = w.v;
             r.m_fontName.clear();
             r.m_fonts[w.v];
         }},
        {u"fcharset", FontTable, [](R& r, S&, const W& w) { r.m_fonts[r.m_fontNumber].charset = w.v; }},
        {u"fprq", FontTable,
         [](R& r, S&, const W& w) {
             FontEntry& e = r.m_fonts[r.m_fontNumber];
             e.family = static_cast<BYTE>((e.family & 0xF0) | (w.v & 0x0F));
         }},
        {u"froman", FontTable, [](R& r, S&, const W&) { r.FontFamily(0x10); }},
        {u"fswiss", FontTable, [](R& r, S&, const W&) { r.FontFamily(0x20); }},
        {u"fmodern", FontTable, [](R& r, S&, const W&) { r.FontFamily(0x30); }},
        {u"fscript", FontTable, [](R& r, S&, const W&) { r.FontFamily(0x40); }},
        {u"fdecor", FontTable, [](R& r, S&, const W&) { r.FontFamily(0x50); }},

        // Colour table
        {u"red", ColorTable, [](R& r, S&, const W& w) { r.ColorPart(r.m_red, w.v); }},
        {u"green", ColorTable, [](R& r, S&, const W& w) { r.ColorPart(r.m_green, w.v); }},
        {u"blue", ColorTable, [](R& r, S&, const W& w) { r.ColorPart(r.m_blue, w.v); }},

        // Old-style paragraph numbering (\pn)
        {u"pnlvlblt", Pn, [](R& r, S&, const W&) { r.m_pn.numbering = PFN_BULLET; }},
        {u"pnlvlbody", Pn, [](R& r, S&, const W&) { r.PnNumbered(); }},
        {u"pnlvl", Pn,
         [](R& r, S&, const W& w) {
             r.PnNumbered();
             if (w.has) {
                 r.m_pn.level = Clamp(w.v, 1, 9) - 1;
             }
         }},
        {u"u", Pn,
         [](R& r, S& s, const W& w) {
             if (s.dest == Dest::Pn) {
                 return;
             }
             if (auto c = UnicodeUnit(w.v)) {
                 (s.dest == Dest::PnTextBefore ? r.m_pn.before : r.m_pn.after) += *c;
                 r.m_skipChars = s.uc;
             }
         }},
        {u"pnlvlcont", Pn, [](R& r, S&, const W&) { r.m_pn.cont = true; }},
        {u"pndec", Pn, [](R& r, S&, const W&) { r.m_pn.numbering = PFN_ARABIC; }},
        {u"pnucltr", Pn, [](R& r, S&, const W&) { r.m_pn.numbering = PFN_UCLETTER; }},
        {u"pnlcltr", Pn, [](R& r, S&, const W&) { r.m_pn.numbering = PFN_LCLETTER; }},
        {u"pnucrm", Pn, [](R& r, S&, const W&) { r.m_pn.numbering = PFN_UCROMAN; }},
        {u"pnlcrm", Pn, [](R& r, S&, const W&) { r.m_pn.numbering = PFN_LCROMAN; }},
        {u"pnstart", Pn, [](R& r, S&, const W& w) { r.m_pn.start = Clamp(w.v, 0, kMaxCount); }},
        {u"pnindent", Pn, [](R& r, S&, const W& w) { r.m_pn.indent = Clamp(w.v, 0, kMaxCount); }},
        {u"pnf", Pn,
         [](R& r, S&, const W& w) {
             r.m_pn.font = w.v;
             r.SetFont(w.v);
         }},

        // List levels
        {u"levelnfc", ListLevel, [](R& r, S&, const W& w) { r.m_level.nfc = w.v; }},
        {u"levelnfcn", ListLevel, [](R& r, S&, const W& w) { r.m_level.nfc = w.v; }},
        {u"levelstartat", ListLevel, [](R& r, S&, const W& w) { r.m_level.start = Clamp(w.v, 0, kMaxCount); }},
        {u"fi", ListLevel,
         [](R& r, S&, const W& w) { r.m_level.fi = Clamp(w.v, -kMaxPosition, kMaxPosition); }},
        {u"li", ListLevel,
         [](R& r, S&, const W& w) { r.m_level.li = Clamp(w.v, -kMaxPosition, kMaxPosition); }},
        {u"f", ListLevel,
         [](R& r, S&, const W& w) {
             r.m_level.font = w.v;
             r.SetFont(w.v);
         }},
        {u"u", ListLevel,
         [](R& r, S& s, const W& w) {
             if (s.dest != Dest::LevelText) {
                 return;
             }
             if (auto c = UnicodeUnit(w.v)) {
                 r.m_level.text += *c;
                 r.m_skipChars = s.uc;
             }
         }},
        // Lists and their overrides
        {u"listid", List, [](R& r, S&, const W& w) { r.m_list.id = w.v; }},
        {u"listid", ListOverride, [](R& r, S&, const W& w) { r.m_overrideList = w.v; }},
        {u"ls", ListOverride, [](R& r, S&, const W& w) { r.m_overrideLs = w.v; }},

        // Pictures
        {u"picw", Pict, [](R& r, S&, const W& w) { r.m_picw = Clamp(w.v, 0, kMaxTwips); }},
        {u"pich", Pict, [](R& r, S&, const W& w) { r.m_pich = Clamp(w.v, 0, kMaxTwips); }},
        {u"picwgoal", Pict, [](R& r, S&, const W& w) { r.m_picwGoal = Clamp(w.v, 0, kMaxTwips); }},
        {u"pichgoal", Pict, [](R& r, S&, const W& w) { r.m_pichGoal = Clamp(w.v, 0, kMaxTwips); }},
        {u"picscalex", Pict, [](R& r, S&, const W& w) { r.m_pict.scaleX = Clamp(w.v, 1, 10000); }},
        {u"picscaley", Pict, [](R& r, S&, const W& w) { r.m_pict.scaleY = Clamp(w.v, 1, 10000); }},
        {u"pngblip", Pict, [](R& r, S&, const W&) { r.m_pict.dataType = "png"; }},
        {u"jpegblip", Pict, [](R& r, S&, const W&) { r.m_pict.dataType = "jpeg"; }},
        {u"emfblip", Pict, [](R& r, S&, const W&) { r.m_pict.dataType = "emf"; }},
        {u"wmetafile", Pict, [](R& r, S&, const W&) { r.m_pict.dataType = "wmf"; }},
        {u"dibitmap", Pict, [](R& r, S&, const W&) { r.m_pict.dataType = "dib"; }},
        {u"wbitmap", Pict, [](R& r, S&, const W&) { r.m_pict.dataType = "bmp"; }},
        {u"kvpicid", Pict, [](R& r, S&, const W& w) { r.m_pict.id = w.v; }},
        {u"kvdistl", Pict, [](R& r, S&, const W& w) { r.m_pict.distance[0] = Clamp(w.v, 0, kMaxTwips); }},
        {u"kvdistt", Pict, [](R& r, S&, const W& w) { r.m_pict.distance[1] = Clamp(w.v, 0, kMaxTwips); }},
        {u"kvdistr", Pict, [](R& r, S&, const W& w) { r.m_pict.distance[2] = Clamp(w.v, 0, kMaxTwips); }},
        {u"kvdistb", Pict, [](R& r, S&, const W& w) { r.m_pict.distance[3] = Clamp(w.v, 0, kMaxTwips); }},
        {u"kvplacea", Pict, [](R& r, S&, const W& w) { r.m_pict.placement[0] = w.v; }},
        {u"kvplaceb", Pict, [](R& r, S&, const W& w) { r.m_pict.placement[1] = w.v; }},
        {u"kvplacec", Pict, [](R& r, S&, const W& w) { r.m_pict.placement[2] = w.v; }},
        {u"kvplaced", Pict, [](R& r, S&, const W& w) { r.m_pict.placement[3] = w.v; }},

        // Document
        {u"rtf", Body, [](R&, S&, const W&) {}},
        {u"ansi", Body, [](R& r, S&, const W&) { r.m_docCodePage = 1252; }},
        {u"ansicpg", Body,
         [](R& r, S&, const W& w) {
             if (w.v > 0) {
                 r.m_docCodePage = w.v;
             }
         }},
        {u"mac", Body, [](R& r, S&, const W&) { r.m_docCodePage = 10000; }},
        {u"pc", Body, [](R& r, S&, const W&) { r.m_docCodePage = 437; }},
        {u"pca", Body, [](R& r, S&, const W&) { r.m_docCodePage = 850; }},
        {u"deff", Body, [](R& r, S&, const W& w) { r.m_defaultFont = w.v; }},
        {u"uc", Body, [](R&, S& s, const W& w) { s.uc = std::clamp(w.v, 0, 10); }},

        // Characters
        {u"u", Content,
         [](R& r, S& s, const W& w) {
             if (auto c = UnicodeUnit(w.v)) {
                 r.EmitChar(*c);
                 r.m_skipChars = s.uc;
             } // else no such character: its fallback stands for it
         }},
        {u"par", Content,
         [](R& r, S& s, const W&) {
             if (s.dest == Dest::Text) {
                 r.EndParagraph(kParaMark);
             }
         }},
        {u"page", Content, [](R& r, S& s, const W&) { r.BreakInText(s); }},
        {u"sect", Content, [](R& r, S& s, const W&) { r.BreakInText(s); }},
        {u"column", Content, [](R& r, S& s, const W&) { r.BreakInText(s); }},
        {u"chftn", Content,
         [](R& r, S& s, const W&) {
             if (s.dest == Dest::Text) {
                 const std::string n = std::to_string(++r.m_footnotes);
                 r.Emit(std::u16string(n.begin(), n.end()));
             }
         }},
        {u"tab", Content, [](R& r, S&, const W&) { r.Symbol(u'\t'); }},
        {u"line", Content, [](R& r, S&, const W&) { r.EmitChar(kLineBreak); }},
        {u"emdash", Content, [](R& r, S&, const W&) { r.Symbol(0x2014); }},
        {u"endash", Content, [](R& r, S&, const W&) { r.Symbol(0x2013); }},
        {u"bullet", Content, [](R& r, S&, const W&) { r.Symbol(0x2022); }},
        {u"lquote", Content, [](R& r, S&, const W&) { r.Symbol(0x2018); }},
        {u"rquote", Content, [](R& r, S&, const W&) { r.Symbol(0x2019); }},
        {u"ldblquote", Content, [](R& r, S&, const W&) { r.Symbol(0x201C); }},
        {u"rdblquote", Content, [](R& r, S&, const W&) { r.Symbol(0x201D); }},
        {u"emspace", Content, [](R& r, S&, const W&) { r.Symbol(0x2003); }},
        {u"enspace", Content, [](R& r, S&, const W&) { r.Symbol(0x2002); }},
        {u"qmspace", Content, [](R& r, S&, const W&) { r.Symbol(0x2005); }},
        {u"zwj", Content, [](R& r, S&, const W&) { r.Symbol(0x200D); }},
        {u"zwnj", Content, [](R& r, S&, const W&) { r.Symbol(0x200C); }},
        {u"ltrmark", Content, [](R& r, S&, const W&) { r.Symbol(0x200E); }},
        {u"rtlmark", Content, [](R& r, S&, const W&) { r.Symbol(0x200F); }},
        {u"cell", Content,
         [](R& r, S& s, const W&) {
             if (s.dest == Dest::Text) {
                 r.EndCell(1);
             }
         }},
        {u"nestcell", Content,
         [](R& r, S& s, const W&) {
             if (s.dest == Dest::Text) {
                 r.EndCell(std::max(2, s.itap));
             }
         }},
        {u"row", Body,
         [](R& r, S& s, const W&) {
             if (s.dest == Dest::Text || s.dest == Dest::NestTableProps) {
                 r.EndRow(1);
             }
         }},
        {u"nestrow", Body, [](R& r, S& s, const W&) { r.EndRow(std::max(2, s.itap)); }},

        // Table definitions
        {u"trowd", Body, [](R& r, S& s, const W&) { r.NewRowDef(s); }},
        {u"trgaph", Body, [](R& r, S&, const W& w) { r.DefRow().gap = Clamp(w.v, 0, kMaxTwips); }},
        {u"trleft", Body,
         [](R& r, S&, const W& w) { r.DefRow().left = Clamp(w.v, -kMaxPosition, kMaxPosition); }},
        {u"trrh", Body, [](R& r, S&, const W& w) { r.DefRow().height = Clamp(w.v, -kMaxTwips, kMaxTwips); }},
        {u"trhdr", Body, [](R& r, S&, const W&) { r.DefRow().header = true; }},
        {u"kvtblid", Body, [](R& r, S&, const W& w) { r.DefRow().tableId = w.v; }},
        {u"kvtblflags", Body, [](R& r, S&, const W& w) { r.DefRow().flags = w.v; }},
        {u"cellx", Body, [](R& r, S&, const W& w) { r.CellDefEnd(w.v); }},
        {u"clcbpat", Body,
         [](R& r, S&, const W& w) {
             if (auto c = r.Color(w.v)) {
                 r.DefCell().autoBack = false;
                 r.DefCell().back = *c;
             }
         }},
        {u"clmgf", Body, [](R& r, S&, const W&) { r.DefCell().hMerge = TableCell::Merge::Start; }},
        {u"clmrg", Body, [](R& r, S&, const W&) { r.DefCell().hMerge = TableCell::Merge::Continue; }},
        {u"clvmgf", Body, [](R& r, S&, const W&) { r.DefCell().vMerge = TableCell::Merge::Start; }},
        {u"clvmrg", Body, [](R& r, S&, const W&) { r.DefCell().vMerge = TableCell::Merge::Continue; }},
        {u"clvertalc", Body, [](R& r, S&, const W&) { r.DefCell().vAlign = 1; }},
        {u"clvertalb", Body, [](R& r, S&, const W&) { r.DefCell().vAlign = 2; }},
        {u"clbrdrl", Body, [](R& r, S&, const W&) { r.CellBorder(0); }},
        {u"clbrdrt", Body, [](R& r, S&, const W&) { r.CellBorder(1); }},
        {u"clbrdrr", Body, [](R& r, S&, const W&) { r.CellBorder(2); }},
        {u"clbrdrb", Body, [](R& r, S&, const W&) { r.CellBorder(3); }},
        {u"trbrdrl", Body, RowBorder},
        {u"trbrdrt", Body, RowBorder},
        {u"trbrdrr", Body, RowBorder},
        {u"trbrdrb", Body, RowBorder},
        {u"trbrdrh", Body, RowBorder},
        {u"trbrdrv", Body, RowBorder},
        {u"brdrt", Body, RowBorder},
        {u"brdrb", Body, RowBorder},
        {u"brdrl", Body, RowBorder},
        {u"brdrr", Body, RowBorder},
        {u"box", Body, RowBorder},
        {u"brdrw", Body, [](R& r, S&, const W& w) { r.DefCellBorder(std::clamp(w.v, 0, 1500)); }},
        {u"brdrnone", Body, [](R& r, S&, const W&) { r.DefCellBorder(0); }},
        {u"brdrnil", Body, [](R& r, S&, const W&) { r.DefCellBorder(0); }},
        {u"brdrcf", Body,
         [](R& r, S&, const W& w) {
             if (r.m_borderTarget >= 0 && r.m_borderTarget < 4) {
                 if (auto c = r.Color(w.v)) {
                     r.DefCell().borderColor = *c;
                 }
             }
         }},

        // Paragraph formats
        {u"pard", Content, [](R& r, S& s, const W&) { r.ResetParagraph(s); }},
        {u"s", Content, [](R& r, S&, const W& w) { r.ApplyStyle(w.v, 0); }},
        {u"ql", Content, [](R&, S& s, const W&) { s.pf.align = PFA_LEFT; }},
        {u"qr", Content, [](R&, S& s, const W&) { s.pf.align = PFA_RIGHT; }},
        {u"qc", Content, [](R&, S& s, const W&) { s.pf.align = PFA_CENTER; }},
        {u"qj", Content, [](R&, S& s, const W&) { s.pf.align = PFA_JUSTIFY; }},
        {u"qd", Content, [](R&, S& s, const W&) { s.pf.align = PFA_JUSTIFY; }},
        {u"li", Content,
         [](R&, S& s, const W& w) {
             const long long fi = -static_cast<long long>(s.pf.offset);
             s.pf.startIndent = Indent(static_cast<long long>(w.v) + fi);
         }},
        {u"fi", Content,
         [](R&, S& s, const W& w) {
             const long long li = static_cast<long long>(s.pf.startIndent) + s.pf.offset;
             const int first = Indent(w.v);
             s.pf.offset = -first;
             s.pf.startIndent = Indent(li + first);
         }},
        {u"ri", Content, [](R&, S& s, const W& w) { s.pf.rightIndent = Indent(w.v); }},
        {u"sb", Content, [](R&, S& s, const W& w) { s.pf.spaceBefore = Clamp(w.v, 0, kMaxTwips); }},
        {u"sa", Content, [](R&, S& s, const W& w) { s.pf.spaceAfter = Clamp(w.v, 0, kMaxTwips); }},
        {u"sl", Content, [](R&, S& s, const W& w) { s.pf.lineSpacing = Clamp(w.v, -kMaxTwips, kMaxTwips); }},
        {u"slmult", Content, [](R&, S& s, const W& w) { s.pf.lineSpacingMultiple = w.v != 0; }},
        {u"tqr", Content, [](R&, S& s, const W&) { s.nextTab = TabAlign::Right; }},
        {u"tqc", Content, [](R&, S& s, const W&) { s.nextTab = TabAlign::Center; }},
        {u"tqdec", Content, [](R&, S& s, const W&) { s.nextTab = TabAlign::Decimal; }},
        {u"tx", Content, [](R&, S& s, const W& w) { AddTab(s, w.v, s.nextTab); }},
        {u"tb", Content, [](R&, S& s, const W& w) { AddTab(s, w.v, TabAlign::Left); }},
        {u"rtlpar", Content, [](R&, S& s, const W&) { s.pf.rtl = true; }},
        {u"ltrpar", Content, [](R&, S& s, const W&) { s.pf.rtl = false; }},
        {u"intbl", Content,
         [](R&, S& s, const W&) {
             s.inTable = true;
             if (s.itap == 0) {
                 s.itap = 1;
             }
         }},
        {u"itap", Content,
         [](R&, S& s, const W& w) {
             s.itap = std::clamp(w.v, 0, kMaxTableDepth);
             s.inTable = s.itap > 0;
         }},
        {u"ls", Content, [](R&, S& s, const W& w) { s.listOverride = w.v; }},
        {u"kvlistid", Content, [](R&, S& s, const W& w) { s.ownListId = std::max(0, w.v); }},
        {u"kvlistlvl", Content, [](R&, S& s, const W& w) { s.listLevel = Clamp(w.v, 0, 8); }},
        {u"ilvl", Content, [](R&, S& s, const W& w) { s.listLevel = std::clamp(w.v, 0, 8); }},
        {u"kvlistflags", Content, [](R&, S& s, const W& w) { s.pf.listFlags = w.v; }},
        {u"kvlistrestart", Content, [](R&, S& s, const W& w) { s.pf.numberingRestart = w.v != 0; }},
        {u"kvnumstyle", Content, [](R&, S& s, const W& w) { s.pf.numberingStyle = static_cast<WORD>(w.v); }},
        {u"kvnumkind", Content,
         [](R&, S& s, const W& w) { s.pf.numbering = static_cast<WORD>(Clamp(w.v, 0, PFN_UCROMAN)); }},

        // Character formats
        {u"plain", Content, [](R& r, S& s, const W&) { r.ResetCharacters(s); }},
        {u"cs", Content, [](R& r, S&, const W& w) { r.ApplyStyle(w.v + 100000, 0); }},
        {u"b", Content, [](R&, S& s, const W& w) { s.cf.bold = w.On(); }},
        {u"i", Content, [](R&, S& s, const W& w) { s.cf.italic = w.On(); }},
        {u"ul", Content, Underline},
        {u"uld", Content, Underline},
        {u"uldash", Content, Underline},
        {u"uldashd", Content, Underline},
        {u"uldashdd", Content, Underline},
        {u"uldb", Content, Underline},
        {u"ulth", Content, Underline},
        {u"ulw", Content, Underline},
        {u"ulwave", Content, Underline},
        {u"ulnone", Content, [](R&, S& s, const W&) { s.cf.underline = false; }},
        {u"strike", Content, [](R&, S& s, const W& w) { s.cf.strike = w.On(); }},
        {u"striked", Content, [](R&, S& s, const W& w) { s.cf.strike = w.On(); }},
        {u"v", Content, [](R&, S& s, const W& w) { s.cf.hidden = w.On(); }},
        {u"protect", Content, [](R&, S& s, const W& w) { s.cf.protect = w.On(); }},
        {u"f", Content, [](R& r, S&, const W& w) { r.SetFont(w.v); }},
        {u"fs", Content, [](R&, S& s, const W& w) { s.cf.size = std::clamp(w.Or(24), 2, 3276) * 10; }},
        {u"kvfstw", Content, [](R&, S& s, const W& w) { s.cf.size = std::clamp(w.v, 1, 32760); }},
        {u"kvuptw", Content, [](R&, S& s, const W& w) { s.cf.offset = std::clamp(w.v, -32760, 32760); }},
        {u"fprq", Content,
         [](R&, S& s, const W& w) {
             s.cf.pitchAndFamily = static_cast<BYTE>((s.cf.pitchAndFamily & 0xF0) | (w.v & 0x0F));
         }},
        {u"up", Content, [](R&, S& s, const W& w) { s.cf.offset = Clamp(w.Or(6), -3276, 3276) * 10; }},
        {u"dn", Content, [](R&, S& s, const W& w) { s.cf.offset = -Clamp(w.Or(6), -3276, 3276) * 10; }},
        {u"super", Content, [](R&, S& s, const W&) { s.cf.script = Script::Super; }},
        {u"sub", Content, [](R&, S& s, const W&) { s.cf.script = Script::Sub; }},
        {u"nosupersub", Content, [](R&, S& s, const W&) { s.cf.script = Script::None; }},
        {u"cf", Content,
         [](R& r, S& s, const W& w) {
             auto c = r.Color(w.v);
             s.cf.autoColor = !c.has_value();
             s.cf.color = c.value_or(0);
         }},
        {u"cb", Content, BackColor},
        {u"highlight", Content, BackColor},
        {u"chcbpat", Content, BackColor},
        {u"kvlink", Content, [](R&, S& s, const W& w) { s.cf.link = w.On(); }},
    };
    for (const char16_t* word : kSkipped) {
        rules.push_back({word, Destination, [](R&, S& s, const W&) { s.dest = Dest::Skip; }});
    }
    return WordRules(std::move(rules));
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
