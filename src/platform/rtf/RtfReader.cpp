/*
 * Turns RTF, given as bytes or as UTF-16 units, into a Story. ReadRtf checks the opening, then has
 * a Reader fill a fresh Story. Run takes the input character by character: braces push and pop a
 * State, a backslash leads to ControlWord or ControlSymbol, and the rest passes through Text or
 * Byte to Emit, which sends it to the story or to a side buffer according to the group's
 * destination. CloseGroup files what those buffers gathered. Bytes of a code page wait in
 * m_pending, so FlushBytes has to run before the group changes or anything else is added to the
 * story.
 */
#include "platform/rtf/RtfReader.h"

#include "platform/rtf/CodePage.h"
#include "platform/rtf/RtfReading.h"
#include "platform/rtf/SymbolFonts.h"

#include <algorithm>
#include <climits>

namespace kv::rtf::reading {

namespace {

// Gives -1 for anything but a hex digit, which callers use to tell a malformed escape from a value
// of 0.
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

} // namespace

CharFormat Reader::PlainFormat() const {
    CharFormat f;
    auto it = m_fonts.find(m_defaultFont);
    // A font that is missing from the table or has no name gives the story's default face instead;
    // its charset is then not used either.
    if (it != m_fonts.end() && !it->second.name.IsEmpty()) {
        f.face = it->second.name;
        // An unset charset is -1, which would become 255 as a BYTE, so it is raised to 0 first.
        f.charset = static_cast<BYTE>(std::max(0, it->second.charset));
        f.pitchAndFamily = it->second.family;
    } else {
        f.face = m_out.DefaultCharFormat().face;
    }
    return f;
}

// Picks the code page for escaped bytes: the current font's charset decides, and the document's
// code page is used when the font is unknown, has no charset, or has one that maps to 0.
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
    // The number is kept even when the table lacks the font, since CodePage looks it up again
    // later; the face, charset and family then stay as they were.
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
    // This bottom state stays on the stack for the whole run, so S() is valid even outside every
    // group. A stack of size 1 therefore means that the document's group is closed.
    m_st.push_back(State{});
    m_st.back().dest = Dest::Skip; // until the first group opens
    S().cf = CharFormat{};
    S().cf.face = m_out.DefaultCharFormat().face;
    // One definition per nesting level, made up front: EnsureRows and EndRow index m_rowDefs by
    // depth without checking its size.
    m_rowDefs.resize(kMaxTableDepth);
    m_cellDefs.resize(kMaxTableDepth);
    while (!AtEnd()) {
        char16_t c = Get();
        if (c == '{') {
            // Waiting bytes belong to the group they were read in, so they are emitted while its
            // destination and format are still on top of the stack.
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
                // A minus sign belongs to the word only when a digit follows. In "\b-1" the
                // parameter is -1, while in "\b-x" the word has no parameter and "-x" is read as
                // text.
                if (!AtEnd() && Peek() == '-' && m_pos + 1 < m_in.size() && m_in[m_pos + 1] >= '0' &&
                    m_in[m_pos + 1] <= '9') {
                    neg = true;
                    ++m_pos;
                }
                int digits = 0;
                while (!AtEnd() && Peek() >= '0' && Peek() <= '9') {
                    // Ten digits at most are added up, so v can't overflow: 99999999999 is read as
                    // 9999999999 and then clamped to INT_MAX. The remaining digits are still
                    // consumed, or they would show up as text.
                    if (digits < 10) {
                        v = v * 10 + (Peek() - '0');
                    }
                    ++digits;
                    ++m_pos;
                    has = true;
                }
                // A single space ends the control word and is part of it; a second one is text.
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
                    // The count comes from the input, so it is cut to what is left: a count of 500
                    // with 20 units remaining takes 20. Braces and backslashes among the raw bytes
                    // are stepped over here and don't reach the loop.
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
                    // Only digits that are valid are consumed: "\'4g" takes the 4, yields no byte,
                    // and leaves the g to be read as text.
                    int h1 = AtEnd() ? -1 : Hex(Peek());
                    if (h1 >= 0) {
                        ++m_pos;
                    }
                    int h2 = (h1 < 0 || AtEnd()) ? -1 : Hex(Peek());
                    if (h2 >= 0) {
                        ++m_pos;
                    }
                    // The escape with both its digits counts as one fallback character, so the
                    // check comes after they are consumed.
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
            // The short cut needs m_pending to be empty, because a plain character may be the
            // second half of a waiting double-byte character, which only Text works out. The run
            // starts at m_pos - 1 since Get has already stepped past c.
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
        // Each call lowers either m_overflowDepth or the stack, so the loop ends. Closing the
        // document's group also sets m_finalPf, which Finish needs below.
        CloseGroup();
    }
    CloseAllRows();
    m_b.DropFinalMark();
    m_b.Finish(m_finalPf);
}

namespace {

// Gives the destination a new group starts with, before any control word in it chooses another.
// Text-like destinations carry on into inner groups, the font and style tables make each inner
// group an entry, and inner groups of the others are skipped unless a word opens a destination.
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

} // namespace

void Reader::OpenGroup() {
    m_skipChars = 0;
    // Beyond kMaxDepth, groups are only counted. Their content is read in the deepest state kept,
    // and CloseGroup takes the count down first, so braces still pair up.
    if (m_overflowDepth > 0 || m_st.size() >= kMaxDepth) {
        ++m_overflowDepth;
        return;
    }
    // The new group starts as a copy of the one around it, and popping the copy restores the outer
    // formats.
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
    // The state is taken off before the switch, so that SetFont, PnFinished and PictFinished act
    // on the surrounding group rather than on the one that is ending.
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
        // Only now are the fonts known, so a surrounding group that has not chosen one takes the
        // default font here, and with it the face and charset.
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
        // Groups inside a Pn group are Pn too; the numbering is applied once, when the outermost
        // of them closes.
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
        // Number 0 is not stored, because ApplyList reads a listOverride of 0 as no list.
        if (m_overrideLs != 0) {
            m_overrides[m_overrideLs] = m_overrideList;
        }
        break;
    case Dest::StyleEntry:
        // The cap bounds the memory that a huge stylesheet can take; style groups closing after it
        // is reached are dropped.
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

// Turns the gathered numbering properties into the paragraph format of the surrounding group. With
// neither a numbering kind nor a continuation, the format is left untouched.
void Reader::PnFinished(const PnState& pn, State& target) {
    ParaFormat& pf = target.pf;
    if (pn.numbering == 0 && !pn.cont) {
        return;
    }
    if (pn.cont) {
        pf.numberingStyle = PFNS_NONUMBER;
        // A continuation paragraph shows no number but still needs a kind: its own, else the one
        // already in the format, else a bullet.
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
                // 0xB7 is the bullet of symbol fonts and becomes U+2022 whatever the face; other
                // characters are mapped according to the face.
                ch = ch == 0xB7 ? char16_t(0x2022) : SymbolToUnicode(face, ch);
            }
            pf.bulletText = CString(b);
        }
        pf.numberingStyle = PFNS_PLAIN;
    } else {
        // The pair of parentheses has to be tested before the single one, since "(1)" also has ")"
        // after its number.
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
    // Here -1 means none, so 0 is a valid id of our own. These lists return early, which keeps the
    // numbering that PnFinished put into pf.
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
    // When the override leads to no usable list, the paragraph is still a list item: it keeps the
    // numbering it has, or gets a bullet if it has none.
    if (l == m_lists.end() || l->second.levels.empty()) {
        if (pf.numbering == 0) {
            pf.numbering = PFN_BULLET;
        }
        return;
    }
    // A level deeper than the list defines uses the last one defined: level 5 of a list with three
    // levels takes index 2.
    const ListLevel& lv = l->second.levels[static_cast<size_t>(
        std::clamp(s.listLevel, 0, static_cast<int>(l->second.levels.size()) - 1))];
    switch (lv.nfc) {
    case 23:
        pf.numbering = PFN_BULLET;
        break;
    // This level has no number, so the list id and level set above have to be undone as well.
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
        // The first unit below 9 marks where the number goes. Units 3, '(', 0, ')' leave "("
        // before and ")" after, giving PFNS_PARENS; units 2, 0, '.' give PFNS_PERIOD. The count of
        // 9 is passed because the set begins with a zero unit, which would otherwise end the
        // string.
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

// Holds the byte back instead of decoding it at once, as a double-byte character is only complete
// with its second byte. A change of code page decodes what was collected under the old one first.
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
    // m_pending is emptied before Emit, because Emit can come back here through Text when a font
    // name holds a semicolon; the same bytes would then be emitted twice.
    bytes.swap(m_pending);
    Emit(DecodeCodePage(m_pendingCp, bytes));
}

void Reader::Text(char16_t c) {
    State& s = S();
    if (s.dest == Dest::Pict) {
        // Only hex digits are collected, so PictFinished can convert them in pairs without
        // checking for -1.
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
        // Walks the waiting bytes from the start, since whether a byte is a lead byte depends on
        // those before it. With code page 932 and 0x83 waiting, an 'A' is its trail byte and joins
        // it; a following 'B' finds the pair complete, so the bytes are flushed and 'B' is handled
        // alone.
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
    // FontTable is accepted along with FontEntry, so fonts listed without a group of their own are
    // read too; the semicolon then separates the entries.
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
                // An entry without components still takes a place, or the later indexes would
                // shift: in ";\red255;" index 0 has no color and index 1 is red.
                m_colors.push_back(std::nullopt);
            }
            m_red = m_green = m_blue = 0;
            m_colorSet = false;
        }
        return;
    }
    EmitChar(c);
}

