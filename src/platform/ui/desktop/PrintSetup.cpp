/*
 * Gives paper sizes in points and builds PDF printer contexts from them. The paper is looked up
 * and turned for landscape before the surface is created, so an unknown paper never reaches
 * Create.
 */
#include "platform/ui/desktop/PrintSetup.h"

#include <utility>

namespace kv::ui {

bool PaperSizePoints(short paper, double& w, double& h) {
    // An inch is 25.4 mm or 72 points, so A4's 210 mm come to about 595.3.
    constexpr double mm = 72.0 / 25.4;
    switch (paper) {
    case DMPAPER_LETTER:
        w = 612;
        h = 792;
        return true;
    case DMPAPER_LEGAL:
        w = 612;
        h = 1008;
        return true;
    case DMPAPER_A3:
        w = 297 * mm;
        h = 420 * mm;
        return true;
    case DMPAPER_A4:
        w = 210 * mm;
        h = 297 * mm;
        return true;
    case DMPAPER_A5:
        w = 148 * mm;
        h = 210 * mm;
        return true;
    default:
        return false;
    }
}

std::unique_ptr<CPdfDC> CreatePdfPrinterDC(const CString& path, const DEVMODE& mode, int dpi) {
    double w = 0;
    double h = 0;
    if (!PaperSizePoints(mode.dmPaperSize, w, h)) {
        return nullptr;
    }
    // Swapping is enough, as the sizes above are portrait.
    if (mode.dmOrientation == DMORIENT_LANDSCAPE) {
        std::swap(w, h);
    }
    auto dc = std::make_unique<CPdfDC>();
    if (!dc->Create(path, w, h, dpi)) {
        return nullptr;
    }
    return dc;
}

} // namespace kv::ui
