// Decks as the importer drives them: opened read-only by their kind (.pptx read directly, .ppt
// converted by LibreOffice first), the slides drawn by LibreOffice into one PDF per deck
// (converted on first need and kept while the deck is open) and rasterised with poppler, and the
// copy of a shape's picture or of a text as rich text into the in-process transfer buffer. Close
// and Quit end the converter and remove its files; the destructors do the same.
#pragma once

#include "platform/office/DeckDocument.h"
#include "platform/office/LibreOfficeService.h"
#include "platform/office/TransferBuffer.h"

#include <memory>

class CxImage;

namespace kv::office {
class DeckPresentation {
public:
    DeckPresentation(DeckDocument deck, int conversionTimeLimitSeconds);
    ~DeckPresentation();
    DeckPresentation(const DeckPresentation&) = delete;
    DeckPresentation& operator=(const DeckPresentation&) = delete;

    const DeckDocument& Deck() const { return m_deck; }

    // The slide (1-based) drawn at exactly width x height pixels into a PNG file.
    bool ExportSlide(int slideNumber, const CString& pngPath, int width, int height, CString& error);
    // A shape's picture at scale pixels per point into the buffer as PNG bytes: a shape with a
    // picture of its own (a picture, a filled picture placeholder) from that media, resized to
    // the shape's size; any other shape cut from the drawing of the slide it lies on (slide 0: a
    // master shape, cut from the first slide that shows the master's shapes). The drawing shows
    // everything under the shape too (the background and the shapes below it).
    bool CopyShape(int slideNumber, const DeckShape& shape, float scale, TransferBuffer& buffer, CString& error);
    // A text frame's text as rich text into the buffer.
    static void CopyText(const DeckText& text, TransferBuffer& buffer);

    // Ends the converter and removes its files (the drawing is made again when asked).
    void Close();
    // Seconds LibreOffice took for this deck (its conversion and its drawing).
    double ConverterSeconds() const { return m_converter.TotalSeconds() + m_openSeconds; }
    void SetOpenSeconds(double seconds) { m_openSeconds = seconds; }

private:
    // The slide drawn at the scale (pixels per point on both axes), or at exactly width x height.
    bool RenderSlide(int slideNumber, int width, int height, CxImage& out, CString& error);
    bool EnsurePdf(CString& error);

    DeckDocument m_deck;
    LibreOfficeService m_converter;
    CString m_pdfPath;
    CString m_pdfError;
    double m_openSeconds = 0;
    // The last drawing, kept for the shapes of the same slide.
    int m_cachedSlide = 0;
    int m_cachedWidth = 0;
    int m_cachedHeight = 0;
    std::unique_ptr<CxImage> m_cached;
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
    void Quit();

private:
    int m_timeLimit;
    LibreOfficeService m_converter;
};
} // namespace kv::office