// Routes decoded text by the destination of the current group; a destination not listed drops it.
// Only Dest::Text reaches the story.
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
    // Dropped hidden text returns before EnsureRows, so it opens no table row.
    if (s.cf.hidden && !m_opt.keepHidden) {
        return;
    }
    // text inside a table paragraph opens the rows it belongs to
    if (m_opt.tables && s.inTable) {
        EnsureRows(std::max(1, s.itap));
    }
    m_lastWasPar = false;
    m_paraHasText = true;
    // These characters carry structure in the story: paragraph ends and rows, or an object with
    // its anchor. Taken from plain text they would stand there without that structure, so they are
    // filtered out.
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

// Ends the paragraph with the given mark. Waiting bytes go in first, so that they land before the
// mark, and ApplyList works on a copy, so the list settings don't leak into the group's own
// format.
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

// Opens rows until depth of them are open. At depth 2 with none open, it writes two kRowStart
// marks, anchored with the definitions at index 0 and 1. m_openRows and m_rowStarts must change
// together, since EndRow takes the start of the innermost row from the back.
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
        // The position is read before the mark is added, so it is that of the kRowStart mark
        // itself, where EndRow later looks for the anchor.
        int pos = m_b.Length();
        m_b.EndParagraph(kRowStart, cf, pf);
        TableRow row = m_rowDefs[static_cast<size_t>(m_openRows)];
        m_b.AddAnchor(pos, row);
        m_rowStarts.push_back(pos);
        ++m_openRows;
    }
}

