// One Word document read into screens: its pictures taken out, its paragraphs walked by style
// ("stem", "option", "optionyes", "kv_glossary", "kv_description", headings, body text) and its
// tables, body paragraphs handed to the page builders.
#include "import/SourceDocImporter.h"

#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "document/builders/QuestionScreens.h"
#include "import/ImportUpkeep.h"
#include "platform/base/MessageBox.h"
#include "platform/base/UserFolders.h"
#include "platform/office/WordApplication.h"
#include "shell/ProgramInfo.h"

#include <climits>
#include <filesystem>

namespace {
enum WordReadingKind {
    kKindNone = 0,
    kKindBody = 1,
    kKindStem = 3,
    kKindOption = 4,
    kKindCorrect = 5,
    kKindTerm = 6,
    kKindDescription = 7
};

constexpr const char16_t* kDocumentFailed = u"The document %s could not be imported:\n\n%s";
constexpr const char16_t* kNoGlossaryName = u"No Glossary Item Name";

// The file name without folder and extension, with every character other than letters, digits,
// '-' and '_' replaced, for names of files made from it.
CString WordReadingDocumentName(const CString& path) {
    CString name = path.Mid(path.ReverseFind(u'/') + 1);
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
    return name.IsEmpty() ? CString(u"document") : name;
}
} // namespace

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
    m_pWordDocument = doc.get();
    m_bTopicDocumentRead = TRUE;
    if (m_pDoc->IncludeSourceDocGraphics == 1) {
        TakeSourcePictures(*doc);
    }
    const BOOL walked = WalkParagraphs(*doc);
    m_pWordDocument = nullptr;
    doc.reset();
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
    std::filesystem::remove_all(folder, ec);
    std::filesystem::create_directories(folder, ec);
    m_sourcePictures.clear();
    kv::office::TransferBuffer& buffer = kv::office::TheTransferBuffer();
    buffer.Clear();
    for (const kv::office::WordPicture& picture : doc.inlinePictures) {
        kv::office::WordApplication::CopyPicture(picture, buffer);
        PasteSourcePicture(picture.position);
    }
    for (auto it = doc.floatingPictures.rbegin(); it != doc.floatingPictures.rend(); ++it) {
        kv::office::WordApplication::CopyPicture(*it, buffer);
        PasteSourcePicture(it->position);
    }
    if (m_pDoc->TemplateType == 15 && !m_sourcePictures.empty()) {
        m_bTextOnlySourcePictures = TRUE;
    }
}

void CSourceDocImporter::FinishTextScreen() {
    FillPictureSlots();
    CComponentBase* first = m_pTextboxes[0] != nullptr ? m_pTextboxes[0] : m_pRichTextboxes[0];
    NameScreenFromTextbox(first, m_pCurrentScreen);
}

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
        if (m_pCurrentScreen != nullptr) {
            kv::import::RefreshThumbnail(m_pCurrentScreen);
            kv::import::LeaveScreen(m_pCurrentScreen);
        }
        m_pCurrentScreen = screen;
        kv::import::RefreshQuestionLayout(screen);
    }
    CString next;
    NextOutlineNumber(m_strScreenOutline, next);
    m_strScreenOutline = next;
    m_bCompleteParagraphPending = FALSE;
    m_bDropdownPending = FALSE;
    m_bFirstScreenOfTopic = FALSE;
}

