#include "platform/office/DeckApplication.h"

#include "platform/image/CxImage.h"
#include "platform/media/PopplerLibrary.h"
#include "platform/office/DeckReaders.h"
#include "platform/office/SourceFile.h"

#include <cairo.h>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace kv::office {
namespace {
CString DeckEnding(const CString& path) {
    const int dot = path.ReverseFind(u'.');
    if (dot < 0 || dot < path.ReverseFind(u'/')) {
        return CString();
    }
    CString e = path.Mid(dot + 1);
    return e.MakeLowerAscii();
}

// One PDF page drawn on white into a 24-bit picture of exactly width x height.
bool DeckRasterisePage(const CString& pdfPath, int page, int width, int height, CxImage& out, CString& error) {
    const kv::media::PopplerFunctions* poppler = kv::media::PopplerLibrary().Get();
    if (poppler == nullptr) {
        error = u"poppler, which draws the slides, cannot be loaded";
        return false;
    }
    gchar* uri = g_filename_to_uri(pdfPath.ToUtf8().c_str(), nullptr, nullptr);
    if (uri == nullptr) {
        error = u"the drawing of the slides cannot be opened";
        return false;
    }
    GError* gerror = nullptr;
    PopplerDocument* document = poppler->document_new_from_file(uri, nullptr, &gerror);
    g_free(uri);
    g_clear_error(&gerror);
    if (document == nullptr) {
        error = u"the drawing of the slides cannot be read";
        return false;
    }
    bool ok = false;
    PopplerPage* p = page >= 0 && page < poppler->document_get_n_pages(document)
                         ? poppler->document_get_page(document, page)
                         : nullptr;
    if (p == nullptr) {
        error = u"the drawing of the slides lacks a slide";
    } else {
        double w = 0;
        double h = 0;
        poppler->page_get_size(p, &w, &h);
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
        if (w > 0 && h > 0 && cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
            cairo_t* cr = cairo_create(surface);
            cairo_set_source_rgb(cr, 1, 1, 1);
            cairo_paint(cr);
            cairo_scale(cr, width / w, height / h);
            poppler->page_render(p, cr);
            cairo_destroy(cr);
            cairo_surface_flush(surface);
            if (out.Create(static_cast<DWORD>(width), static_cast<DWORD>(height), 24)) {
                const unsigned char* data = cairo_image_surface_get_data(surface);
                const int stride = cairo_image_surface_get_stride(surface);
                for (int y = 0; y < height; ++y) {
                    const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
                    for (int x = 0; x < width; ++x) {
                        const uint32_t px = row[x];
                        out.SetPixelColor(x, y, RGB((px >> 16) & 0xFF, (px >> 8) & 0xFF, px & 0xFF));
                    }
                }
                ok = true;
            }
        }
        if (!ok && error.IsEmpty()) {
            error = u"the slide cannot be drawn at that size";
        }
        cairo_surface_destroy(surface);
        g_object_unref(p);
    }
    g_object_unref(document);
    return ok;
}

// Pictures are bounded in size so that a damaged deck cannot ask for huge ones.
constexpr int kDeckMaxPixels = 8000;

bool DeckPictureSize(double value, int& pixels) {
    if (!std::isfinite(value) || value < 1 || value > kDeckMaxPixels) {
        return false;
    }
    pixels = static_cast<int>(value);
    return pixels >= 1;
}
} // namespace

DeckPresentation::DeckPresentation(DeckDocument deck, int conversionTimeLimitSeconds)
    : m_deck(std::move(deck)), m_converter(conversionTimeLimitSeconds) {}

DeckPresentation::~DeckPresentation() { Close(); }

void DeckPresentation::Close() {
    m_converter.End();
    m_pdfPath.Empty();
    m_pdfError.Empty();
    m_cached.reset();
    m_cachedSlide = 0;
}

bool DeckPresentation::EnsurePdf(CString& error) {
    if (!m_pdfPath.IsEmpty()) {
        return true;
    }
    if (!m_pdfError.IsEmpty()) {
        // One failed conversion is not tried again for every shape.
        error = m_pdfError;
        return false;
    }
    if (!m_converter.ConvertToPdf(m_deck.sourcePath.IsEmpty() ? m_deck.path : m_deck.sourcePath, m_pdfPath, error)) {
        m_pdfError = error;
        return false;
    }
    return true;
}

