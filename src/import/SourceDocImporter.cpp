// The run: topics, the main menu, objectives and final performance screens, decks, glossary screens.
#include "import/SourceDocImporter.h"

#include "dialogs/library/GraphicsLibrary.h"
#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "document/Topic.h"
#include "document/builders/FolderScreens.h"
#include "document/builders/ResultScreens.h"
#include "document/builders/ScreenLayouts.h"
#include "import/ImportUpkeep.h"
#include "objects/ComponentBase.h"
#include "objects/ComponentTypes.h"
#include "objects/text/ComponentTextbox.h"
#include "objects/text/ComponentTextbox2.h"
#include "platform/base/files/FileBytes.h"
#include "platform/base/files/Path.h"
#include "platform/base/system/MessageBox.h"
#include "platform/office/DeckDrawingService.h"
#include "platform/office/WordApplication.h"
#include "shell/AppState.h"
#include "shell/LibraryPaths.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>

namespace {
constexpr const char16_t* kMissingLibrary = u"Failed to find images in the following path:\n\n%s\n%s\n%s\n%s";
constexpr const char16_t* kSkippedDocuments = u"These documents were not imported:\n\n%s";
constexpr const char16_t* kNotRead =
    u" (not a Word or PowerPoint document: .doc, .docx, .rtf, .txt, .ppt and .pptx are read)";
constexpr const char16_t* kUnplacedPictures =
    u"Pictures of the documents that could not be placed (%d):\n\n%s";

// Gives the ending in lower case without its dot: "deck.PPTX" gives "pptx". A dot that stands
// before the last slash belongs to a folder, so "/a.b/file" has no ending.
CString ImporterEnding(const CString& path) {
    const int dot = path.ReverseFind(u'.');
    if (dot < 0 || dot < path.ReverseFind(u'/')) {
        return CString();
    }
    CString e = path.Mid(dot + 1);
    return e.MakeLowerAscii();
}

// Something is there (a folder, a pipe or a device too: the reader says what it is not).
bool ImporterFileExists(const CString& path) {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::path(kv::NativePath(path)), ec);
}

// Appends text to a text box of either kind in the face, size and weight given.
void ImporterAppend(CComponentBase* box, const CString& text, const CString& face, int points, bool bold,
                    bool bullets = false) {
    // The casts pick the kind of box; a null pointer or any other component matches neither, and
    // nothing is appended.
    if (auto* classic = dynamic_cast<CComponentTextbox*>(box)) {
        kv::rtf::RichEditModel& edit = classic->GetEdit();
        const long end = edit.GetTextLength();
        // The empty selection at the end takes the format first and the text after it, so the new
        // text comes in already formatted and what stands before it keeps its look.
        edit.SetSel(end, end);
        CHARFORMAT2 cf;
        cf.dwMask = CFM_BOLD | CFM_SIZE | CFM_FACE;
        cf.dwEffects = bold ? CFE_BOLD : 0;
        // Twentieths of a point: 12 points are 240.
        cf.yHeight = points * 20;
        const std::u16string& f = face.str();
        // One place is kept free for the terminator; longer face names are cut.
        std::copy_n(f.begin(), std::min<std::size_t>(f.size(), LF_FACESIZE - 1), cf.szFaceName);
        edit.SetSelectionCharFormat(cf);
        if (bullets) {
            PARAFORMAT2 pf;
            pf.dwMask = PFM_NUMBERING;
            pf.wNumbering = PFN_BULLET;
            edit.SetParaFormat(pf);
        }
        edit.ReplaceSel(text);
    } else if (auto* rich = dynamic_cast<CComponentTextbox2*>(box)) {
        kv::rtf::RichTextControl& control = rich->GetControl();
        control.SetSelStart(-1);
        control.SetFormatSelection(true);
        // An empty face leaves the font the control has at this place.
        if (!face.IsEmpty()) {
            control.SetFontName(face);
        }
        control.SetFontSize(points);
        control.SetBold(bold ? 1 : 0);
        if (bullets) {
            control.SetListType(kv::rtf::RichTextControl::kListBullets);
        }
        control.SetSelectedText(text);
    }
}

