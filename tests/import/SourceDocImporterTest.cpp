// The run: menu, topics, objectives, final performance screens, decks, failures and summaries.
#include "import/ImportFixture.h"

#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "document/PageTypes.h"
#include "document/Topic.h"
#include "shell/AppState.h"

#include <filesystem>
#include <fstream>

using kvtest::ImportTest;

namespace {
// Runs whole imports through ImportTopics and compares what they leave behind: the screens with
// their outline keys, the messages shown and the calls made on the view. Options are set on the
// document before the run, since they decide which screens are made. RecordingDecks takes the
// place of the deck importers while it is in scope, noting each deck it is handed and reporting
// success or failure by the file name. The document and the messages persist between runs within
// one test, so tests with several runs compare against counts taken beforehand.
class RecordingDecks : public kv::import::DeckImporters {
public:
    // Installing returns the importers that were active before, and the destructor puts them back.
    // Nested instances must therefore end in reverse order, which scoped variables do by
    // themselves.
    RecordingDecks() : m_previous(kv::import::SetDeckImporters(this)) {}
    ~RecordingDecks() override { kv::import::SetDeckImporters(m_previous); }
    kv::import::DeckImported ImportDeck(CKestrovaDoc&, const CString& path, CMetaMPage* after, BOOL,
                                        const CString&) override {
        // The name of the screen is added only when one is passed, so a bare path in the list also
        // proves that the pointer was null.
        decks.push_back(path.ToUtf8() + (after != nullptr ? " after " + after->GetName().ToUtf8() : ""));
        kv::import::DeckImported imported;
        // Find gives -1 when the text is absent, so a deck counts as read unless its path contains
        // "unreadable".
        imported.read = path.Find(u"unreadable") < 0;
        return imported;
    }
    std::vector<std::string> decks;

private:
    kv::import::DeckImporters* m_previous;
};
} // namespace

TEST_F(ImportTest, AMenuImportOfTwoTopicsMakesTheScreensInOrder) {
    IMPORT_FIXTURE(one, "topic1.docx");
    IMPORT_FIXTURE(two, "topic2.docx");
    doc.CreateObjectivePages = 1;
    doc.ForceNewPage = 1;
    ASSERT_TRUE(ImportTopics({one, two}, TRUE));
    // Keys show the nesting: the menu is 1, its topics 1_1 and 1_2, and their screens add one more
    // number. The final performance folder is made once, as the last child of the last topic, not
    // once for each topic.
    const std::vector<std::string> want = {
        "Main Menu (1)",
        "Topic 1 (1_1)",
        "Objectives (1_1_1)",
        "Topic 1 heading... (1_1_2)",
        "Topic 1 second part... (1_1_3)",
        "Topic 2 (1_2)",
        "Objectives (1_2_1)",
        "Topic 2 heading... (1_2_2)",
        "Topic 2 second part... (1_2_3)",
        "Final Performance Screens (1_2_4)",
        "Pass (1_2_4_1)",
        "Message (1_2_4_1_1)",
        "Fail (1_2_4_2)",
        "Message (1_2_4_2_1)",
    };
    EXPECT_EQ(ScreenList(), want);
    EXPECT_EQ(doc.FinalPerformanceFolderScreen, doc.FindScreenByOutlineKey(u"1_2_4"));
    EXPECT_EQ(doc.FindScreenByOutlineKey(u"1_1")->MainMenu, 2);
    EXPECT_EQ(doc.FindScreenByOutlineKey(u"1_1")->GetType(), kv::pt_container);
    // Topic 1 holds 3 + 40 + 4 + 30 words: 77 / 105 rounded up.
    EXPECT_NE(ScreenText(doc.FindScreenByOutlineKey(u"1_1_1")).find("approximately 1 minutes"),
              std::string::npos);
    EXPECT_NE(ScreenText(doc.FindScreenByOutlineKey(u"1_1_1")).find("Topic 1 - Objectives"),
              std::string::npos);
    // Two topics were imported, but the view is asked only once.
    EXPECT_EQ(view.popups, 1);
    EXPECT_TRUE(Messages().empty());

    // A second run finds the final performance folder and makes none.
    ASSERT_TRUE(ImportTopics({one}, TRUE));
    // Screens of the first run stay in the document, so the list now covers both runs. Each
    // comparison adds 1 for a name that starts with the folder's title.
    int folders = 0;
    for (const std::string& s : ScreenList()) {
        folders += s.rfind("Final Performance Screens", 0) == 0;
    }
    EXPECT_EQ(folders, 1);
}

