/*
 * Drives the graphics library from plain text to a chosen picture. Search text becomes a word
 * list, windows of neighbouring words become XPath queries over a catalogue, and the first fresh
 * match is returned; when no query yields one, fallbacks choose by category, by type or from a
 * pool. Most cases use a generated catalogue whose record index fixes subject, colour word,
 * category and type, so expected file names can be worked out by hand. A list of used files is
 * handed to Load and grows with the searches, so the order of calls within a test matters. The
 * last test runs against the installed catalogue instead.
 */
#include "dialogs/library/GraphicsLibrary.h"
#include "dialogs/library/LibraryRandom.h"
#include "dialogs/library/SearchWords.h"

#include "platform/base/system/MessageBox.h"
#include "platform/base/system/Random.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

// Copies the list into a vector so that EXPECT_EQ compares contents and order together, and prints
// readable UTF-8 when they differ.
std::vector<std::string> Words(const CStringList& list) {
    std::vector<std::string> v;
    for (POSITION p = list.GetHeadPosition(); p != nullptr;) {
        v.push_back(list.GetNext(p).ToUtf8());
    }
    return v;
}

// Appends without clearing first, so a list filled twice keeps both sets of items.
CStringList& Fill(CStringList& list, std::initializer_list<const char*> items) {
    for (const char* s : items) {
        list.AddTail(CString(s));
    }
    return list;
}

// A variant follows directly behind its source word, and the endings are swapped by rule and not
// by dictionary: "more" also yields "moer". "Tours" and "rise" must stay single, which guards
// against replacing too much. Single letters, numbers and "don't" yield nothing, and a repeated
// word is kept once whatever its case.
TEST(SearchWords, CutFoldAndAddAmericanSpellings) {
    CStringList exclusions;
    Fill(exclusions, {"of", "the"});
    struct Case {
        const char* text;
        std::vector<std::string> words;
    } cases[] = {
        {"Colour of the centre", {"colour", "color", "centre", "center"}},
        {"Tours", {"tours"}},
        {"colours", {"colours", "colors"}},
        {"more", {"more", "moer"}},
        {"rise", {"rise"}},
        {"realises", {"realises", "realizes"}},
        {"e-mail 24/7 x", {"mail"}},
        {"Don't stop; don't STOP (stop)", {"stop"}},
        {"", {}},
    };
    for (const Case& c : cases) {
        CStringList words;
        kv::ExtractSearchWords(CString(c.text), exclusions, words);
        EXPECT_EQ(Words(words), c.words) << c.text;
    }
}

// A catalogue of 50 records: ten subjects in five types and categories.
std::string Catalogue(int records = 50) {
    // Everything about a record follows from its index. Record 37 is a "computer" picture (37 % 10
    // = 7), tagged green because 37 is odd, in "Education" (37 / 10 = 3) and of type "Stock Photo
    // - b&w" (37 % 4 = 1). Changing an array's length or order shifts the file names expected in
    // the tests below.
    static const char* subjects[] = {"tree",    "river",  "mountain", "city",  "school",
                                     "teacher", "colour", "computer", "ocean", "bridge"};
    // The ampersand is escaped for XML; once parsed, the type reads "Stock Photo - b&w", which is
    // the text the queries compare with.
    static const char* types[] = {"Stock Photo - color", "Stock Photo - b&amp;w", "Vector", "Photo Object"};
    // The last category holds both kinds of quote, so no single XPath 1.0 literal can express it
    // and the query has to join pieces with concat().
    static const char* categories[] = {"Nature", "People", "Business", "Education", "O'Brien's \"Best\""};
    std::string xml = "<?xml version=\"1.0\"?>\n<images>\n";
    for (int i = 0; i < records; ++i) {
        const char* subject = subjects[i % 10];
        xml += "<image><file>pic" + std::to_string(i) + ".jpg</file><name>" + subject + " picture " +
               std::to_string(i) + "</name><keywords>[" + subject + "][photo][" + (i % 2 ? "green" : "blue") +
               "]</keywords><category>" + categories[(i / 10) % 5] + "</category><type>" + types[i % 4] +
               "</type></image>\n";
    }
    return xml + "</images>\n";
}

class GraphicsLibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_path = m_dir.Write("images.xml", Catalogue());
        Fill(m_exclusions, {"the", "of", "a"});
    }
    // Types are switched on here because a freshly loaded library admits none. A failed ASSERT
    // leaves only this helper: the failure is recorded, but the calling test carries on.
    void LoadAll(kv::GraphicsLibrary& lib) {
        ASSERT_TRUE(lib.Load(CString::FromUtf8(m_path), m_exclusions, &m_used));
        lib.SetUseColourPhotos(TRUE);
        lib.SetUseMonoPhotos(TRUE);
        lib.SetUsePhotoObjects(TRUE);
        lib.SetUseVectors(TRUE);
    }
    kvtest::TempDir m_dir;
    std::string m_path;
    CStringList m_exclusions;
    // Passed to Load by address and filled by the searches, so its count shows how many pictures
    // have been handed out. As a fixture member it outlives the library, which is local to each
    // test.
    CStringList m_used;
};

TEST_F(GraphicsLibraryTest, QueriesQuoteTheirTextsAndAdmitTheSetTypes) {
    kv::GraphicsLibrary lib;
    CStringList words;
    Fill(words, {"tree", "blue"});
    const CString category(u"O'Brien's \"Best\"");
    // Vectors are enabled before mono photos, yet the expected text names mono first: the order in
    // the query is fixed and does not follow the setters. No catalogue is loaded yet, as building
    // a query does not need one.
    lib.SetUseVectors(TRUE);
    lib.SetUseMonoPhotos(TRUE);
    EXPECT_EQ(
        lib.BuildImageXPath(words, 0, 2, nullptr).ToUtf8(),
        "//image[((contains(keywords, '[tree]') and contains(keywords, '[blue]'))) and (0 or contains(type, "
        "'Stock Photo - b&w') or contains(type, 'Vector'))]");
    // The window starts at the second of two words and asks for two, so it is cut short and holds
    // only "blue".
    const std::string withCategory = lib.BuildImageXPath(words, 1, 2, &category).ToUtf8();
    EXPECT_NE(withCategory.find("contains(keywords, '[blue]'))) and contains(category, concat("),
              std::string::npos)
        << withCategory;
    // The quoted category selects exactly its records.
    LoadAll(lib);
    kv::XmlDocument doc;
    ASSERT_TRUE(doc.Load(CString::FromUtf8(m_path)));
    CStringList one;
    // Each record carries [photo] and all four types are now on, so the category alone decides:
    // records 40 to 49, ten in all.
    Fill(one, {"photo"});
    EXPECT_EQ(doc.SelectNodes(lib.BuildImageXPath(one, 0, 1, &category)).size(), 10u);
}

TEST_F(GraphicsLibraryTest, SearchesReturnFreshPicturesUntilTheMatchesRunOut) {
    kv::GraphicsLibrary lib;
    CString file, match;
    // -1 means that no catalogue is loaded, as distinct from 1 for a picture found.
    EXPECT_EQ(lib.FindImage(u"tree", file, match), -1);
    LoadAll(lib);
    // With random choice off, the first fresh match in document order is taken, which makes the
    // sequence below predictable.
    lib.SetRandomChoice(FALSE);
    // "tree" matches pic0, pic10, ..., pic40 in catalogue order.
    std::vector<std::string> got;
    for (int i = 0; i < 5; ++i) {
        // "The" is on the exclusion list, so the search runs on "tree" alone.
        ASSERT_EQ(lib.FindImage(u"The tree", file, match), 1);
        got.push_back(file.ToUtf8());
        EXPECT_EQ(match.ToUtf8(), "tree,");
    }
    EXPECT_EQ(got,
              (std::vector<std::string>{"pic0.jpg", "pic10.jpg", "pic20.jpg", "pic30.jpg", "pic40.jpg"}));
    // Every match used: a fallback picks a fresh picture of another subject.
    ASSERT_EQ(lib.FindImage(u"tree", file, match), 1);
    EXPECT_EQ(match.ToUtf8(), "Random");
    EXPECT_EQ(std::set<std::string>(got.begin(), got.end()).count(file.ToUtf8()), 0u);
    // Five matches and one fallback: a picture chosen by a fallback is recorded as used too.
    EXPECT_EQ(m_used.GetCount(), 6);
    // Two words: the window of both is tried first.
    ASSERT_EQ(lib.FindImage(u"green river", file, match), 1);
    EXPECT_EQ(file.ToUtf8(), "pic1.jpg");
    // River records end in 1 and are therefore odd, and odd records are tagged green, so both
    // words can hold in one record. The match text lists each word of the window followed by a
    // comma.
    EXPECT_EQ(match.ToUtf8(), "green,river,");
}

