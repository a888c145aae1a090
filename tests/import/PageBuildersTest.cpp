// The page builders: paragraphs placed on screens with overflow into further boxes and screens,
// and tables into picture slots or screens of their own.
#include "import/ImportFixture.h"

#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "document/builders/ScreenLayouts.h"
#include "import/SourcePageBuilders.h"
#include "objects/ComponentTypes.h"
#include "objects/pictures/ComponentImage.h"
#include "objects/text/ComponentTable.h"
#include "objects/text/ComponentTextbox.h"
#include "objects/text/ComponentTextbox2.h"
#include "platform/office/WordApplication.h"
#include "platform/office/WordDocument.h"
#include "platform/rtf/RichEditTypes.h"

#include <sstream>

using kvtest::ImportTest;

namespace {
// Splits a text into words so that texts can be compared whatever their breaks: "a\r\rb" and "a b"
// both give a, b. This lets a document be compared with screens that break it up at other places.
std::vector<std::string> PageWords(const CString& text) {
    std::string s = text.ToUtf8();
    for (char& c : s) {
        if (c == '\r' || c == '\n' || c == '\t' || c == '\v' || c == '\f') {
            c = ' ';
        }
    }
    std::istringstream in(s);
    std::vector<std::string> out;
    for (std::string w; in >> w;) {
        out.push_back(w);
    }
    return out;
}

// The index counts the classic text boxes only, from 0, in the order ComponentsOfType gives them.
// The result is null when the screen has fewer, and control boxes (kTextbox2) are never returned.
CComponentTextbox* PageClassicBox(CMetaMPage* screen, int index = 0) {
    int n = 0;
    for (CComponentBase* c : screen->ComponentsOfType(kv::kTextbox)) {
        if (n++ == index) {
            return dynamic_cast<CComponentTextbox*>(c);
        }
    }
    return nullptr;
}
} // namespace

class PageBuildersTest : public ImportTest {
protected:
    // The page builders are set for the whole program, so the constructor keeps the ones it
    // replaces and the destructor puts them back. Otherwise tests that run later would go on with
    // these.
    PageBuildersTest() : m_previous(kv::import::SetPageBuilders(&kv::import::TheSourcePageBuilders())) {
        // Classic boxes and a text-only layout are the starting point, as PageClassicBox reads no
        // other kind of box. Tests of control boxes or picture slots change these settings before
        // they import.
        doc.KeepClassicTextboxes = 1;
        doc.TemplateType = kv::kLayoutTextOnly;
        doc.CreateFinalFeedbackScreen = 0;
    }
    ~PageBuildersTest() override { kv::import::SetPageBuilders(m_previous); }

    // The words of every text box of the main screens, in screen order.
    std::vector<std::string> ScreenWords() const {
        std::vector<std::string> out;
        for (POSITION pos = doc.Screens.GetHeadPosition(); pos != nullptr;) {
            CMetaMPage* s = doc.Screens.GetNext(pos);
            for (POSITION p = s->Components.GetHeadPosition(); p != nullptr;) {
                CComponentBase* c = s->Components.GetNext(p);
                if (c->GetType() == kv::kTextbox || c->GetType() == kv::kTextbox2) {
                    for (const std::string& w : PageWords(CSourceDocImporter::TextboxText(c))) {
                        out.push_back(w);
                    }
                }
            }
        }
        return out;
    }
    // Reads the words straight from the document, past the page builders, as the measure for
    // ScreenWords. Each paragraph goes through the importer's own CleanWordText, so both sides are
    // cleaned alike. A document that does not open gives an empty list.
    static std::vector<std::string> DocumentWords(const std::string& path) {
        kv::office::WordApplication word;
        CString error;
        auto d = word.Open(CString(path), error);
        std::vector<std::string> out;
        if (!d) {
            return out;
        }
        for (const kv::office::WordParagraph& p : d->paragraphs) {
            for (const std::string& w :
                 PageWords(CSourceDocImporter::CleanWordText(d->Text(p.start, p.end)))) {
                out.push_back(w);
            }
        }
        return out;
    }
    int ScreenCount() const { return static_cast<int>(doc.Screens.GetCount()); }

