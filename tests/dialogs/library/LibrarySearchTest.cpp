// The graphics-library dialogs' search without a window: keyword preparation of the two
// dialogs, the query text, the word check, the any-keyword fallback, the random sample and the
// thumbnail's place.
#include "dialogs/library/LibrarySearch.h"
#include "dialogs/library/SearchWords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {
// Built so that each rule has a record to show it: "colour" and "color" never occur together,
// "rose" exists in colour and in b&w, and the last record matches "red" but names no file. The
// literal opens directly with the XML declaration, since nothing may precede it.
const char kLibrarySearchCatalogue[] = R"(<?xml version="1.0"?>
<images>
  <image><name>Red car</name><keywords>[red][car]</keywords><category>Transportation</category><type>Stock Photo - color</type><file>car.jpg</file></image>
  <image><name>Red rose</name><keywords>[red][rose][flower]</keywords><category>Nature</category><type>Stock Photo - color</type><file>rose.jpg</file></image>
  <image><name>Colour wheel</name><keywords>[colour][wheel]</keywords><category>Signs &amp; Symbols</category><type>Vector</type><file>wheel.wmf</file></image>
  <image><name>Color chart</name><keywords>[color][chart]</keywords><category>Education</category><type>Photo Object</type><file>chart.jpg</file></image>
  <image><name>Grey rose</name><keywords>[grey][rose]</keywords><category>Nature</category><type>Stock Photo - b&amp;w</type><file>grey.jpg</file></image>
  <image><name>No file</name><keywords>[red]</keywords><category>Nature</category><type>Stock Photo - color</type></image>
</images>)";

// Accepts each offered file, so the result is the full list in the order offered. The optional
// flag reports whether the search had to fall back from all keywords to any keyword.
std::vector<CString> RunLibrarySearch(const kv::XmlDocument& doc, std::vector<CString> keywords,
                                      const CString& category, const kv::LibraryTypes& types,
                                      BOOL* anyForm = nullptr) {
    std::vector<CString> files;
    const BOOL any =
        kv::SearchLibraryCatalogue(doc, keywords, category, types, 7, [&files](const CString& f) {
            files.push_back(f);
            return true;
        });
    if (anyForm != nullptr) {
        *anyForm = any;
    }
    return files;
}

TEST(LibrarySearch, TheQueryNamesKeywordsCategoryAndTypesInTheirOrder) {
    // The fields are positional: colour photos, mono photos, photo objects, vectors. The query
    // names the types in another order, with mono and vectors ahead of colour.
    kv::LibraryTypes colourOnly{TRUE, FALSE, FALSE, FALSE};
    // The last argument chooses how keywords are joined: true needs all of them ("and"), false is
    // content with one ("or").
    EXPECT_EQ(kv::BuildSearchXPath({u"red"}, u"Nature", colourOnly, true),
              CString(u"//image[((contains(keywords, '[red]'))) and contains(category, 'Nature') and (0 or "
                      u"contains(type, 'Stock Photo - color'))]"));
    kv::LibraryTypes all{TRUE, TRUE, TRUE, TRUE};
    // "All" is not a category to match, so it adds no clause to the query.
    EXPECT_EQ(
        kv::BuildSearchXPath({u"a", u"b"}, u"All", all, false),
        CString(
            u"//image[((contains(keywords, '[a]') or contains(keywords, '[b]'))) and (0 or contains(type, "
            u"'Stock Photo - b&w') or contains(type, 'Vector') or contains(type, 'Stock Photo - color') or "
            u"contains(type, 'Photo Object'))]"));
    // With neither keywords nor category only the type clause is left. A bare 0 as predicate
    // selects nothing, as XPath positions start at 1.
    EXPECT_EQ(kv::BuildSearchXPath({}, u"All", kv::LibraryTypes{FALSE, FALSE, FALSE, FALSE}, true),
              CString(u"//image[(0)]"));
    // A quote in a category or keyword stays inside its literal.
    const CString quoted = kv::BuildSearchXPath({u"it's"}, u"Children's", colourOnly, true);
    EXPECT_NE(quoted.Find(u"\"[it's]\""), -1) << quoted.ToUtf8();
    EXPECT_NE(quoted.Find(u"\"Children's\""), -1) << quoted.ToUtf8();
}

