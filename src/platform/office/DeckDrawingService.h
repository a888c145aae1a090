// Decks drawn by LibreOffice through its UNO bridge (deck_bridge.py, compiled in): one LibreOffice
// process, started on the first drawing asked of it and kept for every deck and picture after,
// until End. A shape is drawn alone on a transparent background (PNG with alpha), a slide whole.
// While a DeckDrawingSession lives (an import run), every deck layer opened in the process draws
// through the session's one service. LibreOffice runs on the user's shared profile and under the
// bounds of office_bridge.py (memory, processor time); one that passes them is ended and each
// request after says why.
#pragma once

#include "platform/base/strings/CString.h"
#include "platform/office/HelperProcess.h"
#include "platform/office/OfficeProfile.h"

namespace kv::office {
struct DeckShape;

class DeckDrawingService {
public:
    explicit DeckDrawingService(int timeLimitSeconds = 120);
    ~DeckDrawingService();
    DeckDrawingService(const DeckDrawingService&) = delete;
    DeckDrawingService& operator=(const DeckDrawingService&) = delete;

    // Loads the deck (starting LibreOffice when it is not running); the deck stays open until the
    // next Open, CloseDeck or End. FALSE with the reason in error.
    bool Open(const CString& deckPath, CString& error);
    bool IsOpen(const CString& deckPath) const { return !m_openDeck.IsEmpty() && m_openDeck == deckPath; }
    // The open deck saved as .pptx inside the session folder (valid until End).
    bool StorePptx(CString& pptxPath, CString& error);
    // The shape (of the slide, or of the master page slide shows when onMaster) alone at exactly
    // width x height pixels into a PNG file with its transparency.
    bool ExportShape(bool onMaster, int slideNumber, const DeckShape& shape, int width, int height,
                     const CString& pngPath, CString& error);
    // The slide (1-based) whole at exactly width x height pixels.
    bool ExportSlide(int slideNumber, int width, int height, const CString& pngPath, CString& error);
    void CloseDeck();
    // Ends LibreOffice and removes the session folder.
    void End();

    bool IsRunning() const { return m_process.IsRunning(); }
    // A file name in the session folder for a picture on its way (valid while LibreOffice runs).
    CString ScratchPath(const CString& name) const { return m_folder + u"/" + name; }
    // Seconds spent in LibreOffice: its start, loading decks and drawing.
    double Seconds() const { return m_seconds; }

private:
    bool Start(CString& error);
    bool Request(const std::string& line, CString& error);

    int m_timeLimit;
    HelperProcess m_process;
    SharedOfficeProfile m_profile;
    CString m_folder;
    CString m_openDeck;
    CString m_startError; // a start that failed is not tried again for every picture
    CString m_failedDeck; // the deck LibreOffice stopped answering on
    int m_stores = 0;
    int m_links = 0;
    double m_seconds = 0;
};

// The drawing service of one import run: made on the run's stack, it is the service every deck
// opened while it lives draws through (the first session made wins; nested ones lend it).
class DeckDrawingSession {
public:
    explicit DeckDrawingSession(int timeLimitSeconds = 120);
    ~DeckDrawingSession();
    DeckDrawingSession(const DeckDrawingSession&) = delete;
    DeckDrawingSession& operator=(const DeckDrawingSession&) = delete;

    DeckDrawingService& Service() { return m_current != nullptr ? *m_current : m_own; }
    // The service of the live session, or null.
    static DeckDrawingService* Current();

private:
    DeckDrawingService m_own;
    DeckDrawingService* m_current;
};

// The helper script the service runs.
extern const char* const kDeckBridgeScript;
} // namespace kv::office
