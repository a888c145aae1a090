// Word reading: questions from styles, the calls the page builders get, glossary entries.
#include "import/ImportFixture.h"

#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "document/builders/ScreenLayouts.h"
#include "import/SourcePageBuilders.h"
#include "objects/ComponentTypes.h"
#include "objects/FieldDump.h"
#include "platform/office/OfficeFixtures.h"
#include "questions/quiz/ChoiceQuestionRecord.h"
#include "questions/quiz/ParagraphQuestion.h"

using kvtest::ImportTest;

namespace {
// Imports small Word files and checks how their paragraphs are sorted: question styles become
// question screens, glossary paragraphs go to the view as glossary entries, and the rest reaches
// the page builders. Most tests keep the recording builders of the fixture and inspect the calls
// in order, while one swaps in the real ones to follow paragraph questions to their end.
// FindByName picks a screen and QuestionDump flattens its question into one line, so that a whole
// question is compared as a single string.
CMetaMPage* FindByName(CKestrovaDoc& doc, const char16_t* name, int nth = 0) {
    for (POSITION pos = doc.Screens.GetHeadPosition(); pos != nullptr;) {
        CMetaMPage* s = doc.Screens.GetNext(pos);
        // The counter goes down only on a matching name, because the right side of && is skipped
        // otherwise. With nth = 1 the first match lowers it to 0 and the second is returned; too
        // few matches give null.
        if (s->GetName() == CString(name) && nth-- == 0) {
            return s;
        }
    }
    return nullptr;
}

// Picks the question text out of a component's field dump without knowing the exact field name.
// The using line keeps the other Field overloads visible, which the override would otherwise hide.
class WordReadingFields : public kv::FieldDump {
public:
    using kv::FieldDump::Field;
    void Field(const char* name, const CString& value) override {
        // Searching for "uestion" matches the word with a large or a small first letter. The first
        // field that is not empty wins, and later ones are ignored.
        if (question.empty() && std::string(name).find("uestion") != std::string::npos && !value.IsEmpty()) {
            question = value.ToUtf8();
        }
    }
    std::string question;
};

// The question of a question screen and its options ("*" marks a correct one).
std::string QuestionDump(CMetaMPage* screen) {
    if (screen == nullptr) {
        return "no screen";
    }
    // Only the first choice question on the screen is described; components of other types fail
    // the cast and are passed over.
    for (POSITION pos = screen->Components.GetHeadPosition(); pos != nullptr;) {
        if (auto* q = dynamic_cast<CComponentChoiceQuestion*>(screen->Components.GetNext(pos))) {
            WordReadingFields fields;
            q->DumpFields(fields);
            std::string out = fields.question;
            // Five is the number of options a question can store. Empty ones are left out, so a
            // question without options gives just its text.
            for (int i = 0; i < 5; ++i) {
                if (!q->GetStoredOption(i).IsEmpty()) {
                    out += std::string(" | ") + (q->GetStoredCorrect(i) ? "*" : "") +
                           q->GetStoredOption(i).ToUtf8();
                }
            }
            return out;
        }
    }
    // This differs from the answer for a null screen, so a failed comparison shows which of the
    // two was missing.
    return "no question";
}
} // namespace

TEST_F(ImportTest, StemAndOptionsMakeAMultipleChoiceScreen) {
    IMPORT_FIXTURE(path, "question.docx");
    doc.CreateFinalFeedbackScreen = 0;
    ASSERT_TRUE(ImportTopics({path}, TRUE));
    CMetaMPage* question = FindByName(doc, u"Multiple Choice");
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->GetOutlineKey(), CString(u"1_1_1"));
    EXPECT_EQ(QuestionDump(question), "Pick the blue one | Red | *Blue | Green");
    // The body paragraph after the options is the next screen's.
    ASSERT_EQ(builders.calls.size(), 1u);
    EXPECT_EQ(builders.calls[0].paragraph.text, CString(u"Body after the question\n"));
    EXPECT_TRUE(Messages().empty());
}

TEST_F(ImportTest, ASixthOptionIsDroppedWithOneMessage) {
    IMPORT_FIXTURE(path, "sixoptions.docx");
    doc.CreateFinalFeedbackScreen = 0;
    ASSERT_TRUE(ImportTopics({path}, TRUE));
    // The whole list is compared, so a second message, or one for each surplus option, would fail
    // the test.
    EXPECT_EQ(Messages(), (std::vector<std::string>{
                              "The maximum of 5 options is exceeded.\nAdditional options will be ignored."}));
    EXPECT_EQ(QuestionDump(FindByName(doc, u"Multiple Choice")),
              "Six options | *Option 1 | Option 2 | Option 3 | Option 4 | Option 5");
}

