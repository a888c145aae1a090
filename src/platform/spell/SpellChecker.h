// The spell checker that stands in for the spell-checking control: it takes the control's
// lexicon list ("ssceam.tlx,ssceam2.clx" American, "ssceca..." Canadian, "sscebr..." UK English),
// checks words and offers corrections, on hunspell with the system's en_US, en_CA and en_GB
// dictionaries. Words the user chose to ignore are kept for the life of the checker.
#pragma once

#include "platform/base/strings/CString.h"

#include <memory>
#include <set>
#include <vector>

namespace kv::spell {
// The hunspell dictionary ("en_US", "en_CA", "en_GB") a lexicon list names; "" for none of them.
CString DictionaryForLexicons(const CString& lexiconList);
// The folder of the installed dictionaries.
CString DictionaryFolder();

class SpellChecker {
public:
    SpellChecker();
    ~SpellChecker();
    SpellChecker(const SpellChecker&) = delete;
    SpellChecker& operator=(const SpellChecker&) = delete;

    // Loads the dictionary the lexicon list names; false (and no dictionary) when it names none or
    // its files cannot be read.
    bool SetLexicons(const CString& lexiconList);
    bool IsOpen() const { return m_impl != nullptr; }
    const CString& Dictionary() const { return m_dictionary; }

    // True for a word the dictionary knows or the user ignored; without a dictionary every word is.
    bool Check(const CString& word) const;
    // Corrections for a word, best first, at most max of them.
    std::vector<CString> Suggest(const CString& word, size_t max = 8) const;
    // The word counts as correct from now on.
    void IgnoreAll(const CString& word);

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
    CString m_dictionary;
    std::set<CString> m_ignored;
};
} // namespace kv::spell