// Rows nested deeper than the cell are closed first, because the cell mark has to belong to the
// row at its own depth. With tables off, the cell simply becomes a paragraph.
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
    // A row end without an open row at that depth is ignored, which also keeps m_rowStarts.back()
    // from being read when empty.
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
        // An empty definition doesn't replace one with cells, so a row whose definition was reset
        // before its end keeps the one it was opened with.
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
    // A field without a result, or nested too deep, adds nothing here; text already emitted for it
    // stays in the story.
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
        // The first argument that isn't a switch is the address. Arguments of switches such as o
        // and t are read and dropped, as they would otherwise be taken for it.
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
        // The bookmark is joined on as a fragment: "page" with \l "top" gives "page#top", and \l
        // "top" alone gives "#top".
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
        // The earlier field is stretched to the new end instead of adding a second one, so both
        // parts act as a single field.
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
        // An odd digit at the end has no partner and is left out.
        for (size_t i = 0; i + 1 < m_pictHex.size(); i += 2) {
            m_pict.data += static_cast<char>(Hex(m_pictHex[i]) * 16 + Hex(m_pictHex[i + 1]));
        }
    }
    // A goal size wins over the plain one. Without it the plain size is multiplied by 15: 100
    // becomes 1500, and from 2112 up the result stays at kMaxTwips.
    m_pict.width = m_picwGoal > 0 ? m_picwGoal : std::min(m_picw * 15, kMaxTwips);
    m_pict.height = m_pichGoal > 0 ? m_pichGoal : std::min(m_pich * 15, kMaxTwips);
    if (m_pict.data.empty() && m_pict.fileName.IsEmpty()) {
        return;
    }
    State& s = S();
    // The group around the picture decides: inside a skipped destination or dropped hidden text,
    // no object character is added.
    if (s.dest != Dest::Text || (s.cf.hidden && !m_opt.keepHidden)) {
        return;
    }
    if (m_opt.tables && s.inTable) {
        EnsureRows(std::max(1, s.itap));
    }
    int pos = m_b.Length();
    // Appended directly, because Emit would filter kObjectChar out. The anchor goes to the
    // position read just before, which is that of this character.
    char16_t oc = kObjectChar;
    m_b.Append(std::u16string_view(&oc, 1), s.cf);
    m_b.AddAnchor(pos, m_pict);
    m_paraHasText = true;
}

