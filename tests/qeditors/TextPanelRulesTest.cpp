// The rules the text-question panels decide their status by, and the gap markers' format before
// publishing, on the rich edit model without any window.
#include "qeditors/TextPanelRules.h"
#include "qeditors/CompleteParagraphWindow.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>

using namespace kv::qeditors;

namespace {
using Slots = std::array<CString, kGapSlots>;

// Slots are numbered from 1 here, as words are in the case descriptions: {5, "z"} goes to index 4.
// Slots that are not named stay empty.
Slots SlotsOf(std::initializer_list<std::pair<int, const char16_t*>> filled) {
    Slots slots;
    for (const auto& [slot, text] : filled) {
        slots[static_cast<size_t>(slot - 1)] = text;
    }
    return slots;
}
} // namespace

TEST(TextPanelRules, GapsAreCountedAsThePublisherSplitsThemAndNeedWordsOneToN) {
    // Gaps are counted from left to right without overlap: five stars give one gap and a star left
    // over, eight give two, three give none. With n gaps, slots 1 to n must be filled and no slot
    // after them, and n must be at least 1. Words in 1, 2 and 5 therefore fail for three gaps
    // although their number is right.
    struct Case {
        const char* what;
        const char16_t* text;
        int gaps;
        Slots slots;
        bool complete;
    } cases[] = {
        {"three gaps, words 1 to 3", u"a **** b **** c ****", 3, SlotsOf({{1, u"x"}, {2, u"y"}, {3, u"z"}}),
         true},
        {"three gaps, words 1, 2 and 5", u"a **** b **** c ****", 3,
         SlotsOf({{1, u"x"}, {2, u"y"}, {5, u"z"}}), false},
        {"three gaps, two words", u"**** **** ****", 3, SlotsOf({{1, u"x"}, {2, u"y"}}), false},
        {"three gaps, four words", u"**** **** ****", 3,
         SlotsOf({{1, u"a"}, {2, u"b"}, {3, u"c"}, {4, u"d"}}), false},
        {"no gap, no word", u"plain text", 0, Slots{}, false},
        {"no gap, a word", u"plain text", 0, SlotsOf({{1, u"x"}}), false},
        {"five stars are one gap", u"the *****", 1, SlotsOf({{1, u"x"}}), true},
        {"five stars with two words", u"the *****", 1, SlotsOf({{1, u"x"}, {2, u"y"}}), false},
        {"eight stars are two gaps", u"********", 2, SlotsOf({{1, u"x"}, {2, u"y"}}), true},
        {"three stars are none", u"***", 0, SlotsOf({{1, u"x"}}), false},
        {"a word of one blank counts", u"go ****", 1, SlotsOf({{1, u" "}}), true},
        {"eleven gaps", u"**** **** **** **** **** **** **** **** **** **** ****", 11,
         SlotsOf({{1, u"1"},
                  {2, u"2"},
                  {3, u"3"},
                  {4, u"4"},
                  {5, u"5"},
                  {6, u"6"},
                  {7, u"7"},
                  {8, u"8"},
                  {9, u"9"},
                  {10, u"10"}}),
         false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CountGaps(c.text), c.gaps) << c.what;
        // The count goes straight into the check, as a wrong count would also spoil the verdict on
        // the slots.
        EXPECT_EQ(GapSlotsComplete(CountGaps(c.text), c.slots.data()), c.complete) << c.what;
    }
}

TEST(TextPanelRules, AnswerListsOfferNoOptionTwiceAndLoseCommasAndLineBreaksWhenLeft) {
    // Options are compared exactly and within their own list: "Red" and "red" differ, and so do
    // "red" and " red". An empty field between two semicolons is no option, so it cannot be a
    // twin.
    struct Case {
        const char* what;
        Slots lists;
        bool complete;
    } cases[] = {
        {"two different lists", SlotsOf({{1, u"red;blue;green"}, {2, u"cat;dog"}}), true},
        {"an option twice", SlotsOf({{1, u"red;blue;red"}, {2, u"cat;dog"}}), false},
        {"case makes options differ", SlotsOf({{1, u"Red;red"}, {2, u"cat"}}), true},
        {"a blank makes options differ", SlotsOf({{1, u"red; red"}, {2, u"cat"}}), true},
        {"an empty field is skipped", SlotsOf({{1, u"red;;blue"}, {2, u"cat"}}), true},
        {"one option", SlotsOf({{1, u"red"}, {2, u"cat"}}), true},
        {"the second list has the twin", SlotsOf({{1, u"red"}, {2, u"cat;dog;cat"}}), false},
        {"lists 1 and 3 for two gaps", SlotsOf({{1, u"red"}, {3, u"cat"}}), false},
    };
    for (const Case& c : cases) {
        // The number of gaps is fixed at 2, so lists 1 and 2 must both be filled. Lists 1 and 3
        // fail for leaving out the second.
        EXPECT_EQ(DropdownListsComplete(2, c.lists.data()), c.complete) << c.what;
    }

    // Twins after the twentieth option are found as well.
    CString longList;
    // Builds "o1;o2;" and so on up to "o22;", all different. The semicolon at the end means that
    // appending "o22" adds a new option, the twin of the last one.
    for (int i = 1; i <= 22; ++i) {
        longList += CString::Formatted(u"o%d;", i);
    }
    EXPECT_FALSE(HasDuplicateOption(longList));
    EXPECT_TRUE(HasDuplicateOption(longList + u"o22"));

    // Removing a comma joins what stood around it, so "a,b" becomes "ab" and now equals the second
    // option. Twins can arise from the cleaning, which is why the check is made on the cleaned
    // list.
    EXPECT_EQ(CleanDropdownList(u"a,b;ab"), CString(u"ab;ab"));
    EXPECT_TRUE(HasDuplicateOption(CleanDropdownList(u"a,b;ab")));
    EXPECT_EQ(CleanDropdownList(u"red;\r\nblue,"), CString(u"red;blue"));
    // Leading, doubled and trailing semicolons leave empty fields, and these are dropped, so two
    // options remain.
    EXPECT_EQ(DropdownOptions(u";;red;;blue;"), (std::vector<CString>{u"red", u"blue"}));
}