// The run's seed from what it imports: the bytes of each topic's document (its name when it cannot
// be read) and the topic's name, so the same documents give the same course.
unsigned ImporterSeed(CTypedPtrList<CPtrList, CTopic*>& topics) {
    std::uint32_t hash = 2166136261u; // FNV-1a
    auto add = [&hash](const std::string& bytes) {
        for (const char c : bytes) {
            // The cast keeps bytes of 0x80 and above from being sign-extended into the upper bits,
            // which would make the hash depend on whether char is signed. The product wraps at 32
            // bits by design of the hash.
            hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
        }
        // Closes each string with a byte that UTF-8 text never contains, so "ab" then "c" does not
        // hash like "a" then "bc".
        hash = (hash ^ 0xFFu) * 16777619u;
    };
    for (POSITION pos = topics.GetHeadPosition(); pos != nullptr;) {
        const CTopic* topic = topics.GetNext(pos);
        std::string bytes;
        const CString source = topic->GetSourceDocument();
        // The fallback uses the file name without its folder, so an unreadable document gives the
        // same seed wherever it lies.
        if (source.IsEmpty() || !kv::ReadFileBytes(source, bytes)) {
            bytes = kv::PathFileName(source).ToUtf8();
        }
        add(bytes);
        add(topic->GetTopicName().ToUtf8());
    }
    return hash;
}

// Accepts null, so that what ImporterComponentAt returns can be passed in directly.
bool ImporterIsTextbox(CComponentBase* c) {
    return c != nullptr && (c->GetType() == kv::kTextbox || c->GetType() == kv::kTextbox2);
}

// Counts from 0 in list order and gives null when the screen has fewer components, so callers must
// test the result.
CComponentBase* ImporterComponentAt(CMetaMPage* screen, int index) {
    int i = 0;
    for (POSITION pos = screen->Components.GetHeadPosition(); pos != nullptr; ++i) {
        CComponentBase* c = screen->Components.GetNext(pos);
        if (i == index) {
            return c;
        }
    }
    return nullptr;
}
} // namespace

CSourceDocImporter::CSourceDocImporter(CKestrovaDoc* doc, kv::GraphicsLibrary* library)
    : m_pDoc(doc), m_pLibrary(library) {}

// Covers a run left before its own EndWord. When Word has already been ended, the second call
// finds m_word empty and does nothing.
CSourceDocImporter::~CSourceDocImporter() {
    EndWord();
}

void CSourceDocImporter::SetInsertPoint(BOOL insertAfter, const CString& outline) {
    m_bInsertAfterCurrent = insertAfter;
    m_strInsertOutline = outline;
}

// Gives 0 to bound - 1: a bound of 5 gives 0 to 4. A bound below 1 gives 0 without drawing, which
// avoids a division by zero and leaves the random sequence where it was.
int CSourceDocImporter::Draw(int bound) {
    if (bound < 1) {
        return 0;
    }
    return static_cast<int>(m_random() % static_cast<unsigned>(bound));
}

void CSourceDocImporter::EndWord() {
    if (m_word) {
        m_word->Quit();
        m_word.reset();
    }
}

void CSourceDocImporter::LeaveCurrent() {
    if (m_pCurrentScreen != nullptr) {
        kv::import::RefreshThumbnail(m_pCurrentScreen);
        kv::import::LeaveScreen(m_pCurrentScreen);
    }
}

BOOL CSourceDocImporter::Import(CTypedPtrList<CPtrList, CTopic*>& topics, BOOL createMainMenu,
                                BOOL topicScreens, const CString& baseOutline) {
    // The outcome is held back while the view is put in order, which happens for a run that
    // stopped early as well.
    const BOOL completed = Run(topics, createMainMenu, topicScreens, baseOutline);
    // Screens the run made may still show objects (filled after they were left): only the one
    // it ended on stays shown.
    if (kv::import::ImportEditView* view = kv::import::GetImportEditView();
        view != nullptr && m_pCurrentScreen != nullptr) {
        view->ShowOnlyCurrent(*m_pDoc, m_pCurrentScreen);
    }
    return completed;
}

