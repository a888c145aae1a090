// The next screen: automatic paragraph questions, layouts, names, outline numbers, blank paragraphs.
#include "import/ImportFixture.h"

#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "document/PageTypes.h"
#include "document/builders/ScreenLayouts.h"
#include "objects/ComponentTypes.h"
#include "objects/text/ComponentTextbox2.h"
#include "platform/office/WordDocument.h"

#include <random>

using kvtest::ImportTest;

namespace {
// 'C' Complete Paragraph, 'D' Dropdown, '-' content, for each screen started.
std::string Kinds(const std::vector<CMetaMPage*>& screens) {
    // The Complete Paragraph check comes first, so a screen holding both components would read as
    // 'C'. Position n - 1 in the string belongs to the n-th screen.
    std::string out;
    for (CMetaMPage* s : screens) {
        out += s->HasComponentOfType(kv::kCompleteParagraph) ? 'C'
               : s->HasComponentOfType(kv::kDropdown)        ? 'D'
                                                             : '-';
    }
    return out;
}
} // namespace

// Calls StartNextScreen directly, with no source document to read, so a test sees just the choice
// of screen kind and layout.
class SequencingTest : public ImportTest {
protected:
    // Starts count screens; a new topic begins before each screen whose number is in topicStarts.
    std::vector<CMetaMPage*> Start(int count, const std::vector<int>& topicStarts = {}, unsigned seed = 3) {
        // Each call makes its own importer, so the screen counter and the random sequence begin
        // again. The returned pointers are read after this importer is gone.
        CSourceDocImporter importer(&doc, nullptr);
        importer.SetRandomSeed(seed);
        // Cleared so that screen 1 counts as a topic's first only when topicStarts holds 1.
        importer.m_bFirstScreenOfTopic = FALSE;
        std::vector<CMetaMPage*> out;
        for (int i = 1; i <= count; ++i) {
            if (std::find(topicStarts.begin(), topicStarts.end(), i) != topicStarts.end()) {
                // The loop never clears this flag. The 'C' expected at screen 30 after a topic
                // start at 20 needs the importer to drop it by itself.
                importer.m_bFirstScreenOfTopic = TRUE;
            }
            out.push_back(importer.StartNextScreen(nullptr));
            // A question left open would carry over into the next screen. No paragraphs are fed in
            // here, so both kinds are finished and their pending flags cleared by hand.
            importer.FinishCompleteParagraph();
            importer.FinishDropdown();
            importer.m_bCompleteParagraphPending = importer.m_bDropdownPending = FALSE;
        }
        return out;
    }
};

TEST_F(SequencingTest, IntervalTenMakesCompleteParagraphScreensButNeverATopicsFirst) {
    doc.AutoCreateDragDropQuest = 1;
    doc.DragDropQuestInterval = 10;
    // The counter starts at 1: the n-th screen started is made at counter n.
    const std::string kinds = Kinds(Start(30));
    // Nine contents and a question, three times over: counters 10, 20 and 30 are the multiples of
    // the interval.
    EXPECT_EQ(kinds, "---------C---------C---------C");
    // A topic beginning at the screen of counter 20: content there, the next question at 30.
    EXPECT_EQ(Kinds(Start(30, {20})), "---------C-------------------C");
}

TEST_F(SequencingTest, BothKindsFollowTheParityOfTheDrawnNumber) {
    doc.AutoCreateDragDropQuest = 1;
    doc.AutoCreateDropdownQuest = 1;
    doc.DragDropQuestInterval = 1;
    // Interval 1 makes every screen a question. The seed 11 must match the one given to replay
    // below.
    const std::string kinds = Kinds(Start(16, {}, 11));
    // Layout and size draw nothing here ("Text only", size 1): each screen draws one number.
    std::mt19937 replay(11);
    std::string want;
    for (int i = 0; i < 16; ++i) {
        // An even draw gives Complete Paragraph, an odd one Dropdown. One extra draw by the
        // importer would put all later letters out of step.
        want += replay() % 2 == 0 ? 'C' : 'D';
    }
    EXPECT_EQ(kinds, want);
    // Makes sure the seed yields both kinds; otherwise the comparison above would cover just one
    // branch.
    EXPECT_NE(want.find('C'), std::string::npos);
    EXPECT_NE(want.find('D'), std::string::npos);

    // With one kind switched on, parity no longer matters and all six screens are Dropdown.
    doc.AutoCreateDragDropQuest = 0;
    EXPECT_EQ(Kinds(Start(6)), std::string(6, 'D'));
}

