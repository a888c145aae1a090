// Decks as the importer drives them: opened read-only by their kind (.pptx read directly, .ppt
// loaded by LibreOffice and saved as .pptx first), slides and shapes drawn by LibreOffice through
// the deck drawing service (the import's one while a DeckDrawingSession lives, else one of the
// application's own), and the copy of a shape's picture or of a text as rich text into the
// in-process transfer buffer. Close and Quit let the deck go; Quit ends an own LibreOffice.
#pragma once

#include "platform/office/DeckDocument.h"
#include "platform/office/DeckDrawingService.h"
#include "platform/office/TransferBuffer.h"

#include <memory>

namespace kv::office {
class DeckPresentation {
public:
    // The deck as read, drawn through the service (which must outlive the presentation); its
    // LibreOffice time counts from the service's seconds given.
    DeckPresentation(DeckDocument deck, DeckDrawingService& drawing, double secondsBefore);
    ~DeckPresentation();
    DeckPresentation(const DeckPresentation&) = delete;
    DeckPresentation& operator=(const DeckPresentation&) = delete;

    const DeckDocument& Deck() const { return m_deck; }

    // The slide (1-based) drawn at exactly width x height pixels into a PNG file.
    bool ExportSlide(int slideNumber, const CString& pngPath, int width, int height, CString& error);
    // A shape's picture at scale pixels per point into the buffer as PNG bytes: a shape with a
    // picture of its own (a picture, a filled picture placeholder) from that media, resized to
    // the shape's size; any other shape drawn alone by LibreOffice on a transparent background.
    // The shape is one of Deck()'s: a master or layout shape is drawn from the master page of
    // the slide (slide 0, a master shape: of the first slide that shows the master's shapes).
    bool CopyShape(int slideNumber, const DeckShape& shape, float scale, TransferBuffer& buffer,
                   CString& error);
    // A text frame's text as rich text into the buffer.
    static void CopyText(const DeckText& text, TransferBuffer& buffer);

    // Lets LibreOffice close the deck (it is loaded again when asked).
    void Close();
    // Seconds LibreOffice took for this deck so far (loading, conversion and drawing).
    double ConverterSeconds() const { return m_drawing.Seconds() - m_secondsBefore; }

private:
    bool EnsureOpen(CString& error);
    bool IsMasterShape(int slideNumber, const DeckShape& shape) const;
    // The index of the master holding the shape, -1 when it is on none.
    int MasterOf(const DeckShape& shape) const;

    DeckDocument m_deck;
    DeckDrawingService& m_drawing;
    CString m_openError;
    double m_secondsBefore;
};

class DeckApplication {
public:
    explicit DeckApplication(int conversionTimeLimitSeconds = 120);
    ~DeckApplication();
    DeckApplication(const DeckApplication&) = delete;
    DeckApplication& operator=(const DeckApplication&) = delete;

    // TRUE for the endings the deck path reads: ppt, pptx (any case).
    static bool IsDeck(const CString& path);
    // Opens the deck read-only; null with the reason in error.
    std::unique_ptr<DeckPresentation> Open(const CString& path, CString& error);
    // Ends the application's own LibreOffice (the import's one runs on).
    void Quit();

private:
    std::unique_ptr<DeckDrawingService> m_own;
    DeckDrawingService* m_drawing;
};
} // namespace kv::office
