// Turns a list of topics, each naming a source document, into screens of the course: the main
// menu, topic and objectives screens, the screens read from each Word document (through the page
// builders), decks through the deck importers, the final performance screens and the glossary
// screens. One importer serves one run: construct it, call Import once, read the glossary count.
#pragma once

#include "import/ImportedQuestion.h"
#include "platform/base/collections/Array.h"
#include "platform/base/collections/PtrList.h"
#include "platform/base/core/Geometry.h"
#include "platform/base/strings/CString.h"

#include <memory>
#include <random>
#include <vector>

class CComponentBase;
class CComponentTextbox2;
class CKestrovaDoc;
class CMetaMPage;
class CTopic;

namespace kv {
class GraphicsLibrary;
}
namespace kv::office {
class WordApplication;
class WordDocument;
struct WordParagraph;
struct WordTable;
} // namespace kv::office
namespace kv::import {
class PageBuilders;
struct ParagraphCall;
// A Word paragraph by its style.
enum class WordParagraphKind { None, Body, Stem, Option, Correct, Term, Description };
} // namespace kv::import

struct Glossary {
    Glossary() = default;
    Glossary(const CString& t, const CString& d) : term(t), description(d) {}
    CString term;
    CString description;
};

struct CPos2Img {
    CPos2Img() = default;
    CPos2Img(int p, const CString& f) : position(p), file(f) {}
    int position = 0;
    CString file;
};

class CSourceDocImporter {
public:
    CSourceDocImporter(CKestrovaDoc* doc, kv::GraphicsLibrary* library);
    ~CSourceDocImporter();
    CSourceDocImporter(const CSourceDocImporter&) = delete;
    CSourceDocImporter& operator=(const CSourceDocImporter&) = delete;

    void SetInsertPoint(BOOL insertAfter, const CString& outline);
    // TRUE when the run reached its end having read every document (also for an empty list);
    // FALSE when it stopped early or a document could not be read (each named in a message).
    BOOL Import(CTypedPtrList<CPtrList, CTopic*>& topics, BOOL createMainMenu, BOOL topicScreens,
                const CString& baseOutline);
    int GetGlossaryEntryCount() const { return static_cast<int>(m_glossaryEntries.size()); }

    // Screen sequencing.
    CMetaMPage* StartNextScreen(CMetaMPage* after);
    static void NextOutlineNumber(const CString& outline, CString& next);
    // Names the screen from a text box of either kind.
    static void NameScreenFromTextbox(CComponentBase* box, CMetaMPage* screen);
    static CString ScreenNameFromText(const CString& text);
    BOOL AcceptParagraph(const CString& text);
    void CountKenBurnsPicture(CComponentBase* picture);
    void FinishCompleteParagraph();
    void FinishDropdown();
    CSize MeasureWordTable(const kv::office::WordTable& table) const;
    // The spacing of automatic paragraph questions for a drawn number: the interval, or with
    // randomising a number within two of it; 0 (no questions) for an interval below 1.
    static int ParagraphQuestionSpacing(int interval, bool randomise, unsigned drawn);

    // Pictures.
    void PasteSourcePicture(int position);
    BOOL TakeSourcePicture(CString& path);
    static BOOL ResolveLibraryFile(CString& name);
    // Fills the current screen's picture slots; with source or library pictures on, a slot that
    // none fills is removed rather than left as the layout's placeholder.
    void FillPictureSlots();
    // Every source picture standing before the position that no screen took gets a screen of its
    // own, in document order (INT_MAX: all that are left). FALSE when a screen cannot be made.
    BOOL PlaceWaitingPictures(int before);
    // "document: picture N" for each source picture of the run that could not be placed.
    const std::vector<CString>& UnplacedPictures() const { return m_unplacedPictures; }
    // Chooses a library picture for the keywords: FALSE when none resolves within 20 tries.
    BOOL FindLibraryPicture(const CString& keywords, CString& path, CString& altText);
    void PlacePicture(CComponentBase* slot, const CString& path, const CString& altText);

    // Page builders: one body paragraph onto the current screen and further boxes and screens
    // (classic boxes, rich-text-control boxes; pasted from the transfer buffer's RTF), one table
    // into a picture slot or a screen of its own. FALSE when a needed screen cannot be made.
    BOOL PlaceParagraph(const CString& text, BOOL newScreen, BOOL heading, BOOL list, int listType,
                        int alignment, float leftIndent, int rangeStart, int rangeEnd);
    BOOL PlaceParagraphTX(const CString& text, BOOL newScreen, BOOL heading, BOOL list, int listType,
                          int alignment, float leftIndent, int rangeStart, int rangeEnd);
    BOOL PasteParagraph(BOOL newScreen, BOOL heading, int rangeStart, int rangeEnd, BOOL list, int listType,
                        int alignment);
    BOOL PasteParagraphTX(BOOL newScreen, BOOL heading, int rangeStart, int rangeEnd, BOOL list, int listType,
                          int alignment);
    void BuildTable(const kv::office::WordTable& table);
    // Leaves the current screen (named from its first text box when asked) and starts the next;
    // FALSE, with the range emptied, when no screen can be made.
    BOOL MoveToNextScreen(BOOL name);
    // The content area of the page: (ScaleX36, ScaleY60Plus32) to the far margins.
    static CRect ContentArea();

