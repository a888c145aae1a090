// Decks imported through a slide extractor program: deckscribe (slides.export.xml and picture
// files), decklister (slides.export.txt, when the course asks for the fast import) or deckpainter
// (one picture per slide, when the course imports decks as images), started with the deck and a
// fresh output folder of this run, waited for with a Cancel button and a time limit; then one
// screen per slide (and per note) is built from what the program wrote.
//
// One CPPT2KVPage serves one import: construct it with the course, call ImportAfterScreen or
// ImportWithBaseName once, destroy it.
#pragma once

#include "import/SlideXmlReader.h"
#include "platform/base/core/Geometry.h"
#include "platform/base/core/Types.h"
#include "platform/base/strings/CString.h"

#include <map>
#include <vector>

class CComponentBase;
class CKestrovaDoc;
class CMetaMPage;

class CPPT2KVPage {
public:
    enum Mode { kSlideXml, kTaggedText, kSlideImages };
    enum TaggedType { kTaggedNoObject, kTaggedTextObject, kTaggedPictureObject };

    explicit CPPT2KVPage(CKestrovaDoc* doc);
    virtual ~CPPT2KVPage();
    CPPT2KVPage(const CPPT2KVPage&) = delete;
    CPPT2KVPage& operator=(const CPPT2KVPage&) = delete;

    // The new screens follow the anchor (null: the end of the main list), labelled
    // "<anchor's outline>_n", or n without an anchor. The last screen built, or null.
    CMetaMPage* ImportAfterScreen(const CString& path, CMetaMPage* anchor);
    // The new screens are labelled base + 1, base + 2, ... (Intro_4: Intro_5, Intro_6, ...).
    CMetaMPage* ImportWithBaseName(const CString& path, const CString& baseName);
    // TRUE when the last import could not read the deck (the reason has been shown).
    BOOL Failed() const { return m_bFailed; }

    // The course's mode: slide images win over the fast import.
    Mode GetMode() const;
    // Runs the mode's extractor on the deck into a fresh output folder; the path of its result
    // file (or the picture folder), empty when it did not start, failed, was cancelled or timed
    // out (each named in a message but the start failure of an extractor that is not there).
    CString RunSlideExtractor(const CString& path);
    // The wait text of the slide-XML mode.
    static CString WaitText(const CString& path);

    // Slide XML.
    void BuildScreensFromDocument(DocumentFromXML& document);
    CMetaMPage* BuildScreenFromPage(PageFromXML& page);
    CComponentBase* BuildObject(ObjectFromXML& object);
    CComponentBase* BuildTextBox(ObjectFromXML& object);
    CComponentBase* BuildTextBox2(ObjectFromXML& object);
    CComponentBase* BuildPicture(ObjectFromXML& object);

    // Tagged text (values between "@START-<name>@" and "@END-<name>@").
    static BOOL GetTaggedText(const CString& start, const CString& end, const CString& text, CString& value);
    static BOOL GetTaggedInt(const CString& start, const CString& end, const CString& text, int& value);
    static BOOL GetTaggedLong(const CString& start, const CString& end, const CString& text, long& value);
    static TaggedType GetTaggedObjectType(const CString& chunk);
    // The rectangle in course pixels; the extents grow to take the object in.
    CRect GetTaggedRect(const CString& chunk);
    static FragmentFont GetTaggedFont(const CString& chunk);
    CComponentBase* BuildTaggedTextBox(const CString& chunk);
    CComponentBase* BuildTaggedTextBox2(const CString& chunk);
    CComponentBase* BuildTaggedPicture(const CString& chunk);
    CComponentBase* BuildTaggedObject(const CString& chunk);
    CMetaMPage* BuildScreenFromTaggedPage(const CString& chunk);
    BOOL BuildScreensFromTaggedDocument(const CString& text);

    // Slide images.
    void CollectSlideImages(const CString& deckPath, const CString& folder);
    void BuildScreensFromSlideImages(const CString& folder);

    // Where the extractor programs are looked for (empty: the running program's own folder), and
    // the time after which a run is ended.
    static void SetExtractorFolder(const CString& folder);
    static CString GetExtractorFolder();
    static void SetExtractorTimeLimit(int seconds);

    CKestrovaDoc* m_pDoc;
    CMetaMPage* m_pAnchor = nullptr;
    std::vector<CMetaMPage*> m_screens;
    BOOL m_bFailed = FALSE;
    int m_bNumberedFromBase = 0;
    CString m_strBaseName;
    std::map<int, CString> m_slideImages;
    int m_nExtentRight = -1;
    int m_nExtentBottom = -1;
    // The output folder of the last run.
    CString m_strOutputFolder;

private:
    CMetaMPage* Import(const CString& path, CMetaMPage* anchor, BOOL fromBase, const CString& baseName);
    void StartRun(CMetaMPage* anchor, BOOL fromBase, const CString& baseName);
    // The screen's numbering label and the screen itself, after the last one built.
    CString NextLabel() const;
    CMetaMPage* NewSlideScreen(const CString& name);
    void ShowNewScreen(CMetaMPage* screen);

    CMetaMPage* m_pShownScreen = nullptr;
};
