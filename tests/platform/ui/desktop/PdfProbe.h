// Reads back printed PDF files with the poppler tools: page count and rendered pages.
#pragma once

#include <cairo.h>

#include <cstdio>
#include <memory>
#include <string>

namespace kvtest {

inline std::string RunCommand(const std::string& cmd) {
    std::string out;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) {
        return out;
    }
    char buf[512];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) {
        out.append(buf, n);
    }
    pclose(p);
    return out;
}

// The page count pdfinfo reports, or -1.
inline int PdfPageCount(const std::string& pdf) {
    const std::string info = RunCommand("pdfinfo '" + pdf + "' 2>/dev/null");
    const auto at = info.find("Pages:");
    if (at == std::string::npos) {
        return -1;
    }
    return std::stoi(info.substr(at + 6));
}

// One page rendered to an image surface at the resolution (null when pdftoppm fails).
struct RenderedPage {
    cairo_surface_t* surface = nullptr;
    ~RenderedPage() {
        if (surface) {
            cairo_surface_destroy(surface);
        }
    }
    int Width() const { return cairo_image_surface_get_width(surface); }
    int Height() const { return cairo_image_surface_get_height(surface); }
    // (r, g, b) of a pixel
    unsigned Px(int x, int y) const {
        cairo_surface_flush(surface);
        auto* row = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface) +
                                                      y * cairo_image_surface_get_stride(surface));
        return row[x] & 0xFFFFFF;
    }
};

inline std::unique_ptr<RenderedPage> RenderPdfPage(const std::string& pdf, int page, int dpi,
                                                   const std::string& outBase) {
    RunCommand("pdftoppm -png -r " + std::to_string(dpi) + " -f " + std::to_string(page) + " -l " +
               std::to_string(page) + " -singlefile '" + pdf + "' '" + outBase + "'");
    auto r = std::make_unique<RenderedPage>();
    r->surface = cairo_image_surface_create_from_png((outBase + ".png").c_str());
    if (cairo_surface_status(r->surface) != CAIRO_STATUS_SUCCESS) {
        return nullptr;
    }
    return r;
}

} // namespace kvtest
