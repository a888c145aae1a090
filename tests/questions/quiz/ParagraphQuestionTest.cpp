// Complete the paragraph, fill in the blanks and dropdown: records at each course-file version,
// validity, the blank picker with a scripted generator, and what the publisher reads.
#include "QuizFixtures.h"

#include "objects/ComponentTypes.h"
#include "platform/base/system/Clock.h"
#include "platform/base/system/MessageBox.h"
#include "platform/base/system/Random.h"
#include "questions/quiz/ComponentCompleteParagraph.h"
#include "questions/quiz/ComponentDropdown.h"
#include "questions/quiz/ComponentFillBlanks.h"

#include <gtest/gtest.h>

#include <array>

namespace {
using kvtest::RecordBytes;

// The initial values are the opposite of what a loader falls back on when a field is absent, so a
// field that is skipped or lost in a copy shows up as a difference.
struct ParagraphValues {
    bool nonAssessable = true;
    bool caseSensitive = true;
    bool correctDefault = false, correctOn = true;
};

// Builds the record shared by the three paragraph kinds. Ten word lists are written whatever the
// number of blanks, so the fields after them keep their place; here two are filled, to match the
// two markers in the text.
std::string ParagraphRecord(int code, int version, const ParagraphValues& v) {
    RecordBytes r;
    r.U32(code).Rect(100, 100, 400, 300).Str(u"Read it.").Str(u"The **** sat on the ****.");
    for (int i = 0; i < 10; ++i) {
        r.Str(i == 0 ? u"cat;kitten" : i == 1 ? u"mat" : u"");
    }
    r.Str(u"Right!").Str(u"Wrong!");
    if (version >= 10000048) {
        r.Flag(v.nonAssessable);
    }
    // Only fill in the blanks stores this flag, and it sits between the 10000048 flag and the
    // 10000071 block. Written for another kind, it would shift the fields that follow.
    if (code == kv::kFillBlanks && version >= 10000062) {
        r.Flag(v.caseSensitive);
    }
    if (version >= 10000071) {
        r.Flag(v.correctDefault).Flag(v.correctOn).Str(u"").Flag(true).Flag(false).Str(u"");
    }
    return r.Bytes();
}

// Gives the values expected after loading a record of this version: what ParagraphRecord wrote
// where the field exists, otherwise the loader's default. For 10000061 that means nonAssessable
// true from the record, but caseSensitive false, correctDefault true and correctOn false from the
// defaults.
ParagraphValues DefaultsBeyond(int version) {
    ParagraphValues v;
    v.nonAssessable = version >= 10000048;
    v.caseSensitive = version >= 10000062;
    if (version < 10000071) {
        v.correctDefault = true;
        v.correctOn = false;
    }
    return v;
}

class ParagraphQuestions : public ::testing::Test {
protected:
    void SetUp() override { kvtest::UseQuizKinds(); }
    kv::MessageBoxRecorder boxes;
};

TEST_F(ParagraphQuestions, RecordsOfEveryVersionLoadAndStoreAgainWithTheDefaultsKept) {
    for (int code : {kv::kCompleteParagraph, kv::kFillBlanks, kv::kDropdown}) {
        for (int version :
             {10000047, 10000048, 10000061, 10000062, 10000063, 10000070, 10000071, kv::kCourseFileVersion}) {
            SCOPED_TRACE(testing::Message() << "code " << code << " version " << version);
            auto object =
                kvtest::Load(ParagraphRecord(code, version, {}), version, kvtest::ScratchCourseFile());
            auto* q = dynamic_cast<CComponentParagraphQuestion*>(object.get());
            ASSERT_NE(q, nullptr);
            EXPECT_EQ(q->GetRect(), CRect(0, 0, 1008, 680));
            EXPECT_EQ(q->GetQuestionText(), CString(u"The **** sat on the ****."));
            const ParagraphValues expected = DefaultsBeyond(version);
            EXPECT_EQ(q->m_bNonAssessable != 0, expected.nonAssessable);
            EXPECT_EQ(q->m_bCorrectSoundOn != 0, expected.correctOn);
            if (auto* fill = dynamic_cast<CComponentFillBlanks*>(q)) {
                EXPECT_EQ(fill->GetCaseSensitive() != 0, expected.caseSensitive);
            }
            EXPECT_TRUE(q->CheckComplete());
            // Storing uses the current layout, so the comparison record is built at the current
            // version from the expected values, defaults included. The first 20 bytes, type code
            // and rectangle, are skipped because loading replaced the rectangle 100, 100, 400,
            // 300.
            const std::string again = ParagraphRecord(code, kv::kCourseFileVersion, expected);
            EXPECT_EQ(kvtest::Store(*q, kvtest::ScratchCourseFile()).substr(20), again.substr(20));
        }
    }
}

TEST_F(ParagraphQuestions, CopiesKeepEveryStoredValue) {
    for (int code : {kv::kCompleteParagraph, kv::kFillBlanks, kv::kDropdown}) {
        auto object = kvtest::Load(ParagraphRecord(code, kv::kCourseFileVersion, {}), kv::kCourseFileVersion,
                                   kvtest::ScratchCourseFile());
        // Clone hands back a plain pointer that the caller owns. The two objects are then compared
        // through their field dumps, so a difference in a dumped field fails the test without a
        // getter for it.
        std::unique_ptr<CComponentBase> copy(object->Clone(TRUE));
        EXPECT_EQ(copy->GetType(), code);
        EXPECT_EQ(kvtest::Dump(*copy), kvtest::Dump(*object));
    }
}

// One text and one set of slots with the result expected from each of the three kinds. Slots left
// out of an initialiser are null pointers.
struct SlotCase {
    const char* what;
    CString text;
    std::array<const char16_t*, 10> slots;
    BOOL fillBlanks;
    BOOL completeParagraph;
    BOOL dropdown;
};

TEST_F(ParagraphQuestions, Validity) {
    const CString eleven = u"**** **** **** **** **** **** **** **** **** **** ****";
    // A text needs one to ten markers, and exactly that many slots filled from the first on; words
    // in slots 1, 2 and 5 fail for three markers although the number is right. Markers are counted
    // without overlap: five asterisks make one and eight make two. Dropdown also checks the
    // options after cleaning: the first must not be empty and no two may be equal, with case
    // making a difference.
    const SlotCase cases[] = {
        {"three markers, three words", u"a **** b **** c ****", {u"x", u"y", u"z"}, TRUE, TRUE, TRUE},
        {"three markers, words 1, 2 and 5",
         u"a **** b **** c ****",
         {u"x", u"y", u"", u"", u"z"},
         FALSE,
         FALSE,
         FALSE},
        {"two answers in one word", u"a ****", {u"cat;kitten"}, TRUE, TRUE, TRUE},
        {"no markers", u"no blanks here", {u"x"}, FALSE, FALSE, FALSE},
        {"five asterisks and one word", u"a *****", {u"x"}, TRUE, TRUE, TRUE},
        {"five asterisks and two words", u"a *****", {u"x", u"y"}, FALSE, FALSE, FALSE},
        {"eight asterisks and two words", u"a ********", {u"x", u"y"}, TRUE, TRUE, TRUE},
        {"markers in RTF", u"{\\rtf1\\ansi a **** b\\par}", {u"x"}, TRUE, TRUE, TRUE},
        {"eleven markers",
         eleven,
         {u"a", u"b", u"c", u"d", u"e", u"f", u"g", u"h", u"i", u"j"},
         FALSE,
         FALSE,
         FALSE},
        {"a repeated option", u"a **** b ****", {u"x;y", u"Rome;Paris;Rome"}, TRUE, TRUE, FALSE},
        {"the same option in two cases", u"a **** b ****", {u"x;y", u"Rome;rome"}, TRUE, TRUE, TRUE},
        {"options equal once cleaned", u"a ****", {u"New York;New, York"}, TRUE, TRUE, FALSE},
        {"a correct option of commas only", u"a ****", {u" , ;Paris"}, TRUE, TRUE, FALSE},
        {"a list of separators only", u"a ****", {u";;"}, TRUE, TRUE, FALSE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CString slots[10];
        for (int i = 0; i < 10; ++i) {
            // Turns the null pointers of omitted slots into empty strings before a CString is
            // assigned from them.
            slots[i] = c.slots[i] ? c.slots[i] : u"";
        }
        CComponentFillBlanks fill;
        fill.SetQuestionText(c.text);
        fill.SetWords(slots);
        EXPECT_EQ(fill.CheckComplete(), c.fillBlanks);
        CComponentCompleteParagraph paragraph;
        paragraph.SetQuestionText(c.text);
        paragraph.SetWords(slots);
        EXPECT_EQ(paragraph.CheckComplete(), c.completeParagraph);
        CComponentDropdown dropdown;
        dropdown.SetQuestionText(c.text);
        dropdown.SetAnswers(slots);
        EXPECT_EQ(dropdown.CheckComplete(), c.dropdown);
    }
}

// The draws: brown (1 of quick, brown, jumps), quick (refused: brown's neighbour), jumps, over
// (refused: jumps's neighbour), lazy.
constexpr const char16_t* kFox = u"The quick brown fox jumps over the lazy dog.";

// Each value is an index into the longest words still available at that draw. Brown is index 1
// among three words of five letters; once it is gone, quick is index 0 of the remaining two.
void QueueFoxDraws(kv::ScriptedRandom& random) {
    for (int v : {1, 0, 0, 0, 0}) {
        random.Queue(v);
    }
}

TEST_F(ParagraphQuestions, GenerateBlanksPicksTheLongestWordsApartFromEachOther) {
    kv::ManualClock clock(1'700'000'000'345LL);
    kv::ScriptedRandom random;
    QueueFoxDraws(random);
    CComponentCompleteParagraph q;
    q.SetQuestionText(kFox);
    CString keep[10];
    // Slot 4 lies past the three words about to be picked, which lets the test see whether the
    // generator clears slots it does not fill.
    keep[4] = u"kept";
    q.SetWords(keep);
    EXPECT_TRUE(q.GenerateBlanks(3));
    EXPECT_EQ(q.GetQuestionText(), CString(u"The quick **** fox **** over the **** dog."));
    const CString* words = q.GetWords();
    EXPECT_EQ(words[0], CString(u"brown"));
    EXPECT_EQ(words[1], CString(u"jumps"));
    EXPECT_EQ(words[2], CString(u"lazy"));
    EXPECT_EQ(words[3], CString());
    EXPECT_EQ(words[4], CString(u"kept")); // beyond the picked words nothing changes
    // The generator is seeded anew for each draw with the clock's value modulo 1000, here 345.
    // There are five seeds for three blanks because the two refused words use up a draw as well.
    EXPECT_EQ(random.Seeds(), (std::deque<unsigned>{345, 345, 345, 345, 345}));
    std::vector<CString> order;
    q.GetAnswerLists(order);
    // Slots 0, 1, 2 and 4 hold words, and the four entries are numbered 0 to 3 without a gap for
    // the empty slot.
    EXPECT_EQ(order, (std::vector<CString>{u"0", u"1", u"2", u"3"}));

    // Only once per object.
    EXPECT_FALSE(q.GenerateBlanks(3));
    EXPECT_EQ(q.GetQuestionText(), CString(u"The quick **** fox **** over the **** dog."));
}

TEST_F(ParagraphQuestions, GenerateBlanksReplacesWholeTokensOnly) {
    kv::ScriptedRandom random;
    // House is the longest eligible word. Then "the" and "dog" tie at three letters, and index 1
    // takes dog. The replacement must find the separate word at the end, not the first three
    // letters of "dog's".
    random.Queue(0); // house
    random.Queue(1); // dog, after the
    CComponentCompleteParagraph q;
    q.SetQuestionText(u"dog's house is the dog");
    EXPECT_TRUE(q.GenerateBlanks(2));
    EXPECT_EQ(q.GetQuestionText(), CString(u"dog's **** is the ****"));
    EXPECT_EQ(q.GetWords()[0], CString(u"house"));
    EXPECT_EQ(q.GetWords()[1], CString(u"dog"));
}

TEST_F(ParagraphQuestions, GenerateBlanksSkipsIneligibleTokensAndRepeatsInOtherCase) {
    // An apostrophe or a digit rules a token out, while the question mark and brackets around a
    // word are stripped. Of the hyphenated pair only "well" remains; "known" and "x", with just a
    // tab between them, both drop out.
    const std::vector<CString> eligible = kv::EligibleWords(u"it's 4you well-known\tx Paris? (yes)");
    EXPECT_EQ(eligible, (std::vector<CString>{u"well", u"Paris", u"yes"}));

    kv::ScriptedRandom random; // zeros: always the first of the longest
    CComponentCompleteParagraph q;
    q.SetQuestionText(u"Paris is far; paris is near");
    EXPECT_TRUE(q.GenerateBlanks(2));
    // Drawing "Paris" drops "paris" from the candidates too; "near" is the longest left.
    EXPECT_EQ(q.GetQuestionText(), CString(u"**** is far; paris is ****"));
    EXPECT_EQ(q.GetWords()[0], CString(u"Paris"));
    EXPECT_EQ(q.GetWords()[1], CString(u"near"));
}

TEST_F(ParagraphQuestions, AGeneratorCountAboveTenIsClamped) {
    kv::ScriptedRandom random;
    CString text;
    // Builds 30 words that differ even when case is ignored: the capital at the end tells the
    // second round of the alphabet from the first, as in aaaA for 0 and aaaaaB for 26. Equal words
    // would be dropped together as repeats and leave fewer candidates.
    for (int i = 0; i < 30; ++i) {
        text += CString(static_cast<char16_t>(u'a' + i % 26), 3 + i % 4) +
                CString(static_cast<char16_t>(u'A' + i / 26)) + u" ";
    }
    CComponentDropdown q;
    q.SetQuestionText(text);
    // Ten blanks can be reached whatever the draws. A pick uses up itself and at most two
    // neighbours, so nine picks take no more than 27 of the 30 words and leave one for the tenth.
    EXPECT_TRUE(q.GenerateDropdowns(15));
    EXPECT_EQ(kv::CountBlankMarkers(q.GetQuestionText()), 10);
    EXPECT_EQ(q.CountAnswers(), 10);
    EXPECT_TRUE(q.CheckComplete());
}

TEST_F(ParagraphQuestions, GenerateDropdownsOffersEveryPickedWordWithItsOwnFirst) {
    kv::ManualClock clock(7);
    kv::ScriptedRandom random;
    QueueFoxDraws(random);
    CComponentDropdown q;
    q.SetQuestionText(kFox);
    EXPECT_TRUE(q.GenerateDropdowns(3));
    EXPECT_EQ(q.GetQuestionText(), CString(u"The quick **** fox **** over the **** dog."));
    const CString* answers = q.GetAnswers();
    // The first option in a list is the correct one, so each blank starts with its own word and
    // the other picked words follow in slot order. The final semicolon adds no option, as the
    // validity check below confirms.
    EXPECT_EQ(answers[0], CString(u"brown;jumps;lazy;"));
    EXPECT_EQ(answers[1], CString(u"jumps;brown;lazy;"));
    EXPECT_EQ(answers[2], CString(u"lazy;brown;jumps;"));
    EXPECT_TRUE(answers[3].IsEmpty());
    EXPECT_TRUE(q.CheckComplete());
    EXPECT_FALSE(q.GenerateDropdowns(3));

    kv::ScriptedRandom one;
    CComponentDropdown single;
    single.SetQuestionText(kFox);
    // Nothing is queued, so the draw is 0 and takes quick, the first of the longest words. With a
    // single blank there are no other words to offer.
    EXPECT_TRUE(single.GenerateDropdowns(1));
    EXPECT_EQ(single.GetAnswers()[0], CString(u"quick;"));
}

TEST_F(ParagraphQuestions, TheDropdownPublishesSortedCleanedOptions) {
    CComponentDropdown q;
    CString lists[10];
    lists[0] = u"Rome;paris;London";
    lists[1] = u";New, York\r\n;  Boston ;;";
    // Writes 25 options in falling order, w25 to w01, five more than the output array can hold.
    for (int i = 25; i > 0; --i) {
        lists[3] += CString::Formatted(u"w%02d;", i);
    }
    q.SetAnswers(lists);
    CString out[20];
    q.GetSortedOptions(0, out);
    // Sorting ignores case: by character code, Rome would come before paris.
    EXPECT_EQ(std::vector<CString>(out, out + 4), (std::vector<CString>{u"London", u"paris", u"Rome", u""}));
    // Removes Rome from the third slot, so that the empty string expected there cannot be confused
    // with a result of the first call.
    std::fill(std::begin(out), std::end(out), CString());
    q.GetSortedOptions(1, out);
    // Commas and line breaks are taken out, outer spaces trimmed and empty options dropped, which
    // leaves two of the six pieces.
    EXPECT_EQ(std::vector<CString>(out, out + 3), (std::vector<CString>{u"Boston", u"New York", u""}));
    q.GetSortedOptions(2, out); // an empty list leaves the array as it was
    EXPECT_EQ(out[0], CString(u"Boston"));
    q.GetSortedOptions(3, out);
    // The limit of twenty applies before sorting: w25 down to w06 are kept in list order and then
    // sorted, so w01 to w05 are lost although they would sort first.
    EXPECT_EQ(out[0], CString(u"w06"));
    EXPECT_EQ(out[19], CString(u"w25"));

    const CString* correct = q.GetCorrectWords();
    EXPECT_EQ(correct[0], CString(u"Rome"));
    // The correct word is the first option that is not empty, cleaned like the published ones, so
    // the semicolon at the start of this list is passed over. List 2 is empty, which is why list 3
    // gets no correct word.
    EXPECT_EQ(correct[1], CString(u"New York"));
    EXPECT_TRUE(correct[3].IsEmpty()); // stops at the first empty list
}
} // namespace