BOOL CSourceDocImporter::Run(CTypedPtrList<CPtrList, CTopic*>& topics, BOOL createMainMenu, BOOL topicScreens,
                             const CString& baseOutline) {
    CKestrovaDoc& doc = *m_pDoc;
    // Counters, flags and report lists start afresh with each run, so one run's messages do not
    // show up in the next.
    m_bKenBurnsOn = doc.KenBurnsRandom;
    m_nKenBurnsInterval = doc.KenBurnsEvery;
    m_nPicturesSinceEffect = 0;
    m_bTextOnlySourcePictures = FALSE;
    m_bSourcePictureOnScreen = FALSE;
    m_skipped.clear();
    m_unplacedPictures.clear();
    // Seeded once per importer: a second run on the same object goes on with the sequence instead
    // of repeating it.
    if (!m_seeded) {
        m_random.seed(ImporterSeed(topics));
        m_seeded = true;
    }

    // Checked before any screen is made, so a missing library stops the run with no screens added.
    // Text-only layouts and documents without generated graphics need no library and skip the
    // check.
    if (doc.TemplateType != kv::kLayoutTextOnly && doc.AutoGenerateGraphics &&
        !kv::HasLibrarySamples(kv::GetAppState().m_strLibraryRoot)) {
        const CString& root = kv::GetAppState().m_strLibraryRoot;
        // The folder names are joined directly to the root, so the root has to end in a separator.
        AfxMessageBox(CString::Formatted(kMissingLibrary, root + u"Photo_Objects/image_JPG",
                                         root + u"Photo_Objects/mask", root + u"Stock Photo - b&w",
                                         root + u"Stock Photo - color"));
        return FALSE;
    }
    m_strBaseOutline = baseOutline;
    m_strTopicOutline = baseOutline;
    m_strScreenOutline = baseOutline;
    // Topic screens take one level of the outline and their content the next: from base "2" the
    // first topic is "2_1" and its screens begin at "2_1_1". Without them all three stay at the
    // base.
    if (topicScreens) {
        m_strTopicOutline = baseOutline + u"_1";
        m_strScreenOutline = m_strTopicOutline + u"_1";
    }
    m_question.Reset();
    if (m_pLibrary != nullptr) {
        // With no kind of graphic chosen, all four are switched on, so that the library always has
        // something to pick from.
        const bool none = !doc.UseColorPhotos && !doc.UseBWPhotos && !doc.UsePhotoObjects && !doc.UseClipArt;
        m_pLibrary->SetUseColourPhotos(none || doc.UseColorPhotos);
        m_pLibrary->SetUseMonoPhotos(none || doc.UseBWPhotos);
        m_pLibrary->SetUsePhotoObjects(none || doc.UsePhotoObjects);
        m_pLibrary->SetUseVectors(none || doc.UseClipArt);
        m_pLibrary->SetRandomChoice(doc.UseRandomlyDisplayMatchingGraphics);
        m_pLibrary->SetPrioritiseCategories(doc.UsePrioritiseGraphicsCategories);
    }
    // No topics counts as a completed run; the library settings above are made all the same.
    if (topics.IsEmpty()) {
        return TRUE;
    }
    if (createMainMenu) {
        m_pMainMenuScreen = kv::CreateMainMenuFolder(doc, u"Main Menu", baseOutline, nullptr,
                                                     static_cast<int>(topics.GetCount()));
        if (m_pMainMenuScreen != nullptr) {
            kv::import::ShowAddedScreen(m_pMainMenuScreen);
            kv::import::LeaveScreen(m_pMainMenuScreen);
        }
    }

    // One LibreOffice draws for every deck of the run, started when the first drawing is asked.
    kv::office::DeckDrawingSession drawing;
    // The two failures differ: a FALSE result ends the loop, while deckFailed is only remembered
    // and the topics after it are still imported.
    BOOL result = TRUE;
    BOOL deckFailed = FALSE;
    int index = 0;
    const int count = static_cast<int>(topics.GetCount());
    for (POSITION pos = topics.GetHeadPosition(); pos != nullptr && result; ++index) {
        CTopic* topic = topics.GetNext(pos);
        m_bFirstScreenOfTopic = TRUE;
        m_nTopicWords = 0;
        m_bTopicDocumentRead = FALSE;
        // Cleared for each topic, so that CompleteObjectivesScreen cannot write into the
        // objectives screen of the topic before.
        m_pObjectivesScreen = nullptr;
        // index moves on in the loop header, so it stays right for topics that leave the body
        // early through continue.
        if (index == count - 1 && doc.LastAssessmentTopic) {
            m_bAssessmentTopic = TRUE;
        }
        CMetaMPage* topicScreen = nullptr;
        if (topicScreens) {
            CString assessable = topic->AssessableQuestions;
            topicScreen = kv::CreateScreen(
                doc, topic->GetTopicName(), topic->GetBannerName(), topic->GetSourceDocument(),
                assessable.CompareNoCase(u"true") == 0 ? 1 : 0, m_strTopicOutline, nullptr);
            if (topicScreen != nullptr) {
                topicScreen->MainMenu = 2;
                // Taken from the topic's own number before that number moves on below. Swapped
                // round, this topic's screens would be filed under the next topic.
                m_strScreenOutline = m_strTopicOutline + u"_1";
                CString next;
                NextOutlineNumber(m_strTopicOutline, next);
                m_strTopicOutline = next;
                kv::import::ShowAddedScreen(topicScreen);
                // Made right after the topic screen, so that it takes the first screen number
                // below the topic.
                if (doc.CreateObjectivePages == 1) {
                    MakeObjectivesScreen(*topic);
                }
            }
        } else {
            m_strScreenOutline = baseOutline;
        }
        const CString source = topic->GetSourceDocument();
        // A topic without a document is no error: it keeps the screens made above and is not
        // listed as skipped.
        if (source.IsEmpty()) {
            continue;
        }
        const CString ending = ImporterEnding(source);
        if (kv::office::WordApplication::IsWordDocument(source)) {
            // A missing file is listed and the loop goes on, unlike a failed read below, which
            // ends it.
            if (!ImporterFileExists(source)) {
                m_skipped.push_back(source + u" (the file cannot be found)");
                continue;
            }
            result = ReadWordDocument(source, topicScreen);
        } else if (ending == u"ppt" || ending == u"pptx") {
            // A deck that cannot be read still makes the whole run answer FALSE at the end.
            if (!ImportDeck(source, topicScreen)) {
                deckFailed = TRUE;
            }
        } else {
            // Neither kind: the document is put on the list for the closing message, which also
            // keeps the run from counting as complete.
            m_skipped.push_back(source + kNotRead);
        }
    }
    // Ended before the messages, so Word does not stay open while a box waits for an answer.
    EndWord();
    if (!m_skipped.empty()) {
        CString list;
        for (const CString& s : m_skipped) {
            list += s + u"\n";
        }
        AfxMessageBox(CString::Formatted(kSkippedDocuments, list));
    }
    // Pictures without a place are only reported. Unlike skipped documents they do not change the
    // result.
    if (!m_unplacedPictures.empty()) {
        CString list;
        for (const CString& s : m_unplacedPictures) {
            list += s + u"\n";
        }
        AfxMessageBox(
            CString::Formatted(kUnplacedPictures, static_cast<int>(m_unplacedPictures.size()), list));
    }
    // The run completes only when every document was read.
    if (!result || deckFailed || !m_skipped.empty()) {
        return FALSE;
    }
    // Reached only by a complete run, so a broken one gets neither the closing screens nor the
    // glossary.
    MakeFinalPerformanceScreens();
    if (kv::import::ImportEditView* view = kv::import::GetImportEditView()) {
        view->AddPopupsOnlyFolder();
    }
    MakeGlossaryScreens();
    // May by now be the last message screen, since MakeFinalPerformanceScreens changes
    // m_pCurrentScreen as well.
    if (m_pCurrentScreen != nullptr) {
        kv::import::RefreshQuestionLayout(m_pCurrentScreen);
        if (kv::import::ImportEditView* view = kv::import::GetImportEditView()) {
            view->MakeCurrentScreen(m_pCurrentScreen);
        }
    }
    return TRUE;
}

