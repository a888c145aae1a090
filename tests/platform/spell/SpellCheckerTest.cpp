// The spell checker on the three installed English dictionaries.
#include "platform/spell/SpellChecker.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {
using kv::spell::SpellChecker;

TEST(SpellChecker, EachLexiconListLoadsItsOwnDictionary) {
    struct Case {
        const char16_t* lexicons;
        const char16_t* dictionary;
        const char16_t* wrong; // wrong in this dictionary only
        const char16_t* right; // right here, wrong in another
    };
    const Case cases[] = {
        {u"ssceam.tlx,ssceam2.clx", u"en_US", u"colour", u"color"},
        {u"sscebr.tlx,sscebr2.clx", u"en_GB", u"color", u"organise"},
        {u"ssceca.tlx,ssceca2.clx", u"en_CA", u"organise", u"colour"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.dictionary).ToUtf8());
        SpellChecker checker;
        ASSERT_TRUE(checker.SetLexicons(c.lexicons));
        EXPECT_EQ(checker.Dictionary(), c.dictionary);
        EXPECT_FALSE(checker.Check(c.wrong));
        EXPECT_TRUE(checker.Check(c.right));
        EXPECT_FALSE(checker.Check(u"recieve"));
        EXPECT_TRUE(checker.Check(u"receive"));
        EXPECT_TRUE(checker.Check(u"Receive")); // a capital at the start of a sentence
        const std::vector<CString> offered = checker.Suggest(u"recieve");
        EXPECT_NE(std::find(offered.begin(), offered.end(), CString(u"receive")), offered.end());
    }
}

TEST(SpellChecker, IgnoredWordsAndListsItDoesNotKnow) {
    SpellChecker checker;
    ASSERT_TRUE(checker.SetLexicons(u"ssceam.tlx,ssceam2.clx"));
    EXPECT_FALSE(checker.Check(u"Kestrova"));
    checker.IgnoreAll(u"Kestrova");
    EXPECT_TRUE(checker.Check(u"Kestrova"));
    EXPECT_FALSE(checker.Check(u"kestrova")); // only the word as it was ignored
    SpellChecker british;
    ASSERT_TRUE(british.SetLexicons(u"sscebr.tlx,sscebr2.clx"));
    EXPECT_TRUE(british.Check(u"abb\u00e9")); // not ASCII: handed over as UTF-8
    EXPECT_FALSE(british.Check(u"abb\u00e8"));

    SpellChecker none;
    EXPECT_FALSE(none.SetLexicons(u"other.tlx"));
    EXPECT_FALSE(none.IsOpen());
    EXPECT_TRUE(none.Check(u"recieve"));
    EXPECT_TRUE(none.Suggest(u"recieve").empty());
    EXPECT_EQ(kv::spell::DictionaryForLexicons(u"SSCEBR.TLX"), u"en_GB");
    EXPECT_EQ(kv::spell::DictionaryForLexicons(u""), u"");
}
} // namespace
