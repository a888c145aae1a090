// A screen holding one object of each simple kind and an old media record (type 17), spelled out
// byte by byte from the record layouts, with no code of the kinds.
#pragma once

#include "document/LegacyCourse.h"

#include <string>
#include <vector>

namespace kvtest {
struct SimpleRecord {
    int code;
    Bytes bytes; // the type code and the record
};

// The records in screen order; dy is added to the stored top and bottom (line: both y).
std::vector<SimpleRecord> SimpleRecords(int dy = 0);

// A course of that version whose first screen, "Simple kinds", holds SimpleRecords(), and whose
// second screen, "Media only", holds a second type-17 record.
LegacyCourse SimpleKindsCourse(int version);
} // namespace kvtest
