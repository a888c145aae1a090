// Imports generated 30-slide decks (title, four points, a picture and notes on each; title, an
// auto shape with text and an ellipse on each) as shapes and as slide pictures, within one drawing
// session as an import runs them, and prints the times per slide with LibreOffice's share (its
// start, loading the deck, drawing shapes and slides) apart.
#include "document/KestrovaDoc.h"
#include "document/builders/DocumentBuilders.h"
#include "import/PPT2KVDirect.h"
#include "platform/office/DeckDrawingService.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {
bool DeckBenchRun(const std::string& deck, const char* what, BOOL asImages, std::size_t screens) {
    CKestrovaDoc doc;
    doc.OnNewDocument();
    doc.ImportPowerpointAsImages = asImages;
    CPPT2KVDirect importer(&doc);
    const auto start = std::chrono::steady_clock::now();
    importer.ImportPresentation(CString(deck), nullptr);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double office = importer.m_dConverterSeconds;
    std::printf(
        "30 slides %s %s: %zu screens in %.2f s, %.1f ms a slide (LibreOffice %.2f s, the rest %.3f s)\n",
        what, asImages ? "as slide pictures" : "as shapes", importer.m_screens.size(), seconds,
        seconds * 1000 / 30, office, seconds - office);
    return importer.m_screens.size() == screens;
}
} // namespace

int main() {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "kv-deck-bench";
    const std::string command = std::string("/usr/bin/python3 '") + KV_DECK_SCRIPT + "' '" + folder.string() +
                                "' --bench 30 >/dev/null";
    if (std::system(command.c_str()) != 0) {
        std::fprintf(stderr, "make-deck.py failed\n");
        return 1;
    }
    kv::InstallDocumentBuilders();
    const std::string deck = (folder / "bench.pptx").string();
    const std::string shapes = (folder / "shapes-bench.pptx").string();
    kv::office::DeckDrawingSession session;
    const bool ok = DeckBenchRun(deck, "of text and pictures", FALSE, 60) &&
                    DeckBenchRun(shapes, "of auto shapes", FALSE, 30) &&
                    DeckBenchRun(deck, "of text and pictures", TRUE, 60);
    std::filesystem::remove_all(folder);
    return ok ? 0 : 1;
}
