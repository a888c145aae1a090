/*
 * Exercises a content library on real files in a temporary folder: a catalogue file lists the
 * items, and each added item gets its own numbered folder below a folder named after the
 * catalogue. Most tests add a document's screens through ContentLibrary, then parse the catalogue
 * again with a separate reader, so that what is on disk is compared and not just what is in
 * memory. The rest check the path rules that decide which file an item names and which folder a
 * deletion may remove. Message boxes are captured by a recorder, which has to exist before the
 * calls whose messages are counted.
 */
#include "dialogs/library/ContentLibrary.h"
#include "dialogs/library/LibraryXMLHandler.h"

#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "platform/base/system/MessageBox.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

CString Str(const std::string& s) {
    return CString(s.c_str());
}

// Read from the source tree as raw bytes, so a comparison with the result also covers line
// endings, encoding and escaping.
std::string Golden(const char* name) {
    return kvtest::ReadBytes(std::string(KV_TEST_SOURCE_DIR) + "/dialogs/library/golden/" + name);
}

// A screen owned by the document's main list.
CMetaMPage* AddScreen(CKestrovaDoc& doc, int id, const char16_t* name, int type, int mainMenu = 0) {
    // The returned pointer is usable only as long as the document lives and must not be deleted by
    // the test. Each test therefore declares the document before the library that works on it.
    auto* screen = new CMetaMPage(id, name, u"banner", CString(), 0, u"1", type, -1);
    screen->MainMenu = mainMenu;
    doc.AddScreen(screen, nullptr, FALSE, FALSE);
    return screen;
}

// A copy of one record as UTF-8 text. The defaulted comparison covers every member, so a field
// added here is compared in each test that uses it without further change.
struct ItemFields {
    std::string name, description, depth, pageType, auxiliary, path;
    bool operator==(const ItemFields&) const = default;
};

std::vector<ItemFields> FieldsOf(const LibraryFromXML& library) {
    std::vector<ItemFields> out;
    for (const auto& item : library.Items()) {
        out.push_back({item->GetName().ToUtf8(), item->GetDescription().ToUtf8(), item->GetDepth().ToUtf8(),
                       item->GetPageType().ToUtf8(), item->GetAuxiliaryPageType().ToUtf8(),
                       item->GetPath().ToUtf8()});
    }
    return out;
}

// Parses a catalogue without going through ContentLibrary, so a test can tell what was really
// written. The result is null when the parse fails, which is why callers assert on it before they
// use it.
std::unique_ptr<LibraryFromXML> Read(const std::string& path) {
    LibraryXMLHandler handler;
    if (!RunSAXRead(Str(path), handler)) {
        return nullptr;
    }
    return handler.TakeResult();
}

TEST(ContentLibrary, FirstItemOfANewLibraryGivesTheGoldenCatalogueAndItsFolders) {
    kvtest::TempDir dir;
    kv::MessageBoxRecorder boxes;
    CKestrovaDoc doc;
    CMetaMPage* screen = AddScreen(doc, 5, u"Fire exits", 2);
    const std::string catalogue = dir / "notes.ksvl";

    ContentLibrary library(&doc);
    // The last argument, FALSE, has the catalogue written within this call; TRUE leaves that to a
    // later SaveCatalogue. The ampersand and angle brackets in the description make the golden
    // file cover the treatment of markup characters as well.
    ASSERT_TRUE(library.AddItem(Str(catalogue), u"Safety & health <screens>", screen, u"Fire exits",
                                u"Where to go", u"2", FALSE));

    EXPECT_EQ(kvtest::ReadBytes(catalogue), Golden("notes.ksvl"));
    // A screen without media gives a folder that holds the item file and nothing else.
    const fs::path item = dir.path() / "notes_Library/notes_Item1";
    EXPECT_TRUE(fs::is_regular_file(item / "notes_Item1.kvl"));
    std::vector<std::string> entries;
    for (const auto& e : fs::recursive_directory_iterator(dir.path() / "notes_Library")) {
        entries.push_back(fs::relative(e.path(), dir.path()).string());
    }
    // Directory iteration has no guaranteed order, so the entries are sorted before they are
    // compared with the fixed list.
    std::sort(entries.begin(), entries.end());
    EXPECT_EQ(entries, (std::vector<std::string>{"notes_Library/notes_Item1",
                                                 "notes_Library/notes_Item1/notes_Item1.kvl"}));
    EXPECT_TRUE(boxes.Texts().empty());

    // The catalogue read back gives the record that was written, and the item file under it.
    ContentLibrary again(&doc);
    ASSERT_TRUE(again.ReadCatalogue(Str(catalogue)));
    // The records include the stored path, so this also shows that the path survives the round
    // trip. The last check below then turns it into a full file path under the catalogue's folder.
    EXPECT_EQ(FieldsOf(*again.GetLibrary()), FieldsOf(*library.GetLibrary()));
    EXPECT_EQ(again.GetLibraryDescription(), CString(u"Safety & health <screens>"));
    EXPECT_EQ(again.GetLibrary()->GetItemCount(), 1);
    EXPECT_EQ(again.GetItemFilePath(*again.GetLibrary()->GetItem(0)).ToUtf8(),
              (dir.path() / "notes_Library/notes_Item1/notes_Item1.kvl").string());
}

