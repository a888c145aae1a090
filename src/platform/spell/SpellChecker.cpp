/*
 * Picks a hunspell dictionary from a lexicon list, loads it and answers spelling questions with
 * it. SetLexicons has to succeed first: it turns the list into a language name, looks for that
 * name's .aff and .dic files in the system folder and builds the Hunspell object behind m_impl.
 * Check and Suggest then pass words to it as UTF-8. While m_impl is null, Check accepts every word
 * and Suggest returns nothing.
 */
#include "platform/spell/SpellChecker.h"

#include "platform/base/files/FileOps.h"

#include <hunspell.hxx>

namespace kv::spell {
struct SpellChecker::Impl {
    Impl(const std::string& aff, const std::string& dic) : hunspell(aff.c_str(), dic.c_str()) {}
    Hunspell hunspell;
};

CString DictionaryForLexicons(const CString& lexiconList) {
    CString list = lexiconList;
    list.MakeLowerAscii();
    // Only the start of the list counts: "SSCEAM.TLX,ssceca.tlx" is lowered, matches here at
    // position 0 and gives en_US.
    if (list.Find(u"ssceam") == 0) {
        return CString(u"en_US");
    }
    if (list.Find(u"ssceca") == 0) {
        return CString(u"en_CA");
    }
    if (list.Find(u"sscebr") == 0) {
        return CString(u"en_GB");
    }
    return CString();
}

CString DictionaryFolder() {
    return CString(u"/usr/share/hunspell");
}

SpellChecker::SpellChecker() = default;
SpellChecker::~SpellChecker() = default;

bool SpellChecker::SetLexicons(const CString& lexiconList) {
    m_impl.reset();
    m_dictionary = DictionaryForLexicons(lexiconList);
    if (m_dictionary.IsEmpty()) {
        return false;
    }
    const CString base = DictionaryFolder() + u"/" + m_dictionary;
    const CString aff = base + u".aff";
    const CString dic = base + u".dic";
    if (!IsRegularFile(aff) || !IsRegularFile(dic)) {
        m_dictionary.Empty();
        return false;
    }
    m_impl = std::make_unique<Impl>(aff.ToUtf8(), dic.ToUtf8());
    // The installed English dictionaries are UTF-8; words are handed over as such.
    if (m_impl->hunspell.get_dict_encoding() != "UTF-8") {
        m_impl.reset();
        m_dictionary.Empty();
        return false;
    }
    return true;
}

bool SpellChecker::Check(const CString& word) const {
    if (!m_impl || word.IsEmpty() || m_ignored.count(word) != 0) {
        return true;
    }
    return m_impl->hunspell.spell(word.ToUtf8());
}

std::vector<CString> SpellChecker::Suggest(const CString& word, size_t max) const {
    std::vector<CString> out;
    if (!m_impl || word.IsEmpty()) {
        return out;
    }
    for (const std::string& s : m_impl->hunspell.suggest(word.ToUtf8())) {
        if (out.size() >= max) {
            break;
        }
        out.push_back(CString::FromUtf8(s));
    }
    return out;
}

void SpellChecker::IgnoreAll(const CString& word) {
    // Kept outside m_impl, so ignored words outlast a change of dictionary.
    m_ignored.insert(word);
}
} // namespace kv::spell