void CSourceDocImporter::MakeObjectivesScreen(const CTopic& topic) {
    CKestrovaDoc& doc = *m_pDoc;
    CMetaMPage* screen =
        kv::AddScreenGraphicBottomRight(doc, u"Objectives", m_strScreenOutline, nullptr, 1, 0);
    // Leaves before the outline number moves on, so the number stays free for the topic's next
    // screen.
    if (screen == nullptr) {
        return;
    }
    // Steps past the number just used, so the topic's own content follows the objectives screen.
    CString next;
    NextOutlineNumber(m_strScreenOutline, next);
    m_strScreenOutline = next;
    kv::import::ShowAddedScreen(screen);
    // Kept for CompleteObjectivesScreen, which adds the reading time once the topic's words have
    // been counted.
    m_pObjectivesScreen = screen;
    m_strObjectivesTopic = topic.GetTopicName();
    int size = 12;
    {
        const std::string s = doc.FontSizePoints[0].ToUtf8();
        // atoi gives 0 for text without a leading number, and then 12 is used. The heading stands
        // 2 points above the size: 14 gives 16.
        size = std::atoi(s.c_str());
        if (size <= 0) {
            size = 12;
        }
    }
    // Relies on the layout's component order: heading and objectives first, the time estimate
    // second, the picture third. The type is tested each time, so a layout that differs is left
    // unfilled.
    CComponentBase* first = ImporterComponentAt(screen, 0);
    if (ImporterIsTextbox(first)) {
        ImporterAppend(first, topic.GetTopicName() + u" - Objectives\n", doc.FontName[0], size + 2, true);
        // Both branches write the same text; the rich box gets the blank line in a call of its
        // own. Only the last four line ends are bulleted, as empty points to fill in.
        if (first->GetType() == kv::kTextbox) {
            ImporterAppend(first, u"By the end of this topic you will be able to:\n\n", CString(), 12, false);
            ImporterAppend(first, u"\n\n\n\n", CString(), 12, false, true);
        } else {
            ImporterAppend(first, u"By the end of this topic you will be able to:\n", CString(), 12, false);
            ImporterAppend(first, u"\n", CString(), 12, false);
            ImporterAppend(first, u"\n\n\n\n", CString(), 12, false, true);
        }
    }
    CComponentBase* second = ImporterComponentAt(screen, 1);
    if (ImporterIsTextbox(second)) {
        // Twelve line ends push down the time estimate that CompleteObjectivesScreen appends
        // behind them.
        ImporterAppend(second, CString(u'\n', 12), CString(), 12, false);
    }
}

