// Library item files: what is written, where an inserted screen goes, and what a damaged item
// leaves behind.
#include "CourseFixtures.h"
#include "TestKinds.h"

#include "document/KestrovaDoc.h"
#include "document/PageTypes.h"
#include "document/Topic.h"
#include "platform/base/files/Archive.h"
#include "platform/base/files/File.h"
#include "platform/base/system/MessageBox.h"
#include "support/FifoWatchdog.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {
using kvtest::NewScreen;

// This text is expected for an item that is missing or cut short. A pipe gives a message with the
// same first sentence and then the reason, so that case spells out its own text.
const char16_t* const kInsertFailure =
    u"Unable to insert library item.\n\nCheck that the library folder is present.";

CString Str(const std::string& s) {
    return CString(s.c_str());
}

// Gives the screen two components in a fixed order, the shape first and the textbox second, with
// every value set explicitly so that a field lost on the way through a file shows up in the
// comparison. The caller chooses MainMenu, which decides whether an insertion also adds an import
// topic.
CMetaMPage* ScreenWithObjects(int id, const char* name, int mainMenu) {
    CMetaMPage* screen = NewScreen(id, name, "1");
    screen->MainMenu = mainMenu;
    auto* shape = new kvtest::TestShape();
    shape->SetRect(CRect(1, 2, 30, 40));
    shape->caption = u"box";
    shape->colour = RGB(1, 2, 3);
    screen->AddComponent(shape);
    // The textbox built with 6 is the classic kind: a document with KeepClassicTextboxes set to
    // FALSE turns it into type 38 on insertion, as the last test of these shows.
    auto* text = new kvtest::TestTextbox(6);
    text->rtf = u"{\\rtf1 hello}";
    text->rtfFile = u"tb1.rtf";
    screen->AddComponent(text);
    return screen;
}

