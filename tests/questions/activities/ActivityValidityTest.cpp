// Which rows each word game keeps as records, and the validity rule of every activity kind.
#include "ActivityFixtures.h"

#include "questions/activities/ComponentCrossword.h"
#include "questions/activities/ComponentFlashQuestion.h"
#include "questions/activities/ComponentHangman.h"
#include "questions/activities/ComponentJigsaw.h"
#include "questions/activities/ComponentMemory.h"
#include "questions/activities/ComponentSlider.h"
#include "questions/activities/ComponentTicTacKnow.h"
#include "questions/activities/ComponentWordsearch.h"

#include <gtest/gtest.h>

namespace {
using kv::CrosswordRow;

// CheckRows stops at the first row with a problem. The number in its message comes from the row's
// own number cell, not from its position: a single row numbered 3 gives "Answer 3: ...".
TEST(CrosswordValidity, TheFirstRowWithAProblemDecidesAndNamesIt) {
    const CrosswordRow good{u"1", u"A tree", u"Maple"};
    struct Case {
        const char* name;
        std::vector<CrosswordRow> rows;
        BOOL valid;
        const char16_t* message;
    };
    // FALSE with an empty message means that no row holds anything, so an empty message alone does
    // not prove a list valid. Fourteen letters pass and fifteen fail. In the last case rows 3 and
    // 4 are both bad, and the message must be about row 3.
    const Case cases[] = {
        {"no rows", {}, FALSE, u""},
        {"empty rows only", {{u"1", u"", u""}, {u"2", u"", u""}}, FALSE, u""},
        {"one good row", {{u"1", u"", u""}, good}, TRUE, u""},
        {"fourteen letters", {{u"1", u"Long", u"ABCDEFGHIJKLMN"}}, TRUE, u""},
        {"fifteen letters",
         {good, {u"2", u"Long", u"ABCDEFGHIJKLMNO"}},
         FALSE,
         u"Answer 2: \"ABCDEFGHIJKLMNO\" is too long"},
        {"letters beyond ASCII", {{u"1", u"Summer", u"\u00c9t\u00e9"}}, TRUE, u""},
        {"a hyphen",
         {{u"3", u"Dessert", u"ice-cream"}},
         FALSE,
         u"Answer 3: \"ice-cream\" contains non-alphabetic characters"},
        {"a space",
         {{u"4", u"Place", u"New York"}},
         FALSE,
         u"Answer 4: \"New York\" contains non-alphabetic characters"},
        {"an answer without a clue", {{u"2", u"", u"Oak"}}, FALSE, u"Answer 2: clue is empty"},
        {"a clue without an answer",
         {good, {u"3", u"A bird", u""}, {u"4", u"x", u"ABCDEFGHIJKLMNOP"}},
         FALSE,
         u"Clue 3: answer is empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CString message;
        EXPECT_EQ(CComponentCrossword::CheckRows(c.rows, &message), c.valid);
        EXPECT_EQ(message, c.message);
    }
}

TEST(CrosswordValidity, OnlyRowsWithAClueAndAShortLetterAnswerBecomeRecords) {
    CComponentCrossword crossword(nullptr);
    // Only rows 1 and 4 are kept: row 2 has 15 letters, row 3 no clue and row 5 a hyphen. The rows
    // kept are not renumbered, so the second record still carries 4. Answers are upper-cased,
    // accented letters included.
    crossword.SetListRows({{u"1", u"A tree", u"Maple"},
                           {u"2", u"Long", u"ABCDEFGHIJKLMNO"},
                           {u"3", u"", u"Oak"},
                           {u"4", u"Summer", u"\u00e9t\u00e9"},
                           {u"5", u"Dessert", u"ice-cream"}});
    ASSERT_EQ(crossword.GetRowCount(), 2);
    EXPECT_EQ(crossword.GetRows()[0].answer, u"MAPLE");
    EXPECT_EQ(crossword.GetRows()[1].number, u"4");
    EXPECT_EQ(crossword.GetRows()[1].answer, u"\u00c9T\u00c9");
    // IsValid still answers for the list as it was handed in, with its three bad rows, although
    // both records are good. UpdateData(FALSE) makes it judge the records instead.
    EXPECT_FALSE(crossword.IsValid());
    crossword.UpdateData(FALSE); // what was kept is valid
    EXPECT_TRUE(crossword.IsValid());
}

TEST(HangmanValidity, HintsAreNeededOnlyWithTheClueButton) {
    struct Case {
        const char* name;
        std::vector<kv::HangmanRow> rows;
        BOOL clue;
        BOOL valid;
    };
    // The second and third cases share their rows; only the Clue button changes the verdict,
    // because Owl has no hint. A hint without a word fails even with the button off.
    const Case cases[] = {
        {"no rows", {}, FALSE, FALSE},
        {"a word without a hint, no Clue button",
         {{u"1", u"Big cat", u"Tiger"}, {u"2", u"", u"Owl"}},
         FALSE,
         TRUE},
        {"a word without a hint, Clue button",
         {{u"1", u"Big cat", u"Tiger"}, {u"2", u"", u"Owl"}},
         TRUE,
         FALSE},
        {"every word with a hint, Clue button", {{u"1", u"Big cat", u"Tiger"}}, TRUE, TRUE},
        {"fifteen letters", {{u"1", u"", u"ABCDEFGHIJKLMNO"}}, FALSE, FALSE},
        {"a digit", {{u"1", u"", u"R2D2"}}, FALSE, FALSE},
        {"a hint without a word", {{u"1", u"", u"Owl"}, {u"2", u"Lonely", u""}}, FALSE, FALSE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CComponentHangman::CheckRows(c.rows, c.clue), c.valid);
    }
    CComponentHangman hangman(nullptr);
    // The missing hint does not keep row 3 out of the records, while the 15 letters of row 2 do.
    // Words are kept in lower case, where the crossword keeps upper case.
    hangman.SetListRows({{u"1", u"Big cat", u"Tiger"}, {u"2", u"", u"ABCDEFGHIJKLMNO"}, {u"3", u"", u"Owl"}});
    ASSERT_EQ(hangman.GetRowCount(), 2);
    EXPECT_EQ(hangman.GetRows()[0].word, u"tiger");
    EXPECT_EQ(hangman.GetRows()[1].word, u"owl");
}

// Numbers the rows from 1 and names the words Worda, Wordb and so on. They consist of letters only
// up to a count of 26. A null extra adds nothing, but an empty string adds a row with an empty
// word.
std::vector<kv::WordsearchRow> Words(int count, const char16_t* extra = nullptr) {
    std::vector<kv::WordsearchRow> rows;
    for (int i = 0; i < count; ++i) {
        rows.push_back(
            {CString::Formatted(u"%d", i + 1), CString(u"Word") + CString(static_cast<char16_t>(u'a' + i))});
    }
    if (extra != nullptr) {
        rows.push_back({u"50", extra});
    }
    return rows;
}

TEST(WordsearchValidity, TenShortLetterWordsAreNeeded) {
    struct Case {
        const char* name;
        std::vector<kv::WordsearchRow> rows;
        BOOL valid;
    };
    // One bad word spoils a list that already has ten good ones, so counting the usable words is
    // not enough. An empty row does not count towards the ten.
    const Case cases[] = {
        {"no rows", {}, FALSE},
        {"nine words", Words(9), FALSE},
        {"ten words", Words(10), TRUE},
        {"ten words and one of 13 letters", Words(10, u"Thirteenchars"), FALSE},
        {"ten words and one of 12 letters", Words(10, u"Twelvechars"), TRUE},
        {"ten words and one with a digit", Words(10, u"Abc1"), FALSE},
        {"nine words and an empty row", Words(9, u""), FALSE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CComponentWordsearch::CheckRows(c.rows), c.valid);
    }
    CComponentWordsearch search(nullptr);
    search.SetListRows(Words(10, u"Thirteenchars"));
    EXPECT_EQ(search.GetRowCount(), 11); // kept and published, though the activity is Incomplete
    EXPECT_EQ(search.GetRows()[10].word, u"THIRTEENCHARS");
    EXPECT_FALSE(search.IsValid());
}

// The cells are the number, the question, the options A to D and the letter of the right answer,
// so C means Oslo here and D is empty. The extra row is copied in last.
std::vector<kv::TicTacKnowRow> Questions(int count, const kv::TicTacKnowRow* extra = nullptr) {
    std::vector<kv::TicTacKnowRow> rows;
    for (int i = 0; i < count; ++i) {
        rows.push_back(
            {CString::Formatted(u"%d", i + 1), u"Capital?", u"Paris", u"Rome", u"Oslo", u"", u"C"});
    }
    if (extra != nullptr) {
        rows.push_back(*extra);
    }
    return rows;
}

TEST(TicTacKnowValidity, NineCompleteQuestionsAreNeeded) {
    // Each of these rows but noQuestion stands ninth behind eight good ones, so it alone decides
    // the verdict. Options A and B must have text, while C may be empty even when D is filled.
    const kv::TicTacKnowRow longOption{u"9", u"Q", u"A", u"Bbbbbbbbbbbbbbbbbbbbbbbbb", u"", u"", u"A"};
    const kv::TicTacKnowRow letterE{u"9", u"Q", u"A", u"B", u"", u"", u"E"};
    const kv::TicTacKnowRow lowerB{u"9", u"Q", u"A", u"B", u"", u"", u"b"};
    const kv::TicTacKnowRow noB{u"9", u"Q", u"A", u"", u"C", u"", u"A"};
    const kv::TicTacKnowRow answerOnEmpty{u"9", u"Q", u"A", u"B", u"", u"D", u"C"};
    const kv::TicTacKnowRow noOptions{u"9", u"Q", u"", u"", u"", u"", u"A"};
    const kv::TicTacKnowRow dBesideEmptyC{u"9", u"Q", u"A", u"B", u"", u"D", u"D"};
    const kv::TicTacKnowRow noQuestion{u"10", u"", u"x", u"", u"", u"", u""};
    struct Case {
        const char* name;
        std::vector<kv::TicTacKnowRow> rows;
        BOOL valid;
    };
    // The answer letter may be in either case but must name an option with text. A row without a
    // question is skipped whole, so its missing answer letter does not harm the nine before it.
    const Case cases[] = {
        {"no rows", {}, FALSE},
        {"eight questions", Questions(8), FALSE},
        {"nine questions", Questions(9), TRUE},
        {"an option of 25 characters", Questions(8, &longOption), FALSE},
        {"the answer E", Questions(8, &letterE), FALSE},
        {"the answer b", Questions(8, &lowerB), TRUE},
        {"option B empty", Questions(8, &noB), FALSE},
        {"the answer names an empty option", Questions(8, &answerOnEmpty), FALSE},
        {"no options", Questions(8, &noOptions), FALSE},
        {"D beside an empty C", Questions(8, &dBesideEmptyC), TRUE},
        {"rows without a question are skipped", Questions(9, &noQuestion), TRUE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CComponentTicTacKnow::CheckRows(c.rows), c.valid);
    }
}

TEST(TicTacKnowValidity, AnEditedAnswerCellKeepsALetterAToD) {
    const std::pair<const char16_t*, const char16_t*> cases[] = {
        {u"b", u"B"}, {u" c ", u"C"}, {u"D", u"D"}, {u"E", u"A"}, {u"xyz", u"A"}, {u"", u""}, {u"  ", u""}};
    // Typed cells are repaired where CheckRows would refuse them: blanks are trimmed, the letter
    // is upper-cased and anything but A to D becomes A, so "E" gives "A". A blank cell stays
    // empty.
    for (const auto& [typed, kept] : cases) {
        EXPECT_EQ(CComponentTicTacKnow::NormaliseAnswerCell(typed), kept) << CString(typed).ToUtf8();
    }
}

TEST(MemoryValidity, TwiceThePicturesMustFillWholeRows) {
    struct Case {
        BOOL instruction;
        const char16_t* text;
        int pictures, columns;
        BOOL valid;
    };
    // Six pictures make 12 cards, three full rows of 4; five make 10, which leaves a row short.
    // Zero columns must be refused before any division, and -4 by its sign, since 4 % -4 is 0 in
    // C++. Zero pictures fail too, although 0 divides evenly.
    const Case cases[] = {
        {FALSE, u"", 6, 4, TRUE},  {FALSE, u"", 5, 4, FALSE}, {FALSE, u"", 0, 4, FALSE},
        {TRUE, u"", 6, 4, FALSE},  {TRUE, u"Go", 6, 4, TRUE}, {FALSE, u"", 4, 0, FALSE},
        {FALSE, u"", 4, 9, FALSE}, {FALSE, u"", 4, 8, TRUE},  {FALSE, u"", 2, -4, FALSE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.pictures) + " in " + std::to_string(c.columns));
        EXPECT_EQ(CComponentMemory::CheckState(c.instruction, c.text, c.pictures, c.columns), c.valid);
    }
    CComponentMemory memory(nullptr);
    memory.SetInstructionShown(FALSE);
    // The .txt and .wmf files are dropped, and the case of an extension does not matter. The four
    // pictures left make 8 cards, so the column count a new object starts with must divide 8 for
    // IsValid to hold.
    memory.SetListPictures({u"/p/a.JPG", u"/p/b.txt", u"/p/c.png", u"/p/d.jpeg", u"/p/e.wmf", u"/p/f.gif"});
    EXPECT_EQ(memory.GetPictureCount(), 4);
    EXPECT_TRUE(memory.IsValid());
    EXPECT_TRUE(CComponentMemory::IsBackgroundFile(u"/p/sky.JPEG"));
    EXPECT_FALSE(CComponentMemory::IsBackgroundFile(u"/p/sky.png"));
}

TEST(PuzzleValidity, AnInstructionShownNeedsItsTextAndAPictureIsNeeded) {
    struct Case {
        BOOL instruction;
        const char16_t* text;
        const char16_t* picture;
        BOOL valid;
    };
    const Case cases[] = {
        {TRUE, u"", u"/p/a.jpg", FALSE}, {TRUE, u"Go", u"/p/a.jpg", TRUE}, {FALSE, u"", u"/p/a.jpg", TRUE},
        {FALSE, u"", u"", FALSE},        {TRUE, u"Go", u"", FALSE},
    };
    for (const Case& c : cases) {
        CComponentJigsaw jigsaw(nullptr);
        CComponentSlider slider(nullptr);
        // Both puzzles are driven through their common base, so one table holds the jigsaw and the
        // slider to the same rule.
        for (CComponentPicturePuzzle* puzzle : {static_cast<CComponentPicturePuzzle*>(&jigsaw),
                                                static_cast<CComponentPicturePuzzle*>(&slider)}) {
            puzzle->SetInstructionShown(c.instruction);
            puzzle->SetInstruction(c.text);
            puzzle->SetPicture(c.picture);
            puzzle->UpdateData(FALSE);
            EXPECT_EQ(puzzle->IsValid(), c.valid)
                << CString(c.text).ToUtf8() << " " << CString(c.picture).ToUtf8();
        }
    }
    EXPECT_TRUE(CComponentPicturePuzzle::IsPuzzlePictureFile(u"/p/a.JPEG"));
    EXPECT_FALSE(CComponentPicturePuzzle::IsPuzzlePictureFile(u"/p/a.png"));
}

TEST(FlashQuestionValidity, AMovieIsNeededAndTheVersionStaysBetweenSixAndTen) {
    // A number outside 6 to 10 is replaced by 8, not moved to the nearer end: 5 gives 8 and not 6.
    // Both ends are kept.
    const std::pair<int, int> versions[] = {{5, 8}, {6, 6}, {10, 10}, {12, 8}, {-1, 8}};
    for (const auto& [typed, kept] : versions) {
        CComponentFlashQuestion question(nullptr);
        question.SetFlashVersion(typed);
        EXPECT_FALSE(question.CheckComplete());
        EXPECT_EQ(question.GetFlashVersion(), kept);
    }
    CComponentFlashQuestion question(nullptr);
    question.SetSWFFile(u"/p/quiz.swf");
    EXPECT_TRUE(question.IsValid());
    // Clearing the file name takes validity away with no UpdateData call in between.
    question.SetSWFFile(u"");
    EXPECT_FALSE(question.IsValid());
}
} // namespace
