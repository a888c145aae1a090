/*
 * Issues two-letter ids from one shared counter and counts how many holders each id has, so that
 * an id in use is passed over. Nothing here locks, so calls from several threads need their own
 * guard.
 */
#include "questions/quiz/FreeFormIds.h"

#include <map>

namespace kv {
namespace {
constexpr int kLetters = 26;

struct IdCounter {
    char first = 'A';
    char second = 'A';
};

IdCounter& Counter() {
    static IdCounter counter;
    return counter;
}

std::map<std::u16string, int>& HeldIds() {
    static std::map<std::u16string, int> held;
    return held;
}

CString TakeCounterId() {
    IdCounter& c = Counter();
    const char16_t id[] = {static_cast<char16_t>(c.first), static_cast<char16_t>(c.second), 0};
    // The second letter runs first: AY, AZ, BA, and after ZZ comes AA.
    if (c.second < 'Z') {
        ++c.second;
    } else {
        c.second = 'A';
        c.first = c.first < 'Z' ? static_cast<char>(c.first + 1) : 'A';
    }
    return CString(id);
}

bool IsLetter(char c) {
    return c >= 'A' && c <= 'Z';
}
} // namespace

CString NextComponentId() {
    // 26 * 26 = 676 tries look at every id once.
    for (int tries = 0; tries < kLetters * kLetters; ++tries) {
        CString id = TakeCounterId();
        if (HeldIds().count(id.str()) == 0) {
            return id;
        }
    }
    return TakeCounterId(); // every id is held: the cycle goes on
}

char CounterFirstLetter() {
    return Counter().first;
}

char CounterSecondLetter() {
    return Counter().second;
}

BOOL SetIdCounter(char first, char second) {
    if (!IsLetter(first) || !IsLetter(second)) {
        return FALSE;
    }
    Counter() = IdCounter{first, second};
    return TRUE;
}

void HoldQuestionId(const CString& id) {
    // A count, not a mark: an id held twice stays held until its second release.
    ++HeldIds()[id.str()];
}

void ReleaseQuestionId(const CString& id) {
    // Releasing an id that is not held does nothing.
    auto it = HeldIds().find(id.str());
    if (it != HeldIds().end() && --it->second == 0) {
        HeldIds().erase(it);
    }
}
} // namespace kv