TEST(LibraryItems, ItemFileHoldsTheVersionTheScreenAndItsObjects) {
    kvtest::ScopedTestKinds kinds;
    kvtest::TempDir dir;
    kv::MessageBoxRecorder boxes;
    CKestrovaDoc doc;
    CMetaMPage* screen = ScreenWithObjects(57, "Saved", 1);
    doc.AddScreen(screen, nullptr, FALSE, FALSE);
    const std::string item = dir / "lib/Item/Item.kvl";
    // The test itself creates neither lib nor lib/Item, so the save has to make the folders that
    // lead to the item.
    ASSERT_TRUE(doc.SaveScreenAsLibraryItem(Str(item), screen));
    // Only the folders the item's files need: none of them is left empty.
    for (const auto& entry : fs::recursive_directory_iterator(dir.path() / "lib/Item")) {
        EXPECT_FALSE(entry.is_directory() && fs::is_empty(entry.path())) << entry.path();
    }

    // Reads the bytes directly instead of through InsertLibraryItem. If writer and reader both
    // changed the layout in the same way, a round trip would still succeed, while these reads
    // would not.
    CMemFile file(kvtest::ReadBytes(item));
    CArchive ar(&file, CArchive::load);
    int version = 0, id = 0, assessable = 0, type = 0, mainMenu = 0, count = 0;
    CString name, banner, source, key;
    // The archive holds no field names, so the order of these reads is the file layout itself: the
    // version, the screen's own fields, then the number of objects. The objects follow the count
    // and are left unread here.
    ar >> version >> id >> name >> banner >> source >> assessable >> key >> type >> mainMenu >> count;
    EXPECT_EQ(version, 10000086);
    EXPECT_EQ(id, 57);
    EXPECT_EQ(name, CString(u"Saved"));
    EXPECT_EQ(mainMenu, 1);
    EXPECT_EQ(count, 2);

    // The copy in another course matches the original, under the other course's next id.
    CKestrovaDoc other;
    // Without this the classic textbox would be turned into another type on insertion and
    // CompareScreens would report a difference.
    other.KeepClassicTextboxes = TRUE;
    // The inserted screen takes this number in place of its stored 57, and the counter moves on to
    // 13.
    other.NextScreenId = 12;
    CMetaMPage* inserted = other.InsertLibraryItem(Str(item), nullptr);
    ASSERT_NE(inserted, nullptr);
    EXPECT_EQ(inserted->Id, 12);
    EXPECT_EQ(other.NextScreenId, 13);
    // The new id has been checked above; putting 57 back leaves CompareScreens with nothing but
    // real losses to report.
    inserted->Id = 57;
    EXPECT_EQ(kvtest::CompareScreens(*screen, *inserted), "");
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST(LibraryItems, InsertedScreensGoWhereTheScreenBeforeThemIs) {
    kvtest::ScopedTestKinds kinds;
    kvtest::TempDir dir;
    kv::MessageBoxRecorder boxes;
    CKestrovaDoc doc;
    CMetaMPage* topicScreen = ScreenWithObjects(3, "Topic", 2);
    doc.AddScreen(topicScreen, nullptr, FALSE, FALSE);
    const std::string item = dir / "t/t.kvl";
    ASSERT_TRUE(doc.SaveScreenAsLibraryItem(Str(item), topicScreen));

    CKestrovaDoc other;
    CMetaMPage* first = NewScreen(1, "First", "1");
    CMetaMPage* last = NewScreen(2, "Last", "2");
    CMetaMPage* popups = NewScreen(3, "Popups", "P", kv::pt_popups_only);
    CMetaMPage* popupOther = NewScreen(4, "Popup doc", "P1", kv::pt_document);
    CMetaMPage* glossary = NewScreen(5, "Glossary", "G", kv::pt_glossary);
    other.AddScreen(first, nullptr, FALSE, FALSE);
    other.AddScreen(last, nullptr, FALSE, FALSE);
    other.AddScreen(popups, nullptr, TRUE, FALSE);
    other.AddScreen(popupOther, nullptr, TRUE, FALSE);
    other.AddScreen(glossary, nullptr, FALSE, TRUE);
    // Set after the AddScreen calls, so nothing they do to the counter can affect the total
    // checked at the end.
    other.NextScreenId = 20;

    // One insertion and where it should land: the screen to insert after, the list expected to
    // receive the new one, and its zero-based index there. A position of -1 stands for the tail of
    // the list.
    struct Case {
        CMetaMPage* after;
        CScreenList* list;
        int position;
    } cases[] = {
        {first, &other.Screens, 1},
        {nullptr, &other.Screens, -1},
        {popups, &other.PopupScreens, 1},
        {glossary, &other.GlossaryScreens, 1},
        // A screen of another type in the popup list: the end of the main screens.
        {popupOther, &other.Screens, -1},
    };
    int topics = 0;
    // The cases share one document, so their order matters. Screens starts as First, Last; the
    // first case makes it First, new, Last, which is index 1, and the second appends a fourth
    // screen. The popup list likewise becomes Popups, new, Popup doc, and the last case appends a
    // fifth entry to Screens.
    for (const Case& c : cases) {
        CMetaMPage* inserted = other.InsertLibraryItem(Str(item), c.after);
        ASSERT_NE(inserted, nullptr);
        POSITION at = c.position < 0 ? c.list->GetTailPosition() : c.list->FindIndex(c.position);
        ASSERT_NE(at, nullptr);
        EXPECT_EQ(c.list->GetAt(at), inserted) << inserted->Id;
        // A main-menu topic screen adds one import topic, numbered with the count before it.
        ++topics;
        ASSERT_EQ(other.ImportTopics.GetCount(), topics);
        CTopic* topic = other.ImportTopics.GetTail();
        // Topic numbers count from zero: the first insertion yields "0" and the fifth "4".
        EXPECT_EQ(topic->TopicNumber, CString::Formatted(u"%d", topics - 1));
        EXPECT_EQ(topic->TopicName, CString(u"Topic"));
    }
    // Five insertions starting from 20 leave 25, so an insertion uses up exactly one id whichever
    // list it goes to.
    EXPECT_EQ(other.NextScreenId, 25);
}

TEST(LibraryItems, DamagedOrMissingItemsChangeNothing) {
    kvtest::ScopedTestKinds kinds;
    kvtest::TempDir dir;
    CKestrovaDoc doc;
    CMetaMPage* screen = ScreenWithObjects(3, "S", 0);
    doc.AddScreen(screen, nullptr, FALSE, FALSE);
    const std::string item = dir / "d/d.kvl";
    ASSERT_TRUE(doc.SaveScreenAsLibraryItem(Str(item), screen));
    const std::string whole = kvtest::ReadBytes(item);

    CKestrovaDoc other;
    other.NextScreenId = 7;
    // Differs from the 10000086 that the item carries. A failed insertion that left the item's
    // version behind in the document would therefore be noticed.
    other.FileVersion = 10000070;
    // The cuts give an empty file, one that ends halfway through the id (four bytes of version,
    // then two more), one cut at 30 bytes, and one that lacks just its last three bytes. In the
    // last, almost everything has been read before the failure, so a screen added too early would
    // still be in the list.
    for (size_t cut : {size_t{0}, size_t{6}, size_t{30}, whole.size() - 3}) {
        // A fresh recorder for each cut, so that the count of one message belongs to this
        // insertion alone.
        kv::MessageBoxRecorder boxes;
        const std::string damaged = dir.Write("cut.kvl", whole.substr(0, cut));
        EXPECT_EQ(other.InsertLibraryItem(Str(damaged), nullptr), nullptr) << cut;
        ASSERT_EQ(boxes.Texts().size(), 1u);
        EXPECT_EQ(boxes.Texts()[0], CString(kInsertFailure));
        EXPECT_TRUE(other.Screens.IsEmpty());
        EXPECT_EQ(other.NextScreenId, 7);
        EXPECT_EQ(other.FileVersion, 10000070);
    }
    // This recorder serves both the missing file and the pipe, which is why the expected count
    // goes from 1 to 2 and the pipe's message is at index 1.
    kv::MessageBoxRecorder boxes;
    EXPECT_EQ(other.InsertLibraryItem(Str(dir / "none.kvl"), nullptr), nullptr);
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0], CString(kInsertFailure));
    // A pipe named like an item is refused at once, with its reason.
    const std::string pipe = dir / "pipe.kvl";
    ASSERT_TRUE(kvtest::MakeFifo(pipe));
    // Opening a pipe for reading normally waits until something opens it for writing, and nothing
    // here does. The watchdog not having fired shows that the insertion came back by itself.
    kvtest::FifoWatchdog watchdog({pipe}, 5);
    EXPECT_EQ(other.InsertLibraryItem(Str(pipe), nullptr), nullptr);
    EXPECT_FALSE(watchdog.Fired());
    ASSERT_EQ(boxes.Texts().size(), 2u);
    EXPECT_EQ(boxes.Texts()[1], u"Unable to insert library item.\n\n'" + Str(pipe) +
                                    u"' is not a file (it is a folder, a device or a pipe).");
}

