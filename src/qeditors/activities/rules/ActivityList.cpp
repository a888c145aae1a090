/*
 * Converts between the text rows of the activity lists and the records of the games, and runs the
 * validity checks on those rows. Towards the list, records become cells and are padded with
 * numbered blank rows; back from it, rows become records and those the component rejects are
 * dropped. The checks skip that filter and see the rows as they stand. For each game the column
 * order is fixed in two places, its row-to-record and its record-to-row conversion, and these must
 * agree.
 */
#include "qeditors/activities/rules/ActivityList.h"

#include "questions/activities/ActivityRecords.h"
#include "questions/activities/ComponentMemory.h"

namespace kv::qeditors {
namespace {
// Converts row by row without filtering, so the result has the same length and order as the list.
template <class Row, class ToRow> std::vector<Row> RowsOfList(const ListRows& rows, ToRow toRow) {
    std::vector<Row> out;
    out.reserve(rows.size());
    for (const ListRow& cells : rows) {
        out.push_back(toRow(cells));
    }
    return out;
}

template <class Row, class ToCells>
ListRows ListOfRecords(const std::vector<Row>& records, int columns, ToCells toCells) {
    ListRows rows;
    for (const Row& record : records) {
        rows.push_back(toCells(record));
    }
    // The column count must match the number of cells toCells returns: a smaller one would cut
    // cells off, a larger one adds empty ones.
    return PadListRows(std::move(rows), columns);
}

// The list shows the answer before the clue, but the record holds the clue first, hence cell 2
// before cell 1. The row "1", "CAT", "A pet" becomes number 1, clue "A pet", answer "CAT".
kv::CrosswordRow CrosswordRowOf(const ListRow& c) {
    return {CellOf(c, 0), CellOf(c, 2), CellOf(c, 1)};
}
// Swapped in the same way: the word is in cell 1 and the hint in cell 2, while the record takes
// the hint first.
kv::HangmanRow HangmanRowOf(const ListRow& c) {
    return {CellOf(c, 0), CellOf(c, 2), CellOf(c, 1)};
}
kv::WordsearchRow WordsearchRowOf(const ListRow& c) {
    return {CellOf(c, 0), CellOf(c, 1)};
}
kv::TicTacKnowRow TicTacKnowRowOf(const ListRow& c) {
    return {CellOf(c, 0), CellOf(c, 1), CellOf(c, 2), CellOf(c, 3), CellOf(c, 4), CellOf(c, 5), CellOf(c, 6)};
}
} // namespace

// A negative column or one past the end gives an empty string, so rows shorter than expected can
// be converted without a check by the caller. The sign is tested before the cast to size_t.
CString CellOf(const ListRow& row, int column) {
    return column >= 0 && column < static_cast<int>(row.size()) ? row[static_cast<size_t>(column)]
                                                                : CString();
}

ListRows PadListRows(ListRows filled, int columns) {
    for (ListRow& row : filled) {
        // Works both ways: short rows gain empty cells, longer ones lose their surplus.
        row.resize(static_cast<size_t>(columns));
    }
    // Numbering goes on from the filled rows: after 2 of them the first blank row is 3, and the
    // last is kActivityListRows. A list already that long gets no blank rows and loses none. The
    // columns must be at least 1, because the number goes into cell 0.
    for (int n = static_cast<int>(filled.size()) + 1; n <= kActivityListRows; ++n) {
        ListRow row(static_cast<size_t>(columns));
        row[0] = CString::Formatted(u"%d", n);
        filled.push_back(std::move(row));
    }
    return filled;
}

CString StatusText(BOOL valid) {
    return valid ? CString(u"Valid") : CString(u"Incomplete");
}

ListRows CrosswordListRows(const std::vector<kv::CrosswordRow>& records) {
    return ListOfRecords(records, 3, [](const kv::CrosswordRow& r) {
        return ListRow{r.number, r.answer, r.clue};
    });
}

std::vector<kv::CrosswordRow> CrosswordRowsOf(const ListRows& rows) {
    return RowsOfList<kv::CrosswordRow>(rows, &CrosswordRowOf);
}

std::vector<kv::CrosswordRow> CrosswordRecords(const ListRows& rows) {
    // Only rows that pass AcceptsRow are kept, and the answers are stored in upper case.
    return kv::KeptRows(CrosswordRowsOf(rows), &CComponentCrossword::AcceptsRow,
                        [](kv::CrosswordRow& r) { r.answer.MakeUpper(); });
}

BOOL CheckCrosswordList(const ListRows& rows, CString* reason) {
    // The reason is optional; it is cleared first so that no text from an earlier check remains.
    if (reason != nullptr) {
        reason->Empty();
    }
    return CComponentCrossword::CheckRows(CrosswordRowsOf(rows), reason);
}

ListRows HangmanListRows(const std::vector<kv::HangmanRow>& records) {
    return ListOfRecords(records, 3, [](const kv::HangmanRow& r) {
        return ListRow{r.number, r.word, r.hint};
    });
}

std::vector<kv::HangmanRow> HangmanRecords(const ListRows& rows) {
    // Hangman words are stored in lower case, unlike those of the crossword and word search.
    return kv::KeptRows(RowsOfList<kv::HangmanRow>(rows, &HangmanRowOf), &CComponentHangman::AcceptsRow,
                        [](kv::HangmanRow& r) { r.word.MakeLower(); });
}

BOOL CheckHangmanList(const ListRows& rows, BOOL clueButton) {
    return CComponentHangman::CheckRows(RowsOfList<kv::HangmanRow>(rows, &HangmanRowOf), clueButton);
}

ListRows WordsearchListRows(const std::vector<kv::WordsearchRow>& records) {
    return ListOfRecords(records, 2, [](const kv::WordsearchRow& r) { return ListRow{r.number, r.word}; });
}

std::vector<kv::WordsearchRow> WordsearchRecords(const ListRows& rows) {
    return kv::KeptRows(RowsOfList<kv::WordsearchRow>(rows, &WordsearchRowOf),
                        &CComponentWordsearch::AcceptsRow, [](kv::WordsearchRow& r) { r.word.MakeUpper(); });
}

BOOL CheckWordsearchList(const ListRows& rows) {
    return CComponentWordsearch::CheckRows(RowsOfList<kv::WordsearchRow>(rows, &WordsearchRowOf));
}

ListRows TicTacKnowListRows(const std::vector<kv::TicTacKnowRow>& records) {
    return ListOfRecords(records, 7, [](const kv::TicTacKnowRow& r) {
        return ListRow{r.number, r.question, r.optionA, r.optionB, r.optionC, r.optionD, r.answer};
    });
}

std::vector<kv::TicTacKnowRow> TicTacKnowRecords(const ListRows& rows) {
    // The last argument does nothing, since questions and options keep the case in which they were
    // typed.
    return kv::KeptRows(RowsOfList<kv::TicTacKnowRow>(rows, &TicTacKnowRowOf),
                        &CComponentTicTacKnow::AcceptsRow, [](kv::TicTacKnowRow&) {});
}

BOOL CheckTicTacKnowList(const ListRows& rows) {
    return CComponentTicTacKnow::CheckRows(RowsOfList<kv::TicTacKnowRow>(rows, &TicTacKnowRowOf));
}

std::vector<CString> TicTacKnowCellChoices(int column) {
    // An empty result means the column has no choices to offer.
    if (column != kTicTacKnowAnswerColumn) {
        return {};
    }
    return {u"A", u"B", u"C", u"D"};
}

ListRows MemoryListRows(const std::vector<CString>& pictures) {
    ListRows rows;
    int n = 0;
    for (const CString& picture : pictures) {
        // Pictures carry no number of their own, so they are counted afresh from 1; with 3
        // pictures the padding starts at 4.
        rows.push_back(ListRow{CString::Formatted(u"%d", ++n), picture});
    }
    return PadListRows(std::move(rows), 2);
}

std::vector<CString> MemoryPictures(const ListRows& rows) {
    std::vector<CString> pictures;
    for (const ListRow& row : rows) {
        const CString path = CellOf(row, 1);
        // Blank rows and files that are not card pictures are left out, which closes gaps:
        // pictures in rows 1 and 3 come back as rows 1 and 2 the next time the list is built.
        if (!path.IsEmpty() && CComponentMemory::IsCardPictureFile(path)) {
            pictures.push_back(path);
        }
    }
    return pictures;
}
} // namespace kv::qeditors