TEST_F(GraphicsLibraryTest, RandomChoiceCanReturnEveryFreshMatch) {
    kv::GraphicsLibrary lib;
    LoadAll(lib);
    lib.SetRandomChoice(TRUE);
    // This object is not passed to the library, yet its queued values decide the picks, so it has
    // to exist while FindImage runs.
    kv::ScriptedRandom random;
    // "river blue" has no match together; the next window of two is "blue" alone (near the end a
    // window is shorter), which matches the even records: index 4 of 25.
    random.Queue(4);
    CString file, match;
    ASSERT_EQ(lib.FindImage(u"river blue", file, match), 1);
    // Blue records are the even ones: pic0, pic2, pic4, pic6, pic8, so index 4 gives pic8.
    EXPECT_EQ(file.ToUtf8(), "pic8.jpg");
    EXPECT_EQ(match.ToUtf8(), "blue");
    // The last of the fresh matches can be chosen: "river" matches pic1, 11, 21, 31, 41.
    random.Queue(4);
    ASSERT_EQ(lib.FindImage(u"river", file, match), 1);
    EXPECT_EQ(file.ToUtf8(), "pic41.jpg");
    CStringList three;
    Fill(three, {"a", "b", "c"});
    std::set<std::string> seen;
    for (int i = 0; i < 3; ++i) {
        // Indices 0, 1 and 2 must each reach a different item; a range one too short would never
        // return "c".
        random.Queue(i);
        CString out;
        ASSERT_TRUE(kv::PickRandomString(three, out));
        seen.insert(out.ToUtf8());
    }
    EXPECT_EQ(seen.size(), 3u);
    CStringList none;
    // Starts non-empty to show that a pick from an empty list clears the output as well as
    // returning false.
    CString out(u"x");
    EXPECT_FALSE(kv::PickRandomString(none, out));
    EXPECT_TRUE(out.IsEmpty());
}

TEST_F(GraphicsLibraryTest, CategoriesAreSearchedInTheAuthorsOrder) {
    kv::GraphicsLibrary lib;
    LoadAll(lib);
    lib.SetPrioritiseCategories(TRUE);
    CStringList selected, available;
    // Nature comes first in the catalogue and holds pic0, also a tree. Getting pic30 therefore
    // shows that the order of the selected list wins over document order.
    Fill(selected, {"Education", "Nature"});
    Fill(available, {"People"});
    lib.SetCategoryLists(&selected, &available);
    CString file, match;
    // "tree" is in every category; Education holds records 30-39.
    ASSERT_EQ(lib.FindImage(u"tree", file, match), 1);
    EXPECT_EQ(file.ToUtf8(), "pic30.jpg");
    EXPECT_EQ(match.ToUtf8(), "tree ");
    // No category lists at all: no keyword query; the category fallback finds nothing and the
    // type fallback decides.
    CStringList empty;
    lib.SetCategoryLists(&empty, &empty);
    kv::ScriptedRandom random;
    // Only pic30 has been used so far, and it lies behind index 7, so the eighth fresh picture is
    // still pic7.
    random.Queue(7);
    ASSERT_EQ(lib.FindImage(u"tree", file, match), 1);
    EXPECT_EQ(match.ToUtf8(), "Random");
    EXPECT_EQ(file.ToUtf8(), "pic7.jpg");
}

TEST_F(GraphicsLibraryTest, WithoutTypesOnlyTheLastFallbackFindsAPicture) {
    kv::GraphicsLibrary lib;
    ASSERT_TRUE(lib.Load(CString::FromUtf8(m_path), m_exclusions, &m_used));
    // No type is switched on, so the type clause of a query is false for each record. The pool
    // does not depend on the type switches and still holds the whole catalogue.
    EXPECT_EQ(lib.FallbackPool().GetCount(), 50);
    kv::ScriptedRandom random;
    random.Queue(3);
    CString file, match;
    ASSERT_EQ(lib.FindImage(u"tree", file, match), 1);
    EXPECT_EQ(file.ToUtf8(), "pic3.jpg"); // the pool's fourth entry
    EXPECT_EQ(match.ToUtf8(), "Random");
    EXPECT_EQ(lib.FallbackPool().GetCount(), 49);
    // The pool offers only fresh entries: with index 3 again, the fourth fresh one.
    random.Queue(3);
    // Empty text gives no search words and still ends in the pool. With pic3 gone the fresh
    // entries run pic0, pic1, pic2, pic4, so index 3 is now pic4.
    ASSERT_EQ(lib.FindImage(u"", file, match), 1);
    EXPECT_EQ(file.ToUtf8(), "pic4.jpg");
}

