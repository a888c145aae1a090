// Character and paragraph formats of the rich text model. Lengths are twips.
#pragma once

#include "platform/base/strings/CString.h"
#include "platform/rtf/RichEditTypes.h"

#include <algorithm>
#include <vector>

namespace kv::rtf {

enum class Script : BYTE { None, Super, Sub };

// How text lines up at a tab stop.
enum class TabAlign : BYTE { Left, Center, Right, Decimal };

struct CharFormat {
    CString face = "Arial";
    BYTE charset = 0; // font charset (0 ANSI, 1 default, 2 symbol, 204 Cyrillic ...)
    BYTE pitchAndFamily = 0;
    int size = 240; // twips
    int offset = 0; // baseline offset, twips, positive raises
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    bool hidden = false;
    bool link = false;
    bool protect = false;
    Script script = Script::None;
    bool autoColor = true;
    COLORREF color = 0;
    bool autoBackColor = true;
    COLORREF backColor = RGB(255, 255, 255);

    // the face last: readers compare formats for every piece of text they add
    bool operator==(const CharFormat& o) const {
        return size == o.size && bold == o.bold && italic == o.italic && underline == o.underline &&
               strike == o.strike && hidden == o.hidden && link == o.link && protect == o.protect &&
               script == o.script && offset == o.offset && autoColor == o.autoColor && color == o.color &&
               autoBackColor == o.autoBackColor && backColor == o.backColor && charset == o.charset &&
               pitchAndFamily == o.pitchAndFamily && face == o.face;
    }
};

struct ParaFormat {
    WORD align = PFA_LEFT;
    int startIndent = 0; // first line
    int offset = 0;      // later lines relative to the first (positive hangs)
    int rightIndent = 0;
    int spaceBefore = 0;
    int spaceAfter = 0;
    int lineSpacing = 0; // 0 single; > 0 at least, < 0 exactly (\sl)
    bool lineSpacingMultiple = false;
    WORD numbering = 0; // 0 none or PFN_*
    WORD numberingStart = 1;
    WORD numberingStyle = PFNS_PERIOD;
    WORD numberingTab = 0;
    bool numberingRestart = false;
    int listFlags = 0; // kept for the rich-text control's list attributes
    CString bulletText = u"\u2022";
    bool rtl = false;
    std::vector<int> tabs;           // positions in twips, ascending
    std::vector<TabAlign> tabAligns; // of tabs[i]; missing entries are left tabs
    int listId = 0;                  // paragraphs of one list share an id (0: numbered by their neighbours)
    int listLevel = 0;               // 0 outermost .. 8

    bool operator==(const ParaFormat&) const = default;
    bool IsList() const { return numbering != 0; }
    // Where the text of the first line starts, relative to the left margin.
    int FirstLineIndent() const { return startIndent; }
    int OtherLinesIndent() const { return startIndent + offset; }
    TabAlign TabAlignOf(size_t i) const { return i < tabAligns.size() ? tabAligns[i] : TabAlign::Left; }
    // Adds a tab stop in order (a stop at the same position takes the new kind).
    void AddTab(int pos, TabAlign align);
};

inline void ParaFormat::AddTab(int pos, TabAlign align) {
    std::vector<TabAlign> kinds(tabs.size());
    for (size_t i = 0; i < tabs.size(); ++i) {
        kinds[i] = TabAlignOf(i);
    }
    auto it = std::lower_bound(tabs.begin(), tabs.end(), pos);
    const size_t at = static_cast<size_t>(it - tabs.begin());
    if (it != tabs.end() && *it == pos) {
        kinds[at] = align;
    } else {
        tabs.insert(it, pos);
        kinds.insert(kinds.begin() + static_cast<std::ptrdiff_t>(at), align);
    }
    while (!kinds.empty() && kinds.back() == TabAlign::Left) {
        kinds.pop_back();
    }
    tabAligns = std::move(kinds);
}

} // namespace kv::rtf