TEST(TextPanelRules, LikertWordsNeedAsManyValuesAsMarkersAndNumbersAlwaysDo) {
    // A semicolon ends a value, so one at the end opens no further value: "low;mid;high;" has
    // three and ";" has one, which is empty. Blanks around the whole text are trimmed first, so a
    // text of blanks alone is empty and fails even for one marker.
    struct Case {
        const char* what;
        bool numbers;
        const char16_t* words;
        int markers;
        bool complete;
        const char16_t* kept;
    } cases[] = {
        {"numbers, no words", true, u"", 0, true, u""},
        {"numbers, few words", true, u"a", 5, true, u"a"},
        {"empty list", false, u"", 3, false, u""},
        {"blanks only", false, u"   ", 1, false, u""},
        {"two words, 3 markers", false, u"low;high", 3, false, u"low;high"},
        {"three words, 3 markers", false, u"low;mid;high", 3, true, u"low;mid;high"},
        {"trailing semicolons once", false, u"low;mid;high;", 3, true, u"low;mid;high;"},
        {"0 markers", false, u"low;mid;high", 0, false, u"low;mid;high"},
        {"trimmed at both ends", false, u"  a;b  ", 2, true, u"a;b"},
        {"one semicolon is one value", false, u";", 1, true, u";"},
    };
    for (const Case& c : cases) {
        // The check trims the text it is given in place, so each case works on a copy that can be
        // compared afterwards.
        CString words = c.words;
        EXPECT_EQ(LikertComplete(c.numbers, words, c.markers), c.complete) << c.what;
        // With numbers the words do not decide anything, and what happens to them is left open
        // here.
        if (!c.numbers) {
            EXPECT_EQ(words, CString(c.kept)) << c.what;
        }
    }
}

TEST(TextPanelRules, TypedNumbersAreWholeNumbersAndFloatsAreTruncated) {
    struct Case {
        const char16_t* text;
        bool read;
        int value;
    } cases[] = {
        {u"12", true, 12},  {u"-3", true, -3},          {u"", false, 7}, {u"-", false, 7}, {u"4x", false, 7},
        {u"2.5", false, 7}, {u"99999999999", false, 7},
    };
    int index = 0;
    for (const Case& c : cases) {
        // The value starts at 7, so a failed read can be seen to leave it alone. That covers an
        // empty text, a lone minus, trailing letters, a fraction and a number too large for an
        // int.
        int value = 7;
        EXPECT_EQ(ReadTypedInteger(c.text, value), c.read) << index;
        EXPECT_EQ(value, c.value) << index;
        ++index;
    }
    EXPECT_EQ(WholeNumber(2.9F), 2);
    // Truncation goes towards zero: -2.9 becomes -2, where rounding down would give -3.
    EXPECT_EQ(WholeNumber(-2.9F), -2);
    // A float beyond the range of int is held at the largest int, as converting it directly would
    // be undefined in C++.
    EXPECT_EQ(WholeNumber(1e20F), INT_MAX);
}

namespace {
// Selects the single character at this position to read its format. This moves the edit's
// selection, so a test that checks the selection has to read it before calling this.
CHARFORMAT2 FormatAt(CRichEditCtrlEx& edit, long at) {
    edit.SetSel(at, at + 1);
    CHARFORMAT2 cf;
    edit.GetSelectionCharFormat(cf);
    return cf;
}

// Twelve points are 12 * 20 = 240 twips. Just the four effects in the mask are tested, and other
// effect bits are ignored.
bool IsPlainArial12Black(const CHARFORMAT2& cf) {
    return !(cf.dwEffects & (CFE_BOLD | CFE_ITALIC | CFE_UNDERLINE | CFE_STRIKEOUT)) && cf.yHeight == 240 &&
           CString(cf.szFaceName) == CString(u"Arial") && cf.crTextColor == RGB(0, 0, 0);
}
} // namespace

