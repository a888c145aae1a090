// The publish snippets: which template each kind reads, every placeholder filled in its order,
// the player's area, and the installed templates taking exactly the placeholders the kinds fill.
#include "ActivityFixtures.h"

#include "../../shell/ShellFixtures.h"

#include "platform/base/system/MessageBox.h"
#include "questions/activities/ComponentCrossword.h"
#include "questions/activities/ComponentFlashQuestion.h"
#include "questions/activities/ComponentHangman.h"
#include "questions/activities/ComponentJigsaw.h"
#include "questions/activities/ComponentMemory.h"
#include "questions/activities/ComponentSlider.h"
#include "questions/activities/ComponentTicTacKnow.h"
#include "questions/activities/ComponentWordsearch.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

namespace {
// Searching backwards from position 0 can match only at the very start, so the rest of the text is
// never scanned.
bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.rfind(prefix, 0) == 0;
}

// The line ends in CR LF, while the expected snippets below have a plain LF, so the tests also
// cover the change of line ending.
const char* const kAreaLine = "<~left~>,<~top~>,<~width~>,<~height~>\r\n";

// A program folder whose templates name the template and list every placeholder a kind may fill.
class SnippetFolder : public testing::Test {
protected:
    // Each template begins with its own name, so the first line of a snippet tells which file was
    // read. The area line and the full placeholder list follow.
    SnippetFolder() : m_app(m_dir.path().string()) {
        for (const char* name : {"crossword", "hangman", "Wordsearch", "TicTacKnow", "memory", "memory2",
                                 "jigsaw", "jigsaw2", "sliding", "sliding2"}) {
            m_dir.Write(std::string("source/PlaceHolderText/Media/activities/") + name + ".txt",
                        std::string(name) + "\r\n" + kAreaLine + Placeholders());
        }
        m_dir.Write("source/PlaceHolderText/questions/question_flash.txt",
                    std::string("flash\r\n") + kAreaLine + Placeholders());
        // The three headings have different boxes, so the area in a snippet shows which heading
        // was used. 28 gives 20,70,500,530 to the word games, 29 gives 30,80,600,530 to the memory
        // and 27 gives 40,90,700,530 to the Flash question, with width and height taken as right
        // minus left and bottom minus top.
        m_screen.AddHeading(28, CRect(20, 70, 520, 600));
        m_screen.AddHeading(29, CRect(30, 80, 630, 610));
        m_screen.AddHeading(27, CRect(40, 90, 740, 620));
    }

    // Each placeholder stands behind a plain label. One that a kind does not fill stays in the
    // snippet as written, so the tests can see both what was filled and what was left alone.
    static std::string Placeholders() {
        return "timer=<~timer~> mins=<~mins~> data=<~data~> sfx=<~sfx~> button=<~button~> label=<~label~> "
               "res=<~res~> clue=<~clue~> score=<~score~> inst=<~inst~> prev=<~prev~> vres=<~vres~> "
               "hres=<~hres~> num=<~num~> src=<~src~> bg=<~bgColour~> ver=<~ver~> vars=<~vars~> wmode=<~wmode~>\n";
    }

    // The snippet after a data file named c12<suffix> was written.
    std::string Snippet(CComponentActivity& activity) {
        // The page comes first because the area is taken from its headings. The data file has to
        // be written before the snippet is generated, since its name supplies the data value, such
        // as c12_crossword.
        activity.SetPage(&m_screen);
        if (auto* data = dynamic_cast<CComponentDataActivity*>(&activity)) {
            data->WriteDataFile(CString::FromUtf8(m_dir / ("c12" + data->GetDataFileSuffix().ToUtf8())));
        }
        CString out;
        if (auto* flash = dynamic_cast<CComponentFlashQuestion*>(&activity)) {
            flash->GenerateHTML(out);
        } else {
            activity.GenerateHTML(out);
        }
        return out.ToUtf8();
    }

    // Members are built in this order: the folder must exist before m_app is given its path, and
    // it outlives m_app on the way out.
    kvtest::TempDir m_dir;
    kvtest::ScopedAppFolder m_app;
    kvtest::ActivityScreen m_screen{u"3_1"};
};