TEST_F(ImportTest, TheDurationSentenceRoundsMinutesUp) {
    IMPORT_FIXTURE(a, "topic210.docx");
    IMPORT_FIXTURE(b, "topic211.docx");
    doc.CreateObjectivePages = 1;
    doc.CreateFinalFeedbackScreen = 0;
    ASSERT_TRUE(ImportTopics({a, b}, TRUE));
    // At 105 words a minute, 210 words are exactly 2 minutes, while 211 already round up to 3. The
    // pair guards both sides of the boundary.
    EXPECT_NE(ScreenText(doc.FindScreenByOutlineKey(u"1_1_1")).find("approximately 2 minutes"),
              std::string::npos);
    EXPECT_NE(ScreenText(doc.FindScreenByOutlineKey(u"1_2_1")).find("approximately 3 minutes"),
              std::string::npos);
}

TEST_F(ImportTest, ALinearImportNumbersScreensWithoutTopicsAndNamesWhatItSkipped) {
    IMPORT_FIXTURE(one, "topic1.docx");
    doc.CreateFinalFeedbackScreen = 0;
    doc.ForceNewPage = 1;
    RecordingDecks decks;
    // FALSE asks for no menu and no topics, so the screens are numbered 1 and 2 at the top level.
    // The capitals in .PPTX check that the extension is matched in any case.
    ASSERT_TRUE(ImportTopics({one, "/tmp/Slides.PPTX"}, FALSE));
    EXPECT_EQ(ScreenList(),
              (std::vector<std::string>{"Topic 1 heading... (1)", "Topic 1 second part... (2)"}));
    EXPECT_TRUE(Messages().empty());
    // The entry has no " after" part: the deck importer was given no screen to follow.
    EXPECT_EQ(decks.decks, (std::vector<std::string>{"/tmp/Slides.PPTX"}));
}

// A run with a document it could not read does not complete: the others are still imported and
// every one left out is named.
TEST_F(ImportTest, ARunWithADocumentItCouldNotReadDoesNotComplete) {
    IMPORT_FIXTURE(one, "topic1.docx");
    doc.ForceNewPage = 1;
    struct Case {
        std::vector<std::string> documents;
        std::vector<std::string> named; // in the one message of the run
    };
    // The first case mixes a missing file and an unsupported type, and both must be named in the
    // same message. The third puts the unsupported file first, to show that it does not stop the
    // Word document behind it.
    const Case cases[] = {
        {{one, "/nonexistent/missing.docx", "/tmp/notes.pdf", "/tmp/Slides.PPTX"},
         {"/nonexistent/missing.docx (the file cannot be found)",
          "/tmp/notes.pdf (not a Word or PowerPoint document: .doc, .docx, .rtf, .txt, .ppt and .pptx are "
          "read)"}},
        {{one, "/tmp/report.odt"}, {"/tmp/report.odt (not a Word or PowerPoint document"}},
        {{"/tmp/talk.odp", one}, {"/tmp/talk.odp (not a Word or PowerPoint document"}},
        {{one, "/tmp/unreadable.pptx"}, {}}, // the deck importer named it
    };
    RecordingDecks decks;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.documents.back());
        // Messages and screens pile up over the cases, so each run is measured by how much it
        // adds.
        const std::size_t before = Messages().size();
        const std::size_t screens = ScreenList().size();
        EXPECT_FALSE(ImportTopics(c.documents, FALSE));
        EXPECT_GT(ScreenList().size(), screens); // the Word document was still read
        // An empty list of names means that no further message may appear, since the deck importer
        // is expected to report its own failure.
        ASSERT_EQ(Messages().size(), before + (c.named.empty() ? 0u : 1u));
        for (const std::string& name : c.named) {
            EXPECT_NE(Messages().back().find(name), std::string::npos) << Messages().back();
        }
    }
    // Final screens were not switched off here, and the first test gets them without asking, so
    // their absence comes from the runs not completing.
    for (const std::string& s : ScreenList()) {
        EXPECT_EQ(s.find("Final Performance"), std::string::npos);
    }
    // Each run, though it did not complete, leaves only the screen it ended on shown.
    ASSERT_EQ(view.shownOnly.size(), std::size(cases));
    EXPECT_EQ(view.shownOnly.back(), doc.Screens.GetTail());
}