    // An importer with its first (text only, classic) screen started by a first paragraph.
    void Place(CSourceDocImporter& im, const CString& text, BOOL newScreen = FALSE, BOOL heading = FALSE,
               BOOL list = FALSE, int listType = 0, int alignment = 0) {
        // A failed ASSERT leaves only this helper, not the test that called it. The test is marked
        // as failed but runs on.
        ASSERT_TRUE(im.PlaceParagraph(text, newScreen, heading, list, listType, alignment, 0, 0, 0));
    }
    // Builds one paragraph of numbered sentences: Long(2, 100) holds sentences 100 and 101.
    // Different seeds let a test tell by the number which paragraph a text came from. The blank
    // after the last sentence is trimmed so that the paragraph ends in a full stop and one line
    // break.
    static CString Long(int sentences, int seed) {
        CString t;
        for (int i = 0; i < sentences; ++i) {
            t += CString::Formatted(u"Sentence %d has several words in it to fill the box. ", seed + i);
        }
        t.TrimRight();
        return t + u"\n";
    }

private:
    kv::import::PageBuilders* m_previous;
};

TEST_F(PageBuildersTest, ThirtyParagraphsComeBackWholeInEveryBoxKindAndLayout) {
    IMPORT_FIXTURE(path, "paragraphs30.docx");
    const std::vector<std::string> source = DocumentWords(path);
    // Guards the comparison below: if the document did not open, both lists could be empty and
    // equal.
    ASSERT_GT(source.size(), 300u);
    struct Case {
        int legacy;
        int layout;
    };
    for (const Case c :
         {Case{1, kv::kLayoutTextOnly}, Case{0, kv::kLayoutTextOnly}, Case{1, 0}, Case{0, 0}}) {
        SCOPED_TRACE(testing::Message() << "legacy " << c.legacy << " layout " << c.layout);
        // The list holds plain pointers, and RemoveHead only takes a screen out of it, so each
        // screen has to be deleted here. Without the clearing, the words of the case before would
        // be counted again.
        while (!doc.Screens.IsEmpty()) {
            delete doc.Screens.RemoveHead();
        }
        doc.KeepClassicTextboxes = c.legacy;
        doc.TemplateType = c.layout;
        ASSERT_TRUE(ImportTopics({path}, FALSE));
        EXPECT_GT(ScreenCount(), 1);
        // Compares the whole sequence, so a word lost, doubled or moved at a change of box or
        // screen makes the test fail.
        EXPECT_EQ(ScreenWords(), source);
        // A second import of the same document makes as many screens again.
        const int first = ScreenCount();
        ASSERT_TRUE(ImportTopics({path}, FALSE));
        // The second import adds its screens behind the first ones and starts with a screen of its
        // own. If it went on filling the last screen, the count could fall short of double.
        EXPECT_EQ(ScreenCount(), 2 * first);
    }
}

