// The activity panels' lists as text: the rows a panel shows for its records, the validity of
// the rows and the records the rebuild keeps, kind by kind.
#include "qeditors/activities/rules/ActivityList.h"
#include "questions/activities/ComponentMemory.h"

#include <gtest/gtest.h>

using kv::qeditors::ListRow;
using kv::qeditors::ListRows;

namespace {
// The filled rows numbered from 1 (an empty vector is an empty row), then the empty rows to 50.
ListRows List(int columns, const std::vector<std::vector<CString>>& filled) {
    ListRows rows;
    int n = 0;
    for (const auto& cells : filled) {
        // The counter also advances for an empty entry, so a filled row after a gap keeps its
        // place: entries 1 and 3 filled with 2 empty give the numbers 1, 2 and 3.
        ListRow row{CString::Formatted(u"%d", ++n)};
        row.insert(row.end(), cells.begin(), cells.end());
        rows.push_back(row);
    }
    // The column count includes the number column: 3 for the crossword and hangman, 2 for the word
    // search and memory game, 7 for the quiz.
    return kv::qeditors::PadListRows(rows, columns);
}

// Builds a text of an exact length for the limit checks. The letters run from a to z and start
// again, so Letters(27) ends in a second "a" and the text stays alphabetic at any length.
CString Letters(int count) {
    CString text;
    for (int i = 0; i < count; ++i) {
        text += CString(static_cast<char16_t>(u'a' + i % 26));
    }
    return text;
}

// Gives distinct five-letter words: worda, wordb and so on. The last letter does not wrap round,
// so a count above 26 would run past z into characters that are not letters.
std::vector<std::vector<CString>> Words(int count) {
    std::vector<std::vector<CString>> words;
    for (int i = 0; i < count; ++i) {
        words.push_back({CString(u"word") + CString(static_cast<char16_t>(u'a' + i))});
    }
    return words;
}

// Gives complete quiz rows in cell order: the question, options A to D, then the answer. Options C
// and D are left empty, which the check accepts as long as the answer names a filled option.
std::vector<std::vector<CString>> Questions(int count) {
    std::vector<std::vector<CString>> rows;
    for (int i = 0; i < count; ++i) {
        rows.push_back({u"Question?", u"yes", u"no", u"", u"", u"A"});
    }
    return rows;
}
} // namespace

TEST(ActivityListRows, ANewListHasFiftyNumberedEmptyRowsAndRecordsComeFirst) {
    const ListRows empty = kv::qeditors::CrosswordListRows({});
    ASSERT_EQ(empty.size(), 50u);
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(empty[static_cast<size_t>(i)], (ListRow{CString::Formatted(u"%d", i + 1), u"", u""}));
    }
    EXPECT_TRUE(kv::qeditors::CrosswordRecords(empty).empty());
    // A list without a single entry is not valid, whether it holds fifty blank rows or no rows at
    // all. The reason pointer may be null when only the verdict is wanted.
    EXPECT_FALSE(kv::qeditors::CheckCrosswordList(empty, nullptr));
    EXPECT_FALSE(kv::qeditors::CheckCrosswordList({}, nullptr));

    // A record holds number, clue, answer, while a row shows number, answer, clue. The conversion
    // therefore swaps the last two cells in each direction.
    const std::vector<kv::CrosswordRow> records{
        {u"1", u"Red fruit", u"APPLE"}, {u"2", u"Yellow fruit", u"BANANA"}, {u"5", u"Stone fruit", u"PLUM"}};
    const ListRows shown = kv::qeditors::CrosswordListRows(records);
    ASSERT_EQ(shown.size(), 50u);
    EXPECT_EQ(shown[0], (ListRow{u"1", u"APPLE", u"Red fruit"}));
    EXPECT_EQ(shown[2], (ListRow{u"5", u"PLUM", u"Stone fruit"}));
    // A record row shows its record's own number, a blank row its position in the list. Here the
    // third row shows 5 and the blank fourth row 4, so numbers need not rise down the list.
    EXPECT_EQ(shown[3], (ListRow{u"4", u"", u""}));
    EXPECT_EQ(shown[49], (ListRow{u"50", u"", u""}));
    // Read back and shown again, the list is the same.
    EXPECT_EQ(kv::qeditors::CrosswordListRows(kv::qeditors::CrosswordRecords(shown)), shown);

    // Fifty records or more: no empty row.
    std::vector<kv::WordsearchRow> many(52, kv::WordsearchRow{u"1", u"WORD"});
    // Fifty is a minimum for the list, not a limit: 52 records must all remain.
    EXPECT_EQ(kv::qeditors::WordsearchListRows(many).size(), 52u);
}

