// Decks imported through the slide extractors: the real programs on the generated decks, and
// stand-in programs (shell scripts) that leave a chosen result, fail, or hang.
#include "import/DeckImport.h"
#include "import/ImportFixture.h"
#include "import/PPT2KVDirect.h"
#include "import/PPT2KVPage.h"

#include "deckscribe/SalesFixtures.h"
#include "document/MetaMPage.h"
#include "objects/ComponentBase.h"
#include "objects/ComponentTypes.h"
#include "objects/pictures/ComponentImage.h"
#include "objects/text/ComponentTextbox.h"
#include "objects/text/ComponentTextbox2.h"
#include "platform/office/LibreOfficeService.h"
#include "platform/rtf/RichTextControl.h"

#include <chrono>
#include <filesystem>

#include <signal.h>
#include <sys/stat.h>

namespace {
// Runs in slide XML mode unless a test changes the flags. The constructor points at the real
// programs; StandIn and SlideXml replace them with a script, and this has to happen before the
// import starts.
class SlideExtractorTest : public kvtest::ImportTest {
protected:
    SlideExtractorTest() {
        SetPage(1008, 680);
        doc.FastPowerpointImport = FALSE;
        doc.ImportPowerpointAsImages = FALSE;
        CPPT2KVPage::SetExtractorFolder(CString(KV_EXTRACTOR_DIR));
    }
    // Folder and time limit are static, so both are put back here. The test of the hanging
    // extractor lowers the limit to one second.
    ~SlideExtractorTest() override {
        CPPT2KVPage::SetExtractorFolder(CString());
        CPPT2KVPage::SetExtractorTimeLimit(900);
    }

    // A stand-in for the mode's program in a folder of its own, running the shell lines with $out
    // the output location.
    void StandIn(const std::string& program, const std::string& lines) {
        // The program gets one argument with parts separated by " _%_ ". The shell expansion
        // strips everything up to the last separator, so "a.pptx _%_ /tmp/x" leaves /tmp/x in
        // $out.
        const std::string path = standIns.Write(program, "#!/bin/sh\nout=\"${1##* _%_ }\"\n" + lines + "\n");
        ::chmod(path.c_str(), 0755);
        // The folder replaces the real one as a whole, so the other modes' programs are not found
        // there unless a test writes them too.
        CPPT2KVPage::SetExtractorFolder(CString(standIns.path().string()));
    }
    // A stand-in deckscribe that leaves the slide XML.
    void SlideXml(const std::string& xml) {
        // The caller passes only the pages; the XML header and the doc element are added here.
        const std::string file =
            standIns.Write("result.xml", "<?xml version=\"1.0\"?>\r\n<doc>\r\n" + xml + "</doc>\r\n");
        // The importer looks for the result under this fixed name in the output folder.
        StandIn("deckscribe", "cp '" + file + "' \"$out/slides.export.xml\"");
    }

    static std::vector<CComponentBase*> Objects(CMetaMPage* screen) {
        std::vector<CComponentBase*> out;
        for (POSITION pos = screen->Components.GetHeadPosition(); pos != nullptr;) {
            out.push_back(screen->Components.GetNext(pos));
        }
        return out;
    }

    // CDATA lets the text hold < and & as they are, but text with "]]>" would end the section
    // early. The format elements come before the text.
    static std::string Fragment(const std::string& text, const std::string& format = "") {
        return "<fragment>\r\n" + format + "\r\n<text><![CDATA[" + text + "]]></text>\r\n</fragment>\r\n";
    }

    kvtest::TempDir standIns;
    kvtest::ScopedHome home;
};

const std::string kSlideXmlBold =
    "<font-name>Arial</font-name><font-size>20</font-size><font-is-bold>True</font-is-bold>"
    "<font-is-normal>False</font-is-normal>";
// Names no font or size, so those fall to the importer's defaults.
const std::string kSlideXmlPlain = "<font-is-bold>False</font-is-bold><font-is-normal>True</font-is-normal>";
// Width and height, not right and bottom: the shape reaches to 684 and 140.
const std::string kSlideXmlRect =
    "<rect><left>36</left><top>40</top><width>648</width><height>100</height></rect>\r\n";
} // namespace

