/*
 * Opens PowerPoint decks and hands out slides and shapes as PNG pictures and texts as rich text.
 * DeckApplication reads the file into a DeckDocument, a .ppt by way of a converted .pptx, and
 * gives it to a DeckPresentation together with a reference to the drawing service. The
 * presentation loads the deck into that service when a drawing needs it and remembers a failed
 * load. Several presentations can share one service, so each asks whether its own path is open
 * before drawing or closing. An application with its own service must outlive its presentations.
 */
#include "platform/office/DeckApplication.h"

#include "platform/image/CxImage.h"
#include "platform/office/DeckReaders.h"
#include "platform/office/SourceFile.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace kv::office {
namespace {
CString DeckEnding(const CString& path) {
    const int dot = path.ReverseFind(u'.');
    // A dot before the last slash belongs to a folder, so "/a.b/deck" has no ending.
    if (dot < 0 || dot < path.ReverseFind(u'/')) {
        return CString();
    }
    CString e = path.Mid(dot + 1);
    return e.MakeLowerAscii();
}

// Pictures are bounded in size so that a damaged deck cannot ask for huge ones.
constexpr int kDeckMaxPixels = 8000;

// The range is checked before the cast, because converting NaN or an oversized double to int is
// undefined. Fractions are cut off: 640.9 gives 640, while 0.9 is refused.
bool DeckPictureSize(double value, int& pixels) {
    if (!std::isfinite(value) || value < 1 || value > kDeckMaxPixels) {
        return false;
    }
    pixels = static_cast<int>(value);
    return pixels >= 1;
}
} // namespace

DeckPresentation::DeckPresentation(DeckDocument deck, DeckDrawingService& drawing, double secondsBefore)
    : m_deck(std::move(deck)), m_drawing(drawing), m_secondsBefore(secondsBefore) {}

DeckPresentation::~DeckPresentation() {
    Close();
}

// The shared service may hold another deck by now, which must stay open. Forgetting the load error
// lets the next drawing try again.
void DeckPresentation::Close() {
    if (m_drawing.IsOpen(m_deck.sourcePath)) {
        m_drawing.CloseDeck();
    }
    m_openError.Empty();
}

// Asks the service each time instead of keeping a flag, since other users of the service can
// change what it has open.
bool DeckPresentation::EnsureOpen(CString& error) {
    if (m_drawing.IsOpen(m_deck.sourcePath)) {
        return true;
    }
    if (!m_openError.IsEmpty()) {
        // A deck LibreOffice could not load is not tried again for every shape.
        error = m_openError;
        return false;
    }
    if (!m_drawing.Open(m_deck.sourcePath, error)) {
        m_openError = error;
        return false;
    }
    return true;
}

// Compares addresses, not contents: the shape must be an element of m_deck itself, and a copy of a
// master's shape answers -1.
int DeckPresentation::MasterOf(const DeckShape& shape) const {
    for (std::size_t m = 0; m < m_deck.masters.size(); ++m) {
        const std::vector<DeckShape>& shapes = m_deck.masters[m];
        if (!shapes.empty() && &shape >= shapes.data() && &shape < shapes.data() + shapes.size()) {
            return static_cast<int>(m);
        }
    }
    return -1;
}

// Layout shapes count as master shapes, but just those of the given slide. Numbers start at 1, so
// slide 3 is slides[2]; the bounds are tested before that access.
bool DeckPresentation::IsMasterShape(int slideNumber, const DeckShape& shape) const {
    auto within = [&shape](const std::vector<DeckShape>& shapes) {
        return !shapes.empty() && &shape >= shapes.data() && &shape < shapes.data() + shapes.size();
    };
    if (slideNumber == 0 || MasterOf(shape) >= 0) {
        return true;
    }
    return slideNumber >= 1 && slideNumber <= static_cast<int>(m_deck.slides.size()) &&
           within(m_deck.slides[slideNumber - 1].layoutShapes);
}

bool DeckPresentation::ExportSlide(int slideNumber, const CString& pngPath, int width, int height,
                                   CString& error) {
    int w = 0;
    int h = 0;
    if (!DeckPictureSize(width, w) || !DeckPictureSize(height, h)) {
        error = u"the slide picture's size is out of range";
        return false;
    }
    if (slideNumber < 1 || slideNumber > static_cast<int>(m_deck.slides.size())) {
        error = u"the deck has no such slide";
        return false;
    }
    // Size and number are checked before this, so a bad request does not load the deck.
    return EnsureOpen(error) && m_drawing.ExportSlide(slideNumber, w, h, pngPath, error);
}