TEST(ActivityListRows, TheCrosswordChecksAnswersAndClues) {
    struct Case {
        const char* what;
        std::vector<std::vector<CString>> rows;
        BOOL valid;
        // The record count is stated apart from the verdict because the two differ: one bad row
        // makes the list invalid, while its good rows still become records.
        size_t records;
    } cases[] = {
        {"14 letters", {{Letters(14), u"clue"}}, TRUE, 1},
        {"15 letters", {{Letters(15), u"clue"}}, FALSE, 0},
        {"a space", {{u"ice cream", u"clue"}}, FALSE, 0},
        {"a digit", {{u"abc1", u"clue"}}, FALSE, 0},
        {"a hyphen", {{u"ice-cream", u"clue"}}, FALSE, 0},
        {"a clue without answer", {{u"", u"clue"}, {u"good", u"clue"}}, FALSE, 1},
        {"an answer without clue", {{u"good", u"clue"}, {u"lonely", u""}}, FALSE, 1},
        {"empty rows between", {{u"one", u"a"}, {}, {u"two", u"b"}}, TRUE, 2},
    };
    // A row becomes a record only with a usable answer and a clue. For the answer without a clue,
    // "good" is kept and "lonely" dropped, which leaves one record.
    for (const Case& c : cases) {
        const ListRows rows = List(3, c.rows);
        CString reason;
        EXPECT_EQ(kv::qeditors::CheckCrosswordList(rows, &reason), c.valid) << c.what;
        // The reason has to be filled exactly when the list is refused. The comparison with FALSE
        // turns the BOOL into a bool, to match IsEmpty.
        EXPECT_EQ(reason.IsEmpty(), c.valid != FALSE) << c.what;
        EXPECT_EQ(kv::qeditors::CrosswordRecords(rows).size(), c.records) << c.what;
    }
}

TEST(ActivityListRows, TheFirstFaultyCrosswordRowGivesTheReasonAndRecordsKeepTheirNumbers) {
    // Rows 2 and 5 are both faulty. The check goes from the top, so the reason speaks of row 2 and
    // never reaches the overlong answer.
    const ListRows rows =
        List(3, {{u"pear", u"Green fruit"}, {u"", u"Orphan clue"}, {}, {}, {Letters(15), u"long"}});
    CString reason;
    EXPECT_FALSE(kv::qeditors::CheckCrosswordList(rows, &reason));
    EXPECT_EQ(reason, CString(u"Clue 2: answer is empty"));

    // The two blank rows do not close up: the plum in the fifth row is the third record but keeps
    // number 5. Answers are turned to upper case, clues stay as typed.
    const ListRows gaps =
        List(3, {{u"apple", u"Red fruit"}, {u"Banana", u"Yellow"}, {}, {}, {u"plum", u"Stone"}});
    EXPECT_TRUE(kv::qeditors::CheckCrosswordList(gaps, &reason));
    const std::vector<kv::CrosswordRow> records = kv::qeditors::CrosswordRecords(gaps);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].number, CString(u"1"));
    EXPECT_EQ(records[1].number, CString(u"2"));
    EXPECT_EQ(records[2].number, CString(u"5"));
    EXPECT_EQ(records[0].answer, CString(u"APPLE"));
    EXPECT_EQ(records[1].answer, CString(u"BANANA"));
    EXPECT_EQ(records[1].clue, CString(u"Yellow"));

    // The row order decides here as well, not the kind of fault: the non-letter in row 1 is
    // reported before the length in row 2. The message quotes the answer as typed, not in the
    // upper case that records use.
    const ListRows twoFaults = List(3, {{u"ab1", u"clue"}, {Letters(15), u"clue"}});
    EXPECT_FALSE(kv::qeditors::CheckCrosswordList(twoFaults, &reason));
    EXPECT_EQ(reason, CString(u"Answer 1: \"ab1\" contains non-alphabetic characters"));
}