TEST_F(SlideExtractorTest, TheModeFollowsTheCourseAndSlideImagesWin) {
    const struct {
        // The two flags give four combinations, and the slide images flag decides alone whenever
        // it is set.
        BOOL images;
        BOOL fast;
        CPPT2KVPage::Mode mode;
    } cases[] = {{TRUE, TRUE, CPPT2KVPage::kSlideImages},
                 {TRUE, FALSE, CPPT2KVPage::kSlideImages},
                 {FALSE, TRUE, CPPT2KVPage::kTaggedText},
                 {FALSE, FALSE, CPPT2KVPage::kSlideXml}};
    for (const auto& c : cases) {
        doc.ImportPowerpointAsImages = c.images;
        doc.FastPowerpointImport = c.fast;
        // A new importer for each case, made after the flags are set.
        EXPECT_EQ(CPPT2KVPage(&doc).GetMode(), c.mode);
    }
    EXPECT_EQ(CPPT2KVPage::WaitText(u"/d/My Deck.ppt"),
              CString(u"Powerpoint file \"/d/My Deck.ppt\" is being parsed.\n\n\t\t    Please wait.\n"));
}

TEST_F(SlideExtractorTest, AShapeBecomesABoxMovedByHalfTheFreeRoomWithItsRunsFormatted) {
    // Two runs of one shape, the first bold and the second plain, with no paragraph end between
    // them.
    SlideXml("<page>\r\n\t<object>\r\n" + kSlideXmlRect + "<type>Text</type>\r\n" +
             Fragment("Hello", kSlideXmlBold) + Fragment(" world", kSlideXmlPlain) +
             "\t</object>\r\n</page>\r\n");
    CPPT2KVPage importer(&doc);
    CMetaMPage* last = importer.ImportAfterScreen(u"/decks/Sales.pptx", nullptr);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(ScreenList(), (std::vector<std::string>{"Slide 1 (1)"}));
    const std::vector<CComponentBase*> objects = Objects(last);
    ASSERT_EQ(objects.size(), 1u);
    // (36, 40)-(684, 143), then moved by ((1008 - 684) / 2, (680 - 143) / 2).
    EXPECT_EQ(objects[0]->GetRect(), CRect(36 + 162, 40 + 268, 684 + 162, 143 + 268));
    auto* box = dynamic_cast<CComponentTextbox2*>(objects[0]);
    ASSERT_NE(box, nullptr);
    kv::rtf::RichTextControl& control = box->GetControl();
    EXPECT_EQ(control.GetWholeText(), CString(u"Hello world"));
    control.SetSelStart(0);
    // The first five characters are "Hello"; the six from position 5 are " world" with its blank.
    control.SetSelLength(5);
    EXPECT_EQ(control.GetBold(), 1);
    control.SetSelStart(5);
    control.SetSelLength(6);
    EXPECT_EQ(control.GetBold(), 0);
    // The view ends up on the last screen imported.
    EXPECT_EQ(view.current, last);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(SlideExtractorTest, ANoteGetsAScreenOfItsOwnAndEmptyPagesNone) {
    // The first page has a body and a note, the second is empty, and the third holds just a chart,
    // a type that builds no object.
    SlideXml("<page>\r\n\t<object>\r\n" + kSlideXmlRect + "<type>Text</type>\r\n" + Fragment("Body") +
             "\t</object>\r\n<note><![CDATA[Remember]]></note>\r\n</page>\r\n<page>\r\n</page>\r\n"
             "<page>\r\n\t<object>\r\n" +
             kSlideXmlRect + "<type>Chart</type>\r\n\t</object>\r\n</page>\r\n");
    CPPT2KVPage importer(&doc);
    importer.ImportAfterScreen(u"/decks/Sales.pptx", nullptr);
    // The page whose only object builds nothing still makes a screen; the empty page none.
    EXPECT_EQ(ScreenList(), (std::vector<std::string>{"Slide 1 (1)", "Slide 2 (2)", "Slide 3 (3)"}));
    ASSERT_EQ(importer.m_screens.size(), 3u);
    const std::vector<CComponentBase*> note = Objects(importer.m_screens[1]);
    ASSERT_EQ(note.size(), 1u);
    // The note's box has a place of its own on the page and is not moved by the free room.
    EXPECT_EQ(note[0]->GetRect(), CRect(54, 135, 990, 637));
    EXPECT_EQ(CSourceDocImporter::TextboxText(note[0]).ToUtf8(), "Remember");
    EXPECT_TRUE(Objects(importer.m_screens[2]).empty());
}

TEST_F(SlideExtractorTest, ScreensAreLabelledAfterTheAnchorTheBaseNameOrFromOne) {
    const std::string page = "<page>\r\n\t<object>\r\n" + kSlideXmlRect + "<type>Text</type>\r\n" +
                             Fragment("x") + "\t</object>\r\n</page>\r\n";
    // One script serves all three imports below, each with two pages.
    SlideXml(page + page);
    CMetaMPage* anchor = ShowNewScreen();
    // With an anchor the new screens become its children: 3 gives 3_1 and 3_2.
    anchor->OutlineKey = u"3";
    const auto labels = [](const CPPT2KVPage& importer) {
        std::vector<std::string> out;
        for (CMetaMPage* s : importer.m_screens) {
            out.push_back(s->OutlineKey.ToUtf8());
        }
        return out;
    };
    CPPT2KVPage afterAnchor(&doc);
    afterAnchor.ImportAfterScreen(u"/d/a.pptx", anchor);
    EXPECT_EQ(labels(afterAnchor), (std::vector<std::string>{"3_1", "3_2"}));
    CPPT2KVPage fromBase(&doc);
    fromBase.ImportWithBaseName(u"/d/a.pptx", u"Intro_4");
    // A base name counts as the label before the first new screen, so its last part goes on from 4
    // to 5 and 6.
    EXPECT_EQ(labels(fromBase), (std::vector<std::string>{"Intro_5", "Intro_6"}));
    CPPT2KVPage plain(&doc);
    plain.ImportAfterScreen(u"/d/a.pptx", nullptr);
    // Without anchor or base name the labels start at 1, although the document already holds
    // screens from the imports above.
    EXPECT_EQ(labels(plain), (std::vector<std::string>{"1", "2"}));
}

TEST_F(SlideExtractorTest, ClassicBoxesNumberTheFirstMixedParagraphAndBulletTheNext) {
    doc.KeepClassicTextboxes = TRUE;
    const std::string mixed =
        "<paragraph-format>bulletmixed</paragraph-format><alignment>AlignCenter</alignment>";
    // The first fragment ends in a carriage return, so "Two" is a paragraph of its own. Both carry
    // the same mixed format, and their order alone makes one a number and the other a bullet.
    SlideXml("<page>\r\n\t<object>\r\n" + kSlideXmlRect + "<type>Text</type>\r\n" + Fragment("One\r", mixed) +
             Fragment("Two", mixed) + "\t</object>\r\n</page>\r\n");
    CPPT2KVPage importer(&doc);
    CMetaMPage* last = importer.ImportAfterScreen(u"/d/a.pptx", nullptr);
    ASSERT_NE(last, nullptr);
    auto* box = dynamic_cast<CComponentTextbox*>(Objects(last).at(0));
    ASSERT_NE(box, nullptr);
    kv::rtf::RichEditModel& m = box->GetEdit();
    PARAFORMAT2 first;
    m.SetSel(0, 0);
    m.GetParaFormat(first);
    EXPECT_EQ(first.wNumbering, PFN_ARABIC);
    EXPECT_EQ(first.wNumberingStart, 1);
    EXPECT_EQ(first.wNumberingStyle, PFNS_PERIOD);
    EXPECT_EQ(first.wAlignment, PFA_CENTER);
    PARAFORMAT2 second;
    // "One" and its break lie before position 5, so this caret is in the second paragraph.
    m.SetSel(5, 5);
    m.GetParaFormat(second);
    EXPECT_EQ(second.wNumbering, PFN_BULLET);
    // Only the height is compared, since the box was also moved. It is the shape's 100 plus 3, and
    // the second line adds nothing.
    EXPECT_EQ(box->GetRect().bottom - box->GetRect().top, 143 - 40);
}

TEST_F(SlideExtractorTest, PicturesLoseTheBlanksOfTheirNamesAndMissingOnesAreSkipped) {
    const std::string folder = standIns / "pics";
    std::filesystem::create_directories(folder);
    kvtest::WritePicture(folder + "/Big Sales.ppt_picture0.png", 16, 12, RGB(0, 0, 255));
    // An empty file exists but holds no picture. The third path, missing.png, is never created, so
    // both ways of failing are covered.
    standIns.Write("pics/empty.png", "");
    // The path goes in as plain text without CDATA, so it must hold no < or &.
    const auto picture = [](const std::string& path) {
        return "\t<object>\r\n<rect><left>10</left><top>20</top><width>160</width><height>120</height></rect>\r\n"
               "<type>Picture</type>\r\n<fragment>\r\n<text>" +
               path + "</text>\r\n</fragment>\r\n\t</object>\r\n";
    };
    SlideXml("<page>\r\n" + picture(folder + "/Big Sales.ppt_picture0.png") + picture(folder + "/empty.png") +
             picture(folder + "/missing.png") + "</page>\r\n");
    CPPT2KVPage importer(&doc);
    CMetaMPage* last = importer.ImportAfterScreen(u"/d/Big Sales.ppt", nullptr);
    ASSERT_NE(last, nullptr);
    const std::vector<CComponentBase*> objects = Objects(last);
    // The two bad pictures are left out without stopping the import or the page.
    ASSERT_EQ(objects.size(), 1u);
    auto* image = dynamic_cast<CComponentImage*>(objects[0]);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(std::filesystem::path(image->GetImageFile().ToUtf8()).filename(), "BigSales.ppt_picture0.png");
    // The blank goes from the file on disk too, not just from the name the component holds. The
    // folder part of the path stays as it was.
    EXPECT_TRUE(std::filesystem::exists(folder + "/BigSales.ppt_picture0.png"));
    // The right edge is 10 + 160 = 170 and the bottom 20 + 120 = 140, so the shift is (1008 - 170)
    // / 2 = 419 and (680 - 140) / 2 = 270. A picture gets no 3 extra units of height, unlike a
    // text box.
    EXPECT_EQ(objects[0]->GetRect(), CRect(10 + 419, 20 + 270, 170 + 419, 140 + 270));
}

TEST_F(SlideExtractorTest, DeckscribeOnTheGeneratedDeck) {
    std::string why;
    const std::string& decks = kvtest::SalesDecks(&why);
    KV_REQUIRE_OR_SKIP(decks.empty() ? why : std::string());
    CPPT2KVPage importer(&doc);
    CMetaMPage* last = importer.ImportAfterScreen(CString(decks + "/Sales.pptx"), nullptr);
    ASSERT_NE(last, nullptr) << (Messages().empty() ? std::string() : Messages()[0]);
    // Slide 1, its note, slides 2 and 3; slide 4 has nothing.
    EXPECT_EQ(ScreenList(),
              (std::vector<std::string>{"Slide 1 (1)", "Slide 2 (2)", "Slide 3 (3)", "Slide 4 (4)"}));
    const std::vector<CComponentBase*> one = Objects(importer.m_screens[0]);
    EXPECT_EQ(TypeCodes(*importer.m_screens[0]),
              (std::vector<int>{kv::kTextbox2, kv::kTextbox2, kv::kTextbox2, kv::kImage, kv::kImage}));
    // The shape's text contains "]]>", the sequence that ends a CDATA section, and must come
    // through whole.
    EXPECT_EQ(CSourceDocImporter::TextboxText(one[1]).ToUtf8(), "Hello world\rLine one\rtwo ]]> end");
    auto* box = dynamic_cast<CComponentTextbox2*>(one[1]);
    ASSERT_NE(box, nullptr);
    // "Hello world" and its paragraph end take positions 0 to 12 exclusive, so these three
    // characters are the "ine" of "Line one".
    box->GetControl().SetSelStart(13);
    box->GetControl().SetSelLength(3);
    // The ampersand in the font name must survive the trip through the XML.
    EXPECT_EQ(box->GetControl().GetFontName(), CString(u"A&B Sans"));
    auto* picture = dynamic_cast<CComponentImage*>(one[3]);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(std::filesystem::path(picture->GetImageFile().ToUtf8()).filename(), "Sales.pptx_picture0.png");
    // The note sits between slide 1 and slide 2, which moves slide 2 to index 2.
    EXPECT_EQ(CSourceDocImporter::TextboxText(Objects(importer.m_screens[1]).at(0)).ToUtf8(),
              "Remember the plan");
    // Slide 2's group, line and table are dropped: only the body text.
    EXPECT_EQ(TypeCodes(*importer.m_screens[2]), (std::vector<int>{kv::kTextbox2}));
}

TEST_F(SlideExtractorTest, AFailedRunImportsNothingAndNeverAnEarlierRunsFile) {
    std::string why;
    const std::string& decks = kvtest::SalesDecks(&why);
    KV_REQUIRE_OR_SKIP(decks.empty() ? why : std::string());
    CPPT2KVPage first(&doc);
    // This run has to succeed so that a good result file is left behind for the next one to pick
    // up by mistake.
    ASSERT_NE(first.ImportAfterScreen(CString(decks + "/Sales.pptx"), nullptr), nullptr);
    const size_t screens = ScreenList().size();
    CPPT2KVPage second(&doc);
    EXPECT_EQ(second.ImportAfterScreen(CString(decks + "/Missing.pptx"), nullptr), nullptr);
    // A folder for each run is what keeps an old result from being read when the program leaves
    // none.
    EXPECT_NE(second.m_strOutputFolder, first.m_strOutputFolder);
    EXPECT_EQ(ScreenList().size(), screens);
    // The successful first run added no message, so this one belongs to the failed run. Messages
    // pile up through the test, hence the rising indexes.
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].find("Missing.pptx cannot be opened"), std::string::npos) << Messages()[0];

    // A result that is not well formed is named too.
    SlideXml("<page><object></page>");
    CPPT2KVPage broken(&doc);
    EXPECT_EQ(broken.ImportAfterScreen(u"/d/a.pptx", nullptr), nullptr);
    ASSERT_EQ(Messages().size(), 2u);
    EXPECT_NE(Messages()[1].find("Could not read the slide file"), std::string::npos) << Messages()[1];
    // No extractor at all.
    CPPT2KVPage::SetExtractorFolder(CString((standIns / "nowhere")));
    EXPECT_EQ(CPPT2KVPage(&doc).ImportAfterScreen(u"/d/a.pptx", nullptr), nullptr);
    ASSERT_EQ(Messages().size(), 3u);
    EXPECT_NE(Messages()[2].find("cannot be started"), std::string::npos) << Messages()[2];
}