bool DeckPresentation::RenderSlide(int slideNumber, int width, int height, CxImage& out, CString& error) {
    if (slideNumber < 1 || slideNumber > static_cast<int>(m_deck.slides.size())) {
        error = u"the deck has no such slide";
        return false;
    }
    if (m_cached && m_cachedSlide == slideNumber && m_cachedWidth == width && m_cachedHeight == height) {
        out = *m_cached;
        return true;
    }
    if (!EnsurePdf(error) || !DeckRasterisePage(m_pdfPath, slideNumber - 1, width, height, out, error)) {
        return false;
    }
    m_cached = std::make_unique<CxImage>();
    *m_cached = out;
    m_cachedSlide = slideNumber;
    m_cachedWidth = width;
    m_cachedHeight = height;
    return true;
}

bool DeckPresentation::ExportSlide(int slideNumber, const CString& pngPath, int width, int height, CString& error) {
    int w = 0;
    int h = 0;
    if (!DeckPictureSize(width, w) || !DeckPictureSize(height, h)) {
        error = u"the slide picture's size is out of range";
        return false;
    }
    CxImage picture;
    if (!RenderSlide(slideNumber, w, h, picture, error)) {
        return false;
    }
    if (!picture.Save(pngPath, CXIMAGE_FORMAT_PNG)) {
        error = u"the slide picture cannot be written";
        return false;
    }
    return true;
}

bool DeckPresentation::CopyShape(int slideNumber, const DeckShape& shape, float scale, TransferBuffer& buffer,
                                 CString& error) {
    buffer.Clear();
    int w = 0;
    int h = 0;
    if (!DeckPictureSize(static_cast<double>(shape.width) * scale, w) ||
        !DeckPictureSize(static_cast<double>(shape.height) * scale, h)) {
        error = u"the shape's size is out of range";
        return false;
    }
    CxImage picture;
    if (!shape.pictureBytes.empty()) {
        if (!picture.Decode(reinterpret_cast<const BYTE*>(shape.pictureBytes.data()), shape.pictureBytes.size()) ||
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
        int page = slideNumber;
        if (page == 0) {
            // A master shape from the first slide that shows the master's shapes.
            page = 1;
            for (const DeckSlide& s : m_deck.slides) {
                if (s.displayMasterShapes) {
                    page = s.number;
                    break;
                }
            }
        }
        int pw = 0;
        int ph = 0;
        if (!DeckPictureSize(static_cast<double>(m_deck.width) * scale, pw) ||
            !DeckPictureSize(static_cast<double>(m_deck.height) * scale, ph)) {
            error = u"the slide's size is out of range";
            return false;
        }
        CxImage slide;
        if (!RenderSlide(page, pw, ph, slide, error)) {
            return false;
        }
        const long left = std::clamp(static_cast<long>(shape.left * scale), 0L, static_cast<long>(pw));
        const long top = std::clamp(static_cast<long>(shape.top * scale), 0L, static_cast<long>(ph));
        const long right = std::clamp(left + w, left, static_cast<long>(pw));
        const long bottom = std::clamp(top + h, top, static_cast<long>(ph));
        if (right <= left || bottom <= top) {
            error = u"the shape lies outside its slide";
            return false;
        }
        if (!slide.Crop(left, top, right, bottom, &picture)) {
            error = u"the shape cannot be cut from its slide";
            return false;
        }
    }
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

DeckApplication::DeckApplication(int conversionTimeLimitSeconds)
    : m_timeLimit(conversionTimeLimitSeconds), m_converter(conversionTimeLimitSeconds) {}

DeckApplication::~DeckApplication() { Quit(); }

bool DeckApplication::IsDeck(const CString& path) {
    const CString e = DeckEnding(path);
    return e == u"ppt" || e == u"pptx";
}

std::unique_ptr<DeckPresentation> DeckApplication::Open(const CString& path, CString& error) {
    DeckDocument deck;
    deck.sourcePath = path;
    const CString ending = DeckEnding(path);
    double seconds = 0;
    bool read = false;
    if (ending == u"pptx") {
        read = ReadPptx(path, deck, error);
    } else if (ending == u"ppt") {
        CString converted;
        if (!CheckLegacyOfficeFile(path, u"presentation", false, error) ||
            !m_converter.ConvertToPptx(path, converted, error)) {
            return nullptr;
        }
        seconds = m_converter.LastSeconds();
        read = ReadPptx(converted, deck, error);
        // The converted package stands in for the author's file from here on.
        deck.sourcePath = path;
    } else {
        error = u"the file is not a PowerPoint presentation (.ppt or .pptx)";
        return nullptr;
    }
    if (!read) {
        return nullptr;
    }
    auto presentation = std::make_unique<DeckPresentation>(std::move(deck), m_timeLimit);
    presentation->SetOpenSeconds(seconds);
    return presentation;
}

void DeckApplication::Quit() { m_converter.End(); }
} // namespace kv::office