TEST_F(SnippetFolder, WordGamesFillTheirTemplates) {
    CComponentCrossword crossword(nullptr);
    crossword.SetTimerOn(FALSE);
    // With the timer off, the crossword writes 360 minutes in place of the 5 set here. Once the
    // timer is turned on below, the 5 appears.
    crossword.SetMinutes(5);
    // The label is escaped for HTML: the ampersand becomes &amp; and each quote becomes &quot;.
    crossword.SetSolveLabel(u"Check & \"go\"");
    EXPECT_EQ(Snippet(crossword), "crossword\n20,70,500,530\n"
                                  "timer=off mins=360 data=c12_crossword sfx=off button=on "
                                  "label=Check &amp; &quot;go&quot; res=on clue=<~clue~> score=<~score~> "
                                  "inst=<~inst~> prev=<~prev~> vres=<~vres~> hres=<~hres~> num=<~num~> "
                                  "src=<~src~> bg=<~bgColour~> ver=<~ver~> vars=<~vars~> wmode=<~wmode~>\n");
    crossword.SetTimerOn(TRUE);
    EXPECT_NE(Snippet(crossword).find("timer=on mins=5 "), std::string::npos);

    CComponentHangman hangman(nullptr);
    // For the hangman the next button drives the res value, which the crossword fills from its
    // restart button. The clue button stays at its default, hence clue=off.
    hangman.SetNextButton(TRUE);
    hangman.SetSoundOn(TRUE);
    EXPECT_TRUE(StartsWith(Snippet(hangman), "hangman\n20,70,500,530\n"
                                             "timer=<~timer~> mins=<~mins~> data=c12_hangman sfx=on "
                                             "button=<~button~> label=<~label~> "));
    EXPECT_NE(Snippet(hangman).find("res=on clue=off "), std::string::npos);

    CComponentWordsearch search(nullptr);
    // Unlike the crossword, the word search keeps its own minutes when the timer is off, so mins
    // stays 7.
    search.SetTimerOn(FALSE);
    search.SetMinutes(7);
    search.SetScoring(FALSE);
    const std::string words = Snippet(search);
    EXPECT_TRUE(
        StartsWith(words, "Wordsearch\n20,70,500,530\ntimer=off mins=7 data=c12_wordsearch sfx=off "));
    EXPECT_NE(words.find("res=on clue=<~clue~> score=off "), std::string::npos);

    CComponentTicTacKnow quiz(nullptr);
    quiz.SetRestartButton(FALSE);
    const std::string tic = Snippet(quiz);
    EXPECT_TRUE(StartsWith(tic, "TicTacKnow\n20,70,500,530\n"));
    EXPECT_NE(tic.find("data=c12_tictacknow sfx=off button=<~button~> label=<~label~> res=off "),
              std::string::npos);
}

TEST_F(SnippetFolder, TheMemoryTakesItsAreaFromItsOwnHeadingAndEscapesItsInstruction) {
    CComponentMemory memory(nullptr);
    // The instruction has its own escaping, different from the crossword label: an apostrophe
    // becomes &#39;, a space %20, an ampersand the word "and", and a quote &#34; rather than
    // &quot;.
    memory.SetInstruction(u"Tom's big day & night");
    const std::string shown = Snippet(memory);
    EXPECT_TRUE(StartsWith(shown, "memory2\n30,80,600,530\n"));
    EXPECT_NE(shown.find("data=c12_memory sfx=off "), std::string::npos);
    EXPECT_NE(shown.find("inst=Tom&#39;s%20big%20day%20and%20night "), std::string::npos);
    // Hiding the instruction switches from memory2 to memory. The newline in the prefix checked
    // below matters, because "memory" alone would also match memory2.
    memory.SetInstructionShown(FALSE);
    memory.SetInstruction(u"say \"hi\"");
    const std::string hidden = Snippet(memory);
    EXPECT_TRUE(StartsWith(hidden, "memory\n"));
    EXPECT_NE(hidden.find("inst=say%20&#34;hi&#34; "), std::string::npos); // written whether shown or not
}

