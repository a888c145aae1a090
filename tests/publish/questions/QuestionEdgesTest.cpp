// The question writers on the cases their rules turn on: option counts, the question bar and the
// Done button, blank paragraphs, word places, pair pictures and zoom, the part-identification
// picture, missing templates and pictures, the panel round trip, and author text that must stay
// inside its string literal.
#include "publish/questions/QuestionFixture.h"

#include "document/MetaMPage.h"
#include "platform/base/files/Archive.h"
#include "platform/base/files/File.h"
#include "publish/pages/StoryMaker.h"
#include "questions/ComponentPanel.h"
#include "questions/quiz/ComponentCompleteParagraph.h"
#include "questions/quiz/ComponentDropdown.h"
#include "questions/quiz/ComponentFillBlanks.h"
#include "questions/quiz/ComponentFreeFormText.h"
#include "questions/quiz/ComponentLikert.h"
#include "questions/quiz/ComponentMCBranching.h"
#include "questions/quiz/ComponentMatchPairs.h"
#include "questions/quiz/ComponentMultipleChoice.h"
#include "questions/quiz/ComponentPartIdentification.h"
#include "questions/quiz/ComponentTrueFalse.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

namespace {
using namespace kvtest;

// Each test gets its own fixture object and so a fresh page; a test that needs a second layout
// builds another QuestionPage itself.
struct Edges : ::testing::Test {
    QuestionPage p;
};

// Adds a multiple choice question whose first option is the correct one. The texts are copied into
// a fixed array of five, so a caller may pass five at most; places not given stay empty strings.
CComponentMultipleChoice* Choice(QuestionPage& p, std::vector<CString> texts) {
    auto* q = p.Add(new CComponentMultipleChoice());
    q->SetQuestionText(u"Pick.");
    CString options[5];
    const BOOL correct[5] = {TRUE, FALSE, FALSE, FALSE, FALSE};
    std::copy(texts.begin(), texts.end(), options);
    q->SetChoices(options, correct);
    return q;
}

// The last option with text is D at index 3, so four options are written, mcOption0 to mcOption3.
// The fifth holds a single space, which does not count as text.
TEST_F(Edges, OptionsAreCountedUpToTheLastOneWithText) {
    p.StandardLayout(22);
    auto* q = Choice(p, {u"A", u"B", u"", u"D", u" "});
    const std::string html = p.Fragment(*q);
    // The fragment is script source, not plain HTML: a quote of the markup stands in it with a
    // backslash before it, so the searched text carries that backslash too.
    EXPECT_EQ(Count(html, "name=\\\"mcOption\\\""), 4) << html;
    EXPECT_TRUE(Has(html, "id=\\\"mcOption3\\\"")) << html;
    EXPECT_FALSE(Has(html, "id=\\\"mcOption4\\\"")) << html;
    // The empty option keeps its place with an empty text.
    EXPECT_TRUE(
        Has(html, "value=\\\"2\\\"><label for=\\\"mcOption2\\\"><span class=\\\"kv-option-letter\\\"></span>"
                  "<span class=\\\"kv-option-text\\\"></span>"))
        << html;

    // With no option text at all the list is left out, but the frame of the question is still
    // written.
    QuestionPage none;
    none.StandardLayout(22);
    auto* empty = Choice(none, {});
    const std::string bare = none.Fragment(*empty);
    EXPECT_FALSE(Has(bare, "mcOption")) << bare;
    EXPECT_TRUE(Has(bare, "kv-question-mc")) << bare;
}

TEST_F(Edges, QuestionBarFollowsItsSwitchAndHeight) {
    p.AddPart(20, CRect(0, 600, 1008, 640));
    p.AddPart(22, kTopBox);
    p.AddPart(23, kBottomBox);
    p.AddPart(24, kDoneBox);
    auto* q = Choice(p, {u"A"});
    std::string html = p.Fragment(*q);
    EXPECT_TRUE(Has(html, "left:0px; top:610px; width:1008px;")) << html;
    EXPECT_TRUE(Has(html, "kv-question-title\\\">Question \\\"one\\\"</span>")) << html;
    EXPECT_TRUE(Has(html, "<span>Done</span>")) << html;

    // The switches are read when the fragment is written, so the same question can be written
    // again with the bar and the Done button turned off.
    p.course.doc.ShowQBar = FALSE;
    p.course.doc.Buttons[kv::kBtnDone].Use = FALSE;
    html = p.Fragment(*q);
    EXPECT_FALSE(Has(html, "kv-question-bar")) << html;
    // Without the bar an empty string literal stays in its place, so the chain of joined literals
    // is not broken.
    EXPECT_TRUE(Has(html, "\"<div class=\\\"kv-question kv-question-mc\\\">\" +\n\"\" +\n")) << html;
    // Turning Done off takes away its label; the button element and its box remain.
    EXPECT_TRUE(Has(html, "<span></span></button>")) << html;
    EXPECT_TRUE(Has(html, "left:880px; top:570px; width:100px; height:40px;")) << html;
}

TEST_F(Edges, BlankParagraphs) {
    // One row of the table: make adds its question to the page it is given and returns it, then
    // the fragment must hold the expected parts and none of the absent ones.
    struct Case {
        const char* name;
        std::function<CComponentBase*(QuestionPage&)> make;
        std::vector<std::string> expected; // parts of the raw fragment
        std::vector<std::string> absent;
    };
    const std::vector<Case> cases = {
        {"a full stop after the last blank follows its field",
         [](QuestionPage& q) {
             auto* fb = q.Add(new CComponentFillBlanks());
             fb->SetQuestionText(u"It is ****.");
             const CString words[10] = {u"red"};
             fb->SetWords(words);
             return fb;
         },
         {"It is <input type='text' class='kv-blank' id='fbBlank0' data-num='0' autocomplete='off' "
          "spellcheck='false'>."},
         {"****"}},
        {"a quote in a blank paragraph is escaped once",
         [](QuestionPage& q) {
             // Escaped once, a quote has one backslash before it. A second pass would escape that
             // backslash and the quote again, giving three, which is the absent part.
             auto* fb = q.Add(new CComponentFillBlanks());
             fb->SetQuestionText(u"Say \"hi\" \\ to ****");
             const CString words[10] = {u"me"};
             fb->SetWords(words);
             return fb;
         },
         {"Say \\\"hi\\\" \\\\ to <input"},
         {"\\\\\\\""}},
        {"a marker split by formats is still one blank",
         [](QuestionPage& q) {
             // Two asterisks end the plain run and two begin the bold one. They must be joined
             // into one marker, with no asterisk left over.
             auto* fb = q.Add(new CComponentFillBlanks());
             fb->SetQuestionText(StoredRtf({Paragraph({Plain(u"Go **"), Bold(u"**"), Plain(u" now")})}));
             const CString words[10] = {u"on"};
             fb->SetWords(words);
             return fb;
         },
         {"id='fbBlank0'"},
         {"*"}},
        {"dropdown options sorted without regard to case, each twice",
         [](QuestionPage& q) {
             // One string holds the answers of one blank, split at semicolons. A plain comparison
             // by character code would put C before a and b; here it comes last. Each option shows
             // its text twice, as value and as label.
             auto* dd = q.Add(new CComponentDropdown());
             dd->SetQuestionText(u"Pick ****.");
             const CString answers[10] = {u"b;a;C"};
             dd->SetAnswers(answers);
             return dd;
         },
         {"\"<option value='a'>a</option>\" +\n\"<option value='b'>b</option>\" +\n"
          "\"<option value='C'>C</option>\" +\n"},
         {}},
        {"dropdown text escaped before the selects go in, the selects not",
         [](QuestionPage& q) {
             // The order matters: escaping the whole after the selects were inserted would also
             // escape the quotes that open and close their literals. The option texts get HTML
             // entities instead, so an apostrophe cannot end the single-quoted value.
             auto* dd = q.Add(new CComponentDropdown());
             dd->SetQuestionText(u"A \"big\" \\ ****!");
             const CString answers[10] = {u"it's;\"x\""};
             dd->SetAnswers(answers);
             return dd;
         },
         {"A \\\"big\\\" \\\\ \" + \n\"<select class=\\\"kv-dd\\\" id=\\\"ddSelect0\\\"",
          "\"<option value='&quot;x&quot;'>&quot;x&quot;</option>\" +\n",
          "\"<option value='it&#39;s'>it&#39;s</option>\" +\n", "\"</select>\" +\n\n\"!"},
         {}},
        {"a dropdown option of blanks offers nothing",
         [](QuestionPage& q) {
             // The middle answer is a single space and is dropped, leaving a and b. The leading
             // empty option is written with double quotes, so the absent single-quoted form would
             // show that the blank answer had slipped in.
             auto* dd = q.Add(new CComponentDropdown());
             dd->SetQuestionText(u"Pick ****.");
             const CString answers[10] = {u"b; ;a"};
             dd->SetAnswers(answers);
             return dd;
         },
         {"<option value=\\\"\\\"></option>\" +\n\"<option value='a'>a</option>\" +\n"
          "\"<option value='b'>b</option>\" +\n\"</select>"},
         {"<option value=''>"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QuestionPage q;
        // Dropdowns take their top panel from part 21 and fill-in questions from part 22, so both
        // are laid out and one setup serves every case.
        q.StandardLayout(21);
        q.AddPart(22, kTopBox);
        CComponentBase* question = c.make(q);
        const std::string html = q.Fragment(*question);
        for (const std::string& part : c.expected) {
            EXPECT_TRUE(Has(html, part)) << part << "\n" << html;
        }
        for (const std::string& part : c.absent) {
            EXPECT_FALSE(Has(html, part)) << part << "\n" << html;
        }
    }
}

TEST_F(Edges, QuotesInBlankParagraphsShowWithoutBackslashes) {
    KV_REQUIRE_NODE();
    p.StandardLayout(22);
    auto* fb = p.Add(new CComponentFillBlanks());
    fb->SetQuestionText(u"He said \"no\" to ****.");
    const CString words[10] = {u"tea"};
    fb->SetWords(words);
    // PageFile writes the script to disk and ReadPage gives back its contents with the string
    // escapes resolved, so the text can be compared as the reader would see it; a backslash still
    // there would be one too many.
    p.PageFile();
    const PageRead read = ReadPage(p.PagePath());
    ASSERT_EQ(read.error, "");
    EXPECT_TRUE(Has(read.contents, "He said \"no\" to <input")) << read.contents;
    EXPECT_FALSE(Has(read.contents, "\\")) << read.contents;
}

// Words go to the parts numbered 25 in the order these were added. Part 26 comes first in the
// layout but takes no word, which the missing left:500px shows.
TEST_F(Edges, WordsArePlacedAtTheWordPlacesInOrder) {
    p.StandardLayout(21);
    p.AddPart(26, CRect(500, 500, 560, 530));
    p.AddPart(25, CRect(100, 400, 160, 430));
    p.AddPart(25, CRect(200, 400, 260, 430));
    p.AddPart(25, CRect(300, 400, 360, 430));
    p.AddPart(25, CRect(400, 400, 460, 430));
    auto* q = p.Add(new CComponentCompleteParagraph());
    q->SetQuestionText(u"**** **** **** ****");
    const CString words[10] = {u"one", u"two", u"\"three\"", u"<four>"};
    q->SetWords(words);
    const std::string html = p.Fragment(*q);
    EXPECT_EQ(Count(html, "class=\\\"kv-chip\\\""), 4) << html;
    EXPECT_TRUE(Has(html, "id=\\\"cpDrag0\\\" data-num=\\\"0\\\" style=\\\"position:absolute; left:100px; "
                          "top:400px;\\\">one<"));
    EXPECT_TRUE(Has(html, "left:300px; top:400px;\\\">\\\"three\\\"</button>")) << html;
    EXPECT_TRUE(Has(html, "left:400px; top:400px;\\\">&lt;four&gt;</button>")) << html;
    EXPECT_FALSE(Has(html, "left:500px")) << html;
    EXPECT_EQ(Count(html, "id=\\\"cpDrop"), 4) << html;

    // A word without a place keeps the chip template as it is.
    QuestionPage few;
    // Two words but one place: the second chip finds no box, so the token for its number is still
    // in the output.
    few.StandardLayout(21);
    few.AddPart(25, CRect(100, 400, 160, 430));
    auto* short_ = few.Add(new CComponentCompleteParagraph());
    short_->SetQuestionText(u"**** ****");
    const CString two[10] = {u"a", u"b"};
    short_->SetWords(two);
    const std::string rest = few.Fragment(*short_);
    EXPECT_TRUE(Has(rest, "id=\\\"cpDrag<~num~>\\\"")) << rest;
}

TEST_F(Edges, PairPicturesAndTheZoomBox) {
    p.course.doc.ShowQBar = FALSE;
    p.screen->SetOutlineKey(u"P2_B");
    p.AddPart(22, kTopBox);
    // The middle of this box is (972 + 1008) / 2 = 990, close to the right edge at 1008.
    p.AddPart(23, CRect(972, 300, 1008, 400)); // centred at x 990
    auto* q = p.Add(new CComponentMatchPairs());
    // Pair 3 has no left text but has a left picture, and that is enough to make it count. Pairs 1
    // and 4 are empty on both sides.
    const CString left[5] = {u"a", u"", u"c", u"", u""};
    const CString right[5] = {u"1", u"", u"3", u"4", u""};
    const CString pictures[5] = {u"", u"", u"", u"/x/left.png", u""};
    q->SetLeftTexts(left);
    q->SetRightTexts(right);
    q->SetLeftImages(pictures);
    // Two numberings meet in this fragment. The element ids use the place, so pair 3 becomes
    // mpOption2, while the picture's data-name keeps the pair's own index: the outline key in
    // lower case, then l, then 3.
    const std::string html = p.Fragment(*q);
    // Pairs 0, 2 and 3 have a left item: they fill places 0 to 2, none is lost to the gap.
    EXPECT_TRUE(Has(
        html,
        "id=\\\"mpOption2\\\" data-num=\\\"2\\\"><img class=\\\"kv-mp-image\\\" data-name=\\\"p2_bl3\\\""))
        << html;
    EXPECT_TRUE(Has(html, "id=\\\"mpTarget2\\\" data-num=\\\"2\\\"><span class=\\\"kv-mp-text\\\">")) << html;
    EXPECT_TRUE(Has(html, ">4</span>")) << html;
    EXPECT_FALSE(Has(html, "mpOption3")) << html;
    EXPECT_TRUE(Has(html, "position:absolute; left:411px; top:257px;")) << html;
}

TEST_F(Edges, PartIdentificationNamesTheProjectCopyInAPreview) {
    const std::string folder = p.course.OutputFolder("pictures");
    std::filesystem::create_directories(folder);
    // The folder must exist before this line because a stream does not create one. The temporary
    // stream closes at the end of the statement, so the picture is complete on disk before the
    // question uses it.
    std::ofstream(folder + "/My House.png", std::ios::binary) << SmallPng(0x808080);
    p.StandardLayout(22);
    auto* q = p.Add(new CComponentPartIdentification());
    q->SetImageFile(CString(folder + "/My House.png"));
    q->SetKeepPaths(TRUE);
    {
        // Storing the question is what gives it a stored picture copy. The memory file carries the
        // path of a course file, and the archive is closed before the file it writes to goes away.
        CMemFile file;
        file.SetFilePath(CString(p.course.OutputFolder("store") + "/course.ksv"));
        CArchive ar(&file, CArchive::store);
        q->SerializeComponent(ar);
        ar.Close();
    }
    ASSERT_FALSE(q->GetStoredImageCopy().IsEmpty());
    // Outside a preview the name keeps its space, My House.png; with the preview flag set below,
    // the same question names MyHouse.png.
    EXPECT_TRUE(Has(p.Fragment(*q), "images/questions/My House.png\\\"")) << p.Fragment(*q);
    EXPECT_TRUE(Has(p.Fragment(*q), "width:8px; height:6px;")) << p.Fragment(*q);
    p.context.preview = true;
    EXPECT_TRUE(Has(p.Fragment(*q), "images/questions/MyHouse.png\\\"")) << p.Fragment(*q);
}

// Each kind with its class name and main template, for the failure cases.
struct KindCase {
    const char* className;
    const char* mainTemplate;
    // Part number of the picture that holds the top panel, 21 or 22; without that picture the kind
    // writes no fragment.
    int topPart;
    // Makes a new question with no page yet; the tests hand it straight to QuestionPage::Add.
    std::function<CComponentQuestion*()> make;
};

// Built once on first use and then shared by the tests below. Two kinds share question_mc.txt, so
// a message about that file needs the class name to tell them apart.
const std::vector<KindCase>& AllKinds() {
    static const std::vector<KindCase> kinds = {
        {"CComponentMultipleChoice", "question_mc.txt", 22, [] { return new CComponentMultipleChoice(); }},
        {"CComponentMCBranching", "question_mc.txt", 22, [] { return new CComponentMCBranching(); }},
        {"CComponentTrueFalse", "question_tf.txt", 22, [] { return new CComponentTrueFalse(); }},
        {"CComponentFillBlanks", "question_fb.txt", 22, [] { return new CComponentFillBlanks(); }},
        {"CComponentDropdown", "question_dd.txt", 21, [] { return new CComponentDropdown(); }},
        {"CComponentCompleteParagraph", "question_cp.txt", 21,
         [] { return new CComponentCompleteParagraph(); }},
        {"CComponentMatchPairs", "question_mp.txt", 22, [] { return new CComponentMatchPairs(); }},
        {"CComponentLikert", "question_sr.txt", 22, [] { return new CComponentLikert(); }},
        {"CComponentPartIdentification", "question_pi.txt", 22,
         [] { return new CComponentPartIdentification(); }},
    };
    return kinds;
}

TEST(QuestionFailures, AMissingTemplateNamesTheClassAndThePath) {
    for (const KindCase& kind : AllKinds()) {
        SCOPED_TRACE(kind.className);
        QuestionPage p;
        p.StandardLayout(kind.topPart);
        CComponentQuestion* q = p.Add(kind.make());
        // Both templates are removed so that both messages must appear: the missing Done button
        // does not stop the writer from trying the main template. The page is new for each kind,
        // so the removals do not reach the next one.
        p.install.Remove(std::string("source/PlaceHolderText/questions/") + kind.mainTemplate);
        p.install.Remove("source/PlaceHolderText/questions/done_btn.txt");
        EXPECT_EQ(p.Fragment(*q), "");
        const std::vector<CString> texts = p.boxes.Texts();
        ASSERT_EQ(texts.size(), 2u);
        const std::string prefix = std::string("FATAL Error: ") + kind.className + ": Could not open file\n";
        EXPECT_EQ(texts[0].ToUtf8(),
                  prefix + p.install.Root() + "/source/PlaceHolderText/questions/done_btn.txt");
        EXPECT_EQ(texts[1].ToUtf8(),
                  prefix + p.install.Root() + "/source/PlaceHolderText/questions/" + kind.mainTemplate);
    }
}

TEST(QuestionFailures, WithoutBothPanelPicturesNoFragmentIsWritten) {
    for (const KindCase& kind : AllKinds()) {
        SCOPED_TRACE(kind.className);
        // Leaves out one of the two panel pictures at a time. When 23 is missing the top part is
        // added instead, otherwise 23 is; the bar and the Done button are there in both rounds, so
        // they cannot be the reason for the empty result.
        for (int missing : {kind.topPart, 23}) {
            QuestionPage p;
            p.AddPart(20, kBarBox);
            p.AddPart(24, kDoneBox);
            p.AddPart(missing == 23 ? kind.topPart : 23, missing == 23 ? kTopBox : kBottomBox);
            CComponentQuestion* q = p.Add(kind.make());
            EXPECT_EQ(p.Fragment(*q), "");
            // This case is silent, unlike a missing template, which is told in a message box.
            EXPECT_TRUE(p.boxes.Texts().empty());
        }
        // The paragraph kinds take their top panel from part 21, the others from part 22.
        QuestionPage other;
        // The swapped number gives a full layout with the other kinds' top panel, which must not
        // be accepted as a substitute.
        other.StandardLayout(kind.topPart == 21 ? 22 : 21);
        EXPECT_EQ(other.Fragment(*other.Add(kind.make())), "");
    }
}

// A panel that does nothing but count. The counters are shared by all its instances, so the test
// sets them back to zero for each kind.
class CountingPanel : public kv::ComponentPanel {
public:
    static inline int made = 0;
    static inline int destroyed = 0;
    ~CountingPanel() override { ++destroyed; }
    BOOL CreatePanel(CScrollViewEx*, UINT) override { return TRUE; }
    CWnd* GetPanelWindow() override { return nullptr; }
    void MovePanel(const RECT&) override {}
    void ShowPanel(BOOL) override {}
    void SetQuestionFont(const CString&, int) override {}
    void DrawPlaceholder(CDC*, const RECT&) override {}
    void RenderPreview(CDC*, const RECT&) override {}
    void FormatParagraph(kv::ParagraphCommand) override {}
};

// Counts at the maker, so made tells how often a panel was asked for. It is a plain function
// because its address is registered as the maker.
std::unique_ptr<kv::ComponentPanel> MakeCountingPanel(CComponentBase*) {
    ++CountingPanel::made;
    return std::make_unique<CountingPanel>();
}

TEST(QuestionPanels, AWriterClosesThePanelItOpenedAndLeavesAnOpenOneOpen) {
    for (const KindCase& kind : AllKinds()) {
        SCOPED_TRACE(kind.className);
        QuestionPage p;
        p.StandardLayout(kind.topPart);
        CComponentQuestion* q = p.Add(kind.make());
        // Registering returns the maker that was there before; it is put back at the end of the
        // round so that later tests get their usual panel.
        const kv::PanelMaker before = kv::RegisterComponentPanel(q->GetType(), &MakeCountingPanel);
        CountingPanel::made = CountingPanel::destroyed = 0;
        p.Fragment(*q);
        // No panel was open, so the writer makes one for its own use and destroys it again before
        // it returns.
        EXPECT_EQ(CountingPanel::made, 1);
        EXPECT_EQ(CountingPanel::destroyed, 1);
        EXPECT_EQ(q->GetPanel(), nullptr);

        ASSERT_TRUE(q->CreateWnd());
        p.Fragment(*q);
        // The second panel is the one from CreateWnd. The writer uses it instead of asking for a
        // third and leaves it open, so closing it falls to the test.
        EXPECT_EQ(CountingPanel::made, 2);
        EXPECT_NE(q->GetPanel(), nullptr);
        q->DestroyWnd();
        kv::RegisterComponentPanel(q->GetType(), before);
    }
}

TEST(QuestionTexts, AuthorTextStaysInsideItsLiterals) {
    KV_REQUIRE_NODE();
    // Holds what could end a literal or start markup: both quotes, a backslash, a closing script
    // tag, an opening tag, an entity, a line break and U+2028, which script also treats as a line
    // end.
    const CString hostile = u"a\"b'c\\d</script><i>&amp;\n\u2028e";
    const std::vector<std::function<void(QuestionPage&)>> builds = {
        [&](QuestionPage& p) {
            auto* q = p.Add(new CComponentMultipleChoice());
            q->SetQuestionText(hostile);
            const CString options[5] = {hostile, hostile};
            const BOOL correct[5] = {TRUE};
            q->SetChoices(options, correct);
        },
        [&](QuestionPage& p) {
            auto* q = p.Add(new CComponentDropdown());
            q->SetInstruction(hostile);
            q->SetQuestionText(hostile + u" **** " + hostile);
            // The last answer would close the select early if its angle brackets were not turned
            // into entities.
            const CString answers[10] = {u"x\"y;it's;a\\b;</select>"};
            q->SetAnswers(answers);
        },
        [&](QuestionPage& p) {
            auto* q = p.Add(new CComponentFillBlanks());
            // The text ends in a backslash: left as it is, it could escape the quote that closes
            // the literal.
            q->SetQuestionText(hostile + u"****\\");
            const CString words[10] = {hostile};
            q->SetWords(words);
        },
        [&](QuestionPage& p) {
            p.AddPart(25, CRect(10, 10, 20, 20));
            auto* q = p.Add(new CComponentCompleteParagraph());
            q->SetQuestionText(u"**** " + hostile);
            const CString words[10] = {hostile};
            q->SetWords(words);
        },
        [&](QuestionPage& p) {
            // The outline key becomes part of the picture's data-name, so it carries quotes and a
            // backslash as well.
            p.screen->SetOutlineKey(u"1\"'\\");
            auto* q = p.Add(new CComponentMatchPairs());
            const CString texts[5] = {hostile, hostile};
            const CString pictures[5] = {u"/p/a.png"};
            q->SetLeftTexts(texts);
            q->SetRightTexts(texts);
            q->SetLeftImages(pictures);
        },
        [&](QuestionPage& p) {
            auto* q = p.Add(new CComponentLikert());
            q->SetStartLabel(hostile);
            q->SetEndLabel(hostile);
            q->SetUseNumbers(FALSE);
            q->SetWordValues(hostile + u";two");
        },
        [&](QuestionPage& p) {
            p.AddPart(30, CRect(0, 600, 50, 640));
            auto* q = p.Add(new CComponentFreeFormText());
            q->SetInstruction(hostile);
            q->m_bShowPrintButton = TRUE;
            p.course.doc.Buttons[kv::kBtnPrint].Label = hostile;
        },
        [&](QuestionPage& p) {
            auto* q = p.Add(new CComponentPartIdentification());
            q->SetImageFile(u"/p/it's \"a\".png");
        },
    };
    for (size_t i = 0; i < builds.size(); ++i) {
        SCOPED_TRACE(i);
        QuestionPage p;
        // The screen name and the Done label carry the text in every round. The last build sets no
        // such text on its question, so the final check there rests on these two.
        p.screen->SetName(hostile);
        p.course.doc.Buttons[kv::kBtnDone].Label = hostile;
        p.StandardLayout(21);
        p.AddPart(22, kTopBox);
        builds[i](p);
        p.PageFile();
        const PageRead read = ReadPage(p.PagePath());
        EXPECT_EQ(read.check, 0);
        ASSERT_EQ(read.error, "");
        EXPECT_FALSE(Has(read.contents, "</script>")) << read.contents;
        EXPECT_FALSE(Has(read.contents, "<i>")) << read.contents;
        // After the script has run, quotes and the backslash are back as typed, while angle
        // brackets stay entities. The typed &amp; reads &amp;amp; so that it shows as the author
        // wrote it and not as a bare ampersand.
        EXPECT_TRUE(Has(read.contents, "a\"b'c\\d&lt;/script&gt;&lt;i&gt;&amp;amp;")) << read.contents;
    }
}
} // namespace