TEST(ContentLibrary, ReaderTakesAnyLetterCaseNestedItemsAndDefaults) {
    kvtest::TempDir dir;
    const std::string catalogue = dir.Write(
        "old.ksvl",
        "<?xml version=\"1.0\"?>\n<LIBRARY><LibraryDescription>Old one</LibraryDescription>\n"
        "<libraryitem depth=\"1\"><NAME>A</NAME><pagetype>pt_folder</pagetype>"
        "<auxiliarypagetype>apt_multi_topic_menu</auxiliarypagetype><extra>skip me</extra>"
        "<libraryitempath>old_Library\\old_Item1\\old_Item1.kvl</libraryitempath>"
        "  <LibraryItem><name>B</name><pagetype>pt_nonsense</pagetype>"
        "<auxiliarypagetype>apt_other</auxiliarypagetype><description>nested</description></LibraryItem>"
        "</libraryitem>\n<libraryitem><name>C</name><pagetype>pt_question</pagetype></libraryitem></LIBRARY>\n");
    auto library = Read(catalogue);
    ASSERT_NE(library, nullptr);
    EXPECT_EQ(library->GetDescription(), CString(u"Old one"));
    EXPECT_EQ(library->GetItemCount(), 3);
    // Items come out as a flat list in the order in which their elements open, so the nested B
    // stands between A and C. Its depth is \"0\" because depth is taken from the attribute, not
    // from the nesting. Unknown type names fall back to pt_document and apt_normal, and the
    // unknown element inside A is skipped.
    const std::vector<ItemFields> expected = {
        {"A", "", "1", "pt_folder", "apt_multi_topic_menu", "old_Library\\old_Item1\\old_Item1.kvl"},
        {"B", "nested", "0", "pt_document", "apt_normal", ""},
        {"C", "", "0", "pt_question", "apt_normal", ""},
    };
    EXPECT_EQ(FieldsOf(*library), expected);
    EXPECT_TRUE(library->GetItem(0)->IsContainer());
    EXPECT_FALSE(library->GetItem(1)->IsContainer());
    EXPECT_FALSE(library->GetItem(2)->IsContainer());
}