TEST(TextPanelRules, HighlightBlanksResetsEachWholeMarkerAndNothingElse) {
    CCompleteParagraphWindow panel(nullptr);
    CRichEditCtrlEx& edit = panel.QuestionEdit();
    // RTF gives sizes in half points, so \fs32 is 16 points or 320 twips. The ten stars stand at
    // positions 2 to 11: two whole markers at 2 to 5 and 6 to 9, and two stars left over.
    edit.SetRTF(u"{\\rtf1\\ansi{\\fonttbl{\\f0 Times New Roman;}}\\f0\\fs32\\b a ********** b\\par}");
    panel.HighlightBlanks();
    long start = 0;
    long end = 0;
    // The last marker handled stays selected, from 6 up to 10. This is read before FormatAt moves
    // the selection.
    edit.GetSel(start, end);
    EXPECT_EQ(start, 6);
    EXPECT_EQ(end, 10);
    CString text;
    edit.GetAllText(text);
    ASSERT_EQ(text.Left(14), CString(u"a ********** b"));
    for (long at = 2; at < 10; ++at) {
        EXPECT_TRUE(IsPlainArial12Black(FormatAt(edit, at))) << at;
    }
    // The text around the markers and the two leftover stars at 10 and 11 keep the bold 16 points
    // they were loaded with.
    for (long at : {0L, 1L, 10L, 11L, 12L, 13L}) {
        const CHARFORMAT2 cf = FormatAt(edit, at);
        EXPECT_TRUE(cf.dwEffects & CFE_BOLD) << at;
        EXPECT_EQ(cf.yHeight, 320) << at;
    }

    // A marker inside bold italic text: only its four characters change.
    edit.SetRTF(
        u"{\\rtf1\\ansi{\\fonttbl{\\f0 Courier New;}}{\\colortbl;\\red0\\green0\\blue255;}\\f0\\fs20 x "
        u"{\\b\\i\\cf1 in **** it} y ****\\par}");
    panel.HighlightBlanks();
    edit.GetAllText(text);
    const long first = text.Find(u"****");
    // The search goes on four characters after the first marker, so it cannot find that one again.
    const long second = text.Find(u"****", first + 4);
    ASSERT_GT(first, 0);
    ASSERT_GT(second, first);
    // The last character is the paragraph end and is left out.
    for (long at = 0; at < text.GetLength() - 1; ++at) {
        const CHARFORMAT2 cf = FormatAt(edit, at);
        const bool marker = (at >= first && at < first + 4) || (at >= second && at < second + 4);
        if (marker) {
            EXPECT_TRUE(IsPlainArial12Black(cf)) << at;
            continue;
        }
        // The inner group ends three characters after its marker, with " it": first + 4 + 3 =
        // first + 7, which is 12 here and no longer part of it. The marker's own positions were
        // dealt with above.
        const bool inner = at >= 2 && at < first + 7;
        EXPECT_EQ((cf.dwEffects & CFE_BOLD) != 0, inner) << at;
        EXPECT_EQ((cf.dwEffects & CFE_ITALIC) != 0, inner) << at;
        EXPECT_EQ(cf.crTextColor, inner ? RGB(0, 0, 255) : RGB(0, 0, 0)) << at;
        EXPECT_EQ(CString(cf.szFaceName), CString(u"Courier New")) << at;
        EXPECT_EQ(cf.yHeight, 200) << at;
    }
}

TEST(TextPanelRules, CorrectOptionsNeedOneMarkedAndTextInEveryMarkedOne) {
    // At least one option below count must be marked, and each marked one needs text, while
    // unmarked options may be empty. In the last case the mark is at index 2 with a count of 2, so
    // it is not looked at and the question has no correct option.
    struct Case {
        const char* what;
        std::array<const char16_t*, 3> options;
        std::array<BOOL, 3> correct;
        int count;
        bool complete;
    };
    const Case cases[] = {
        {"one marked with text", {u"a", u"", u""}, {TRUE, FALSE, FALSE}, 3, true},
        {"none marked", {u"a", u"b", u"c"}, {FALSE, FALSE, FALSE}, 3, false},
        {"a marked option without text", {u"a", u"", u"c"}, {TRUE, TRUE, FALSE}, 3, false},
        {"an unmarked empty option", {u"a", u"", u"c"}, {TRUE, FALSE, TRUE}, 3, true},
        {"the mark beyond count", {u"a", u"b", u"c"}, {FALSE, FALSE, TRUE}, 2, false},
    };
    for (const Case& c : cases) {
        // The check reads the options as consecutive CString objects, so the literals of the case
        // are converted into an array first.
        const CString options[3] = {c.options[0], c.options[1], c.options[2]};
        EXPECT_EQ(CorrectOptionsComplete(options, c.correct.data(), c.count), c.complete) << c.what;
    }
}