TEST_F(PageBuildersTest, BlankParagraphsAndLineBreaks) {
    CSourceDocImporter im(&doc, nullptr);
    // A fixed seed keeps the importer's random choices the same from run to run.
    im.SetRandomSeed(1);
    // A lone line break before any screen is dropped and makes no screen.
    Place(im, u"\n");
    EXPECT_EQ(ScreenCount(), 0);
    Place(im, u"First\n");
    CComponentTextbox* box = PageClassicBox(im.m_pCurrentScreen);
    ASSERT_NE(box, nullptr);
    for (int i = 0; i < 3; ++i) {
        Place(im, u"\n");
    }
    // The paragraphs go in with "\n" and the box holds "\r". "First\r" gets one more "\r" from the
    // first blank paragraph, the next two add nothing, and "Second\r" follows.
    Place(im, u"Second\n");
    // Of three empty paragraphs only the first adds an empty line.
    EXPECT_EQ(box->GetEdit().GetText(), CString(u"First\r\rSecond\r"));
    // A new screen asked for by "\n": the screen is started, the line break dropped.
    Place(im, u"\n", TRUE);
    EXPECT_EQ(ScreenCount(), 2);
    EXPECT_TRUE(PageClassicBox(im.m_pCurrentScreen)->GetEdit().GetText().IsEmpty());
    // A heading on a pending paragraph question screen is dropped.
    im.m_bCompleteParagraphPending = TRUE;
    Place(im, u"Heading\n", FALSE, TRUE);
    EXPECT_TRUE(PageClassicBox(im.m_pCurrentScreen)->GetEdit().GetText().IsEmpty());
    im.m_bCompleteParagraphPending = FALSE;
}

TEST_F(PageBuildersTest, ListsAlignmentAndIndent) {
    CSourceDocImporter im(&doc, nullptr);
    im.SetRandomSeed(1);
    struct Case {
        BOOL list;
        int listType;
        int alignment;
        WORD numbering;
        WORD align;
    };
    // The cases build on each other, as all paragraphs go into the importer one after another.
    // List type 2 gives bullets, 3 and 5 give numbers; alignment 1 centres and 2 sets to the
    // right. Changing the order would change what the last case proves.
    const Case cases[] = {
        {TRUE, 2, 0, PFN_BULLET, PFA_LEFT},
        {TRUE, 3, 0, PFN_ARABIC, PFA_LEFT},
        {TRUE, 5, 0, PFN_ARABIC, PFA_LEFT},
        {FALSE, 0, 2, 0, PFA_RIGHT},
        {FALSE, 0, 1, 0, PFA_CENTER},
        // Alignment 0 after a centred paragraph leaves the alignment as it was.
        {FALSE, 0, 0, 0, PFA_CENTER},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(n);
        Place(im, CString::Formatted(u"Paragraph %d\n", n++), FALSE, FALSE, c.list, c.listType, c.alignment);
        kv::rtf::RichEditModel& m = PageClassicBox(im.m_pCurrentScreen)->GetEdit();
        const long end = m.GetTextLength();
        // The text ends in the paragraph's own break, so the very end would lie behind the
        // paragraph. Two characters back, the empty selection stands inside it and the format read
        // is that of the paragraph just placed.
        m.SetSel(end - 2, end - 2);
        PARAFORMAT2 pf;
        m.GetParaFormat(pf);
        // Numbering and alignment behave differently: the first paragraph after the lists is back
        // at 0, no numbering, although no case asks for its removal, while an alignment of 0 keeps
        // the one before.
        EXPECT_EQ(pf.wNumbering, c.numbering);
        EXPECT_EQ(pf.wAlignment, c.align);
    }
}