bool DeckPresentation::CopyShape(int slideNumber, const DeckShape& shape, float scale, TransferBuffer& buffer,
                                 CString& error) {
    // Emptied first and filled only at the very end, so a failure leaves no earlier picture
    // behind.
    buffer.Clear();
    int w = 0;
    int h = 0;
    // Points times scale gives pixels: a width of 200 at scale 2.5 becomes 500.
    if (!DeckPictureSize(static_cast<double>(shape.width) * scale, w) ||
        !DeckPictureSize(static_cast<double>(shape.height) * scale, h)) {
        error = u"the shape's size is out of range";
        return false;
    }
    CxImage picture;
    // A shape with its own media is decoded here, without loading the deck into the drawing
    // service.
    if (!shape.pictureBytes.empty()) {
        if (!picture.Decode(reinterpret_cast<const BYTE*>(shape.pictureBytes.data()),
                            shape.pictureBytes.size()) ||
            !picture.IsValid()) {
            error = u"the picture does not decode";
            return false;
        }
        if (picture.GetBpp() != 24) {
            picture.IncreaseBpp(24);
        }
        if (static_cast<int>(picture.GetWidth()) != w || static_cast<int>(picture.GetHeight()) != h) {
            picture.Resample(w, h);
        }
    } else {
        // Settled from the slide number as given, before page replaces a 0.
        const bool onMaster = IsMasterShape(slideNumber, shape);
        int page = slideNumber;
        if (page == 0) {
            // A master shape from the first slide on its master that shows the master's shapes.
            const int master = MasterOf(shape);
            // Page 1 stands when no slide matches. If slides 1 and 2 use master 0 and slide 3
            // shows the shapes of master 1, a shape of master 1 is drawn from page 3. A shape on
            // no master takes the first slide that shows master shapes.
            page = 1;
            for (const DeckSlide& s : m_deck.slides) {
                if (s.displayMasterShapes && (master < 0 || s.master == master)) {
                    page = s.number;
                    break;
                }
            }
        }
        // Also catches a deck without slides, where the fallback page 1 does not exist.
        if (page < 1 || page > static_cast<int>(m_deck.slides.size())) {
            error = u"the deck has no slide to draw the shape from";
            return false;
        }
        if (!EnsureOpen(error)) {
            return false;
        }
        const CString scratch = m_drawing.ScratchPath(u"shape.png");
        if (!m_drawing.ExportShape(onMaster, page, shape, w, h, scratch, error)) {
            return false;
        }
        // The result is kept so that the scratch file is removed whether or not it could be read;
        // the error code keeps a failed removal from throwing.
        const bool read = picture.Load(scratch, CXIMAGE_FORMAT_PNG) && picture.IsValid();
        std::error_code ec;
        std::filesystem::remove(std::filesystem::u8path(scratch.ToUtf8()), ec);
        if (!read) {
            error = u"the shape's picture cannot be read";
            return false;
        }
    }
    // Both branches meet here, so the buffer gets PNG whatever format the media had.
    std::vector<BYTE> png;
    if (!picture.Encode(png, CXIMAGE_FORMAT_PNG)) {
        error = u"the shape's picture cannot be written";
        return false;
    }
    buffer.picture.assign(png.begin(), png.end());
    buffer.pictureExtension = u"png";
    return true;
}

void DeckPresentation::CopyText(const DeckText& text, TransferBuffer& buffer) {
    buffer.Clear();
    buffer.rtf = DeckTextAsRtf(text);
}

// With a session's service in use m_own stays empty, which is how Quit knows to leave that service
// running.
DeckApplication::DeckApplication(int conversionTimeLimitSeconds) : m_drawing(DeckDrawingSession::Current()) {
    if (m_drawing == nullptr) {
        m_own = std::make_unique<DeckDrawingService>(conversionTimeLimitSeconds);
        m_drawing = m_own.get();
    }
}

DeckApplication::~DeckApplication() {
    Quit();
}

bool DeckApplication::IsDeck(const CString& path) {
    const CString e = DeckEnding(path);
    return e == u"ppt" || e == u"pptx";
}

std::unique_ptr<DeckPresentation> DeckApplication::Open(const CString& path, CString& error) {
    DeckDocument deck;
    // Read before any loading, so that converting a .ppt counts for this deck: if the service
    // stands at 12 seconds and the conversion takes 5, ConverterSeconds starts at 5.
    const double before = m_drawing->Seconds();
    const CString ending = DeckEnding(path);
    bool read = false;
    if (ending == u"pptx") {
        read = ReadPptx(path, deck, error);
    } else if (ending == u"ppt") {
        // LibreOffice reads the old format; its .pptx stands in for the author's file from here on,
        // and the deck stays loaded for drawing.
        CString converted;
        // The steps stop at the first failure, so a .ppt that fails the file check is not loaded.
        if (!CheckLegacyOfficeFile(path, u"presentation", false, error) || !m_drawing->Open(path, error) ||
            !m_drawing->StorePptx(converted, error)) {
            return nullptr;
        }
        read = ReadPptx(converted, deck, error);
    } else {
        error = u"the file is not a PowerPoint presentation (.ppt or .pptx)";
        return nullptr;
    }
    if (!read) {
        return nullptr;
    }
    // Keeps the path asked for, not the converted one: it is the path a .ppt was opened under, so
    // EnsureOpen finds the deck already loaded.
    deck.sourcePath = path;
    return std::make_unique<DeckPresentation>(std::move(deck), *m_drawing, before);
}

// m_own stays set, so the destructor calls End again after an explicit Quit.
void DeckApplication::Quit() {
    if (m_own) {
        m_own->End();
    }
}
} // namespace kv::office
