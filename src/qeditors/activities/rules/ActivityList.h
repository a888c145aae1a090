// The row list of the word games and the memory game as plain text: what the panels read from
// and write into their list controls. Column 0 holds the row's number; the kinds' rules and
// records come from the activity objects.
#pragma once

#include "platform/base/strings/CString.h"
#include "questions/activities/ComponentCrossword.h"
#include "questions/activities/ComponentHangman.h"
#include "questions/activities/ComponentTicTacKnow.h"
#include "questions/activities/ComponentWordsearch.h"

#include <vector>

namespace kv::qeditors {
using ListRow = std::vector<CString>;
using ListRows = std::vector<ListRow>;

// A list always shows at least this many rows.
constexpr int kActivityListRows = 50;

// The cell, "" beyond the row's end.
CString CellOf(const ListRow& row, int column);
// The filled rows, then empty rows numbered "%d" on from their count until there are 50.
ListRows PadListRows(ListRows filled, int columns);
// "Valid" or "Incomplete".
CString StatusText(BOOL valid);

// Crossword: number, answer, clue. The records keep the answer in upper case.
ListRows CrosswordListRows(const std::vector<kv::CrosswordRow>& records);
std::vector<kv::CrosswordRow> CrosswordRowsOf(const ListRows& rows);
std::vector<kv::CrosswordRow> CrosswordRecords(const ListRows& rows);
BOOL CheckCrosswordList(const ListRows& rows, CString* reason);

// Hangman: number, word, hint. The records keep the word in lower case.
ListRows HangmanListRows(const std::vector<kv::HangmanRow>& records);
std::vector<kv::HangmanRow> HangmanRecords(const ListRows& rows);
BOOL CheckHangmanList(const ListRows& rows, BOOL clueButton);

// Word search: number, word. The records keep the word in upper case.
ListRows WordsearchListRows(const std::vector<kv::WordsearchRow>& records);
std::vector<kv::WordsearchRow> WordsearchRecords(const ListRows& rows);
BOOL CheckWordsearchList(const ListRows& rows);

// Tic-tac-toe quiz: number, question, options A to D, answer; records as typed.
constexpr int kTicTacKnowAnswerColumn = 6;
ListRows TicTacKnowListRows(const std::vector<kv::TicTacKnowRow>& records);
std::vector<kv::TicTacKnowRow> TicTacKnowRecords(const ListRows& rows);
BOOL CheckTicTacKnowList(const ListRows& rows);
// The choices of the Answer column: "A" to "D"; none for the other columns.
std::vector<CString> TicTacKnowCellChoices(int column);

// Memory game: number, picture path. The pictures are the paths the game takes.
ListRows MemoryListRows(const std::vector<CString>& pictures);
std::vector<CString> MemoryPictures(const ListRows& rows);
} // namespace kv::qeditors