TEST(ContentLibrary, NumbersContinueAfterListedItemsAndSkipFoldersInTheWay) {
    kvtest::TempDir dir;
    kv::MessageBoxRecorder boxes;
    CKestrovaDoc doc;
    CMetaMPage* screen = AddScreen(doc, 1, u"S", 2);
    // The text starts with a UTF-8 byte order mark, which the reader has to accept in front of the
    // root element.
    std::string text = "\xEF\xBB\xBF<library><librarydescription>L</librarydescription>";
    for (int k = 1; k <= 3; ++k) {
        // These items carry no path, so the next number can only follow from how many are listed:
        // three items make 4 the first number to try.
        text += "<libraryitem depth=\"0\"><name>I" + std::to_string(k) + "</name></libraryitem>";
    }
    text += "</library>";
    const std::string catalogue = dir.Write("lib.ksvl", text);
    // An unlisted folder where item 4 would go is left alone.
    const std::string stray = dir.Write("lib_Library/lib_Item4/keep.txt", "mine");

    ContentLibrary library(&doc);
    ASSERT_TRUE(library.AddItem(Str(catalogue), u"L", screen, u"New", u"d", u"0", FALSE));
    // Number 4 is taken by the stray folder, so the item gets 5 although it is the fourth in the
    // list, at index 3. Stored paths use backslashes, while the file is found on disk with forward
    // slashes.
    EXPECT_EQ(library.GetLibrary()->GetItem(3)->GetPath(), CString(u"lib_Library\\lib_Item5\\lib_Item5.kvl"));
    EXPECT_TRUE(fs::is_regular_file(dir.path() / "lib_Library/lib_Item5/lib_Item5.kvl"));
    EXPECT_EQ(kvtest::ReadBytes(stray), "mine");
    // An iterator equal to the default-constructed one has nothing to visit, so false here means
    // that the folder still has content.
    EXPECT_EQ(fs::directory_iterator(dir.path() / "lib_Library/lib_Item4") == fs::directory_iterator(),
              false);
    EXPECT_FALSE(fs::exists(dir.path() / "lib_Library/lib_Item4/lib_Item4.kvl"));

    // Several items with saving deferred reach the file only with the one save.
    const std::string before = kvtest::ReadBytes(catalogue);
    // Four items are now listed, so the search starts at 5, finds that folder in use from the
    // previous item and settles on 6. The catalogue on disk must not change until SaveCatalogue is
    // called.
    ASSERT_TRUE(library.AddItem(Str(catalogue), u"L", screen, u"Deferred", u"d", u"0", TRUE));
    EXPECT_EQ(kvtest::ReadBytes(catalogue), before);
    ASSERT_TRUE(library.SaveCatalogue());
    auto reread = Read(catalogue);
    ASSERT_NE(reread, nullptr);
    EXPECT_EQ(reread->GetItemCount(), 5);
    EXPECT_EQ(reread->GetItem(4)->GetPath(), CString(u"lib_Library\\lib_Item6\\lib_Item6.kvl"));
}

TEST(ContentLibrary, RecordsSurviveAWriteAndARead) {
    kvtest::TempDir dir;
    kv::MessageBoxRecorder boxes;
    CKestrovaDoc doc;
    // The two strings at the end are the names expected in the file for the numeric type and for
    // the mainMenu value. The texts hold \"]]>\", which would end a CDATA section early if it were
    // written as it stands, as well as markup and non-ASCII characters.
    struct Case {
        const char16_t* name;
        const char16_t* description;
        int type;
        int mainMenu;
        const char* pageType;
        const char* auxiliary;
    } cases[] = {
        {u"Plain", u"Text", 2, 0, "pt_document", "apt_normal"},
        {u"Ends ]]> here", u"a]]>b]]>", 0, 1, "pt_folder", "apt_multi_topic_menu"},
        {u"Caf\u00e9 \u2013 \u65e5\u672c", u"<b>&amp;</b>", 10, 2, "pt_activity", "apt_topic"},
        // Codes above the catalogue's vocabulary are written as "unknown" and read as pt_document.
        {u"Branching", u"x", 12, 0, "unknown", "apt_normal"},
    };
    const std::string catalogue = dir / "trip.ksvl";
    ContentLibrary library(&doc);
    for (const Case& c : cases) {
        // All screens share the id 1, so the items can be told apart only by their own numbers and
        // not by the screen they came from.
        CMetaMPage* screen = AddScreen(doc, 1, c.name, c.type, c.mainMenu);
        ASSERT_TRUE(
            library.AddItem(Str(catalogue), u"Trip ]]> lib", screen, c.name, c.description, u"3", TRUE));
    }
    ASSERT_TRUE(library.SaveCatalogue());
    EXPECT_NE(kvtest::ReadBytes(catalogue).find("<pagetype>unknown</pagetype>"), std::string::npos);
    // The code 12 is kept in memory even though the file says \"unknown\". It is lost with the
    // next read, which is why the loop below expects pt_document for types above 10.
    EXPECT_EQ(library.GetLibrary()->GetItem(3)->GetPageTypeCode(), 12);

    auto reread = Read(catalogue);
    ASSERT_NE(reread, nullptr);
    EXPECT_EQ(reread->GetDescription(), CString(u"Trip ]]> lib"));
    // An assertion, because the loop below uses the index into the table for the records too.
    ASSERT_EQ(reread->Items().size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const LibraryItemFromXML& item = *reread->Items()[i];
        EXPECT_EQ(item.GetName(), CString(cases[i].name)) << i;
        EXPECT_EQ(item.GetDescription(), CString(cases[i].description)) << i;
        EXPECT_EQ(item.GetDepth(), CString(u"3"));
        EXPECT_EQ(item.GetPageType().ToUtf8(), cases[i].type > 10 ? "pt_document" : cases[i].pageType) << i;
        EXPECT_EQ(item.GetAuxiliaryPageType().ToUtf8(), cases[i].auxiliary) << i;
        EXPECT_EQ(item.GetPath(), library.GetLibrary()->GetItem(static_cast<int>(i))->GetPath());
    }
}

