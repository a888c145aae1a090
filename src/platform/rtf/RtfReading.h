// The RTF reader's parts, shared by its reading loop (RtfReader.cpp) and its control words
// (RtfControlWords.cpp).
#pragma once

#include "platform/rtf/RtfReader.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kv::rtf::reading {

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

inline int Clamp(int v, int lo, int hi) {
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

// A control word as read, with its parameter's rules.
struct RtfWord {
    std::u16string_view name;
    bool has = false; // a parameter was given
    int v = 0;        // the parameter, 0 when none
    bool star = false;
    bool On() const { return !has || v != 0; } // toggles: no parameter or non-zero is on
    int Or(int absent) const { return has ? v : absent; }
};

// What a control word does in destinations of one scope.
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
    const WordRule* In(WordScope scope) const; // the rule acting in destinations of that scope
};

// Every word's rules, a word found by an open-addressing hash over the words.
class WordRules {
public:
    explicit WordRules(std::vector<WordRule> rules);
    WordRuleSpan Find(std::u16string_view word) const;

private:
    static constexpr size_t kSize = 1024; // a power of two, four times the words and more
    static constexpr size_t kMask = kSize - 1;
    static size_t Hash(std::u16string_view w);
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

} // namespace kv::rtf::reading
