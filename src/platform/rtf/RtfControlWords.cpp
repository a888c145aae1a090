// The reader's control words: one table of each word with the destination it acts in, its
// condition and its handler, and the handlers' shared steps.
#include "platform/rtf/RtfReading.h"

#include <cassert>

namespace kv::rtf::reading {

namespace {

// Maps the destination being read to the scope its words are looked up in. Nested table properties
// count as Body and not as Content, so table definitions act there while character and paragraph
// formats do not. Destinations not named here, such as a skipped group or the style sheet itself,
// get None, and no rule in the table has that scope.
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
    // The relation runs one way: a Body word such as \trowd also acts in Content destinations, but
    // a Content word such as \b has no effect in nested table properties.
    return rule == in || (rule == WordScope::Body && in == WordScope::Content);
}

// A \uN parameter as a UTF-16 unit; none for a value out of its range.
std::optional<char16_t> UnicodeUnit(int v) {
    if (v < -32768 || v > 65535) {
        return std::nullopt;
    }
    // RTF writes the parameter as a signed 16-bit number, so units above 32767 usually come as
    // negatives: -4064 + 65536 = 61472, which is 0xF020. Writers that put 61472 directly get the
    // same unit.
    return static_cast<char16_t>(v < 0 ? v + 65536 : v);
}

// Indents are held to +-10 million twips (about 7 km), so their sums cannot overflow.
int Indent(long long t) {
    // The argument is a long long so that callers can add two int values first and have the sum
    // clamped, not the overflowed result.
    constexpr long long kMaxIndent = 10'000'000;
    return static_cast<int>(std::clamp(t, -kMaxIndent, kMaxIndent));
}

// Adds a tab stop, unless its position is zero or negative or the paragraph already holds
// MAX_TAB_STOPS. The pending alignment returns to left even when the stop is dropped, so in
// \tqr\tx1440\tx2880 the first stop is right-aligned and the second is left-aligned.
void AddTab(State& s, int v, TabAlign align) {
    const int at = Clamp(v, 0, kMaxPosition);
    if (s.pf.tabs.size() < MAX_TAB_STOPS && at > 0) {
        s.pf.AddTab(at, align);
    }
    s.nextTab = TabAlign::Left;
}

} // namespace

// Picks the rule of one word that acts in the given scope. At most one can match, which the
// constructor of WordRules asserts, so the order within the span does not matter. The answer is
// nullptr when none matches, and also for an unknown word, whose span is empty.
const WordRule* WordRuleSpan::In(WordScope scope) const {
    for (const WordRule* r = begin; r != end; ++r) {
        if (ActsIn(r->scope, scope)) {
            return r;
        }
    }
    return nullptr;
}

// Builds a hash table from each word to its run of rules. Sorting first puts the rules of one word
// side by side, so that a slot needs just a begin and an end index. An end of 0 marks a free slot,
// which works because a stored run ends at 1 or later.
WordRules::WordRules(std::vector<WordRule> rules) : m_rules(std::move(rules)) {
    // The slots hold indexes into m_rules, so the vector has to reach its final order before the
    // first slot is filled and must not be reordered afterwards.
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
        // Linear probing that wraps at the end through kMask. The table must keep at least one
        // free slot after the last word is entered, because Find stops at a free slot when a word
        // is unknown.
        while (m_slots[slot].end != 0) {
            slot = (slot + 1) & kMask;
        }
        // The indexes are narrowed to 16 bits, which limits the table to 65535 rules.
        m_slots[slot] = Slot{m_rules[i].word, static_cast<uint16_t>(i), static_cast<uint16_t>(end)};
        i = end;
    }
}

