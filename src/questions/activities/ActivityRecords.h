// The course-file fields the activity records share: numbers and flags as u32, the rows of the
// word games (each row a fixed set of strings, stored after its count) and the names of picture
// copies.
#pragma once

#include "objects/FieldDump.h"
#include "platform/base/files/Archive.h"

#include <string>
#include <tuple>
#include <vector>

namespace kv {
inline void StoreNumber(CArchive& ar, int value) {
    ar << static_cast<unsigned int>(value);
}

inline int LoadNumber(CArchive& ar) {
    unsigned int value = 0;
    ar >> value;
    return static_cast<int>(value);
}

// Marks the file as damaged (the archive's badIndex error) when it cannot hold count rows of
// that many strings.
void CheckRowCount(CArchive& ar, unsigned int count, unsigned int cellsPerRow);

// Rows: Row::Cells() ties the row's strings in stored order.
template <class Row> void StoreRows(CArchive& ar, std::vector<Row>& rows) {
    for (Row& row : rows) {
        std::apply([&ar](auto&... cell) { ((ar << cell), ...); }, row.Cells());
    }
}

// Reads count rows; a count that the file cannot hold marks it as damaged.
template <class Row> void LoadRows(CArchive& ar, unsigned int count, std::vector<Row>& rows) {
    constexpr unsigned int kCells = std::tuple_size_v<decltype(std::declval<Row&>().Cells())>;
    CheckRowCount(ar, count, kCells);
    rows.clear();
    for (unsigned int i = 0; i < count; ++i) {
        Row row;
        std::apply([&ar](auto&... cell) { ((ar >> cell), ...); }, row.Cells());
        rows.push_back(row);
    }
}

// The list rows a word game keeps, each passed through finish (an upper- or lower-case word).
template <class Row, class Finish>
std::vector<Row> KeptRows(const std::vector<Row>& rows, bool (*accepts)(const Row&), Finish finish) {
    std::vector<Row> kept;
    for (const Row& row : rows) {
        if (accepts(row)) {
            kept.push_back(row);
            finish(kept.back());
        }
    }
    return kept;
}

template <class Row>
void DumpRows(FieldDump& out, std::vector<Row>& rows, const std::vector<const char*>& names) {
    int index = 1;
    for (Row& row : rows) {
        int cell = 0;
        std::apply(
            [&](auto&... value) {
                ((out.Field(("row " + std::to_string(index) + " " + names[cell++]).c_str(), value)), ...);
            },
            row.Cells());
        ++index;
    }
}

// The picture a stored copy name stands for: a bare name is the copy in root/Images/Activities;
// a full path (a picture that could not be copied) stays as it was; anything else, and "", give "".
CString LoadedPicturePath(const CString& root, const CString& storedName);
// The name a record stores for a picture: the copy's file name when it was copied (copyName not
// empty), the picture's own full path when it could not be, "" for no picture.
CString RecordedPictureName(const CString& picture, const CString& copyName);
} // namespace kv