void CSourceDocImporter::CompleteObjectivesScreen() {
    CMetaMPage* screen = m_pObjectivesScreen;
    // Nothing to do for a topic whose objectives screen was not wanted or could not be made.
    if (screen == nullptr) {
        return;
    }
    CComponentBase* second = ImporterComponentAt(screen, 1);
    if (ImporterIsTextbox(second)) {
        // 105 words a minute, rounded up: 105 words give 1 minute and 106 give 2. No words at all
        // give 0.
        const long minutes = (m_nTopicWords + 104) / 105;
        ImporterAppend(
            second,
            CString::Formatted(u"This topic will take approximately %ld minutes to complete", minutes),
            CString(), 12, false);
    }
    CComponentBase* third = ImporterComponentAt(screen, 2);
    // The picture is looked up by the text of the first box, so heading and topic name steer the
    // choice. When nothing is found the layout's own picture stays.
    if (third != nullptr && third->GetType() == kv::kImage && m_pDoc->AutoGenerateGraphics) {
        CString path, alt;
        if (FindLibraryPicture(TextboxText(ImporterComponentAt(screen, 0)), path, alt)) {
            PlacePicture(third, path, alt);
        }
    }
    kv::import::RefreshThumbnail(screen);
}

void CSourceDocImporter::MakeFinalPerformanceScreens() {
    CKestrovaDoc& doc = *m_pDoc;
    // The folder is remembered in the document, not in the importer, so a later import into the
    // same document does not add a second set.
    if (doc.CreateFinalFeedbackScreen != 1 || doc.FinalPerformanceFolderScreen != nullptr) {
        return;
    }
    if (m_pCurrentScreen != nullptr) {
        kv::import::LeaveScreen(m_pCurrentScreen);
    }
    // Copied once and used as the stem for all numbers below. With "3_4" the folder is "3_4", Pass
    // "3_4_1" with its message "3_4_1_1", and Fail "3_4_2" with "3_4_2_1". Without a pass mark
    // there is one message, at "3_4_1".
    const CString x = m_strScreenOutline;
    CMetaMPage* folder = kv::CreateAssessmentFolder(doc, u"Final Performance Screens", x, nullptr);
    if (folder == nullptr) {
        return;
    }
    doc.FinalPerformanceFolderScreen = folder;
    kv::import::ShowAddedScreen(folder);
    // Message screens become the current screen, the containers do not, so the run ends on the
    // last message made. A screen that could not be made is passed over.
    auto message = [&](CMetaMPage* screen) {
        if (screen != nullptr) {
            kv::import::ShowAddedScreen(screen);
            m_pCurrentScreen = screen;
            kv::import::RefreshThumbnail(screen);
        }
    };
    if (doc.SetPercentagePassMark) {
        kv::import::ShowAddedScreen(kv::CreateAssessmentContainer(doc, u"Pass", x + u"_1", nullptr));
        message(kv::AddPassScreen(doc, u"Message", x + u"_1_1", nullptr));
        kv::import::ShowAddedScreen(kv::CreateAssessmentContainer(doc, u"Fail", x + u"_2", nullptr));
        message(kv::AddFailScreen(doc, u"Message", x + u"_2_1", nullptr));
    } else {
        message(kv::AddResultsScreen(doc, u"Message", x + u"_1", nullptr));
    }
    kv::import::RedrawCanvas();
}