TEST_F(PageBuildersTest, OverflowMovesTextOnToTheNextScreen) {
    // A second body paragraph that does not fit moves whole to the next screen.
    {
        CSourceDocImporter im(&doc, nullptr);
        im.SetRandomSeed(1);
        Place(im, Long(15, 0));
        ASSERT_EQ(ScreenCount(), 1);
        // The text is kept before the second paragraph arrives, to show afterwards that the first
        // screen was not touched, neither cut nor filled up with the start of the new paragraph.
        const CString kept = PageClassicBox(im.m_pCurrentScreen)->GetEdit().GetText();
        Place(im, Long(60, 100));
        ASSERT_GE(ScreenCount(), 2);
        CMetaMPage* first = doc.Screens.GetHead();
        EXPECT_EQ(PageClassicBox(first)->GetEdit().GetText(), kept);
        const CString next = PageClassicBox(doc.Screens.GetAt(doc.Screens.FindIndex(1)))->GetEdit().GetText();
        // "Sentence 100" is twelve characters long and is the first sentence of the second
        // paragraph, so nothing of that paragraph stayed behind.
        EXPECT_EQ(next.Left(12), CString(u"Sentence 100"));
    }
    // A long first paragraph is split between sentences, and the last whole sentence that still
    // fitted moves on with the rest.
    {
        while (!doc.Screens.IsEmpty()) {
            delete doc.Screens.RemoveHead();
        }
        CSourceDocImporter im(&doc, nullptr);
        im.SetRandomSeed(1);
        Place(im, Long(120, 0));
        ASSERT_GE(ScreenCount(), 2);
        const CString a = PageClassicBox(doc.Screens.GetHead())->GetEdit().GetText();
        const CString b = PageClassicBox(doc.Screens.GetAt(doc.Screens.FindIndex(1)))->GetEdit().GetText();
        CString aTrim = a;
        // The box may end in a blank or a break, so these go first. The last character left must
        // then be a full stop, which a cut in the middle of a sentence would not give.
        aTrim.TrimRight();
        EXPECT_EQ(aTrim.Right(1), CString(u".")) << a.ToUtf8();
        EXPECT_EQ(b.Left(9), CString(u"Sentence ")) << b.ToUtf8();
        const std::vector<std::string> joined = PageWords(a + u" " + b);
        std::vector<std::string> words;
        // The text may need more than two screens, so the words are gathered from all of them
        // before they are compared with the paragraph as it went in.
        for (POSITION pos = doc.Screens.GetHeadPosition(); pos != nullptr;) {
            for (const std::string& w :
                 PageWords(PageClassicBox(doc.Screens.GetNext(pos))->GetEdit().GetText())) {
                words.push_back(w);
            }
        }
        EXPECT_EQ(words, PageWords(Long(120, 0)));
    }
}

TEST_F(PageBuildersTest, AHeadingAtTheEndOfAFullBoxMovesWithItsText) {
    CSourceDocImporter im(&doc, nullptr);
    im.SetRandomSeed(1);
    Place(im, Long(15, 0));
    Place(im, Long(6, 50));
    Place(im, u"The heading\n", FALSE, TRUE);
    // The 60 sentences do not fit under what the first screen already holds. The heading stands
    // directly before them and must not stay behind alone at the foot of that screen, so it has to
    // open the second one.
    Place(im, Long(60, 200));
    ASSERT_GE(ScreenCount(), 2);
    CComponentTextbox* box = PageClassicBox(doc.Screens.GetAt(doc.Screens.FindIndex(1)));
    kv::rtf::RichEditModel& m = box->GetEdit();
    EXPECT_EQ(m.GetText().Left(11), CString(u"The heading"));
    // Three characters inside the heading are enough to read its format, which shows that bold and
    // size moved along with the text.
    m.SetSel(0, 3);
    CHARFORMAT2 cf;
    m.GetSelectionCharFormat(cf);
    EXPECT_TRUE(cf.dwEffects & CFE_BOLD);
    // Character heights are given in twips, 20 to a point. The heading is 2 points larger than the
    // 12-point text: 14 x 20 = 280.
    EXPECT_EQ(cf.yHeight, (12 + 2) * 20);
    EXPECT_EQ(PageClassicBox(doc.Screens.GetHead())->GetEdit().GetText().Find(u"The heading"), -1);
}