TEST(ActivityListRows, TheHangmanChecksWordsAndHintsByTheClueOption) {
    // The first BOOL is the Clue option handed to the check, the second the expected verdict.
    struct Case {
        const char* what;
        std::vector<std::vector<CString>> rows;
        BOOL clue;
        BOOL valid;
        size_t records;
    } cases[] = {
        {"14 letters", {{Letters(14), u""}}, FALSE, TRUE, 1},
        {"15 letters", {{Letters(15), u""}}, FALSE, FALSE, 0},
        {"no hint, Clue off", {{u"apple", u""}}, FALSE, TRUE, 1},
        {"no hint, Clue on", {{u"apple", u""}}, TRUE, FALSE, 1},
        {"a hint without word", {{u"apple", u"fruit"}, {u"", u"hint"}}, FALSE, FALSE, 1},
        {"nothing", {}, FALSE, FALSE, 0},
    };
    // HangmanRecords is not given the Clue option, so a word without a hint is a record either
    // way. With Clue on the list is refused, yet its one record remains; the crossword would drop
    // such a row.
    for (const Case& c : cases) {
        const ListRows rows = List(3, c.rows);
        EXPECT_EQ(kv::qeditors::CheckHangmanList(rows, c.clue), c.valid) << c.what;
        EXPECT_EQ(kv::qeditors::HangmanRecords(rows).size(), c.records) << c.what;
    }
    const std::vector<kv::HangmanRow> records =
        kv::qeditors::HangmanRecords(List(3, {{u"Apple", u"A Red Fruit"}}));
    ASSERT_EQ(records.size(), 1u);
    // Hangman words are kept in lower case, unlike crossword answers, and the hint keeps its
    // capitals.
    EXPECT_EQ(records[0].word, CString(u"apple"));
    EXPECT_EQ(records[0].hint, CString(u"A Red Fruit"));
    EXPECT_EQ(kv::qeditors::HangmanListRows(records)[0], (ListRow{u"1", u"apple", u"A Red Fruit"}));
}

TEST(ActivityListRows, TheWordSearchNeedsTenWordsOfTwelveLetters) {
    // Nine good words are one too few; the tenth makes the list valid.
    EXPECT_FALSE(kv::qeditors::CheckWordsearchList(List(2, Words(9))));
    EXPECT_TRUE(kv::qeditors::CheckWordsearchList(List(2, Words(10))));

    auto words = Words(10);
    // One word of the ten is replaced, so the count stays at the minimum and the verdict depends
    // on that word alone.
    words[3] = {Letters(12)};
    EXPECT_TRUE(kv::qeditors::CheckWordsearchList(List(2, words)));
    words[3] = {Letters(13)};
    EXPECT_FALSE(kv::qeditors::CheckWordsearchList(List(2, words)));
    // The length limit belongs to the check only: the word of 13 letters makes the list invalid
    // but is still a record. A word with a digit or a space, as below, is left out of the records
    // too.
    EXPECT_EQ(kv::qeditors::WordsearchRecords(List(2, words)).size(), 10u);
    for (const CString& bad : {CString(u"abc1"), CString(u"two words")}) {
        words[3] = {bad};
        EXPECT_FALSE(kv::qeditors::CheckWordsearchList(List(2, words)));
        EXPECT_EQ(kv::qeditors::WordsearchRecords(List(2, words)).size(), 9u);
    }

    // Empty rows anywhere are left out of both; the words are kept in upper case.
    auto spaced = Words(10);
    // The second insertion pushes the first one down, so the blanks end up in rows 1 and 6. The
    // first word therefore stands in row 2, and its record takes the number 2.
    spaced.insert(spaced.begin() + 4, std::vector<CString>{});
    spaced.insert(spaced.begin(), std::vector<CString>{});
    EXPECT_TRUE(kv::qeditors::CheckWordsearchList(List(2, spaced)));
    const auto records = kv::qeditors::WordsearchRecords(List(2, spaced));
    ASSERT_EQ(records.size(), 10u);
    EXPECT_EQ(records[0].number, CString(u"2"));
    EXPECT_EQ(records[0].word, CString(u"WORDA"));
}