TEST_F(SequencingTest, IntervalZeroMakesNoQuestions) {
    doc.AutoCreateDragDropQuest = 1;
    doc.AutoCreateDropdownQuest = 1;
    // Zero switches the questions off, and it wins over both question kinds and the random spacing
    // switched on around it.
    doc.DragDropQuestInterval = 0;
    doc.UseRandScreensQuest = 1;
    EXPECT_EQ(Kinds(Start(12)), std::string(12, '-'));
    EXPECT_EQ(CSourceDocImporter::ParagraphQuestionSpacing(0, true, 12345), 0);
}

TEST(ParagraphQuestionSpacing, RandomisedIntervalFiveStaysWithinThreeAndSeven) {
    std::mt19937 random(5);
    int low = 100, high = 0;
    for (int i = 0; i < 5000; ++i) {
        // The arguments are the interval, whether to randomise it, and a raw random number that
        // the function maps into the range.
        const int n = CSourceDocImporter::ParagraphQuestionSpacing(5, true, static_cast<unsigned>(random()));
        low = std::min(low, n);
        high = std::max(high, n);
    }
    // Equality, not just a bound: over 5000 draws both ends, 5 - 2 and 5 + 2, must really occur.
    EXPECT_EQ(low, 3);
    EXPECT_EQ(high, 7);
    EXPECT_EQ(CSourceDocImporter::ParagraphQuestionSpacing(5, false, 99), 5);
    for (unsigned r = 0; r < 50; ++r) {
        // The spread must not pull interval 1 down to 0, because a spacing of 0 means no questions
        // at all.
        EXPECT_GE(CSourceDocImporter::ParagraphQuestionSpacing(1, true, r), 1);
    }
}

TEST_F(SequencingTest, BlankTemplateGivesTextOnlyScreensAndRandomTemplatesStayInTheirRange) {
    doc.TemplateType = kv::kLayoutBlank;
    CMetaMPage* made = Start(1)[0];
    // Built straight from the layout function as the reference; only the component types are
    // compared, not texts or names.
    CMetaMPage* textOnly = kv::AddScreenTextOnly(doc, u"x", u"9", nullptr, 0);
    EXPECT_EQ(TypeCodes(*made), TypeCodes(*textOnly));
    EXPECT_FALSE(made->HasComponentOfType(kv::kImage));
    // 13 draws the two-graphics layouts: two pictures on every screen.
    doc.TemplateType = 13;
    for (CMetaMPage* s : Start(6)) {
        CComponentBase* slots[2];
        EXPECT_EQ(s->GetImageComponents(slots), 2);
    }
}

TEST_F(SequencingTest, ScreenSlotsAndCounter) {
    doc.TemplateType = 4; // two graphics
    CSourceDocImporter importer(&doc, nullptr);
    importer.m_strScreenOutline = u"1_1_7";
    CMetaMPage* s = importer.StartNextScreen(nullptr);
    ASSERT_NE(s, nullptr);
    // The screen takes the outline number that was waiting, and the last part then moves on for
    // the next one, from 1_1_7 to 1_1_8.
    EXPECT_EQ(s->GetOutlineKey(), CString(u"1_1_7"));
    EXPECT_EQ(importer.m_strScreenOutline, CString(u"1_1_8"));
    EXPECT_EQ(importer.m_nPictureCount, 2);
    // This is an index, not a count: 0 is the first box of the new screen.
    EXPECT_EQ(importer.m_nTextboxInUse, 0);
    EXPECT_GE(importer.m_nTextboxCount, 1);
    // The counter starts at 1, so one screen leaves it at 2.
    EXPECT_EQ(importer.m_nScreensMade, 2);
    EXPECT_EQ(importer.m_pCurrentScreen, s);
    EXPECT_EQ(view.added.back(), s);
}

