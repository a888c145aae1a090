/*
 * Turns draws from kv::Rand into a list index and walks the linked list to the entry at that
 * index.
 */
#include "dialogs/library/LibraryRandom.h"

#include "platform/base/system/Random.h"

namespace kv {
int RandomIndex(int n) {
    if (n <= 1) {
        return 0;
    }
    // One draw gives 15 bits; two give enough for any list.
    unsigned value = static_cast<unsigned>(Rand());
    // A longer list has entries that one draw cannot reach. Draws of 1 and 2 give 1 * 32768 + 2 =
    // 32770, which the remainder then brings below n.
    if (n > kRandMax + 1) {
        value = (value << 15) | static_cast<unsigned>(Rand());
    }
    return static_cast<int>(value % static_cast<unsigned>(n));
}

BOOL PickRandomString(const CStringList& list, CString& out) {
    out.Empty();
    if (list.IsEmpty()) {
        return FALSE;
    }
    int index = RandomIndex(list.GetCount());
    for (POSITION p = list.GetHeadPosition(); p != nullptr;) {
        const CString& entry = list.GetNext(p);
        if (index-- == 0) {
            out = entry;
            break;
        }
    }
    return TRUE;
}
} // namespace kv