// Runs kept words through ControlWord as if they stood in the input. The counter stops a replayed
// word from starting another replay. The words plain and pard are left out, since they reset
// formats and would undo what a base style has just set.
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

// Applies the base style before the style's own words, so that the style wins where both set the
// same thing. The depth limit ends chains that loop, such as two styles based on each other.
void Reader::ApplyStyle(int n, int depth) {
    auto it = m_styles.find(n);
    if (it == m_styles.end() || depth > 8 || m_replaying > 0) {
        return;
    }
    const int base = it->second.base;
    if (base >= 0 && base != n) {
        // Numbers from 100000 up are grouped in blocks of that size, and a base is looked for in
        // the block of its style: 200005 with base 3 leads to 200003.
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
    // EmitChar goes straight to Emit, past the waiting bytes, so they have to be written first to
    // keep the text in order.
    FlushBytes();
    switch (c) {
    case '*':
        S().starNext = true;
        return;
    case '\\':
    case '{':
    case '}':
        // An escaped brace or backslash goes through Text like any other character, so it also
        // works in a font name.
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
        // A backslash before a line end is a paragraph mark, but only in body text; in a table or
        // an instruction it does nothing.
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

} // namespace kv::rtf::reading

namespace kv::rtf {

using reading::Reader;

bool IsRtfText(std::u16string_view t) {
    // LooksLikeRtf steps over leading white space, so the test of the first character is what
    // turns such text down here.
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
    // Only the first 64 bytes are looked at, so that large input isn't converted just for the
    // test. After 59 white space characters the five of the head still fit; after 60 they don't,
    // and the answer is false. The cast through unsigned char keeps bytes above 127 from turning
    // negative.
    for (size_t i = 0; i < b.size() && i < 64; ++i) {
        u += static_cast<char16_t>(static_cast<unsigned char>(b[i]));
    }
    return LooksLikeRtf(std::u16string_view(u));
}

bool ReadRtf(std::string_view bytes, Story& out, const RtfReadOptions& options) {
    if (!LooksLikeRtf(bytes)) {
        return false;
    }
    // each byte widened as it is copied, in one pass
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
    // Reader only keeps a view of its input, so this string has to live until Run is done.
    const std::u16string units(b, b + bytes.size());
    // Reading goes into a separate story that replaces out at the end. Its default format must be
    // set before Run, which takes the starting face from it.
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
    // With false, units above 127 are taken as characters; Text doesn't pass them to Byte.
    Reader r(units, false, s, options);
    r.Run();
    out = std::move(s);
    return true;
}

} // namespace kv::rtf
