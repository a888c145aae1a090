/*
 * Cuts a text into lower-case search words and puts a second spelling beside those whose ending
 * fits a rule. Words go straight onto the caller's list, so what it already holds counts as a
 * duplicate and several texts can be gathered in one list.
 */
#include "dialogs/library/SearchWords.h"

#include "shell/CharacterTests.h"

namespace kv {
namespace {
struct EndingRule {
    const char16_t* ending;
    int minimumLength;
    const char16_t* replacement;
};

// The minimum length is that of the whole word, ending included: "four" is too short for the "our"
// rule, while "colour" becomes "color".
constexpr EndingRule kEndingRules[] = {
    {u"our", 5, u"or"}, {u"ours", 6, u"ors"}, {u"re", 4, u"er"}, {u"ise", 5, u"ize"}, {u"ises", 6, u"izes"},
};

const CString kSeparators = CString(u" ,.-{}()[];:<>?/\n\r");
} // namespace

CString GetSpellingVariant(const CString& word) {
    for (const EndingRule& rule : kEndingRules) {
        const CString ending(rule.ending);
        if (word.GetLength() >= rule.minimumLength && word.Right(ending.GetLength()) == ending) {
            return word.Left(word.GetLength() - ending.GetLength()) + CString(rule.replacement);
        }
    }
    return CString();
}

BOOL ListContains(const CStringList& list, const CString& text) {
    for (POSITION p = list.GetHeadPosition(); p != nullptr;) {
        if (list.GetNext(p) == text) {
            return TRUE;
        }
    }
    return FALSE;
}

void ExtractSearchWords(const CString& text, const CStringList& exclusions, CStringList& words) {
    CString lower = text;
    lower.MakeLower();
    const int length = lower.GetLength();
    int start = 0;
    // Runs one step past the last character, so that a word at the very end is cut like the
    // others. The test of i against length must stand first to keep lower[i] in range.
    for (int i = 0; i <= length; ++i) {
        if (i < length && kSeparators.Find(lower[i]) < 0) {
            continue;
        }
        const CString piece = lower.Mid(start, i - start);
        start = i + 1;
        // Neighbouring separators, as in ", ", leave an empty piece, which the length test drops.
        if (piece.GetLength() < 2 || !IsAllLetters(piece) || ListContains(exclusions, piece) ||
            ListContains(words, piece)) {
            continue;
        }
        words.AddTail(piece);
        const CString variant = GetSpellingVariant(piece);
        if (!variant.IsEmpty()) {
            words.AddTail(variant);
        }
    }
}
} // namespace kv