TEST_F(PageBuildersTest, TablesGoIntoAFittingSlotOrOntoScreensOfTheirOwn) {
    IMPORT_FIXTURE(path, "tables.docx");
    doc.TemplateType = 1; // a picture slot beside the text
    doc.GraphicSize = 2;  // large enough for a 4 by 3 table
    // The document is imported once with classic boxes and once with control boxes. The number and
    // names of the screens must be the same in both.
    for (const int legacy : {1, 0}) {
        SCOPED_TRACE(legacy);
        while (!doc.Screens.IsEmpty()) {
            delete doc.Screens.RemoveHead();
        }
        doc.KeepClassicTextboxes = legacy;
        ASSERT_TRUE(ImportTopics({path}, FALSE));
        std::vector<std::string> names;
        for (POSITION pos = doc.Screens.GetHeadPosition(); pos != nullptr;) {
            names.push_back(doc.Screens.GetNext(pos)->GetName().ToUtf8());
        }
        // The 4x3 table replaced the slot of the first screen; 5x3 and 4x4 got screens of their
        // own, each followed by a new text screen.
        ASSERT_EQ(names.size(), 5u);
        EXPECT_EQ(names[1], "Untitled table");
        EXPECT_EQ(names[3], "Untitled table");
        CMetaMPage* first = doc.Screens.GetHead();
        // The call returns the number of picture components and fills an array with room for two.
        // Only the number matters here, so a temporary array is enough: it lives until the end of
        // the statement.
        EXPECT_EQ(first->GetImageComponents(std::array<CComponentBase*, 2>{}.data()), 0);
        const std::string text = ScreenText(first);
        EXPECT_NE(text.find("Before the 4x3 table."), std::string::npos);
        EXPECT_NE(text.find("After the 4x3 table."), std::string::npos);
        // Only with classic boxes is the table an object of its own type whose rows and columns
        // can be asked for. With control boxes its cells are inside a text box, and the text
        // checks have to do.
        if (legacy) {
            ASSERT_EQ(first->ComponentsOfType(kv::kTable).size(), 1u);
            auto* table = dynamic_cast<CComponentTable*>(first->ComponentsOfType(kv::kTable)[0]);
            ASSERT_NE(table, nullptr);
            EXPECT_EQ(table->GetRows(), 4);
            EXPECT_EQ(table->GetColumns(), 3);
        }
        // Index 2 is the text screen after the 5x3 table, which shows that the text goes on behind
        // the table's screen and not on it.
        EXPECT_NE(ScreenText(doc.Screens.GetAt(doc.Screens.FindIndex(2))).find("After the 5x3 table."),
                  std::string::npos);
    }
}

TEST_F(PageBuildersTest, ATableInAControlBoxKeepsEveryCellTextWithOrWithoutTheSourceFonts) {
    IMPORT_FIXTURE(path, "tables.docx");
    doc.TemplateType = 1;
    doc.GraphicSize = 2;
    doc.KeepClassicTextboxes = 0;
    for (const int sourceFonts : {0, 1}) {
        SCOPED_TRACE(sourceFonts);
        while (!doc.Screens.IsEmpty()) {
            delete doc.Screens.RemoveHead();
        }
        // The setting changes the way a table comes in: with the source fonts it is pasted as a
        // real table, as the test after this one shows. The texts of the cells have to arrive
        // either way.
        doc.UseSourceDocumentFonts = sourceFonts;
        ASSERT_TRUE(ImportTopics({path}, FALSE));
        std::string texts;
        for (POSITION pos = doc.Screens.GetHeadPosition(); pos != nullptr;) {
            // The bar keeps the end of one screen and the start of the next from forming a cell
            // name together.
            texts += ScreenText(doc.Screens.GetNext(pos)) + "|";
        }
        for (const auto& [rows, columns] : {std::pair{4, 3}, std::pair{5, 3}, std::pair{4, 4}}) {
            for (int r = 1; r <= rows; ++r) {
                for (int c = 1; c <= columns; ++c) {
                    const std::string cell = "R" + std::to_string(r) + "C" + std::to_string(c);
                    EXPECT_NE(texts.find(cell), std::string::npos) << rows << "x" << columns << " " << cell;
                }
            }
        }
    }
}

