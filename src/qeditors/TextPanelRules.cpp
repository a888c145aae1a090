/*
 * Decides from plain strings, flags and numbers whether a text question is complete, and cleans or
 * converts typed input. The dropdown check builds on the gap check and on the splitting of answer
 * lists, and the Likert check on the count of values. Nothing is kept between calls.
 */
#include "qeditors/TextPanelRules.h"

#include "platform/ui/dialogs/DataExchange.h"
#include "questions/quiz/ParagraphQuestion.h"
#include "questions/quiz/QuestionText.h"

#include <climits>
#include <cmath>

namespace kv::qeditors {
int CountGaps(const CString& text) {
    return kv::CountBlankMarkers(text);
}

bool GapSlotsComplete(int gaps, const CString* slots) {
    if (gaps <= 0 || gaps > kGapSlots) {
        return false;
    }
    for (int i = 0; i < kGapSlots; ++i) {
        // Fails when a slot's state is the opposite of what its place asks. With 2 gaps, an empty
        // slot 1 or a filled slot 2 (counted from 0) returns false. All ten slots are read, so the
        // array must have that many.
        if (slots[i].IsEmpty() == (i < gaps)) {
            return false;
        }
    }
    return true;
}

bool CorrectOptionsComplete(const CString* options, const BOOL* correct, int count) {
    int counted = 0;
    for (int i = 0; i < count; ++i) {
        if (!correct[i]) {
            continue;
        }
        if (kv::IsEmptyQuestionText(options[i])) {
            return false;
        }
        ++counted;
    }
    return counted > 0;
}

std::vector<CString> DropdownOptions(const CString& list) {
    std::vector<CString> options;
    int start = 0;
    // Tokenize moves start past each piece and sets it to -1 when none is left, which ends the
    // loop. ";a;;b" gives "a" and "b".
    for (CString piece = list.Tokenize(u";", start); start >= 0; piece = list.Tokenize(u";", start)) {
        options.push_back(piece);
    }
    return options;
}

bool HasDuplicateOption(const CString& list) {
    const std::vector<CString> options = DropdownOptions(list);
    for (size_t a = 0; a < options.size(); ++a) {
        for (size_t b = a + 1; b < options.size(); ++b) {
            if (options[a] == options[b]) {
                return true;
            }
        }
    }
    return false;
}

bool DropdownListsComplete(int gaps, const CString* lists) {
    if (!GapSlotsComplete(gaps, lists)) {
        return false;
    }
    for (int i = 0; i < gaps; ++i) {
        if (HasDuplicateOption(lists[i])) {
            return false;
        }
    }
    return true;
}

CString CleanDropdownList(const CString& typed) {
    CString list = typed;
    list.Remove(u'\n');
    list.Remove(u'\r');
    list.Remove(u',');
    return list;
}

int LikertValueCount(const CString& trimmedWords) {
    if (trimmedWords.IsEmpty()) {
        return 0;
    }
    int count = 0;
    for (int i = 0; i < trimmedWords.GetLength(); ++i) {
        count += trimmedWords[i] == u';' ? 1 : 0;
    }
    // "a;b" and "a;b;" both count 2. Unlike in DropdownOptions, empty values between semicolons
    // count too.
    return trimmedWords[trimmedWords.GetLength() - 1] == u';' ? count : count + 1;
}

bool LikertComplete(bool useNumbers, CString& words, int markers) {
    if (useNumbers) {
        return true;
    }
    // Trimming comes first because LikertValueCount looks at the last character.
    words.Trim();
    if (words.IsEmpty()) {
        return false;
    }
    return markers >= 1 && LikertValueCount(words) >= markers;
}

bool ReadTypedInteger(const CString& text, int& value) {
    long long parsed = 0;
    if (!kv::ui::ParseExchangeInt(text, parsed) || parsed < INT_MIN || parsed > INT_MAX) {
        return false;
    }
    value = static_cast<int>(parsed);
    return true;
}

int WholeNumber(float value) {
    if (!std::isfinite(value)) {
        return 0;
    }
    const float t = std::trunc(value);
    // INT_MAX as a float rounds up to 2147483648, so >= is needed to keep values out of the cast
    // that an int cannot hold.
    if (t >= static_cast<float>(INT_MAX)) {
        return INT_MAX;
    }
    if (t <= static_cast<float>(INT_MIN)) {
        return INT_MIN;
    }
    return static_cast<int>(t);
}
} // namespace kv::qeditors