TEST_F(ImportTest, ADeckTopicWithoutDeckImportersKeepsItsTopicScreen) {
    doc.CreateFinalFeedbackScreen = 0;
    // No RecordingDecks is installed in this test. The run still succeeds, and the topic screen
    // stays without children.
    ASSERT_TRUE(ImportTopics({"/tmp/deck.pptx"}, TRUE));
    EXPECT_EQ(ScreenList(), (std::vector<std::string>{"Main Menu (1)", "Topic 1 (1_1)"}));
}

TEST_F(ImportTest, ADamagedDocumentIsNamedAndEndsTheRunKeepingItsScreens) {
    // The first four bytes are the signature of a ZIP entry, so the file looks like a .docx at its
    // start but has no readable package behind it.
    program.Write("broken.docx", "PK\x03\x04 not really a package");
    const std::string broken = program / "broken.docx";
    // Unlike a missing file, which is skipped, a damaged one ends the run; the menu and topic made
    // before it was opened are not taken back.
    ASSERT_FALSE(ImportTopics({broken}, TRUE));
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].find(broken), std::string::npos);
    EXPECT_EQ(ScreenList(), (std::vector<std::string>{"Main Menu (1)", "Topic 1 (1_1)"}));
    EXPECT_FALSE(std::filesystem::exists("/tmp/kv-office-leftover")); // nothing of the converter is kept
}

TEST_F(ImportTest, AFailingPageBuilderEndsTheRunWithoutFinalScreens) {
    IMPORT_FIXTURE(one, "topic1.docx");
    builders.failAt = 1;
    ASSERT_FALSE(ImportTopics({one}, TRUE));
    for (const std::string& s : ScreenList()) {
        EXPECT_EQ(s.find("Final Performance"), std::string::npos);
    }
}

TEST_F(ImportTest, TheLibraryCheckRefusesAnEmptyLibraryBeforeAnythingIsMade) {
    doc.AutoGenerateGraphics = 1;
    doc.TemplateType = 10;
    kv::GetAppState().m_strLibraryRoot = CString(program / "Library/");
    // The folder exists but holds no images, and the message below names it all the same: being
    // present is not enough.
    std::filesystem::create_directories(program / "Library/Photo_Objects/image_JPG");
    const auto before = ScreenList();
    ASSERT_FALSE(ImportTopics({"/tmp/a.docx"}, TRUE));
    EXPECT_EQ(ScreenList(), before);
    ASSERT_EQ(Messages().size(), 1u);
    const std::string root = program / "Library/";
    EXPECT_EQ(Messages()[0], "Failed to find images in the following path:\n\n" + root +
                                 "Photo_Objects/image_JPG\n" + root + "Photo_Objects/mask\n" + root +
                                 "Stock Photo - b&w\n" + root + "Stock Photo - color");
    // "Text only" needs no library.
    messages.Clear();
    // Graphics generation is still on and the library still empty, so the template type alone lets
    // this run pass.
    doc.TemplateType = 15;
    doc.CreateFinalFeedbackScreen = 0;
    IMPORT_FIXTURE(one, "topic1.docx");
    EXPECT_TRUE(ImportTopics({one}, TRUE));
}

TEST_F(ImportTest, AnEmptyTopicListEndsTheRunWithNothingMade) {
    const auto before = ScreenList();
    // An empty list counts as success, and even the menu that was asked for is not made.
    EXPECT_TRUE(ImportTopics({}, TRUE));
    EXPECT_EQ(ScreenList(), before);
}