// With the source document's fonts a table is pasted as a table: its cells, their shading and
// borders, and the runs' character styles.
TEST_F(PageBuildersTest, WithTheSourceFontsATableComesInAsATableWithItsFormatting) {
    IMPORT_FIXTURE(path, "styledtable.docx");
    doc.KeepClassicTextboxes = 0;
    doc.UseSourceDocumentFonts = 1;
    ASSERT_TRUE(ImportTopics({path}, FALSE));
    kv::rtf::RichTextControl* control = nullptr;
    long at = -1;
    // Looks for the first control box that holds the text of the first cell. The break leaves only
    // the inner loop; the outer one ends because control is then set.
    for (POSITION pos = doc.Screens.GetHeadPosition(); pos != nullptr && control == nullptr;) {
        for (CComponentBase* c : doc.Screens.GetNext(pos)->ComponentsOfType(kv::kTextbox2)) {
            auto* box = dynamic_cast<CComponentTextbox2*>(c);
            // The position is assigned inside the condition, after the null test, so at keeps the
            // place of the hit for TableAtPosition. Find gives a negative value when the text is
            // missing, and 0 is a valid hit.
            if (box != nullptr && (at = box->GetControl().Find(u"S R1C1", 0, 0)) >= 0) {
                control = &box->GetControl();
                break;
            }
        }
    }
    ASSERT_NE(control, nullptr);
    const int id = control->TableAtPosition(at);
    // Any id above 0 means that the position lies in a table. If the cells had come in as lines
    // the text would still be found, so this is the check that tells the two apart.
    ASSERT_GT(id, 0) << "the cells came in as lines";
    for (int r = 1; r <= 3; ++r) {
        for (int c = 1; c <= 2; ++c) {
            const CString text = control->GetCellText(id, r, c);
            EXPECT_NE(text.Find(CString::Formatted(u"S R%dC%d", r, c)), -1)
                << r << "," << c << ": " << text.ToUtf8();
        }
    }
    // The value is a colour packed into an int: yellow for the first cell and white for its
    // neighbour, so the shading of one cell has not spread to the next.
    EXPECT_EQ(control->GetCellAttribute(id, 1, 1, 4), static_cast<int>(RGB(255, 255, 0)));
    EXPECT_EQ(control->GetCellAttribute(id, 1, 2, 4), static_cast<int>(RGB(255, 255, 255)));
    EXPECT_EQ(control->GetCellAttribute(id, 3, 1, 8), 3); // its own 3-point bottom border
    const long keyword = control->Find(u"Keyword", 0, 0);
    ASSERT_GE(keyword, 0);
    // Has to come before the reads below, which are meant for the selected characters. The lengths
    // 7 and 6 are those of "Keyword" and "S R2C2".
    control->SetFormatSelection(true);
    control->SetSelStart(keyword);
    control->SetSelLength(7);
    EXPECT_EQ(control->GetBold(), 1);
    EXPECT_EQ(control->GetItalic(), 1);
    control->SetSelStart(control->Find(u"S R2C2", 0, 0));
    control->SetSelLength(6);
    // The counter-check: a cell without the style must not be bold, or the bold above could come
    // from the whole table.
    EXPECT_EQ(control->GetBold(), 0);
}

TEST_F(PageBuildersTest, TheFirstTableOfADocumentGetsItsOwnScreen) {
    IMPORT_FIXTURE(path, "firsttable.docx");
    doc.TemplateType = 1;
    doc.GraphicSize = 2;
    // Layout and picture size are those of the test with the fitting slot, but no text screen
    // exists yet when the table arrives. It gets its own screen first, and the text after it
    // starts the second.
    ASSERT_TRUE(ImportTopics({path}, FALSE));
    ASSERT_EQ(ScreenCount(), 2);
    EXPECT_EQ(doc.Screens.GetHead()->GetName(), CString(u"Untitled table"));
    EXPECT_NE(ScreenText(doc.Screens.GetTail()).find("Text after the first table."), std::string::npos);
}