    // Glossary.
    void AddGlossaryEntry(const CString& term, const CString& description);
    void MakeGlossaryScreens();

    // Seeds the run's generator (tests); otherwise Import seeds it from the documents it imports,
    // so the same documents with the same settings give the same course.
    void SetRandomSeed(unsigned seed) {
        m_seeded = true;
        m_random.seed(seed);
    }
    // 0 to bound - 1 from the run's generator (0 for a bound below 1).
    int Draw(int bound);

    // Text cleaning: cell ends, field ends and anchors removed; line breaks and CRs become LF.
    static CString CleanWordText(const CString& text);
    // The text of a text box of either kind.
    static CString TextboxText(CComponentBase* box);

    // The run's state (the page builders read and change it).
    CKestrovaDoc* m_pDoc;
    CString m_strBaseOutline = u"1";
    CString m_strTopicOutline = u"1_1";
    CString m_strScreenOutline = u"1_1_1";
    CMetaMPage* m_pCurrentScreen = nullptr;
    CComponentBase* m_pTextboxes[2] = {nullptr, nullptr};     // classic text boxes
    CComponentBase* m_pRichTextboxes[2] = {nullptr, nullptr}; // rich-text-control text boxes
    std::unique_ptr<CComponentTextbox2> m_pParagraphQuestionBox;
    int m_nTextboxCount = 0;
    int m_nTextboxInUse = -1;
    CComponentBase* m_pPictures[2] = {nullptr, nullptr};
    int m_nPictureCount = 0;
    int m_nRangeStart = 0;
    int m_nRangeEnd = 0;
    int m_nBlankRun = 0;
    int m_nParagraphsInBox = 0;
    int m_nScreensMade = 1;
    BOOL m_bCompleteParagraphPending = FALSE;
    BOOL m_bDropdownPending = FALSE;
    kv::GraphicsLibrary* m_pLibrary;
    int m_nSourcePictureNumber = 1;
    std::vector<Glossary> m_glossaryEntries;
    std::vector<CPos2Img> m_sourcePictures;
    std::vector<CString> m_unplacedPictures;
    BOOL m_bTextOnlySourcePictures = FALSE;
    BOOL m_bSourcePictureOnScreen = FALSE;
    CString m_strTempFolder;
    CString m_strDocumentName;
    CMetaMPage* m_pMainMenuScreen = nullptr;
    BOOL m_bFirstScreenOfTopic = TRUE;
    BOOL m_bAssessmentTopic = FALSE;
    BOOL m_bKenBurnsOn = FALSE;
    int m_nKenBurnsInterval = 3;
    int m_nPicturesSinceEffect = 0;
    BOOL m_bInsertAfterCurrent = FALSE;
    CString m_strInsertOutline;
    CImportedQuestion m_question;
    // The document being read and Word, opened at the first Word topic.
    kv::office::WordDocument* m_pWordDocument = nullptr;
    std::unique_ptr<kv::office::WordApplication> m_word;

private:
    BOOL Run(CTypedPtrList<CPtrList, CTopic*>& topics, BOOL createMainMenu, BOOL topicScreens,
             const CString& baseOutline);
    // Reads one Word document; FALSE ends the run (the reason has been shown).
    BOOL ReadWordDocument(const CString& path, CMetaMPage* topicScreen);
    BOOL WalkParagraphs(const kv::office::WordDocument& doc);
    BOOL ReadWordTable(const kv::office::WordDocument& doc, const kv::office::WordTable& table,
                       kv::import::PageBuilders* builders);
    BOOL ReadBodyParagraph(const kv::office::WordDocument& doc, kv::import::ParagraphCall call,
                           kv::import::WordParagraphKind previous, kv::import::PageBuilders* builders);
    void ReadQuestionParagraph(kv::import::WordParagraphKind now, kv::import::WordParagraphKind previous,
                               CString text);
    void FinishScreenBeforeStem();
    // Completes a pending complete-paragraph or dropdown question; FALSE when none is pending.
    BOOL FinishParagraphQuestion(BOOL nameFromText);
    void FinishWordParagraphs(kv::import::WordParagraphKind last);
    void TakeSourcePictures(const kv::office::WordDocument& doc);
    void BuildPendingQuestion();
    void FinishTextScreen();
    void MakeObjectivesScreen(const CTopic& topic);
    void CompleteObjectivesScreen();
    void MakeFinalPerformanceScreens();
    // FALSE when the deck could not be read.
    BOOL ImportDeck(const CString& path, CMetaMPage* topicScreen);
    void LeaveCurrent();
    void EndWord();

    CMetaMPage* m_pObjectivesScreen = nullptr;
    CString m_strObjectivesTopic;
    int m_nTopicWords = 0;
    BOOL m_bTopicDocumentRead = FALSE;
    std::mt19937 m_random;
    bool m_seeded = false;
    std::vector<CString> m_skipped;
};
