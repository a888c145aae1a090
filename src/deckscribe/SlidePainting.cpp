#include "deckscribe/SlidePainting.h"

#include "platform/office/DeckApplication.h"

#include <cmath>
#include <filesystem>

namespace kv::deckscribe {
bool PaintSlides(const CString& deckPath, const CString& folder, CString& error) {
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::u8path(folder.ToUtf8()), ec);
    kv::office::DeckApplication application;
    CString why;
    std::unique_ptr<kv::office::DeckPresentation> deck = application.Open(deckPath, why);
    if (!deck) {
        error = CString::Formatted(u"The deck %s cannot be opened: %s", deckPath, why);
        return false;
    }
    const int width = std::max(1, static_cast<int>(std::lround(deck->Deck().width * 4.0 / 3.0)));
    const int height = std::max(1, static_cast<int>(std::lround(deck->Deck().height * 4.0 / 3.0)));
    bool ok = true;
    for (const kv::office::DeckSlide& slide : deck->Deck().slides) {
        const CString path = CString::Formatted(u"%s/Slide%d.png", folder, slide.number);
        if (!deck->ExportSlide(slide.number, path, width, height, why)) {
            error = CString::Formatted(u"Slide %d cannot be drawn: %s", slide.number, why);
            ok = false;
            break;
        }
    }
    deck->Close();
    application.Quit();
    return ok;
}
} // namespace kv::deckscribe