TEST_F(PageBuildersTest, ATallTableInAControlBoxIsWidenedBy50) {
    CSourceDocImporter im(&doc, nullptr);
    doc.KeepClassicTextboxes = 0;
    doc.UseSourceDocumentFonts = 0;
    kv::office::WordDocument word;
    kv::office::WordTable table;
    const int rows = 40;
    // Each row is one cell with one paragraph of three characters, "ab" and its break. Row r
    // covers the positions 3r to 3r + 3, so row 2 runs from 6 to 9 and the whole table from 0 to
    // 120. The paragraph's index equals the row's number, which is what the cell refers to.
    for (int r = 0; r < rows; ++r) {
        kv::office::WordParagraph p;
        p.start = r * 3;
        p.end = r * 3 + 3;
        p.text = u"ab\r";
        p.table = 0;
        word.paragraphs.push_back(p);
        kv::office::WordCell cell;
        cell.firstParagraph = cell.lastParagraph = r;
        cell.width = 100;
        cell.height = 20;
        table.rows.push_back({cell});
    }
    table.start = 0;
    table.end = rows * 3;
    // The last paragraph is counted in: with 40 rows it has index 39, while the end position 120
    // lies just behind the text.
    table.lastParagraph = rows - 1;
    im.m_pWordDocument = &word;
    im.BuildTable(table);
    ASSERT_EQ(ScreenCount(), 1);
    const auto boxes = doc.Screens.GetHead()->ComponentsOfType(kv::kTextbox2);
    ASSERT_EQ(boxes.size(), 1u);
    // The expected width comes from the importer's own measuring and not from a fixed number, so
    // the test covers just the 50 added for the height of 40 rows of 20 each.
    EXPECT_EQ(boxes[0]->GetRect().Width(), im.MeasureWordTable(table).cx + 50);
    // The table's box must not stay the one in use.
    EXPECT_EQ(im.m_nTextboxInUse, -1);
    // The document is declared after the importer and is destroyed before it. Clearing the pointer
    // keeps the importer from holding a dead document in its destructor.
    im.m_pWordDocument = nullptr;
}

TEST_F(PageBuildersTest, ATableThatCannotBeMeasuredShowsOneMessageAndNoScreen) {
    CSourceDocImporter im(&doc, nullptr);
    kv::office::WordDocument word;
    // A table without rows gives nothing to measure. The failure has to be noticed before a screen
    // is made, as none may be left behind, and it is reported once.
    kv::office::WordTable table;
    im.m_pWordDocument = &word;
    im.BuildTable(table);
    EXPECT_EQ(ScreenCount(), 0);
    EXPECT_EQ(Messages().size(), 1u);
    im.m_pWordDocument = nullptr;
}

TEST_F(PageBuildersTest, WithTextOnlySourcePicturesAnOverflowingBoxLosesItsPlaceholder) {
    CSourceDocImporter im(&doc, nullptr);
    im.SetRandomSeed(1);
    im.m_bTextOnlySourcePictures = TRUE;
    Place(im, Long(5, 0));
    CMetaMPage* first = im.m_pCurrentScreen;
    // Makes sure that there is a picture slot to lose; without one the check for zero slots
    // further down would prove nothing.
    ASSERT_GT(im.m_nPictureCount, 0);
    const CRect before = PageClassicBox(first)->GetRect();
    // The 80 sentences do not fit beside the slot, so the first screen gives up its placeholder
    // and its text box takes the room.
    Place(im, Long(80, 100));
    CComponentBase* slots[2] = {nullptr, nullptr};
    EXPECT_EQ(first->GetImageComponents(slots), 0);
    const CRect after = PageClassicBox(first)->GetRect();
    EXPECT_EQ(after, CSourceDocImporter::ContentArea());
    // The box must really have grown. Had it covered the content area from the start, the check
    // above would pass without any change.
    EXPECT_NE(after, before);
}
