// Times the canvas repaint of a screen with 50 and with 200 page objects (over the cached
// background) and the two thumbnails of a course of 200 screens, and prints the times.
#include "app/helpers/CoursePage.h"
#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "editor/CanvasRenderer.h"
#include "objects/pictures/ComponentBackgroundImage.h"
#include "objects/simple/ComponentLine.h"
#include "objects/simple/ComponentShape.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

namespace {
constexpr int kRepaints = 50;
constexpr int kThumbnailScreens = 200;

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Rectangles, ellipses and lines spread over the page, in turn.
void FillScreen(CMetaMPage& screen, int objects) {
    for (int i = 0; i < objects; ++i) {
        const int x = (i * 37) % 900;
        const int y = (i * 53) % 600;
        if (i % 3 == 2) {
            auto* line = new CComponentLine();
            line->SetPoints(CPoint(x, y), CPoint(x + 100, y + 60), TRUE);
            line->Show();
            screen.Components.AddTail(line);
            continue;
        }
        CComponentShape* shape = i % 3 == 0 ? static_cast<CComponentShape*>(new CComponentRectangle())
                                            : static_cast<CComponentShape*>(new CComponentEllipse());
        shape->SetPosition(CRect(x, y, x + 100, y + 70), FALSE);
        shape->SetFilled(TRUE);
        shape->SetFillColour(RGB(i * 5 % 256, 120, 200));
        screen.Components.AddTail(shape);
    }
}

void AddBackground(CKestrovaDoc& doc) {
    doc.BackgroundScreen = new CMetaMPage(900, u"Background", u"", u"", 0, u"B1", 11, -1);
    auto* picture = new CComponentBackgroundImage();
    picture->SetPart(CComponentBackgroundImage::kBackground);
    picture->SetPosition(CRect(0, 0, 1008, 680), FALSE);
    picture->CreateFilledImage(RGB(240, 220, 160), FALSE, CString(), FALSE);
    doc.BackgroundScreen->Components.AddTail(picture);
}

double RepaintSeconds(CKestrovaDoc& doc, int objects) {
    CMetaMPage screen(1, u"Screen", u"", u"", 0, u"1", 2, -1);
    FillScreen(screen, objects);
    kv::editor::CanvasRenderer renderer;
    renderer.SetDocument(&doc);
    renderer.SetCurrentScreen(&screen);
    renderer.SetShownComponents(screen);
    renderer.Options().grid = true;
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
    dc.SelectObject(old);
    return seconds;
}
} // namespace

int main() {
    kv::SetCoursePageSize(kv::kBasePageWidth, kv::kBasePageHeight);
    CKestrovaDoc doc;
    AddBackground(doc);
    std::printf("canvas repaint, 50 objects: %.2f ms\n", RepaintSeconds(doc, 50) * 1000);
    std::printf("canvas repaint, 200 objects: %.2f ms\n", RepaintSeconds(doc, 200) * 1000);

    std::vector<std::unique_ptr<CMetaMPage>> screens;
    for (int i = 0; i < kThumbnailScreens; ++i) {
        screens.push_back(std::make_unique<CMetaMPage>(i + 1, u"Screen", u"", u"", 0, u"1", 2, -1));
        FillScreen(*screens.back(), 20);
    }
    kv::editor::CanvasRenderer renderer;
    renderer.SetDocument(&doc);
    auto start = std::chrono::steady_clock::now();
    for (auto& screen : screens) {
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
