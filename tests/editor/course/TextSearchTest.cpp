// Find and replace in one text: whole words, case, and Replace All with a longer text that
// contains what it replaces.
#include "editor/course/TextSearch.h"

#include "platform/rtf/RichEditModel.h"
#include "platform/rtf/RichTextControl.h"

#include <gtest/gtest.h>

using kv::editor::FindNextInText;
using kv::editor::ReplaceAllInText;
using kv::editor::SearchText;

namespace {
// Checks searching and Replace All on a plain model and on the host control. FindNextInText
// selects the match and returns its end, or -1, so that result serves as the next starting point.
// Fill replaces the whole content and Plain reads it back, leaving the selection at the start.
CString Plain(kv::rtf::RichEditModel& m) {
    m.SetSel(0, -1);
    CString text = m.GetSelText();
    m.SetSel(0, 0);
    return text;
}
void Fill(kv::rtf::RichEditModel& m, const CString& text) {
    m.SetSel(0, -1);
    m.ReplaceSel(text);
}
} // namespace

TEST(TextSearchTest, FindsWholeWordsWithOrWithoutCase) {
    kv::rtf::RichEditModel model;
    Fill(model, u"words, Word and sword; word");
    const SearchText text{&model, false};
    // "Word" fills characters 7 to 10, so its end is 11; the last "word" fills 23 to 26. "words"
    // at the start is passed over, as only part of it matches.
    struct Case {
        bool matchCase;
        long from;
        long end; // -1: none
    } cases[] = {
        {false, 0, 11},  // "Word"
        {true, 0, 27},   // only the last "word"
        {false, 11, 27}, // "sword" is not a word match
        {true, 27, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FindNextInText(text, u"word", c.from, c.matchCase), c.end) << c.from << " " << c.matchCase;
    }
    FindNextInText(text, u"word", 0, false);
    EXPECT_EQ(model.GetSelText(), u"Word");
}

TEST(TextSearchTest, ReplaceAllGoesOnPastTheInsertedText) {
    kv::rtf::RichEditModel model;
    Fill(model, u"cat cat. A Cat, concat");
    // The two "cat" and the "Cat" give 3; "concat" is left alone because only whole words match
    // here.
    EXPECT_EQ(ReplaceAllInText({&model, false}, u"cat", u"cats", false), 3);
    EXPECT_EQ(Plain(model), u"cats cats. A cats, concat");
    EXPECT_EQ(ReplaceAllInText({&model, false}, u"dog", u"cats", false), 0);
    EXPECT_EQ(ReplaceAllInText({nullptr, false}, u"cat", u"x", false), 0);
}

TEST(TextSearchTest, TheHostControlRunsItsOwnFind) {
    kv::rtf::RichTextControl control;
    Fill(control, u"Concat CAT");
    const SearchText text{&control, true};
    // The control also matches inside words: the "cat" in "Concat" ends at 6, and "CAT", from 7 to
    // 9, ends at 10.
    EXPECT_EQ(FindNextInText(text, u"cat", 0, false), 6);
    EXPECT_EQ(FindNextInText(text, u"cat", 6, true), -1);
    EXPECT_EQ(FindNextInText(text, u"cat", 6, false), 10);
    EXPECT_EQ(ReplaceAllInText(text, u"cat", u"dog", false), 2);
    EXPECT_EQ(Plain(control), u"Condog dog");
}
