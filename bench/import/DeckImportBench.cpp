// Imports a generated 30-slide deck (title, four points, a picture and notes on each) as shapes
// and as slide pictures, and prints the times with LibreOffice's share (the drawing of the slides)
// apart.
#include "document/KestrovaDoc.h"
#include "document/builders/DocumentBuilders.h"
#include "import/PPT2KVDirect.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {
bool DeckBenchRun(const std::string& deck, BOOL asImages) {
    CKestrovaDoc doc;
    doc.OnNewDocument();
    doc.ImportPowerpointAsImages = asImages;
    CPPT2KVDirect importer(&doc);
    const auto start = std::chrono::steady_clock::now();
    importer.ImportPresentation(CString(deck), nullptr);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double office = importer.m_dConverterSeconds;
    std::printf("30 slides %s: %zu screens in %.2f s (LibreOffice %.2f s, the rest %.3f s, %.1f screens/s)\n",
                asImages ? "as slide pictures" : "as shapes", importer.m_screens.size(), seconds, office,
                seconds - office, importer.m_screens.size() / std::max(seconds - office, 1e-6));
    return importer.m_screens.size() == 60;
}
} // namespace

int main() {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "kv-deck-bench";
    const std::string command =
        std::string("/usr/bin/python3 '") + KV_DECK_SCRIPT + "' '" + folder.string() + "' --bench 30 >/dev/null";
    if (std::system(command.c_str()) != 0) {
        std::fprintf(stderr, "make-deck.py failed\n");
        return 1;
    }
    kv::InstallDocumentBuilders();
    const std::string deck = (folder / "bench.pptx").string();
    const bool ok = DeckBenchRun(deck, FALSE) && DeckBenchRun(deck, TRUE);
    std::filesystem::remove_all(folder);
    return ok ? 0 : 1;
}