TEST_F(SnippetFolder, PuzzlesChooseTheirTemplateByInstructionAndClue) {
    struct Case {
        bool instruction, clue;
        const char* first;
        const char* values;
    };
    // Either a shown instruction or the clue button selects jigsaw2 and sets num to 2; with
    // neither, the plain template is used and num stays empty. A hidden instruction is written as
    // empty here, whereas the memory still writes it. Five pieces down give vres=5 and four across
    // give hres=4.
    const Case jigsaws[] = {
        {false, true, "jigsaw2", "clue=on score=<~score~> inst= prev=on vres=5 hres=4 num=2 "},
        {false, false, "jigsaw", "clue=off score=<~score~> inst= prev=on vres=5 hres=4 num= "},
        {true, false, "jigsaw2", "clue=off score=<~score~> inst=Fit%20it prev=on vres=5 hres=4 num=2 "},
    };
    for (const Case& c : jigsaws) {
        SCOPED_TRACE(c.first);
        CComponentJigsaw jigsaw(nullptr);
        jigsaw.SetInstructionShown(c.instruction);
        jigsaw.SetClueButton(c.clue);
        jigsaw.SetInstruction(u"Fit it");
        jigsaw.SetPiecesAcross(4);
        jigsaw.SetPiecesDown(5);
        const std::string snippet = Snippet(jigsaw);
        // The whole first line is compared, since a prefix test for jigsaw would accept jigsaw2 as
        // well.
        EXPECT_EQ(snippet.substr(0, snippet.find('\n')), c.first);
        EXPECT_NE(snippet.find(c.values), std::string::npos) << snippet;
        EXPECT_NE(snippet.find("data= sfx=on "), std::string::npos); // no picture stored
    }
    // The slider has no clue setting, so the clue member is unused and its placeholder stays
    // unfilled. The instruction alone picks the template, and the default three by three pieces
    // give both resolutions.
    const Case sliders[] = {
        {true, false, "sliding2", "clue=<~clue~> score=<~score~> inst=Fit%20it prev=on vres=3 hres=3 num=2 "},
        {false, false, "sliding", "clue=<~clue~> score=<~score~> inst= prev=on vres=3 hres=3 num= "},
    };
    for (const Case& c : sliders) {
        SCOPED_TRACE(c.first);
        CComponentSlider slider(nullptr);
        slider.SetInstructionShown(c.instruction);
        slider.SetInstruction(u"Fit it");
        const std::string snippet = Snippet(slider);
        EXPECT_EQ(snippet.substr(0, snippet.find('\n')), c.first);
        EXPECT_NE(snippet.find(c.values), std::string::npos) << snippet;
    }
}

TEST_F(SnippetFolder, TheFlashQuestionFillsOnlyWithItsFramedBox) {
    CComponentFlashQuestion question(nullptr);
    // Only the file name reaches src, without its folders. The colour is written as six upper-case
    // hex digits in red, green, blue order, so 255, 128, 0 becomes FF8000, and the FlashVars are
    // escaped for HTML.
    question.SetSWFFile(u"/course/Questions/quizone.swf");
    question.SetBackgroundColour(RGB(255, 128, 0));
    question.SetFlashVars(u"a=1&b=\"2\"");
    EXPECT_EQ(Snippet(question), "flash\n40,90,700,530\n"
                                 "timer=<~timer~> mins=<~mins~> data=<~data~> sfx=<~sfx~> button=<~button~> "
                                 "label=<~label~> res=<~res~> clue=<~clue~> score=<~score~> inst=<~inst~> "
                                 "prev=<~prev~> vres=<~vres~> hres=<~hres~> num=<~num~> src=quizone.swf "
                                 "bg=FF8000 ver=8 vars=a=1&amp;b=&quot;2&quot; wmode=window\n");
    // This page has no headings, so the question finds no box to take its area from. The template
    // then comes through with every placeholder untouched, even those for values the question does
    // have.
    kvtest::ActivityScreen bare;
    question.SetPage(&bare);
    CString out;
    question.GenerateHTML(out);
    // The first 37 characters are the area line without its CR LF, which is replaced by the LF
    // that the snippet contains.
    EXPECT_EQ(out.ToUtf8(), "flash\n" + std::string(kAreaLine).substr(0, 37) + "\n" + Placeholders());
}

TEST_F(SnippetFolder, WithoutAHeadingThePlayerTakesTheObjectsAreaInsideThePageFrame) {
    CComponentTicTacKnow quiz(nullptr);
    kvtest::ActivityScreen bare;
    quiz.SetPage(&bare);
    CString out;
    quiz.GenerateHTML(out);
    // A new object covers 0,0,1008,680. The player area starts 3 in and 5 down from there and
    // measures 1004 by 675, so the missing heading still gives a usable area, unlike for the Flash
    // question.
    EXPECT_TRUE(StartsWith(out.ToUtf8(), "TicTacKnow\n3,5,1004,675\n"));
}