TEST(ActivityListRows, TheQuizChecksOptionsAndTheAnswer) {
    // The quiz needs nine questions: eight good rows are refused, nine accepted.
    EXPECT_FALSE(kv::qeditors::CheckTicTacKnowList(List(7, Questions(8))));
    EXPECT_TRUE(kv::qeditors::CheckTicTacKnowList(List(7, Questions(9))));

    struct Case {
        const char* what;
        std::vector<CString> row;
        BOOL valid;
    } cases[] = {
        {"A and B, answer B", {u"Q", u"a", u"b", u"", u"", u"B"}, TRUE},
        {"A and B, answer c", {u"Q", u"a", u"b", u"", u"", u"c"}, FALSE},
        {"only A", {u"Q", u"a", u"", u"", u"", u"A"}, FALSE},
        {"24 characters", {u"Q", Letters(24), u"b", u"", u"", u"A"}, TRUE},
        {"25 characters", {u"Q", Letters(25), u"b", u"", u"", u"A"}, FALSE},
        {"no answer", {u"Q", u"a", u"b", u"", u"", u""}, FALSE},
    };
    // Only the fifth of nine good rows is replaced. With no row to spare, a fault in it must make
    // the whole list invalid.
    for (const Case& c : cases) {
        auto rows = Questions(9);
        rows[4] = c.row;
        EXPECT_EQ(kv::qeditors::CheckTicTacKnowList(List(7, rows)), c.valid) << c.what;
        // Every row with a question is a record, whatever the check says.
        EXPECT_EQ(kv::qeditors::TicTacKnowRecords(List(7, rows)).size(), 9u) << c.what;
    }

    // Options without a question count for nothing.
    auto rows = Questions(9);
    // This tenth row has no question, so neither its options nor its impossible answer Z disturbs
    // the nine good ones.
    rows.push_back({u"", u"stray", u"option", u"", u"", u"Z"});
    EXPECT_TRUE(kv::qeditors::CheckTicTacKnowList(List(7, rows)));
    EXPECT_EQ(kv::qeditors::TicTacKnowRecords(List(7, rows)).size(), 9u);

    // What is typed is trimmed and put in upper case. Anything that is not then a single letter
    // from A to D becomes A, except that an empty cell stays empty.
    const std::pair<const char16_t*, const char16_t*> typed[] = {
        {u" c ", u"C"}, {u"x", u"A"}, {u"AB", u"A"}, {u"d", u"D"}, {u"", u""}};
    for (const auto& [in, out] : typed) {
        EXPECT_EQ(CComponentTicTacKnow::NormaliseAnswerCell(in), CString(out)) << CString(in).ToUtf8();
    }
    // Columns count from 0 with the row number first, so the answer is column 6. Column 5 is the
    // last option, which is free text and offers no choices.
    EXPECT_EQ(kv::qeditors::TicTacKnowCellChoices(6), (std::vector<CString>{u"A", u"B", u"C", u"D"}));
    EXPECT_TRUE(kv::qeditors::TicTacKnowCellChoices(5).empty());
}

TEST(ActivityListRows, TheMemoryGameTakesItsPictureKindsAndFillsWholeRows) {
    const ListRows rows = List(2, {{u"/p/a.PNG"},
                                   {u"/p/b.gif"},
                                   {u"/p/c.bmp"},
                                   {u"/p/nodot"},
                                   {},
                                   {u"/p/d.jpeg"},
                                   {u"/p/e.wmf"},
                                   {u"/p/f.jpg"}});
    // The extension is compared without regard to case, but the path is kept as written. The gif,
    // the bmp, the name without an extension and the blank row drop out, and the rest keep their
    // order.
    EXPECT_EQ(kv::qeditors::MemoryPictures(rows),
              (std::vector<CString>{u"/p/a.PNG", u"/p/d.jpeg", u"/p/e.wmf", u"/p/f.jpg"}));
    EXPECT_EQ(kv::qeditors::MemoryListRows({u"/p/a.png"})[0], (ListRow{u"1", u"/p/a.png"}));
    EXPECT_EQ(kv::qeditors::MemoryListRows({}).size(), 50u);

    // The results fit two cards for each picture, laid out in full rows: 6 pictures make 12 cards,
    // three rows of 4; 5 make 10, which leaves a row of 4 unfinished. Zero pictures or zero
    // columns must be refused as well.
    struct Case {
        int pictures, columns;
        BOOL valid;
    } cases[] = {{6, 4, TRUE},  {5, 4, FALSE}, {2, 4, TRUE}, {1, 1, TRUE},
                 {3, 5, FALSE}, {0, 4, FALSE}, {2, 0, FALSE}};
    for (const Case& c : cases) {
        EXPECT_EQ(CComponentMemory::CheckState(FALSE, u"", c.pictures, c.columns), c.valid)
            << c.pictures << " pictures, " << c.columns << " columns";
    }
    // With the first argument TRUE an empty text is enough to refuse a layout that is otherwise
    // good; any wording makes it valid again.
    EXPECT_FALSE(CComponentMemory::CheckState(TRUE, u"", 6, 4));
    EXPECT_TRUE(CComponentMemory::CheckState(TRUE, u"Find the pairs", 6, 4));
}
