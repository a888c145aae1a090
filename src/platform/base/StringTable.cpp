#include "platform/base/StringTable.h"

#include <algorithm>
#include <iterator>

namespace kv {
namespace {
struct Entry {
    UINT id;
    const char16_t* text;
};
// Sorted by id.
constexpr Entry kStrings[] = {
    {22007, u"Topic No."},
    {22008, u"Topic Name"},
    {22009, u"Banner Name"},
    {22010, u"Source Document"},
    {22011, u"Assessable Questions"},
    {61532, u"A status of 'Incomplete' means that the question needs more input from you to make it 'valid'.  Note "
            u"that only 'valid' questions are published."},
    {61542, u"Non-assessable questions will be included in the course but will not count towards the final "
            u"assessment."},
};
} // namespace

const char16_t* FindStringResource(UINT id) {
    auto it = std::lower_bound(std::begin(kStrings), std::end(kStrings), id,
                               [](const Entry& e, UINT v) { return e.id < v; });
    return it != std::end(kStrings) && it->id == id ? it->text : nullptr;
}
} // namespace kv
