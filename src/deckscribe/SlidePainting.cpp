/*
 * Draws the slides of a deck one after another into numbered PNG files, all at one pixel size
 * worked out from the deck's page. It opens the deck through the same helper as the XML export and
 * closes it after the last slide or the first failure.
 */
#include "deckscribe/SlidePainting.h"

#include "deckscribe/DeckscribeExport.h"
#include "platform/base/files/Path.h"
#include "platform/office/DeckApplication.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace kv::deckscribe {
bool PaintSlides(const CString& deckPath, const CString& folder, CString& error) {
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(kv::NativePath(folder)), ec);
    kv::office::DeckApplication application;
    std::unique_ptr<kv::office::DeckPresentation> deck = OpenDeckForExport(application, deckPath, error);
    if (!deck) {
        return false;
    }
    // Points are 72 to the inch, so 4/3 gives 96 pixels: 720 by 540 points become 960 by 720. A
    // tiny page still gets one pixel.
    const int width = std::max(1, static_cast<int>(std::lround(deck->Deck().width * 4.0 / 3.0)));
    const int height = std::max(1, static_cast<int>(std::lround(deck->Deck().height * 4.0 / 3.0)));
    bool ok = true;
    CString why;
    for (const kv::office::DeckSlide& slide : deck->Deck().slides) {
        const CString path = CString::Formatted(u"%s/Slide%d.png", folder, slide.number);
        if (!deck->ExportSlide(slide.number, path, width, height, why)) {
            error = CString::Formatted(u"Slide %d cannot be drawn: %s", slide.number, why);
            ok = false;
            // Slides drawn before the failure keep their files.
            break;
        }
    }
    deck->Close();
    application.Quit();
    return ok;
}
} // namespace kv::deckscribe