TEST(ContentLibrary, EmptyDescriptionNamesTheCourseAndTheTime) {
    // The pointer from getenv may stop being valid once setenv runs, so the value is copied first.
    // Later the pointer serves only to tell whether TZ was set at all.
    const char* savedTz = std::getenv("TZ");
    const std::string saved = savedTz ? savedTz : "";
    // The expected text is local time, so the zone has to be fixed. The checks that follow are
    // EXPECT and not ASSERT: a failing ASSERT would leave the test before TZ is put back and so
    // affect later tests.
    setenv("TZ", "UTC", 1);
    tzset();
    EXPECT_EQ(DefaultLibraryItemDescription(CString(), 1797325500).ToUtf8(),
              "From: Unnamed course - 15 Dec 2026 09:05:00");
    EXPECT_EQ(DefaultLibraryItemDescription(u"Safety", 1797325500).ToUtf8(),
              "From: Safety - 15 Dec 2026 09:05:00");
    // A TZ that was not set is removed again, since an empty value is not the same as none. tzset
    // must follow for the C library to take up the change.
    savedTz ? setenv("TZ", saved.c_str(), 1) : unsetenv("TZ");
    tzset();

    kvtest::TempDir dir;
    kv::MessageBoxRecorder boxes;
    CKestrovaDoc doc;
    doc.CourseName.Empty();
    CMetaMPage* screen = AddScreen(doc, 1, u"S", 2);
    ContentLibrary library(&doc);
    ASSERT_TRUE(library.AddItem(Str(dir / "d.ksvl"), u"", screen, u"S", CString(), u"0", FALSE));
    const CString description = library.GetLibrary()->GetItem(0)->GetDescription();
    EXPECT_EQ(description.Left(23), CString(u"From: Unnamed course - "));
    // The current time is not fixed here, so only the length of the date is checked: \"15 Dec 2026
    // 09:05:00\" has 20 characters. This relies on a two-digit day, as \"5 Dec\" would give 19 in
    // the first days of a month.
    EXPECT_EQ(description.GetLength(), 23 + 20);
}

TEST(ContentLibrary, UnreadableAndUnwritableCataloguesAreReported) {
    kvtest::TempDir dir;
    CKestrovaDoc doc;
    CMetaMPage* screen = AddScreen(doc, 1, u"S", 2);
    const std::string broken = dir.Write("broken.ksvl", "<library><libraryitem>");
    {
        // Each block has its own recorder, so its message count starts from zero.
        kv::MessageBoxRecorder boxes;
        ContentLibrary library(&doc);
        EXPECT_FALSE(library.ReadCatalogue(Str(broken)));
        // A failed read leaves no library at all, not an empty or half-filled one, so callers have
        // to check for null.
        EXPECT_EQ(library.GetLibrary(), nullptr);
        EXPECT_FALSE(library.ReadCatalogue(Str(dir / "missing.ksvl")));
        ASSERT_EQ(boxes.Texts().size(), 2u);
        EXPECT_EQ(boxes.Texts()[0], CString(u"Unable to read Library catalogue"));
    }
    {
        // Nothing is added to a catalogue that does not read, and nothing is written.
        kv::MessageBoxRecorder boxes;
        ContentLibrary library(&doc);
        EXPECT_FALSE(library.AddItem(Str(broken), u"L", screen, u"S", u"d", u"0", FALSE));
        EXPECT_EQ(kvtest::ReadBytes(broken), "<library><libraryitem>");
        EXPECT_FALSE(fs::exists(dir.path() / "broken_Library"));
        // Two messages come from one call: the failed read reports first, then AddItem names the
        // catalogue it could not load.
        ASSERT_EQ(boxes.Texts().size(), 2u);
        EXPECT_EQ(boxes.Texts()[1], Str("Unable to load library: " + broken));
    }
    {
        // A catalogue path that is a folder cannot be written: a failure, never a silent success.
        kv::MessageBoxRecorder boxes;
        fs::create_directories(dir.path() / "taken.ksvl");
        ContentLibrary library(&doc);
        EXPECT_FALSE(library.AddItem(Str(dir / "taken.ksvl"), u"L", screen, u"S", u"d", u"0", FALSE));
        ASSERT_EQ(boxes.Texts().size(), 1u);
        // Only the first 32 characters are compared, so the rest of the message is free to vary.
        // The single message also shows that the folder was not reported as an unreadable
        // catalogue first.
        EXPECT_EQ(boxes.Texts()[0].Left(32), CString(u"Unable to write Library catalogu"));
    }
}