// Both forms are lower-cased and lose the apostrophe, but only the insert form also drops spaces
// and punctuation. "Red-Car's" becomes "redcars" in one and "red-cars" in the other, so the two
// are not interchangeable.
TEST(LibrarySearch, EachDialogPreparesItsKeywordsItsOwnWay) {
    struct Case {
        const char16_t* typed;
        const char16_t* insert;
        const char16_t* replace;
    } const cases[] = {
        {u"Red-Car's", u"redcars", u"red-cars"},
        {u" Blue ", u"blue", u" blue "},
        {u"a.b;c:d_e,f g", u"abcdefg", u"a.b;c:d_e,f g"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(kv::NormalizeInsertKeyword(c.typed), CString(c.insert));
        EXPECT_EQ(kv::NormalizeReplaceKeyword(c.typed), CString(c.replace));
    }
    EXPECT_EQ(kv::GetSpellingVariant(u"colour"), CString(u"color"));
}

TEST(LibrarySearch, WordsAreLettersOnlyAtLeastTwoLongAndListedOnce) {
    // The list starts with "sun", so both later occurrences must be checked against words already
    // present and not only against those of the same text.
    std::vector<CString> words{u"sun"};
    // "a" and the "x" of "x-ray" are too short, and "b2b" leaves no usable word. Brackets, slashes
    // and line breaks all separate words.
    kv::AddWordsFromText(u"[Sun][sea] a b2b (x-ray) Hello/World; sun\r\nend", words);
    const std::vector<CString> expected{u"sun", u"sea", u"ray", u"hello", u"world", u"end"};
    EXPECT_EQ(words, expected);
}

TEST(LibrarySearch, MatchesNeedEveryKeywordAndFallBackToAnyKeyword) {
    kv::XmlDocument doc;
    ASSERT_TRUE(doc.LoadXml(kLibrarySearchCatalogue));
    const kv::LibraryTypes all{TRUE, TRUE, TRUE, TRUE};
    BOOL any = FALSE;
    // Three records carry [red], but the one without a file is not offered. All keywords matched,
    // so the fallback flag stays false.
    EXPECT_EQ(RunLibrarySearch(doc, {u"red"}, u"All", all, &any),
              (std::vector<CString>{u"car.jpg", u"rose.jpg"}));
    EXPECT_FALSE(any);
    EXPECT_EQ(RunLibrarySearch(doc, {u"red"}, u"Nature", all), (std::vector<CString>{u"rose.jpg"}));
    // "colour" with its variant: no picture has both, so either spelling is listed.
    EXPECT_EQ(RunLibrarySearch(doc, {u"colour", u"color"}, u"All", all, &any),
              (std::vector<CString>{u"wheel.wmf", u"chart.jpg"}));
    EXPECT_TRUE(any);
    // A keyword with a digit is never among a picture's words.
    EXPECT_TRUE(RunLibrarySearch(doc, {u"r2"}, u"All", all).empty());
    EXPECT_TRUE(
        RunLibrarySearch(doc, {u"red"}, u"All", kv::LibraryTypes{FALSE, FALSE, FALSE, FALSE}).empty());
    EXPECT_EQ(RunLibrarySearch(doc, {u"rose"}, u"All", kv::LibraryTypes{FALSE, TRUE, FALSE, FALSE}),
              (std::vector<CString>{u"grey.jpg"}));
    // A category with an apostrophe selects what it names and nothing else.
    EXPECT_TRUE(RunLibrarySearch(doc, {}, u"Nature' or '1'='1", all).empty());
}

TEST(LibrarySearch, WithoutKeywordsARandomSampleListsEachPictureOnce) {
    kv::XmlDocument doc;
    ASSERT_TRUE(doc.LoadXml(kLibrarySearchCatalogue));
    const std::vector<CString> files =
        RunLibrarySearch(doc, {}, u"All", kv::LibraryTypes{TRUE, TRUE, TRUE, TRUE});
    const std::set<CString> distinct(files.begin(), files.end());
    // The size of the list and the size of the set must both be five: the first shows that nothing
    // is missing, the second that nothing is repeated.
    EXPECT_EQ(files.size(), 5u); // the record without a file is left out
    EXPECT_EQ(distinct.size(), 5u);

    // At most 500 of a larger library are offered; a picture that is not listed frees no place.
    std::string big = "<images>";
    // 1200 records are enough for the callback to refuse every second one and still fill all 500
    // places, which takes 1000 offers.
    for (int i = 0; i < 1200; ++i) {
        big += "<image><keywords>[key]</keywords><type>Vector</type><file>f" + std::to_string(i) +
               ".wmf</file></image>";
    }
    big += "</images>";
    kv::XmlDocument large;
    ASSERT_TRUE(large.LoadXml(big));
    int offered = 0;
    int listed = 0;
    kv::SearchLibraryCatalogue(large, {u"key"}, u"All", kv::LibraryTypes{FALSE, FALSE, FALSE, TRUE}, 1,
                               [&](const CString&) {
                                   ++offered;
                                   // Accepts only even-numbered offers. The comparison after the
                                   // increment is true each time; it is there so that accepting
                                   // also counts.
                                   return (offered % 2) == 0 && ++listed > 0;
                               });
    EXPECT_EQ(listed, kv::kLibraryMaxResults);
    // The limit counts accepted pictures, not offers. The 500th is accepted at offer 1000 and the
    // search stops there, leaving 200 matches unoffered.
    EXPECT_EQ(offered, 2 * kv::kLibraryMaxResults);
}

TEST(LibrarySearch, ThumbnailsKeepTheAspectCentredInTheirSquare) {
    // 200 x 100 is halved to 100 x 50, and the 50 spare rows are split into 25 above and 25 below.
    EXPECT_EQ(kv::LibraryThumbnailRect(200, 100), CRect(0, 25, 100, 75));
    // The width becomes 100 * 100 / 300 = 33; half of the 67 spare columns is 33.5, which lands at
    // 34, so the picture spans 34 to 67.
    EXPECT_EQ(kv::LibraryThumbnailRect(100, 300), CRect(34, 0, 67, 100));
    // Small pictures are enlarged to fill the square, not shown at their own size.
    EXPECT_EQ(kv::LibraryThumbnailRect(50, 50), CRect(0, 0, 100, 100));
    // A side of zero has no aspect to keep and gives an empty rectangle.
    EXPECT_EQ(kv::LibraryThumbnailRect(0, 10), CRect());
    EXPECT_EQ(kv::LibraryCategoryNames().size(), 21u);
    // Pins the position as well as the name, so reordering the categories is noticed.
    EXPECT_EQ(kv::LibraryCategoryNames()[10], CString(u"Nature"));
    EXPECT_EQ(kv::LibraryAllCategories(), CString(u"All"));
}
} // namespace