namespace {
// Stands in for the wait shown to the user and asks to cancel at the fourth pump. It installs
// itself on construction and puts the earlier wait back on destruction, so its scope decides which
// imports it watches.
class SlideExtractorCancel : public kv::import::ExtractorWait {
public:
    SlideExtractorCancel() : m_previous(kv::import::SetExtractorWait(this)) {}
    ~SlideExtractorCancel() override { kv::import::SetExtractorWait(m_previous); }
    void Begin(const CString& t) override { text = t.ToUtf8(); }
    // TRUE means go on waiting. The calls count 1, 2 and 3, and the fourth returns FALSE, which
    // leaves pumps at 4.
    BOOL Pump() override { return ++pumps < 4; }
    void End() override { ++ended; }
    std::string text;
    int pumps = 0;
    int ended = 0;

private:
    kv::import::ExtractorWait* m_previous;
};

// Signal 0 sends nothing and only asks whether the process exists. A process that has ended but
// was not yet waited for still exists, so the importer has to collect it too. An empty pid file
// counts as not running.
bool SlideExtractorAlive(const std::string& pidFile) {
    const std::string pid = kvtest::ReadBytes(pidFile);
    return !pid.empty() && ::kill(std::stoi(pid), 0) == 0;
}
} // namespace

TEST_F(SlideExtractorTest, AHangingExtractorIsCancelledOrTimedOutAndEnded) {
    const std::string pidFile = standIns / "pid";
    // exec puts sleep in the shell's place under the same pid, so the number written is that of
    // the process that hangs. Without it sleep would be a child with another pid.
    StandIn("deckscribe", "echo $$ > '" + pidFile + "'\nexec sleep 60");
    const auto began = std::chrono::steady_clock::now();
    {
        SlideExtractorCancel wait;
        EXPECT_EQ(CPPT2KVPage(&doc).ImportAfterScreen(u"/d/a.pptx", nullptr), nullptr);
        EXPECT_EQ(wait.text, CPPT2KVPage::WaitText(u"/d/a.pptx").ToUtf8());
        EXPECT_EQ(wait.pumps, 4);
        // End comes exactly once, also when the wait was cancelled.
        EXPECT_EQ(wait.ended, 1);
    }
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].find("was cancelled"), std::string::npos);
    EXPECT_FALSE(SlideExtractorAlive(pidFile));

    // Unseen, the time limit ends it.
    std::filesystem::remove(pidFile);
    // One second keeps the test short; the fixture's destructor sets the limit back to 900.
    CPPT2KVPage::SetExtractorTimeLimit(1);
    EXPECT_EQ(CPPT2KVPage(&doc).ImportAfterScreen(u"/d/a.pptx", nullptr), nullptr);
    ASSERT_EQ(Messages().size(), 2u);
    EXPECT_NE(Messages()[1].find("within 1 seconds"), std::string::npos) << Messages()[1];
    EXPECT_FALSE(SlideExtractorAlive(pidFile));
    // Both runs together stay far below the script's 60 seconds, so neither import waited for
    // sleep to finish.
    EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(20));
    EXPECT_TRUE(ScreenList().empty());
}