BOOL CSourceDocImporter::WalkParagraphs(const kv::office::WordDocument& doc) {
    CKestrovaDoc& course = *m_pDoc;
    kv::import::PageBuilders* builders = kv::import::GetPageBuilders();
    int kind = kKindNone;
    int lastNotGlossary = kKindNone;
    CString term;
    CString description;
    std::size_t tableIndex = doc.tables.empty() ? 0 : 1;
    for (int i = 1; i <= doc.ParagraphCount(); ++i) {
        const kv::office::WordParagraph& p = *doc.Paragraph(i);
        if (tableIndex > 0 && doc.tables[tableIndex - 1].start == p.start) {
            const kv::office::WordTable& table = doc.tables[tableIndex - 1];
            m_nTopicWords += doc.WordCount(table.start, table.end);
            if (builders != nullptr && !builders->BuildTable(*this, table, doc)) {
                return FALSE;
            }
            i += table.lastParagraph - table.firstParagraph;
            tableIndex = tableIndex < doc.tables.size() ? tableIndex + 1 : 0;
            continue;
        }
        const BOOL list = p.listType > 0;
        int start = p.start;
        int end = p.end;
        if (course.UseSourceDocumentFonts) {
            if (list) {
                while (i < doc.ParagraphCount() && doc.Paragraph(i + 1)->listType > 0 &&
                       doc.Paragraph(i + 1)->table < 0) {
                    ++i;
                }
                end = doc.Paragraph(i)->end;
            }
            kv::office::WordApplication::CopyRange(doc, start, end, kv::office::TheTransferBuffer());
        }
        m_nTopicWords += doc.WordCount(start, end);
        CString text = CleanWordText(doc.Text(start, end));
        CString style = p.style;
        const int previous = (kind == kKindTerm || kind == kKindDescription) ? lastNotGlossary : kind;
        int now = kKindBody;
        if (style.CompareNoCase(u"stem") == 0) {
            now = kKindStem;
        } else if (style.CompareNoCase(u"option") == 0) {
            now = kKindOption;
        } else if (style.CompareNoCase(u"optionyes") == 0) {
            now = kKindCorrect;
        } else if (style.CompareNoCase(u"kv_glossary") == 0) {
            now = kKindTerm;
        } else if (style.CompareNoCase(u"kv_description") == 0) {
            now = kKindDescription;
        }

        if (now == kKindTerm) {
            if (!description.IsEmpty()) {
                AddGlossaryEntry(term.IsEmpty() ? CString(kNoGlossaryName) : term, description);
                term.Empty();
                description.Empty();
            }
            term = text;
            term.Remove(u'\n');
        } else if (now == kKindDescription) {
            description += text;
        } else if (now == kKindBody) {
            // Body text ends a pending question; one right after a stem (no options) is built as
            // a question without options rather than losing the paragraph.
            if (previous == kKindStem || previous == kKindOption || previous == kKindCorrect) {
                BuildPendingQuestion();
            }
            kv::import::ParagraphCall call;
            call.heading = style.Find(u"Heading") >= 0;
            const bool pageBreak = !text.IsEmpty() && text[0] == u'\x0c';
            call.newScreen = course.ForceNewPage && ((course.UseSrcWordHeadings && call.heading) ||
                                                     (course.UseSrcPageBreaks && pageBreak));
            if (pageBreak) {
                text.Delete(0);
            }
            call.text = text;
            call.list = list;
            call.listType = p.listType;
            call.alignment = p.alignment;
            call.leftIndent = p.leftIndent;
            call.start = start;
            call.end = end;
            call.legacy = course.KeepClassicTextboxes;
            call.formatted = course.UseSourceDocumentFonts && !m_bCompleteParagraphPending &&
                             !m_bDropdownPending && AcceptParagraph(text);
            if (builders != nullptr && !builders->BuildParagraph(*this, call, doc)) {
                return FALSE;
            }
        } else {
            if (now == kKindStem) {
                if (previous == kKindBody) {
                    if (m_bCompleteParagraphPending) {
                        FinishCompleteParagraph();
                        m_bCompleteParagraphPending = FALSE;
                        if (m_pCurrentScreen != nullptr) {
                            m_pCurrentScreen->SetName(u"Complete Paragraph");
                        }
                    } else if (m_bDropdownPending) {
                        FinishDropdown();
                        m_bDropdownPending = FALSE;
                        if (m_pCurrentScreen != nullptr) {
                            m_pCurrentScreen->SetName(u"Dropdown");
                        }
                    } else if (m_nTextboxInUse >= 0 && m_pCurrentScreen != nullptr) {
                        FinishTextScreen();
                    }
                    kv::import::RefreshTreeText(m_pCurrentScreen);
                    kv::import::RefreshThumbnail(m_pCurrentScreen);
                } else if (previous == kKindStem || previous == kKindOption || previous == kKindCorrect) {
                    BuildPendingQuestion();
                }
            }
            if (text.Right(1) == u"\n") {
                text = text.Left(text.GetLength() - 1);
            }
            if (now == kKindStem) {
                m_question.Reset();
                m_question.SetStem(text);
            } else {
                m_question.AddOption(text, now == kKindCorrect ? 1 : 0);
            }
            m_nTextboxInUse = -1;
        }
        kind = now;
        if (now != kKindTerm && now != kKindDescription) {
            lastNotGlossary = now;
        }
    }

    if (!term.IsEmpty()) {
        AddGlossaryEntry(term, description);
    }
    const int last = (kind == kKindTerm || kind == kKindDescription) ? lastNotGlossary : kind;
    if (m_bCompleteParagraphPending || m_bDropdownPending) {
        const bool completeParagraph = m_bCompleteParagraphPending;
        if (completeParagraph) {
            FinishCompleteParagraph();
        } else {
            FinishDropdown();
        }
        m_bCompleteParagraphPending = FALSE;
        m_bDropdownPending = FALSE;
        if (m_pCurrentScreen != nullptr) {
            if (m_pTextboxes[0] != nullptr) {
                NameScreenFromTextbox(m_pTextboxes[0], m_pCurrentScreen);
            } else {
                m_pCurrentScreen->SetName(completeParagraph ? u"Complete Paragraph" : u"Dropdown");
            }
        }
    } else if (last == kKindBody && m_nTextboxInUse >= 0) {
        FinishTextScreen();
    } else if (last == kKindStem || last == kKindOption || last == kKindCorrect) {
        BuildPendingQuestion();
    }
    return TRUE;
}