// Leading blanks go first and a line break becomes a space. "Line one line t" is fifteen
// characters, so the name runs on to the end of "two". Text without a further space is kept whole,
// and the dots are added even to short or empty text.
TEST(ScreenNames, FromTheFirstFifteenCharactersToTheNextSpace) {
    const struct {
        const char16_t* text;
        const char16_t* name;
    } cases[] = {
        {u"Introduction to the course", u"Introduction to..."},
        {u"Short", u"Short..."},
        {u"  \n\rLeading blanks go", u"Leading blanks go..."},
        {u"Abcdefghijklmnopqrst uvw", u"Abcdefghijklmnopqrst..."},
        {u"Line one\nline two and more", u"Line one line two..."},
        {u"", u"..."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CSourceDocImporter::ScreenNameFromText(c.text).ToUtf8(), CString(c.name).ToUtf8());
    }
}

// Only the part after the last underscore counts up, as a number: 1_2_9 gives 1_2_10 without
// carrying into the 2. Empty input counts as 0 and gives 1.
TEST(OutlineNumbers, TheLastPartIncrements) {
    const struct {
        const char16_t* in;
        const char16_t* out;
    } cases[] = {{u"1_1", u"1_2"}, {u"7", u"8"}, {u"", u"1"}, {u"1_2_9", u"1_2_10"}};
    for (const auto& c : cases) {
        CString next;
        CSourceDocImporter::NextOutlineNumber(c.in, next);
        EXPECT_EQ(next, CString(c.out));
    }
}

TEST_F(ImportTest, TheSecondBlankParagraphInARowIsRefused) {
    CSourceDocImporter importer(&doc, nullptr);
    EXPECT_FALSE(importer.AcceptParagraph(u"  ")); // no box in use
    importer.StartNextScreen(nullptr);
    EXPECT_FALSE(importer.AcceptParagraph(u"")); // box 0 still empty
    // The first box may sit in either array, depending on the kind of textbox the layout made.
    CComponentBase* box =
        importer.m_pTextboxes[0] != nullptr ? importer.m_pTextboxes[0] : importer.m_pRichTextboxes[0];
    ASSERT_NE(box, nullptr);
    // The text is set by hand because a blank paragraph is refused as long as the box is empty.
    dynamic_cast<CComponentTextbox2*>(box)->GetControl().SetWholeText(u"Some text");
    EXPECT_TRUE(importer.AcceptParagraph(u"Text"));
    EXPECT_TRUE(importer.AcceptParagraph(u" "));
    EXPECT_FALSE(importer.AcceptParagraph(u"\t"));
    // Real text in between allows one blank paragraph again.
    EXPECT_TRUE(importer.AcceptParagraph(u"Again"));
    EXPECT_TRUE(importer.AcceptParagraph(u""));
}

TEST_F(ImportTest, WordTablesMeasureFromTheirFirstCellsTimesOnePointThreeFive) {
    kv::office::WordTable table;
    table.rows.resize(2);
    for (auto& row : table.rows) {
        row.resize(3);
        for (auto& cell : row) {
            cell.width = 100;
            cell.height = 20;
        }
    }
    // Raises one first cell so that the rows differ: the heights 20 + 30 give 50, the three widths
    // 300.
    table.rows[1][0].height = 30;
    CSourceDocImporter importer(&doc, nullptr);
    const CSize size = importer.MeasureWordTable(table);
    // 300 * 1.35 = 405, and 50 * 1.35 = 67.5, whose fraction is cut to 67.
    EXPECT_EQ(size.cx, 405);
    EXPECT_EQ(size.cy, 67);
}

TEST(WordText, CleaningRemovesWordsControlCharacters) {
    EXPECT_EQ(CSourceDocImporter::CleanWordText(u"Cell\r\x07"), CString(u"Cell"));
    // The literal is split because a hex escape takes in all hex digits that follow: "\x0bb" would
    // be one character. The vertical tab and the paragraph end both become line feeds, and \x15
    // vanishes.
    EXPECT_EQ(CSourceDocImporter::CleanWordText(u"a\x0b"
                                                u"b\x15\r"),
              CString(u"a\nb\n"));
    // A picture mark right before the paragraph end takes that end with it. In the next case text
    // follows the mark, so the end stays as a line feed.
    EXPECT_EQ(CSourceDocImporter::CleanWordText(u"pic \x01\r"), CString(u"pic "));
    EXPECT_EQ(CSourceDocImporter::CleanWordText(u"in \x01 text\r"), CString(u"in  text\n"));
}