TEST(ContentLibrary, ItemPathsStayInsideTheCatalogueFolder) {
    // An empty result means that the path was refused. What counts is a whole component: \"..\" is
    // refused at the start or in the middle, while \"a..b.kvl\" is an ordinary name. Both kinds of
    // slash separate components, and a leading one or a control character is refused.
    struct Case {
        const char* relative;
        const char* resolved;
    } cases[] = {
        {"lib_Library\\lib_Item1\\lib_Item1.kvl", "/f/lib_Library/lib_Item1/lib_Item1.kvl"},
        {"lib_Library/x.kvl", "/f/lib_Library/x.kvl"},
        {"", ""},
        {"..\\secret.kvl", ""},
        {"lib_Library\\..\\..\\etc\\x.kvl", ""},
        {"/etc/passwd", ""},
        {"\\etc\\passwd", ""},
        {"a\nb.kvl", ""},
        {"..", ""},
        {"a..b.kvl", "/f/a..b.kvl"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ResolveLibraryItemPath(u"/f", Str(c.relative)).ToUtf8(), c.resolved) << c.relative;
    }
}

TEST(ContentLibrary, DeletingRemovesOnlyTheListedItemFolder) {
    kvtest::TempDir dir;
    kv::MessageBoxRecorder boxes;
    CKestrovaDoc doc;
    CMetaMPage* screen = AddScreen(doc, 1, u"S", 2);
    const std::string catalogue = dir / "del.ksvl";
    ContentLibrary library(&doc);
    ASSERT_TRUE(library.AddItem(Str(catalogue), u"L", screen, u"One", u"d", u"0", FALSE));
    ASSERT_TRUE(library.AddItem(Str(catalogue), u"L", screen, u"Two", u"d", u"0", FALSE));
    // An item whose path leads elsewhere is taken off the list; its files stay.
    library.GetLibrary()->GetItem(1)->SetPath(u"elsewhere\\keep.kvl");
    const std::string keep = dir.Write("elsewhere/keep.kvl", "keep");

    ASSERT_TRUE(library.DeleteItem(0));
    EXPECT_FALSE(fs::exists(dir.path() / "del_Library/del_Item1"));
    // Removing the first item moved the second to index 0, so the same index now deletes the item
    // with the changed path.
    ASSERT_TRUE(library.DeleteItem(0));
    EXPECT_EQ(kvtest::ReadBytes(keep), "keep");
    // The folder first made for this item stays as well: deletion goes by the path now stored, and
    // that path no longer names it.
    EXPECT_TRUE(fs::exists(dir.path() / "del_Library/del_Item2/del_Item2.kvl"));
    EXPECT_FALSE(library.DeleteItem(0));

    // SaveCatalogue is not called in this test, so the empty list on disk shows that DeleteItem
    // writes the catalogue itself.
    auto reread = Read(catalogue);
    ASSERT_NE(reread, nullptr);
    EXPECT_TRUE(reread->Items().empty());
}

// Only N_Library\D\D.kvl names a folder the item owns; every other path deletes nothing.
TEST(ContentLibrary, AnItemOwnsOnlyTheFolderNamedLikeItsFile) {
    // An empty folder means that the item owns none. Matching the folder to the file name is not
    // enough: \"...kvl\" without its extension is \"..\" and equals its folder, so dot names and
    // empty names need a rule of their own. Letter case is ignored in the match, and the folder's
    // own spelling is returned.
    struct Case {
        const char* relative;
        const char* folder;
    } cases[] = {
        {"lib_Library\\lib_Item1\\lib_Item1.kvl", "lib_Item1"},
        {"lib_Library/lib_Item2/LIB_ITEM2.KVL", "lib_Item2"},
        {"lib_Library\\.\\x.kvl", ""},
        {"lib_Library\\.\\..kvl", ""},
        {"lib_Library\\..\\...kvl", ""},
        {"lib_Library\\Shared\\x.kvl", ""},
        {"lib_Library\\lib_Item1.kvl", ""},
        {"lib_Library\\a\\b\\b.kvl", ""},
        {"other_Library\\lib_Item1\\lib_Item1.kvl", ""},
        {"lib_Library\\\\.kvl", ""},
        {"lib_Library\\a\tb\\a\tb.kvl", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LibraryItemFolderName(u"lib", Str(c.relative)).ToUtf8(), c.folder) << c.relative;
    }
}

