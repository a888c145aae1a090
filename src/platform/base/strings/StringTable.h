// The program's string table: resource ids to texts. The platform holds no texts of its own: each
// layer that shows texts by id adds its table before its windows ask for them.
#pragma once

#include "platform/base/core/Types.h"

#include <cstddef>

namespace kv {
struct StringResource {
    UINT id;
    const char16_t* text;
};

// Adds a table to those FindStringResource looks in; adding the same table again does nothing.
// Tables added later win where ids repeat.
void AddStringTable(const StringResource* table, std::size_t count);
template <std::size_t N> void AddStringTable(const StringResource (&table)[N]) {
    AddStringTable(table, N);
}

// The text of a string id, or nullptr when no table has it.
const char16_t* FindStringResource(UINT id);
} // namespace kv