TEST_F(GraphicsLibraryTest, TheFallbackPoolTakesSmallCataloguesOnly) {
    // Pairs of catalogue size and expected pool size: 200 fits whole, 999 is capped at 300, and
    // 1000 is the first size tested that gets no pool.
    for (auto [records, pool] : {std::pair{200, 200}, std::pair{999, 300}, std::pair{1000, 0}}) {
        kvtest::TempDir dir;
        kv::GraphicsLibrary lib;
        CStringList used;
        ASSERT_TRUE(
            lib.Load(CString::FromUtf8(dir.Write("images.xml", Catalogue(records))), m_exclusions, &used));
        EXPECT_EQ(lib.FallbackPool().GetCount(), pool) << records;
    }
}

TEST_F(GraphicsLibraryTest, AMissingCatalogueSaysSoAndStaysUnloaded) {
    kv::MessageBoxRecorder boxes;
    kv::GraphicsLibrary lib;
    const CString missing = CString::FromUtf8(m_dir / "none.xml");
    EXPECT_FALSE(lib.Load(missing, m_exclusions, &m_used));
    // ASSERT rather than EXPECT, because the next line indexes the first text and needs it to
    // exist.
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0], CString(u"Failed to load the XML file: ") + missing);
    EXPECT_FALSE(lib.IsLoaded());
    CString file, match;
    EXPECT_EQ(lib.FindImage(u"tree", file, match), -1);
}

} // namespace

namespace {
// The installed library: every category offers pictures of the admitted types, and every file
// the catalogue names lies in its type's folder.
TEST(ShippedGraphicsLibrary, EveryCategoryFindsPicturesThatExist) {
    const std::string root = std::string(KV_DATA_DIR) + "/Library/";
    kv::GraphicsLibrary lib;
    // With no exclusions, words such as "our" and "the" take part in the keyword searches further
    // down.
    CStringList exclusions, used;
    ASSERT_TRUE(lib.Load(CString::FromUtf8(root + "images.xml"), exclusions, &used));
    lib.SetUseColourPhotos(TRUE);
    lib.SetUseMonoPhotos(TRUE);
    lib.SetUsePhotoObjects(TRUE);
    lib.SetUseVectors(TRUE);
    kv::XmlDocument doc;
    ASSERT_TRUE(doc.Load(CString::FromUtf8(root + "images.xml")));
    // Maps the type text to its folder. Photo objects are the exception, as their folder is not
    // named after the type.
    const std::pair<const char*, const char*> folders[] = {{"Stock Photo - color", "Stock Photo - color/"},
                                                           {"Stock Photo - b&w", "Stock Photo - b&w/"},
                                                           {"Vector", "Vector/"},
                                                           {"Photo Object", "Photo_Objects/image_JPG/"}};
    std::set<std::string> categories;
    for (const kv::XmlNode& record : doc.SelectNodes(u"//image")) {
        const std::string file = record.GetFirstChild(u"file").GetText().ToUtf8();
        const std::string type = record.GetFirstChild(u"type").GetText().ToUtf8();
        categories.insert(record.GetFirstChild(u"category").GetText().ToUtf8());
        // Stays false both for a type missing from the table and for a missing file, so either one
        // fails the check below.
        bool found = false;
        for (const auto& [name, folder] : folders) {
            if (type == name) {
                found = std::filesystem::is_regular_file(root + folder + file);
                if (type == "Photo Object") {
                    // A photo object needs a mask of the same base name: "chair.jpg" requires
                    // "chair.png" in the mask folder.
                    std::string mask = file.substr(0, file.rfind('.')) + ".png";
                    EXPECT_TRUE(std::filesystem::is_regular_file(root + "Photo_Objects/mask/" + mask))
                        << mask;
                }
            }
        }
        EXPECT_TRUE(found) << type << " " << file;
    }
    // Tied to the shipped data: a category added to or dropped from the catalogue changes this
    // number.
    EXPECT_EQ(categories.size(), 20u);
    lib.SetPrioritiseCategories(TRUE);
    for (const std::string& category : categories) {
        CStringList selected;
        selected.AddTail(CString::FromUtf8(category));
        // One category at a time and no available list, so pictures of another category cannot
        // hide an empty one.
        lib.SetCategoryLists(&selected, nullptr);
        CString file;
        EXPECT_TRUE(lib.PickFromSelectedCategories(file)) << category;
    }
    // Words an importer meets find pictures by their keywords.
    lib.SetPrioritiseCategories(FALSE);
    for (const char* text :
         {"Our school teacher", "The colour of the ocean", "A business meeting", "Safety at work"}) {
        CString file, match;
        ASSERT_EQ(lib.FindImage(CString(text), file, match), 1) << text;
        // "Random" is the match text of a fallback, so any other text means the keywords
        // themselves found the picture.
        EXPECT_NE(match, CString(u"Random")) << text;
    }
}
} // namespace