TEST_F(ImportTest, TwoStemsInARowGiveAQuestionWithoutOptionsFirst) {
    IMPORT_FIXTURE(path, "twostems.docx");
    doc.CreateFinalFeedbackScreen = 0;
    ASSERT_TRUE(ImportTopics({path}, TRUE));
    // The second stem closes the first question although it has no options yet; the option that
    // follows belongs to the second question alone.
    EXPECT_EQ(QuestionDump(FindByName(doc, u"Multiple Choice", 0)), "First stem");
    EXPECT_EQ(QuestionDump(FindByName(doc, u"Multiple Choice", 1)), "Second stem | *Yes");
}

TEST_F(ImportTest, BodyTextRightAfterAStemIsKeptAfterAQuestionWithoutOptions) {
    IMPORT_FIXTURE(path, "stembody.docx");
    doc.CreateFinalFeedbackScreen = 0;
    ASSERT_TRUE(ImportTopics({path}, TRUE));
    EXPECT_EQ(QuestionDump(FindByName(doc, u"Multiple Choice")), "A stem alone");
    // The paragraph is neither taken for an option nor lost: it reaches the builders once the
    // question is closed.
    ASSERT_EQ(builders.calls.size(), 1u);
    EXPECT_EQ(builders.calls[0].paragraph.text, CString(u"Body right after the stem\n"));
}

TEST_F(ImportTest, TheBuildersGetHeadingsPageBreaksAndNewScreenFlags) {
    IMPORT_FIXTURE(path, "layer.docx");
    doc.CreateFinalFeedbackScreen = 0;
    // A new screen needs both ForceNewPage and the switch for its kind. The second row has
    // headings off and loses only the heading's screen, the third does the same for page breaks,
    // and in the last row both switches are on but nothing starts a screen.
    const struct {
        BOOL force, headings, breaks;
        bool headingNew, breakNew;
    } cases[] = {
        {1, 1, 1, true, true},
        {1, 0, 1, false, true},
        {1, 1, 0, true, false},
        {0, 1, 1, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.force << c.headings << c.breaks);
        // The same document is imported four times, so calls of an earlier case would otherwise be
        // found by the search below.
        builders.calls.clear();
        doc.ForceNewPage = c.force;
        doc.UseSrcWordHeadings = c.headings;
        doc.UseSrcPageBreaks = c.breaks;
        ASSERT_TRUE(ImportTopics({path}, TRUE));
        const kvtest::BuilderCall* heading = nullptr;
        const kvtest::BuilderCall* broken = nullptr;
        const kvtest::BuilderCall* table = nullptr;
        // The pointers refer to elements of the calls vector and stay valid only because nothing
        // is added to it after the import.
        for (const auto& call : builders.calls) {
            if (call.kind == 'T') {
                table = &call;
            } else if (call.paragraph.text == CString(u"Layer heading\n")) {
                heading = &call;
            } else if (call.paragraph.text == CString(u"After the break\n")) {
                broken = &call; // the leading page break is gone
            }
        }
        ASSERT_NE(heading, nullptr);
        ASSERT_NE(broken, nullptr);
        ASSERT_NE(table, nullptr);
        // The paragraph is marked as a heading in every case, even with UseSrcWordHeadings off;
        // that option changes only whether it starts a screen.
        EXPECT_TRUE(heading->paragraph.heading);
        EXPECT_EQ(heading->paragraph.newScreen != 0, c.headingNew);
        EXPECT_FALSE(broken->paragraph.heading);
        EXPECT_EQ(broken->paragraph.newScreen != 0, c.breakNew);
        EXPECT_EQ(table->tableRows, 2);
        // Source fonts were not requested here; the next test turns them on and gets a formatted
        // call.
        EXPECT_FALSE(heading->paragraph.formatted);
    }
}

TEST_F(ImportTest, WithSourceFontsThreeBulletedParagraphsAreOneRangeAndOneCall) {
    IMPORT_FIXTURE(path, "layer.docx");
    doc.CreateFinalFeedbackScreen = 0;
    doc.UseSourceDocumentFonts = 1;
    ASSERT_TRUE(ImportTopics({path}, TRUE));
    const kvtest::BuilderCall* bullets = nullptr;
    int centred = 0;
    for (const auto& call : builders.calls) {
        // Matching only the start of the text lets the search find the call whether or not the
        // later items were joined to it.
        if (call.kind == 'P' && call.paragraph.text.Find(u"First item") == 0) {
            bullets = &call;
        }
        centred += call.kind == 'P' && call.paragraph.text == CString(u"Centred text\n");
    }
    ASSERT_NE(bullets, nullptr);
    EXPECT_EQ(bullets->paragraph.text, CString(u"First item\nSecond item\nThird item\n"));
    EXPECT_TRUE(bullets->paragraph.list);
    EXPECT_EQ(bullets->paragraph.listType, 2);
    EXPECT_TRUE(bullets->paragraph.formatted);
    // The RTF has to cover the same range as the text: it reaches the last bullet and stops before
    // the centred paragraph, which gets a call of its own.
    EXPECT_NE(bullets->transferRtf.Find(u"Third item"), -1);
    EXPECT_EQ(bullets->transferRtf.Find(u"Centred"), -1);
    EXPECT_EQ(centred, 1);
}