// Catalogue paths that lead to the library folder itself, to a folder the item does not own or
// through a link take the item off the list and delete nothing.
TEST(ContentLibrary, DeletingAHostileItemKeepsEveryOtherFile) {
    kvtest::TempDir dir;
    kv::MessageBoxRecorder boxes;
    CKestrovaDoc doc;
    CMetaMPage* screen = AddScreen(doc, 1, u"S", 2);
    const std::string catalogue = dir / "lib.ksvl";
    ContentLibrary library(&doc);
    ASSERT_TRUE(library.AddItem(Str(catalogue), u"L", screen, u"Kept", u"d", u"0", FALSE));
    const std::string shared = dir.Write("lib_Library/Shared/x.kvl", "shared");
    const std::string outside = dir.Write("outside/lib_Item9.kvl", "outside");
    // This path passes the name rule, as folder and file are both called lib_Item9, so only a look
    // at the disk can tell that the folder is a link to somewhere else.
    fs::create_directory_symlink(dir.path() / "outside", dir.path() / "lib_Library/lib_Item9");
    for (const char16_t* path : {u"lib_Library\\.\\x.kvl", u"lib_Library\\Shared\\x.kvl",
                                 u"lib_Library\\lib_Item9\\lib_Item9.kvl"}) {
        // The new item is at index 1 behind \"Kept\". Its own folder stays behind when the path is
        // replaced, so the next round finds that number taken and moves on to a higher one.
        ASSERT_TRUE(library.AddItem(Str(catalogue), u"L", screen, u"Hostile", u"d", u"0", FALSE));
        library.GetLibrary()->GetItem(1)->SetPath(path);
        // Deletion succeeds although no folder is removed: success means that the item is off the
        // list, which the final read confirms for all three paths.
        ASSERT_TRUE(library.DeleteItem(1)) << CString(path).ToUtf8();
        EXPECT_TRUE(fs::is_regular_file(dir.path() / "lib_Library/lib_Item1/lib_Item1.kvl"));
        EXPECT_EQ(kvtest::ReadBytes(shared), "shared");
        EXPECT_EQ(kvtest::ReadBytes(outside), "outside");
        EXPECT_TRUE(fs::is_symlink(dir.path() / "lib_Library/lib_Item9"));
    }
    auto reread = Read(catalogue);
    ASSERT_NE(reread, nullptr);
    ASSERT_EQ(reread->Items().size(), 1u);
    EXPECT_EQ(reread->GetItem(0)->GetName(), CString(u"Kept"));
}

TEST(ContentLibrary, ItemsByIndexAndByCursor) {
    LibraryFromXML library;
    // TRUE restarts the cursor at the first item, and an empty list gives null at once.
    EXPECT_EQ(library.GetNextItem(TRUE), nullptr);
    for (const char16_t* name : {u"a", u"b", u"c"}) {
        auto item = std::make_unique<LibraryItemFromXML>();
        item->SetName(name);
        library.Items().push_back(std::move(item));
    }
    // An index outside the list gives null on either side, so callers may probe without checking
    // the count first.
    EXPECT_EQ(library.GetItem(-1), nullptr);
    EXPECT_EQ(library.GetItem(3), nullptr);
    EXPECT_EQ(library.GetItem(2)->GetName(), CString(u"c"));
    std::string seen;
    for (LibraryItemFromXML* item = library.GetNextItem(TRUE); item; item = library.GetNextItem(FALSE)) {
        seen += item->GetName().ToUtf8();
    }
    EXPECT_EQ(seen, "abc");
    // At the end the cursor stays there and keeps giving null; it does not wrap round until TRUE
    // restarts it.
    EXPECT_EQ(library.GetNextItem(FALSE), nullptr);
    EXPECT_EQ(library.GetNextItem(TRUE)->GetName(), CString(u"a"));
}
} // namespace
