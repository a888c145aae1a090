// Picks the missing words of a paragraph: the longest eligible words, no two of them neighbours
// among the paragraph's distinct words, each draw from the seeded C-library-style generator.
#pragma once

#include "platform/base/strings/CString.h"

#include <vector>

namespace kv {
// The most missing words a paragraph question holds.
constexpr int kMaxBlanks = 10;

// One marker put into the text while picking: where it went and the word it replaced.
struct CMissingWord {
    int position = 0;
    CString word;
};

struct PickedBlanks {
    CString text;                    // the paragraph with "****" in place of each picked word
    std::vector<CMissingWord> words; // in the order of their markers
};

// Splits at the separators and keeps the tokens made of letters only, in order.
std::vector<CString> EligibleWords(const CString& text);
// Picks up to count words (a count above kMaxBlanks picks kMaxBlanks); each picked word's first
// occurrence as a whole token becomes "****". Seeds the generator with the millisecond field of
// the system time before every draw.
PickedBlanks PickBlanks(const CString& text, int count);
} // namespace kv