// Automatic paragraph questions are completed (their words chosen) where Word reading ends them:
// at the next stem, named by their kind, and at the document's end, named from their text.
TEST_F(ImportTest, PendingParagraphQuestionsAreCompletedAtAStemAndAtTheEnd) {
    IMPORT_FIXTURE(path, "pending.docx");
    // The recording builders only note calls, so the real ones are installed to have paragraph
    // questions made at all.
    kv::import::PageBuilders* previous = kv::import::SetPageBuilders(&kv::import::TheSourcePageBuilders());
    doc.KeepClassicTextboxes = 1;
    doc.TemplateType = kv::kLayoutTextOnly;
    doc.CreateFinalFeedbackScreen = 0;
    doc.ForceNewPage = 1;
    doc.UseSrcWordHeadings = 1;
    doc.AutoCreateDragDropQuest = 1;
    doc.DragDropQuestInterval = 1;
    const BOOL imported = ImportTopics({path}, TRUE);
    // The builders are put back before the result is asserted, because a failing ASSERT returns at
    // once and would leave the real ones installed for later tests.
    kv::import::SetPageBuilders(previous);
    ASSERT_TRUE(imported);
    // Each complete-paragraph screen: its name, its question's first words, its first chosen word.
    std::vector<std::string> questions;
    for (POSITION pos = doc.Screens.GetHeadPosition(); pos != nullptr;) {
        CMetaMPage* s = doc.Screens.GetNext(pos);
        for (CComponentBase* c : s->ComponentsOfType(kv::kCompleteParagraph)) {
            auto* q = dynamic_cast<CComponentParagraphQuestion*>(c);
            ASSERT_NE(q, nullptr);
            // Seventeen characters are just enough for the first three words: "****6 word7 ****8"
            // is 5 + 1 + 5 + 1 + 5.
            questions.push_back(s->GetName().ToUtf8() + ": " + q->GetQuestionText().Left(17).ToUtf8() +
                                " / " + q->GetSlots()[0].ToUtf8());
        }
    }
    // The names show where each question was completed: the first has its kind as its name, from
    // the stem, and the second its own text, from the end of the document.
    EXPECT_EQ(questions, (std::vector<std::string>{"Complete Paragraph: ****6 word7 ****8 / word",
                                                   "****7 word8 ****9...: ****7 word8 ****9 / word"}));
    EXPECT_EQ(QuestionDump(FindByName(doc, u"Multiple Choice")), "Is it so? | *Yes");
}

TEST_F(ImportTest, GlossaryParagraphsOfASourceDocumentBecomeGlossaryScreensAtTheEnd) {
    IMPORT_FIXTURE(path, "layer.docx");
    IMPORT_FIXTURE(glossary, "glossary.docx");
    // The test supplies its own importer so that the glossary count can still be read after the
    // run.
    CSourceDocImporter importer(&doc, nullptr);
    ASSERT_TRUE(ImportTopics({path, glossary}, TRUE, &importer));
    EXPECT_EQ(importer.GetGlossaryEntryCount(), 3);
    // The entry for A runs over two lines and still counts as one, which gives three entries in
    // all.
    EXPECT_EQ(view.glossary, (std::vector<std::string>{"Term=What the term means\n", "A=1\n2\n", "B=3\n"}));
    EXPECT_EQ(view.added.back()->GetName(), CString(u"Message")); // glossary screens come after these
}

TEST_F(ImportTest, ADocMadeByLibreOfficeImportsAsItsDocx) {
    std::string why;
    const std::string path = kvtest::ConvertedFixture("question.docx", "doc", &why);
    // The conversion gives its reason in this string, so the check has to come before the path is
    // used.
    KV_REQUIRE_OR_SKIP(why);
    doc.CreateFinalFeedbackScreen = 0;
    ASSERT_TRUE(ImportTopics({path}, TRUE));
    // The expected text is the same as for the .docx, so both formats must give the same question,
    // options and correct mark.
    EXPECT_EQ(QuestionDump(FindByName(doc, u"Multiple Choice")), "Pick the blue one | Red | *Blue | Green");
}
