/*
 * Blanks out words of a paragraph by replacing them with "****". EligibleWords cuts the text into
 * letter-only tokens; PickBlanks reduces them to distinct words, draws among the longest that
 * remain and marks each accepted word in a working copy of the text. Two lists carry a pick:
 * wordList keeps the text order for the neighbour test, while candidates shrinks with each draw.
 */
#include "questions/quiz/BlankPicker.h"

#include "platform/base/system/Clock.h"
#include "platform/base/system/Random.h"

#include <unicode/uchar.h>

#include <algorithm>

namespace kv {
namespace {
constexpr std::u16string_view kSeparators = u" ,.-{}()[];:<>?/\n\r";

bool IsSeparator(char16_t c) {
    return kSeparators.find(c) != std::u16string_view::npos;
}

// The empty check matters because all_of is true for an empty range, and two separators in a row
// give an empty token. One non-letter rejects the whole token: "don't" is dropped, whereas
// "well-known" arrives here as two words.
bool IsWord(const std::u16string& token) {
    if (token.empty()) {
        return false;
    }
    return std::all_of(token.begin(), token.end(), [](char16_t c) { return u_isalpha(c) != 0; });
}

// The first occurrence of the word with a separator (or the text's end) on each side.
int FindWholeToken(const std::u16string& text, const std::u16string& word) {
    // A hit inside a longer word is passed over: for "art" in "cart art" the hit at 1 follows a
    // "c", so the search goes on and returns 5.
    for (size_t at = text.find(word); at != std::u16string::npos; at = text.find(word, at + 1)) {
        const size_t end = at + word.size();
        if ((at == 0 || IsSeparator(text[at - 1])) && (end == text.size() || IsSeparator(text[end]))) {
            return static_cast<int>(at);
        }
    }
    return -1;
}

bool SameIgnoringCase(const CString& a, const CString& b) {
    return a.CompareNoCase(b) == 0;
}
} // namespace

std::vector<CString> EligibleWords(const CString& text) {
    std::vector<CString> words;
    std::u16string token;
    const std::u16string& s = text.str();
    // Runs one step past the last character so that a word ending the text is kept too.
    for (size_t i = 0; i <= s.size(); ++i) {
        if (i == s.size() || IsSeparator(s[i])) {
            if (IsWord(token)) {
                words.emplace_back(token);
            }
            token.clear();
        } else {
            token += s[i];
        }
    }
    return words;
}

PickedBlanks PickBlanks(const CString& source, int count) {
    // A negative count becomes 0 and returns the text unchanged; the upper bound matters to
    // callers that store the words in fixed slots.
    count = std::clamp(count, 0, kMaxBlanks);
    std::vector<CString> wordList;
    for (const CString& w : EligibleWords(source)) {
        if (std::find(wordList.begin(), wordList.end(), w) == wordList.end()) {
            wordList.push_back(w);
        }
    }
    std::vector<CString> candidates = wordList;
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const CString& a, const CString& b) { return a.GetLength() > b.GetLength(); });
    std::vector<bool> accepted(wordList.size(), false);

    PickedBlanks out;
    std::u16string text = source.str();
    for (int pass = 0; pass < count; ++pass) {
        while (!candidates.empty()) {
            const int longest = candidates.front().GetLength();
            const auto longestCount =
                static_cast<int>(std::count_if(candidates.begin(), candidates.end(),
                                               [&](const CString& c) { return c.GetLength() == longest; }));
            SRand(static_cast<unsigned>(CurrentMillisecondField()));
            // Candidates stay sorted by length, so the longest ones are the first longestCount
            // entries. The word is copied because the erase below removes its entry.
            const CString drawn = candidates[static_cast<size_t>(Rand() % longestCount)];
            const auto place =
                static_cast<size_t>(std::find(wordList.begin(), wordList.end(), drawn) - wordList.begin());
            // Neighbours are judged in wordList, not in the text: in "red 7 blue" the two words
            // are neighbours. With "quick" taken from "the quick brown fox", "brown" and "the" are
            // refused and "fox" is accepted.
            const bool ok = !accepted[place] && (place == 0 || !accepted[place - 1]) &&
                            (place + 1 == wordList.size() || !accepted[place + 1]);
            // Removing the word before the test ensures that the loop ends; a refused word costs
            // no pass, and other spellings by case go with it.
            std::erase_if(candidates, [&](const CString& c) { return SameIgnoringCase(c, drawn); });
            if (!ok) {
                continue;
            }
            accepted[place] = true;
            const int at = FindWholeToken(text, drawn.str());
            if (at >= 0) {
                text.replace(static_cast<size_t>(at), static_cast<size_t>(drawn.GetLength()), u"****");
                const auto before = std::find_if(out.words.begin(), out.words.end(),
                                                 [&](const CMissingWord& m) { return m.position > at; });
                out.words.insert(before, CMissingWord{at, drawn});
            }
            break;
        }
    }
    out.text = CString(text);
    return out;
}
} // namespace kv