BOOL CSourceDocImporter::ImportDeck(const CString& path, CMetaMPage* topicScreen) {
    // The screen open so far is closed off before the deck brings in its own.
    if (m_pCurrentScreen != nullptr) {
        LeaveCurrent();
        kv::import::RedrawCanvas();
    }
    kv::import::DeckImporters* decks = kv::import::GetDeckImporters();
    if (decks == nullptr) {
        return TRUE; // the topic keeps its topic screen
    }
    // When inserting after the current screen, the outline set by SetInsertPoint gives the place
    // and no screen is passed. Otherwise the deck follows the topic screen, which is null in a run
    // without topic screens.
    CMetaMPage* after = m_bInsertAfterCurrent ? nullptr : topicScreen;
    const kv::import::DeckImported imported =
        decks->ImportDeck(*m_pDoc, path, after, m_bInsertAfterCurrent, m_strInsertOutline);
    // Taken over even when the deck was not read to its end, so that m_pCurrentScreen follows the
    // last screen reported. A deck without screens leaves it unchanged.
    if (imported.last != nullptr) {
        m_pCurrentScreen = imported.last;
    }
    return imported.read;
}

// Only collects. The screens are made at the end of a complete run, in the order the entries came
// in, and a term added twice is kept twice.
void CSourceDocImporter::AddGlossaryEntry(const CString& term, const CString& description) {
    m_glossaryEntries.emplace_back(term, description);
}

void CSourceDocImporter::MakeGlossaryScreens() {
    kv::import::ImportEditView* view = kv::import::GetImportEditView();
    // The view makes the glossary screens, so without one the entries are left unused.
    if (view == nullptr) {
        return;
    }
    for (const Glossary& g : m_glossaryEntries) {
        view->MakeGlossaryScreen(g.term, g.description);
    }
}
