// One Word document read into screens: its pictures taken out, its paragraphs walked by style
// ("stem", "option", "optionyes", "kv_glossary", "kv_description", headings, body text) and its
// tables, body paragraphs handed to the page builders.
#include "import/SourceDocImporter.h"

#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "document/builders/QuestionScreens.h"
#include "import/ImportServices.h"
#include "import/ImportUpkeep.h"
#include "platform/base/files/UserFolders.h"
#include "platform/base/system/MessageBox.h"
#include "platform/office/WordApplication.h"
#include "shell/ProgramInfo.h"

#include <climits>
#include <filesystem>
#include <utility>

namespace {
using kv::import::WordParagraphKind;

constexpr const char16_t* kDocumentFailed = u"The document %s could not be imported:\n\n%s";
// Stands in for the term when a description comes before the first term.
constexpr const char16_t* kNoGlossaryName = u"No Glossary Item Name";

// The file name without folder and extension, with every character other than letters, digits,
// '-' and '_' replaced, for names of files made from it.
CString WordReadingDocumentName(const CString& path) {
    // "/a/My Plan.v2.docx" becomes "My_Plan_v2". Without a slash ReverseFind gives -1, so the name
    // starts at 0 and the whole path is used.
    CString name = path.Mid(path.ReverseFind(u'/') + 1);
    // A dot at position 0 does not count as the start of an extension, so ".docx" becomes "_docx"
    // and not an empty name.
    if (const int dot = name.ReverseFind(u'.'); dot > 0) {
        name = name.Left(dot);
    }
    for (int i = 0; i < name.GetLength(); ++i) {
        const char16_t c = name[i];
        const bool plain = (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') ||
                           c == u'-' || c == u'_';
        if (!plain) {
            name.SetAt(i, u'_');
        }
    }
    // The name is empty when the path is empty or ends in a slash. The folder built from it in
    // TakeSourcePictures needs a name, since that folder is emptied first.
    return name.IsEmpty() ? CString(u"document") : name;
}

// Style names are compared whole and without regard to case. Headings and unknown styles count as
// body text, and BodyParagraphCall sorts out the headings.
WordParagraphKind KindOfStyle(const CString& style) {
    static constexpr std::pair<const char16_t*, WordParagraphKind> kStyles[] = {
        {u"stem", WordParagraphKind::Stem},
        {u"option", WordParagraphKind::Option},
        {u"optionyes", WordParagraphKind::Correct},
        {u"kv_glossary", WordParagraphKind::Term},
        {u"kv_description", WordParagraphKind::Description},
    };
    for (const auto& [name, kind] : kStyles) {
        if (style.CompareNoCase(name) == 0) {
            return kind;
        }
    }
    return WordParagraphKind::Body;
}

// A stem or an option: part of a question not built yet.
bool IsQuestionPart(WordParagraphKind kind) {
    return kind == WordParagraphKind::Stem || kind == WordParagraphKind::Option ||
           kind == WordParagraphKind::Correct;
}

// The end of paragraph i's range. With the source fonts kept, the list items that follow a list
// item join its range (i moves to the last) and the range goes to the transfer buffer.
int TakeParagraphRange(const kv::office::WordDocument& doc, bool sourceFonts, int& i) {
    // Paragraphs are numbered from 1. The start is read before i moves, so it stays that of the
    // first list item.
    const int start = doc.Paragraph(i)->start;
    if (!sourceFonts) {
        return doc.Paragraph(i)->end;
    }
    if (doc.Paragraph(i)->listType > 0) {
        // With list items at 4, 5 and 6 the range runs from the start of 4 to the end of 6, i
        // becomes 6 and the caller's loop goes on at 7. The count is tested before paragraph i + 1
        // is touched. An item inside a table ends the run, so WalkParagraphs still meets the table
        // at its first paragraph.
        while (i < doc.ParagraphCount() && doc.Paragraph(i + 1)->listType > 0 &&
               doc.Paragraph(i + 1)->table < 0) {
            ++i;
        }
    }
    const int end = doc.Paragraph(i)->end;
    kv::office::WordApplication::CopyRange(doc, start, end, kv::office::TheTransferBuffer());
    return end;
}

// What the builders get for a body paragraph (all but whether its rich text is taken).
kv::import::ParagraphCall BodyParagraphCall(const CKestrovaDoc& course, const kv::office::WordParagraph& p,
                                            int start, int end, CString text) {
    kv::import::ParagraphCall call;
    // The word may stand anywhere in the style name but must have this capital letter, so "Heading
    // 2" counts and "heading 2" does not.
    call.heading = p.style.Find(u"Heading") >= 0;
    const bool pageBreak = !text.IsEmpty() && text[0] == u'\x0c';
    // ForceNewPage is the main switch: without it neither a heading nor a page break starts a
    // screen.
    call.newScreen = course.ForceNewPage &&
                     ((course.UseSrcWordHeadings && call.heading) || (course.UseSrcPageBreaks && pageBreak));
    // The form feed is taken out of the text even when page breaks are not used to start screens.
    if (pageBreak) {
        text.Delete(0);
    }
    call.text = text;
    call.list = p.listType > 0;
    call.listType = p.listType;
    call.alignment = p.alignment;
    call.leftIndent = p.leftIndent;
    call.start = start;
    call.end = end;
    call.legacy = course.KeepClassicTextboxes;
    return call;
}

// Glossary paragraphs: a term, then its description's paragraphs. A term's entry is added when
// the next term comes (a term without a description is dropped) or at the document's end.
class GlossaryReading {
public:
    explicit GlossaryReading(CSourceDocImporter& importer) : m_importer(importer) {}
    // The terms A and B with the descriptions x and y are added as A with x when B arrives, and as
    // B with y in Finish. The first term finds no description waiting, so nothing is added for it.
    void Term(const CString& text) {
        if (!m_description.IsEmpty()) {
            m_importer.AddGlossaryEntry(m_term.IsEmpty() ? CString(kNoGlossaryName) : m_term, m_description);
            m_description.Empty();
        }
        m_term = text;
        // The paragraph's line end would otherwise become part of the term.
        m_term.Remove(u'\n');
    }
    // Description paragraphs are joined as they come, with no separator added, so line breaks
    // between them are those of the texts themselves.
    void Description(const CString& text) { m_description += text; }
    void Finish() {
        // The test is on the term here, so a last term is added even when its description is
        // empty.
        if (!m_term.IsEmpty()) {
            m_importer.AddGlossaryEntry(m_term, m_description);
        }
    }

private:
    CSourceDocImporter& m_importer;
    CString m_term;
    CString m_description;
};
} // namespace

// Word is started for the first document and kept for the next ones. The failure paths end it
// again and return FALSE, so a later call starts it anew.
BOOL CSourceDocImporter::ReadWordDocument(const CString& path, CMetaMPage* /*topicScreen*/) {
    if (!m_word) {
        m_word = std::make_unique<kv::office::WordApplication>();
    }
    CString error;
    std::unique_ptr<kv::office::WordDocument> doc = m_word->Open(path, error);
    if (!doc) {
        AfxMessageBox(CString::Formatted(kDocumentFailed, path, error));
        EndWord();
        return FALSE;
    }
    // A borrowed pointer, set for the length of the walk. It is cleared before the document is
    // released, so it does not outlive what it points to.
    m_pWordDocument = doc.get();
    m_bTopicDocumentRead = TRUE;
    if (m_pDoc->IncludeSourceDocGraphics == 1) {
        TakeSourcePictures(*doc);
    }
    const BOOL walked = WalkParagraphs(*doc);
    m_pWordDocument = nullptr;
    doc.reset();
    // The document has already been released here, so Word is not ended while one of its documents
    // is open.
    if (!walked) {
        EndWord();
        return FALSE;
    }
    m_nTextboxInUse = -1;
    if (m_pCurrentScreen != nullptr) {
        kv::import::RefreshThumbnail(m_pCurrentScreen);
        kv::import::LeaveScreen(m_pCurrentScreen);
    }
    if (!PlaceWaitingPictures(INT_MAX)) {
        EndWord();
        return FALSE;
    }
    CompleteObjectivesScreen();
    return TRUE;
}

void CSourceDocImporter::TakeSourcePictures(const kv::office::WordDocument& doc) {
    m_strDocumentName = WordReadingDocumentName(doc.path);
    m_strTempFolder = kv::GetUserDataFolder() + u"/Dunmarle/Kestrova" +
                      kv::MajorVersionOf(kv::GetProgramVersion()) + u"/tmp/" + m_strDocumentName + u"/";
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::u8path(m_strTempFolder.ToUtf8());
    // Leftovers of an earlier import are removed before new pictures arrive. The folder is named
    // after the file alone, so two documents of the same name in different folders share it. With
    // the error code passed, a failure here does not throw.
    std::filesystem::remove_all(folder, ec);
    std::filesystem::create_directories(folder, ec);
    m_sourcePictures.clear();
    kv::office::TransferBuffer& buffer = kv::office::TheTransferBuffer();
    buffer.Clear();
    for (const kv::office::WordPicture& picture : doc.inlinePictures) {
        // One buffer serves all the pictures, so each is pasted before the next is copied.
        kv::office::WordApplication::CopyPicture(picture, buffer);
        PasteSourcePicture(picture.position);
    }
    // Floating pictures are taken from the last to the first, unlike the inline ones.
    for (auto it = doc.floatingPictures.rbegin(); it != doc.floatingPictures.rend(); ++it) {
        kv::office::WordApplication::CopyPicture(*it, buffer);
        PasteSourcePicture(it->position);
    }
    if (m_pDoc->TemplateType == 15 && !m_sourcePictures.empty()) {
        m_bTextOnlySourcePictures = TRUE;
    }
}

// The screen is named after the first plain textbox or, where there is none, after the first rich
// one.
void CSourceDocImporter::FinishTextScreen() {
    FillPictureSlots();
    CComponentBase* first = m_pTextboxes[0] != nullptr ? m_pTextboxes[0] : m_pRichTextboxes[0];
    NameScreenFromTextbox(first, m_pCurrentScreen);
}

// Turns the collected stem and options into a screen and makes it the current one. The question
// itself is not cleared here; ReadQuestionParagraph does that when the next stem comes.
void CSourceDocImporter::BuildPendingQuestion() {
    CKestrovaDoc& doc = *m_pDoc;
    kv::FiveTexts options;
    kv::FiveFlags correct{};
    for (std::size_t i = 0; i < 5; ++i) {
        options[i] = m_question.Options()[i];
        correct[i] = m_question.Correct()[i];
    }
    const CString& right = m_bAssessmentTopic ? doc.AssmntFeedBackCorrect : doc.FeedBackCorrect;
    const CString& wrong = m_bAssessmentTopic ? doc.AssmntFeedBackWrong : doc.FeedBackWrong;
    CMetaMPage* screen =
        kv::AddMultipleChoiceScreen(doc, u"Multiple Choice", m_strScreenOutline, nullptr,
                                    m_question.GetStem(), options, correct, right, wrong, FALSE);
    if (screen != nullptr) {
        kv::import::ShowAddedScreen(screen);
        // The previous screen gets its thumbnail and is left before m_pCurrentScreen changes,
        // since afterwards nothing here would point to it.
        if (m_pCurrentScreen != nullptr) {
            kv::import::RefreshThumbnail(m_pCurrentScreen);
            kv::import::LeaveScreen(m_pCurrentScreen);
        }
        m_pCurrentScreen = screen;
        kv::import::RefreshQuestionLayout(screen);
    }
    CString next;
    // The outline number moves on even if no screen was made. The result goes to a separate
    // string, so the number being read is not overwritten meanwhile.
    NextOutlineNumber(m_strScreenOutline, next);
    m_strScreenOutline = next;
    m_bCompleteParagraphPending = FALSE;
    m_bDropdownPending = FALSE;
    m_bFirstScreenOfTopic = FALSE;
}

// Walks the paragraphs once in document order. Tables, glossary entries, body text and question
// parts each go their own way, and a question is built only when a later paragraph or the end
// shows that it is complete. FALSE from a builder stops the walk at once, without the finishing
// steps at the end.
BOOL CSourceDocImporter::WalkParagraphs(const kv::office::WordDocument& doc) {
    kv::import::PageBuilders* builders = kv::import::GetPageBuilders();
    WordParagraphKind last = WordParagraphKind::None; // the last paragraph outside the glossary
    GlossaryReading glossary(*this);
    // Counts from 1, and 0 means that no table is left. One table at a time is waited for, so the
    // tables must be in document order.
    std::size_t tableIndex = doc.tables.empty() ? 0 : 1;
    for (int i = 1; i <= doc.ParagraphCount(); ++i) {
        const kv::office::WordParagraph& p = *doc.Paragraph(i);
        if (tableIndex > 0 && doc.tables[tableIndex - 1].start == p.start) {
            const kv::office::WordTable& table = doc.tables[tableIndex - 1];
            if (!ReadWordTable(doc, table, builders)) {
                return FALSE;
            }
            // A table of paragraphs 5 to 10 moves i from 5 to 10, and the loop's own step goes on
            // to 11. The kind in last is not changed, so a question begun before the table is
            // still pending after it.
            i += table.lastParagraph - table.firstParagraph;
            tableIndex = tableIndex < doc.tables.size() ? tableIndex + 1 : 0;
            continue;
        }
        const int start = p.start;
        // This call may move i over further list items, while p still refers to the first one. The
        // joined range therefore takes its style, alignment and indent from that item.
        const int end = TakeParagraphRange(doc, m_pDoc->UseSourceDocumentFonts != FALSE, i);
        m_nTopicWords += doc.WordCount(start, end);
        const CString text = CleanWordText(doc.Text(start, end));
        const WordParagraphKind now = KindOfStyle(p.style);
        switch (now) {
        case WordParagraphKind::Term:
            // The continue belongs to the loop, not to the switch, so it skips the update of last.
            // Glossary paragraphs between a stem and its options do not break up the question.
            glossary.Term(text);
            continue;
        case WordParagraphKind::Description:
            glossary.Description(text);
            continue;
        case WordParagraphKind::Body:
            if (!ReadBodyParagraph(doc, BodyParagraphCall(*m_pDoc, p, start, end, text), last, builders)) {
                return FALSE;
            }
            break;
        default:
            ReadQuestionParagraph(now, last, text);
            break;
        }
        last = now;
    }
    glossary.Finish();
    // Must come before ReadWordDocument resets m_nTextboxInUse, because that index tells whether a
    // text screen is still to be finished.
    FinishWordParagraphs(last);
    return TRUE;
}

BOOL CSourceDocImporter::ReadWordTable(const kv::office::WordDocument& doc,
                                       const kv::office::WordTable& table,
                                       kv::import::PageBuilders* builders) {
    m_nTopicWords += doc.WordCount(table.start, table.end);
    // Without builders the table is counted and passed over as a success.
    return builders == nullptr || builders->BuildTable(*this, table, doc);
}

BOOL CSourceDocImporter::ReadBodyParagraph(const kv::office::WordDocument& doc,
                                           kv::import::ParagraphCall call, WordParagraphKind previous,
                                           kv::import::PageBuilders* builders) {
    // Body text ends a pending question; one right after a stem (no options) is built as a
    // question without options rather than losing the paragraph.
    if (IsQuestionPart(previous)) {
        BuildPendingQuestion();
    }
    // Comes after the pending question is built, because that clears both flags tested here.
    // AcceptParagraph is called only when source fonts are kept and no paragraph question is
    // pending.
    call.formatted = m_pDoc->UseSourceDocumentFonts && !m_bCompleteParagraphPending && !m_bDropdownPending &&
                     AcceptParagraph(call.text);
    return builders == nullptr || builders->BuildParagraph(*this, call, doc);
}

void CSourceDocImporter::ReadQuestionParagraph(WordParagraphKind now, WordParagraphKind previous,
                                               CString text) {
    // One line end is dropped, so it does not become part of the stem or option.
    if (text.Right(1) == u"\n") {
        text = text.Left(text.GetLength() - 1);
    }
    if (now == WordParagraphKind::Stem) {
        // When the document starts with a stem the previous kind is None, and there is nothing to
        // finish.
        if (previous == WordParagraphKind::Body) {
            FinishScreenBeforeStem();
        } else if (IsQuestionPart(previous)) {
            BuildPendingQuestion();
        }
        // Must follow BuildPendingQuestion, which still reads the old stem and options.
        m_question.Reset();
        m_question.SetStem(text);
    } else {
        m_question.AddOption(text, now == WordParagraphKind::Correct ? 1 : 0);
    }
    // Body text after a question then finds no textbox in use, and a later stem does not finish
    // the same text screen again.
    m_nTextboxInUse = -1;
}

void CSourceDocImporter::FinishScreenBeforeStem() {
    // A pending paragraph question takes the place of the text screen's finish, so the screen is
    // not named twice.
    if (!FinishParagraphQuestion(FALSE) && m_nTextboxInUse >= 0 && m_pCurrentScreen != nullptr) {
        FinishTextScreen();
    }
    kv::import::RefreshTreeText(m_pCurrentScreen);
    kv::import::RefreshThumbnail(m_pCurrentScreen);
}

// Returns FALSE when nothing was pending, which tells the callers to finish a plain text screen
// instead. With both flags set, the complete paragraph is finished and the dropdown flag stays.
BOOL CSourceDocImporter::FinishParagraphQuestion(BOOL nameFromText) {
    // Kept in a local because the member is cleared before the name is chosen.
    const bool completeParagraph = m_bCompleteParagraphPending;
    if (completeParagraph) {
        FinishCompleteParagraph();
        m_bCompleteParagraphPending = FALSE;
    } else if (m_bDropdownPending) {
        FinishDropdown();
        m_bDropdownPending = FALSE;
    } else {
        return FALSE;
    }
    if (m_pCurrentScreen != nullptr) {
        // Without a first textbox the fixed name is used even when a name from the text was asked
        // for.
        if (nameFromText && m_pTextboxes[0] != nullptr) {
            NameScreenFromTextbox(m_pTextboxes[0], m_pCurrentScreen);
        } else {
            m_pCurrentScreen->SetName(completeParagraph ? u"Complete Paragraph" : u"Dropdown");
        }
    }
    return TRUE;
}

// Finishes whatever the last paragraph left open: a paragraph question first, then a text screen,
// then a stem with its options. A document that leaves none of these open changes nothing here.
void CSourceDocImporter::FinishWordParagraphs(WordParagraphKind last) {
    if (FinishParagraphQuestion(TRUE)) {
        m_bDropdownPending = FALSE; // the document's end leaves no question pending
    } else if (last == WordParagraphKind::Body && m_nTextboxInUse >= 0) {
        FinishTextScreen();
    } else if (IsQuestionPart(last)) {
        BuildPendingQuestion();
    }
}
