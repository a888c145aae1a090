// Times one printed page (the screen rendered and stretched onto an A4 page at 300 and 600 dots
// per inch) and the insert of 100 library items saved from a course, and prints the times.
#include "dialogs/library/ContentLibrary.h"
#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "editor/BenchScreens.h"
#include "editor/CanvasRenderer.h"
#include "editor/course/PrintPages.h"
#include "platform/base/system/MessageBox.h"
#include "shell/CoursePage.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <unistd.h>

namespace {
// Measures two course commands on one document: printing a screen and inserting library items.
// PageSeconds stands in a memory bitmap for the printer's page, repeats the rendering, stretching
// and captioning on it, and returns the mean. For the insert, one library object writes a
// catalogue into a temporary folder and a second one reads it back; only the inserts that follow
// are timed. The document is emptied at the end, after its screens have served both parts.
constexpr int kPages = 5;
constexpr int kItems = 100;

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

double PageSeconds(CKestrovaDoc& doc, CMetaMPage& screen, int dpi) {
    kv::editor::CanvasRenderer renderer;
    renderer.SetDocument(&doc);
    // Multiplying before dividing keeps the whole-number result exact: 300 dpi gives 2481 by 3507
    // pixels, 600 dpi gives 4962 by 7014.
    const int width = 827 * dpi / 100; // A4: 8.27 by 11.69 inches
    const int height = 1169 * dpi / 100;
    CDC page;
    page.CreateCompatibleDC(nullptr);
    CBitmap paper;
    paper.CreateCompatibleBitmap(&page, width, height);
    CBitmap* oldPaper = page.SelectObject(&paper);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kPages; ++i) {
        CBitmap bitmap;
        renderer.RenderScreenBitmap(&screen, bitmap, 0, 0, 1008, 680);
        const auto place = kv::editor::PlacePrintedScreen(&screen, width, height, CSize(1008, 680));
        CDC memory;
        memory.CreateCompatibleDC(&page);
        CBitmap* old = memory.SelectObject(&bitmap);
        // COLORONCOLOR drops or repeats pixels without blending them, so the stretch is timed in
        // its cheaper mode.
        page.SetStretchBltMode(COLORONCOLOR);
        page.StretchBlt(place.picture.left, place.picture.top, place.picture.Width(), place.picture.Height(),
                        &memory, 0, 0, 1008, 680, SRCCOPY);
        // Deselects the screen bitmap before both locals are destroyed at the end of the pass; the
        // next page starts with new ones.
        memory.SelectObject(old);
        page.TextOut(place.caption.x, place.caption.y, kv::editor::PrintCaption(i + 1, screen.GetName()));
    }
    const double seconds = Seconds(start) / kPages;
    page.SelectObject(oldPaper);
    return seconds;
}
} // namespace

int main() {
    kv::MessageBoxRecorder boxes;
    kv::SetCoursePageSize(kv::kBasePageWidth, kv::kBasePageHeight);
    CKestrovaDoc doc;
    kvbench::AddBackground(doc);
    auto* screen = new CMetaMPage(1, u"Screen", u"", u"", 0, u"1", 2, -1);
    kvbench::FillScreen(*screen, 50);
    doc.AddScreen(screen, nullptr, FALSE, FALSE);
    std::printf("print one page at 300 dpi: %.1f ms\n", PageSeconds(doc, *screen, 300) * 1000);
    std::printf("print one page at 600 dpi: %.1f ms\n", PageSeconds(doc, *screen, 600) * 1000);

    // The process id in the name keeps two runs at the same time out of each other's files.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("kv-library-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const CString catalogue = CString::FromUtf8((folder / "Bench.ksvl").string());
    ContentLibrary library(&doc);
    for (int i = 0; i < kItems; ++i) {
        library.AddItem(catalogue, u"bench", screen, u"Item", u"", u"0", TRUE);
    }
    library.SaveCatalogue();
    // A separate library object, so the items come from the saved catalogue and not from what the
    // writer still holds in memory. SaveCatalogue must have run by now.
    ContentLibrary reader(&doc);
    reader.ReadCatalogue(catalogue);
    const auto start = std::chrono::steady_clock::now();
    // Each insert returns the place for the next one, so the items follow one another, the first
    // of them after the original screen.
    CMetaMPage* after = screen;
    for (const auto& item : reader.GetLibrary()->Items()) {
        after = doc.InsertLibraryItem(reader.GetItemFilePath(*item), after);
    }
    std::printf("insert %d library items: %.1f ms\n", kItems, Seconds(start) * 1000);
    std::filesystem::remove_all(folder);
    doc.DeleteContents();
    return 0;
}