TEST(LibraryItems, SavingAgainReplacesTheItemAndKeepsOtherFiles) {
    kvtest::ScopedTestKinds kinds;
    kvtest::TempDir dir;
    kv::MessageBoxRecorder boxes;
    CKestrovaDoc doc;
    CMetaMPage* full = ScreenWithObjects(3, "Full", 0);
    CMetaMPage* empty = NewScreen(4, "Empty", "2");
    doc.AddScreen(full, nullptr, FALSE, FALSE);
    doc.AddScreen(empty, nullptr, FALSE, FALSE);
    // Both files are in the item's folder before the first save, one beside the item and one in an
    // Images subfolder. Neither belongs to the item, so a save that cleared the folder first would
    // lose them.
    const std::string keep = dir.Write("i/notes.txt", "mine");
    const std::string media = dir.Write("i/Images/old.png", "old");
    const std::string item = dir / "i/i.kvl";
    ASSERT_TRUE(doc.SaveScreenAsLibraryItem(Str(item), full));
    // The second screen has no components. Anything left over from the first save would show as
    // the name Full or as a component count above zero.
    ASSERT_TRUE(doc.SaveScreenAsLibraryItem(Str(item), empty));
    EXPECT_EQ(kvtest::ReadBytes(keep), "mine");
    EXPECT_EQ(kvtest::ReadBytes(media), "old");

    CKestrovaDoc other;
    CMetaMPage* inserted = other.InsertLibraryItem(Str(item), nullptr);
    ASSERT_NE(inserted, nullptr);
    EXPECT_EQ(inserted->Name, CString(u"Empty"));
    EXPECT_EQ(inserted->Components.GetCount(), 0);

    // A path that cannot be a file: FALSE.
    fs::create_directories(dir.path() / "i/folder.kvl");
    EXPECT_FALSE(doc.SaveScreenAsLibraryItem(Str(dir / "i/folder.kvl"), full));
}
} // namespace

namespace {
TEST(LibraryItems, ClassicTextFromAnItemKeepsItsRaisedText) {
    kvtest::ScopedTestKinds kinds;
    kvtest::TempDir dir;
    kv::MessageBoxRecorder boxes;
    CKestrovaDoc doc;
    CMetaMPage* screen = NewScreen(1, "S", "1");
    auto* text = new kvtest::TestTextbox(6);
    text->rtf = u"{\\rtf1 x{\\up6 2}}";
    screen->AddComponent(text);
    doc.AddScreen(screen, nullptr, FALSE, FALSE);
    const std::string item = dir / "u/u.kvl";
    ASSERT_TRUE(doc.SaveScreenAsLibraryItem(Str(item), screen));

    CKestrovaDoc other;
    // Asks for the conversion that the round trip in the first test switches off.
    other.KeepClassicTextboxes = FALSE;
    other.UseSourceDocumentFonts = FALSE;
    CMetaMPage* inserted = other.InsertLibraryItem(Str(item), nullptr);
    ASSERT_NE(inserted, nullptr);
    // The list gives back a base pointer. The cast yields null if the insertion made an object of
    // another class, and the check after it stops the test before rtf is read.
    auto* turned = dynamic_cast<kvtest::TestTextbox*>(inserted->Components.GetHead());
    ASSERT_NE(turned, nullptr);
    EXPECT_EQ(turned->GetType(), 38);
    EXPECT_EQ(turned->rtf, CString(u"{\\rtf1 x{\\up6 2}}"));
}
} // namespace
