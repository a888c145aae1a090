// Times the canvas repaint of a screen with 50 and with 200 page objects (over the cached
// background) and the two thumbnails of a course of 200 screens, and prints the times.
#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "editor/BenchScreens.h"
#include "editor/CanvasRenderer.h"
#include "shell/CoursePage.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

namespace {
// Measures drawing into memory bitmaps, with no window involved. The course page size is set
// first, then one document with a background is shared by all the measurements. RepaintSeconds
// makes its own screen and renderer for each object count and returns the mean of its repaints.
// The thumbnail part fills its screens before the clock starts, then sends the same screens
// through the small and the large rendering in turn.
constexpr int kRepaints = 50;
constexpr int kThumbnailScreens = 200;

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

double RepaintSeconds(CKestrovaDoc& doc, int objects) {
    CMetaMPage screen(1, u"Screen", u"", u"", 0, u"1", 2, -1);
    kvbench::FillScreen(screen, objects);
    kv::editor::CanvasRenderer renderer;
    renderer.SetDocument(&doc);
    renderer.SetCurrentScreen(&screen);
    renderer.SetShownComponents(screen);
    renderer.Options().grid = true;
    // Built before the clock starts, so the figure covers OnDraw over a ready background and not
    // the cost of making it.
    renderer.BuildBackgroundBitmap();
    const CRect client(0, 0, 1200, 800);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&dc, client.Width(), client.Height());
    CBitmap* old = dc.SelectObject(&bitmap);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kRepaints; ++i) {
        renderer.OnDraw(&dc, client);
    }
    const double seconds = Seconds(start) / kRepaints;
    // The bitmap is destroyed before the device context, being declared after it, so it must be
    // deselected first: a bitmap still selected into a context can't be deleted properly.
    dc.SelectObject(old);
    return seconds;
}
} // namespace

int main() {
    kv::SetCoursePageSize(kv::kBasePageWidth, kv::kBasePageHeight);
    CKestrovaDoc doc;
    kvbench::AddBackground(doc);
    std::printf("canvas repaint, 50 objects: %.2f ms\n", RepaintSeconds(doc, 50) * 1000);
    std::printf("canvas repaint, 200 objects: %.2f ms\n", RepaintSeconds(doc, 200) * 1000);

    std::vector<std::unique_ptr<CMetaMPage>> screens;
    for (int i = 0; i < kThumbnailScreens; ++i) {
        screens.push_back(std::make_unique<CMetaMPage>(i + 1, u"Screen", u"", u"", 0, u"1", 2, -1));
        kvbench::FillScreen(*screens.back(), 20);
    }
    kv::editor::CanvasRenderer renderer;
    renderer.SetDocument(&doc);
    auto start = std::chrono::steady_clock::now();
    for (auto& screen : screens) {
        // A new bitmap for each screen, released at the end of the pass, so the time includes
        // creating and freeing it.
        CBitmap out;
        renderer.RenderThumbnail(screen.get(), out);
    }
    std::printf("small thumbnails of %d screens: %.3f s\n", kThumbnailScreens, Seconds(start));
    start = std::chrono::steady_clock::now();
    for (auto& screen : screens) {
        CBitmap out;
        renderer.RenderThumbnail2(screen.get(), out);
    }
    std::printf("large thumbnails of %d screens: %.3f s\n", kThumbnailScreens, Seconds(start));
    return 0;
}