TEST_F(SnippetFolder, AMissingTemplateIsReportedAndLeavesTheSnippetEmpty) {
    std::filesystem::remove(m_dir.path() / "source/PlaceHolderText/Media/activities/hangman.txt");
    std::filesystem::remove(m_dir.path() / "source/PlaceHolderText/questions/question_flash.txt");
    // The recorder must exist before the snippets are generated, so that it collects the error
    // texts they raise.
    kv::MessageBoxRecorder boxes;
    CComponentHangman hangman(nullptr);
    EXPECT_EQ(Snippet(hangman), "");
    CComponentFlashQuestion question(nullptr);
    EXPECT_EQ(Snippet(question), "");
    const CString app = kv::GetAppFolder();
    // An assertion rather than an expectation, because the lines below index both entries. The
    // texts arrive in the order the snippets were made.
    ASSERT_EQ(boxes.Texts().size(), 2u);
    // The application folder is joined without a separator, so it must already end in one. The
    // message spells media in lower case, though the folder on disk is Media.
    EXPECT_EQ(boxes.Texts()[0], u"FATAL Error: CComponentHangman: Could not open file\n" + app +
                                    u"source/PlaceHolderText/media/activities/hangman.txt");
    EXPECT_EQ(boxes.Texts()[1], u"FATAL Error: CComponentFlashQuestion: Could not open file\n" + app +
                                    u"source/PlaceHolderText/questions/question_flash.txt");
}

// The installed templates take the placeholders their kinds fill, and no other.
TEST(InstalledActivityTemplates, TakeExactlyThePlaceholdersTheirKindsFill) {
    const std::set<std::string> area = {"left", "top", "width", "height"};
    // Starts from a copy of the four area names, which every template takes, so each case lists
    // only its kind's own placeholders.
    auto with = [&area](std::initializer_list<const char*> names) {
        std::set<std::string> all = area;
        all.insert(names.begin(), names.end());
        return all;
    };
    const std::pair<const char*, std::set<std::string>> cases[] = {
        {"Media/activities/crossword.txt", with({"timer", "mins", "data", "sfx", "button", "label", "res"})},
        {"Media/activities/hangman.txt", with({"data", "sfx", "res", "clue"})},
        {"Media/activities/Wordsearch.txt", with({"timer", "mins", "data", "score", "sfx", "res"})},
        {"Media/activities/TicTacKnow.txt", with({"data", "res", "sfx"})},
        {"Media/activities/memory.txt", with({"data", "sfx", "inst"})},
        {"Media/activities/memory2.txt", with({"data", "sfx", "inst"})},
        {"Media/activities/jigsaw.txt", with({"data", "sfx", "clue", "prev", "vres", "hres", "inst", "num"})},
        {"Media/activities/jigsaw2.txt",
         with({"data", "sfx", "clue", "prev", "vres", "hres", "inst", "num"})},
        {"Media/activities/sliding.txt", with({"data", "sfx", "prev", "vres", "hres", "inst", "num"})},
        {"Media/activities/sliding2.txt", with({"data", "sfx", "prev", "vres", "hres", "inst", "num"})},
        {"questions/question_flash.txt", with({"src", "bgColour", "ver", "vars", "wmode"})},
    };
    const std::regex placeholder("<~([A-Za-z0-9_]+)~>");
    for (const auto& [file, expected] : cases) {
        SCOPED_TRACE(file);
        // The text is held in a named variable because the regex iterators point into it and need
        // it to live through the loop.
        const std::string text = kvtest::InstalledTemplate(file);
        // A template that could not be read gives a clear failure here instead of a confusing
        // empty set below.
        ASSERT_FALSE(text.empty());
        std::set<std::string> found;
        for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder);
             it != std::sregex_iterator(); ++it) {
            // The first capture is the bare name without its marks. A set keeps repeated
            // placeholders once and ignores their order.
            found.insert((*it)[1].str());
        }
        // Comparing for equality catches both directions: a placeholder that the template lacks
        // and one that no kind would fill.
        EXPECT_EQ(found, expected);
    }
}
} // namespace