// Follows the same probe sequence as the constructor. Words are not removed from the table, so
// reaching a free slot proves that the word has no rules.
WordRuleSpan WordRules::Find(std::u16string_view word) const {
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

// FNV-1a over the UTF-16 units. The high bits are folded into the low ones at the end, because the
// mask keeps the low bits alone. Storing and finding must share this function, or stored words
// would no longer be found.
size_t WordRules::Hash(std::u16string_view w) {
    uint32_t h = 2166136261u;
    for (char16_t c : w) {
        h = (h ^ c) * 16777619u;
    }
    return (h ^ (h >> 15)) & kMask;
}

// Carries out one control word. The order decides its meaning: style definitions and defaults come
// first, then words that open a destination, then the test for unknown destinations marked with
// \*, and last the rule for the destination being read. A word that matches none of these changes
// nothing.
void Reader::ControlWord(std::u16string_view name, bool has, int v) {
    // This comes before any handler runs, since the word may change the font or the destination
    // under which the bytes before it have to be read.
    FlushBytes();
    State& s = S();
    const RtfWord w{name, has, v, s.starNext};
    // The \* mark belongs to the word right after it, so it is cleared here, before any of the
    // returns below.
    s.starNext = false;
    const WordRuleSpan rules = Rules().Find(name);
    // Style definitions and the defaults keep their words to apply them where they are used.
    if (s.dest == Dest::StyleEntry || s.dest == Dest::DefChp || s.dest == Dest::DefPap) {
        KeepWord(s, w, rules);
        return;
    }
    // When the condition fails, the word goes on to the tests below. So \*\kvdataa outside a field
    // instruction makes its group skipped, while the same word without the star has no effect
    // there.
    if (const WordRule* d = rules.In(WordScope::Destination); d && (!d->when || d->when(*this, s))) {
        d->handle(*this, s, w);
        return;
    }
    if (w.star) {
        s.dest = Dest::Skip; // an unknown destination marked as ignorable
        return;
    }
    // The conditions of rules are not tested here, only for destinations above, so a handler that
    // needs a certain destination checks it itself.
    if (const WordRule* r = rules.In(ScopeOf(s.dest))) {
        r->handle(*this, s, w);
    }
}

// Takes a word met inside a style definition, \defchp or \defpap. In a style definition, the words
// that give its number or its base act at once. Other words are stored with their parameter and do
// not touch the current formats.
void Reader::KeepWord(State& s, const RtfWord& w, const WordRuleSpan& rules) {
    if (s.dest == Dest::StyleEntry) {
        // The lookup comes before the star test because character styles start with \*\cs; tested
        // the other way round, the star would turn the whole definition into a skipped group.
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
    // Bounds the memory a definition can take: words after the 256th are dropped.
    if (words.size() < 256) {
        // The name is copied because w.name is only a view, and the stored words are used after
        // this call has returned.
        words.push_back(KeptWord{std::u16string(w.name), w.has, w.v});
    }
}

// The destination of the group around the current one. At the outermost level it answers Skip, a
// value that none of the rules' conditions accepts as a parent.
Dest Reader::Parent() const {
    return m_st.size() >= 2 ? m_st[m_st.size() - 2].dest : Dest::Skip;
}

// \page, \sect and \column all end up as the same break. Content also covers field instructions,
// field data and picture file names, where a break has no place, so the destination is checked.
void Reader::BreakInText(const State& s) {
    if (s.dest == Dest::Text) {
        BreakParagraph();
    }
}

// Carries out \pard. Besides the format it clears the table depth, the list choice and the pending
// tab alignment, since these belong to the paragraph too. The \defpap words come last, because the
// resets would otherwise wipe them out.
void Reader::ResetParagraph(State& s) {
    s.pf = ParaFormat{};
    s.inTable = false;
    s.itap = 0;
    s.listOverride = 0;
    s.listLevel = 0;
    // -1 means that no list id was given; \kvlistid stores 0 or more, so 0 remains a value of its
    // own.
    s.ownListId = -1;
    s.nextTab = TabAlign::Left;
    ApplyWords(m_defPap);
}

// Carries out \plain: the plain format and the default font first, then the document's \defchp
// words on top, which may change either of them.
void Reader::ResetCharacters(State& s) {
    s.cf = PlainFormat();
    s.font = m_defaultFont;
    ApplyWords(m_defChp);
}

// The family sits in the high four bits and the pitch from \fprq in the low four. Each word leaves
// the other's half alone, so they may come in any order: after \fprq2, \fswiss gives 0x22.
void Reader::FontFamily(BYTE family) {
    FontEntry& e = m_fonts[m_fontNumber];
    e.family = static_cast<BYTE>((e.family & 0x0F) | family);
}

// Stores one part of the colour being read, held to 0 to 255. The flag records that the entry
// named a part at all, so that \red0\green0\blue0 can be told from an entry without any parts.
void Reader::ColorPart(int& part, int v) {
    part = std::clamp(v, 0, 255);
    m_colorSet = true;
}

// Chooses arabic numbers when no kind is set yet or when it was a bullet. A kind that is already
// chosen stays, so \pnucltr followed by \pnlvlbody still numbers with upper letters.
void Reader::PnNumbered() {
    if (m_pn.numbering == 0 || m_pn.numbering == PFN_BULLET) {
        m_pn.numbering = PFN_ARABIC;
    }
}

// Starts a row definition at the current table depth: 1 outside a table, the paragraph's depth
// inside one, and at least 2 in nested table properties. The row and the pending cell of this
// depth alone are cleared, so a nested table leaves the definition of the row around it untouched.
void Reader::NewRowDef(const State& s) {
    m_defDepth = std::clamp(std::max(1, s.inTable ? s.itap : 1), 1, kMaxTableDepth);
    if (s.dest == Dest::NestTableProps) {
        // With no \itap given, the paragraph's depth is 0 and the nested row is defined at depth
        // 2; with \itap3 it is depth 3.
        m_defDepth = std::clamp(std::max(2, s.itap), 1, kMaxTableDepth);
    }
    m_rowDefs[static_cast<size_t>(m_defDepth - 1)] = TableRow{};
    m_cellDefs[static_cast<size_t>(m_defDepth - 1)] = CellDef{};
    // No border side is chosen yet, so a \brdrw before the first side word has no effect.
    m_borderTarget = -1;
}

// Carries out \cellx, which closes a cell: the cell's properties come before it and gather in the
// pending cell until then. Afterwards the next cell starts from plain values.
void Reader::CellDefEnd(int right) {
    TableRow& row = DefRow();
    CellDef& cell = m_cellDefs[static_cast<size_t>(std::clamp(m_defDepth, 1, kMaxTableDepth) - 1)];
    // The file counts right edges from the margin, the row keeps them from its own left edge: with
    // \trleft-108, \cellx2000 is stored as 2108. The subtraction uses the left edge as read so
    // far, so \trleft has to come before the cells.
    cell.cell.right = Clamp(right, -kMaxPosition, kMaxPosition) - row.left;
    // Cells after the 256th are dropped, but the pending cell is still cleared below, so that its
    // properties do not carry over.
    if (row.cells.size() < 256) {
        row.cells.push_back(cell.cell);
    }
    cell = CellDef{};
    m_borderTarget = -1;
}

void Reader::Underline(Reader&, State& s, const RtfWord& w) {
    s.cf.underline = w.On();
}

// Shared by \cb, \highlight and \chcbpat, so the last of them wins. An index that gives no colour
// makes the background automatic, and white is stored beside the flag.
void Reader::BackColor(Reader& r, State& s, const RtfWord& w) {
    auto c = r.Color(w.v);
    s.cf.autoBackColor = !c.has_value();
    s.cf.backColor = c.value_or(RGB(255, 255, 255));
}

// The value 4 lies outside the four cell sides, so a \brdrw or \brdrcf that follows is ignored.
// Without this step they would change the cell side chosen last.
void Reader::RowBorder(Reader& r, State&, const RtfWord&) {
    r.m_borderTarget = 4; // the row's or the paragraph's border: not kept
}

// Of the symbols in the rule table, \tab alone takes the first branch; the dashes, quotes, spaces
// and direction marks all lie above 0x7F.
void Reader::Symbol(char16_t c) {
    if (c < 0x80) {
        Text(c);
    } else {
        EmitChar(c);
    }
}

// The row being defined at the current depth. The clamp keeps the index inside the array even for
// a depth of 0, which would otherwise turn into a huge index once 1 is subtracted and the result
// is made unsigned.
TableRow& Reader::DefRow() {
    return m_rowDefs[static_cast<size_t>(std::clamp(m_defDepth, 1, kMaxTableDepth) - 1)];
}

// The pending cell of the same depth as DefRow. It is not part of the row until \cellx adds a
// copy.
TableCell& Reader::DefCell() {
    return m_cellDefs[static_cast<size_t>(std::clamp(m_defDepth, 1, kMaxTableDepth) - 1)].cell;
}

// Chooses the side that the following \brdrw, \brdrnone and \brdrcf act on: 0 left, 1 top, 2
// right, 3 bottom. The side gets a width of 15 at once, so that a border named without a width is
// still there; \brdrw or \brdrnone then replaces it.
void Reader::CellBorder(int side) {
    m_borderTarget = side;
    DefCell().border[side] = 15;
}

// Sets the width of the chosen cell side. With -1 (none chosen) or 4 (a row or paragraph border)
// the width is dropped.
void Reader::DefCellBorder(int width) {
    if (m_borderTarget >= 0 && m_borderTarget < 4) {
        DefCell().border[m_borderTarget] = width;
    }
}

// The table is built on the first call and shared by all readers. That works because handlers get
// the reader and its state as arguments and the table holds nothing of either.
const WordRules& Reader::Rules() {
    static const WordRules table = MakeRules();
    return table;
}

// Lists the reader's words. The entries may stand in any order, as WordRules sorts them, and a
// word may appear again in a scope that does not overlap, as \f, \s and \listid do. A condition is
// honoured on Destination rules alone; handlers in other scopes have to test the destination in
// their body.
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
    // Our own field words count in the instruction group alone; the same words in running text or
    // in a field's result do not change the field.
    auto inFieldInst = [](const R&, const S& s) { return s.dest == Dest::FieldInst; };
    std::vector<WordRule> rules = {
        // Destinations
        {u"fonttbl", Destination, [](R&, S& s, const W&) { s.dest = Dest::FontTable; }},
        {u"stylesheet", Destination, [](R&, S& s, const W&) { s.dest = Dest::Stylesheet; }},
        {u"defchp", Destination,
         [](R& r, S& s, const W&) {
             s.dest = Dest::DefChp;
             // A second \defchp group replaces the first one's words instead of adding to them.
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
             // Colours are referred to by their place in the table, so a second table has to start
             // from empty or its indexes would be shifted.
             r.m_colors.clear();
         }},
        {u"listtable", Destination, [](R&, S& s, const W&) { s.dest = Dest::ListTable; }},
        {u"listoverridetable", Destination, [](R&, S& s, const W&) { s.dest = Dest::ListOverrideTable; }},
        {u"list", Destination,
         [](R& r, S& s, const W&) {
             s.dest = Dest::List;
             // The list starts from empty values, so that nothing of the list read before it
             // carries over.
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
             // Only the text is cleared: \leveltext is a group inside the level, and the number
             // format and start read before it must survive.
             r.m_level.text.clear();
         },
         [](const R& r, const S&) { return r.Parent() == Dest::ListLevel; }},
        {u"listoverride", Destination,
         [](R& r, S& s, const W&) {
             s.dest = Dest::ListOverride;
             // Both numbers go to 0, so an override that lacks \listid or \ls does not take over
             // the one before it.
             r.m_overrideList = r.m_overrideLs = 0;
         },
         [](const R& r, const S&) { return r.Parent() == Dest::ListOverrideTable; }},
        {u"pn", Destination,
         [](R& r, S& s, const W&) {
             s.dest = Dest::Pn;
             // Each \pn group describes its numbering in full, so nothing is kept from the
             // paragraph before.
             r.m_pn = PnState{};
         },
         [](const R&, const S& s) { return s.dest == Dest::Text || s.dest == Dest::Skip; }},
        {u"pntxtb", Destination, [](R&, S& s, const W&) { s.dest = Dest::PnTextBefore; },
         [](const R&, const S& s) { return s.dest == Dest::Pn; }},
        {u"pntxta", Destination, [](R&, S& s, const W&) { s.dest = Dest::PnTextAfter; },
         [](const R&, const S& s) { return s.dest == Dest::Pn; }},
        {u"field", Destination,
         [](R& r, S& s, const W&) {
             // A field counts in running text only. A field's result is running text as well, so
             // fields nested there are read, while one inside an instruction is skipped.
             if (s.dest != Dest::Text) {
                 s.dest = Dest::Skip;
                 return;
             }
             s.dest = Dest::FieldGroup;
             // The depth is taken before the push, so with kMaxFieldNesting fields open the next
             // one is the first to be marked. It is pushed all the same, which keeps m_fields in
             // step with the open field groups.
             const bool tooDeep = r.m_fields.size() >= static_cast<size_t>(kMaxFieldNesting);
             r.m_fields.emplace_back().tooDeep = tooDeep;
         }},
        {u"fldinst", Destination,
         [](R& r, S& s, const W&) { s.dest = r.Parent() == Dest::FieldGroup ? Dest::FieldInst : Dest::Skip; }},
        {u"fldrslt", Destination,
         [](R& r, S& s, const W&) {
             // A result needs a field group right around it and an open field to record its start
             // in; without them its text is skipped.
             if (r.Parent() != Dest::FieldGroup || r.m_fields.empty()) {
                 s.dest = Dest::Skip;
                 return;
             }
             s.dest = Dest::Text;
             // The story's length at this moment is the position of the result's first character,
             // so it has to be taken before any of the result is added.
             r.m_fields.back().resultStart = r.m_b.Length();
         }},
        // our own fields: their kind, id and data inside the instruction
        {u"kvfield", Destination,
         [](R& r, S&, const W&) {
             if (!r.m_fields.empty()) {
                 // This sets the kind back to 0, so \kvkind has to follow \kvfield; the other way
                 // round its value would be lost.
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
                 // A negative kind is stored as 0, the value \kvfield gives.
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
             // A picture is read in running text only. The second copy that many writers put into
             // \nonshppict lies in a skipped group, so the picture does not appear twice.
             if (s.dest != Dest::Text) {
                 s.dest = Dest::Skip;
                 return;
             }
             s.dest = Dest::Pict;
             // Size, scale, type and distances come as separate words that may be missing, so all
             // of them are reset here; otherwise a picture without \picwgoal would take the width
             // of the one before.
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
             // A value out of range adds nothing to the name and leaves the fallback characters to
             // be read in its place.
             if (auto c = UnicodeUnit(w.v)) {
                 r.m_fontName += *c;
                 r.m_skipChars = s.uc;
             }
         }},
        {u"f", FontTable,
         [](R& r, S&, const W& w) {
             // From here on \fcharset, \fprq and the family words describe this font, until the
             // next \f in the table.
             r.m_fontNumber = w.v;
             r.m_fontName.clear();
             // Indexing creates the entry, so the font is known even when no other word describes
             // it.
             r.m_fonts[w.v];
         }},
        {u"fcharset", FontTable, [](R& r, S&, const W& w) { r.m_fonts[r.m_fontNumber].charset = w.v; }},
        {u"fprq", FontTable,
         [](R& r, S&, const W& w) {
             FontEntry& e = r.m_fonts[r.m_fontNumber];
             // The counterpart of FontFamily: it replaces the low four bits and keeps the family
             // in the high ones.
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
             // Levels are counted from 1 in the file and from 0 here: \pnlvl3 gives 2, and
             // \pnlvl12 is held to 9 and gives 8. Without a parameter the level stays as it is.
             if (w.has) {
                 r.m_pn.level = Clamp(w.v, 1, 9) - 1;
             }
         }},
        {u"u", Pn,
         [](R& r, S& s, const W& w) {
             // Directly inside \pn there is no text for a character to join, so it is ignored;
             // only \pntxtb and \pntxta collect text.
             if (s.dest == Dest::Pn) {
                 return;
             }
             // Three destinations have the scope Pn and the plain one has returned above, so
             // whatever is not the text before the number is the text after it.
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
             // The number is kept with the numbering itself, and SetFont is called as for \f in
             // running text.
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
             // ListLevel also covers the level's own group, where a character belongs to no text;
             // only \leveltext collects them.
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
             // A missing or negative page number leaves the code page as \ansi, \mac, \pc or \pca
             // has set it.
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
             // Ends a paragraph in running text only; a \par inside a field instruction or field
             // data must not split the paragraph that holds the field.
             if (s.dest == Dest::Text) {
                 r.EndParagraph(kParaMark);
             }
         }},
        {u"page", Content, [](R& r, S& s, const W&) { r.BreakInText(s); }},
        {u"sect", Content, [](R& r, S& s, const W&) { r.BreakInText(s); }},
        {u"column", Content, [](R& r, S& s, const W&) { r.BreakInText(s); }},
        {u"chftn", Content,
         [](R& r, S& s, const W&) {
             // The footnotes themselves are skipped, but their marks in the text are numbered 1,
             // 2, 3 in order of appearance. The counter moves only in running text, so a mark
             // elsewhere does not leave a gap.
             if (s.dest == Dest::Text) {
                 const std::string n = std::to_string(++r.m_footnotes);
                 // The digits are ASCII, so copying them char by char into UTF-16 is exact.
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
             // \cell belongs to the outermost table whatever the paragraph's depth is; cells of
             // inner tables end with \nestcell.
             if (s.dest == Dest::Text) {
                 r.EndCell(1);
             }
         }},
        {u"nestcell", Content,
         [](R& r, S& s, const W&) {
             // The paragraph's depth tells which inner table the cell belongs to: \itap3 ends a
             // cell at depth 3, and a missing \itap counts as 2.
             if (s.dest == Dest::Text) {
                 r.EndCell(std::max(2, s.itap));
             }
         }},
        {u"row", Body,
         [](R& r, S& s, const W&) {
             // Body words also reach field instructions and field data, where no row can end, so
             // the two destinations that can hold a row are named.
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
             // An index that gives no colour leaves the cell as it was, unlike \cb in text, which
             // then goes back to automatic.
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
             // A cell keeps one border colour for all four sides, so the last \brdrcf that follows
             // a cell side wins. The check keeps out colours that belong to row and paragraph
             // borders.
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
             // The format stores the first line's position in startIndent and the distance from
             // there to the other lines in offset, so the file's \li is their sum and \fi is minus
             // the offset. With an offset of 360, \li720 gives a start of 720 - 360 = 360, and the
             // other lines lie at 720.
             const long long fi = -static_cast<long long>(s.pf.offset);
             s.pf.startIndent = Indent(static_cast<long long>(w.v) + fi);
         }},
        {u"fi", Content,
         [](R&, S& s, const W& w) {
             // The left indent is worked out before the offset changes, since the new offset would
             // falsify it. From \li720, \fi-360 gives an offset of 360 and a start of 360. Had \fi
             // come first, the start would have been -360 until \li corrected it, so both orders
             // end the same.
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
             // \intbl by itself means depth 1; after \itap2 the depth stays 2.
             if (s.itap == 0) {
                 s.itap = 1;
             }
         }},
        {u"itap", Content,
         [](R&, S& s, const W& w) {
             // \itap decides on both values, so \itap0 takes the paragraph out of the table even
             // after \intbl.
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
             // Here the pitch changes in the current character format, not in the font table entry
             // as it does inside \fonttbl.
             s.cf.pitchAndFamily = static_cast<BYTE>((s.cf.pitchAndFamily & 0xF0) | (w.v & 0x0F));
         }},
        {u"up", Content, [](R&, S& s, const W& w) { s.cf.offset = Clamp(w.Or(6), -3276, 3276) * 10; }},
        {u"dn", Content, [](R&, S& s, const W& w) { s.cf.offset = -Clamp(w.Or(6), -3276, 3276) * 10; }},
        {u"super", Content, [](R&, S& s, const W&) { s.cf.script = Script::Super; }},
        {u"sub", Content, [](R&, S& s, const W&) { s.cf.script = Script::Sub; }},
        {u"nosupersub", Content, [](R&, S& s, const W&) { s.cf.script = Script::None; }},
        {u"cf", Content,
         [](R& r, S& s, const W& w) {
             // An index without a colour means the automatic text colour. The stored colour is
             // then set to 0 as well, so that no earlier colour remains in the format behind the
             // flag.
             auto c = r.Color(w.v);
             s.cf.autoColor = !c.has_value();
             s.cf.color = c.value_or(0);
         }},
        {u"cb", Content, BackColor},
        {u"highlight", Content, BackColor},
        {u"chcbpat", Content, BackColor},
        {u"kvlink", Content, [](R&, S& s, const W& w) { s.cf.link = w.On(); }},
    };
    // These rules have no condition, so the groups are skipped with or without \*. That matters
    // for words such as \header or \footnote, which are usually written without it: as unknown
    // words they would change nothing, and their text would run into the body. A word in this list
    // must not have another Destination rule above, or the check in WordRules fails.
    for (const char16_t* word : kSkipped) {
        rules.push_back({word, Destination, [](R&, S& s, const W&) { s.dest = Dest::Skip; }});
    }
    return WordRules(std::move(rules));
}

} // namespace kv::rtf::reading
