// Times the repaint of the canvas window of an Edit view showing a screen with 50 and with 200
// page objects over the cached background, painted by the window system and rendered as the
// screen shows it. Needs a display (DISPLAY, or run it under scripts/with-xvfb.sh).
#include "document/MetaMPage.h"
#include "document/ui/KestrovaDocument.h"
#include "editor/BenchScreens.h"
#include "editor/view/EditFrmVw.h"
#include "editor/view/ScrollViewEx.h"
#include "platform/gfx/CDC.h"
#include "platform/ui/framework/Toolkit.h"
#include "platform/ui/framework/View.h"
#include "platform/ui/window/WindowStyles.h"
#include "shell/CoursePage.h"

#include <chrono>
#include <cstdio>
#include <thread>

namespace {
constexpr int kRepaints = 50;

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

void Bench(int objects) {
    CWnd frame;
    frame.CreateEx(0, nullptr, u"Bench", WS_OVERLAPPEDWINDOW, CRect(0, 0, 1300, 800), nullptr, 0);
    auto* document = new CKestrovaDocument;
    CKestrovaDoc& course = document->Course();
    kvbench::AddBackground(course);
    auto* screen = new CMetaMPage(1, u"Screen", u"", u"", 0, u"1", 2, -1);
    course.AddScreen(screen, nullptr, FALSE, FALSE);
    kvbench::FillScreen(*screen, objects);

    auto* view = new CEditFrmVw;
    CCreateContext context;
    context.m_pCurrentDoc = document;
    view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 1290, 780), &frame, 131, &context);
    view->OnInitialUpdate();
    frame.ShowWindow(SW_SHOW);
    // Until the window is on the screen, a repaint has nothing to paint.
    for (int i = 0; i < 50; ++i) {
        kv::ui::PumpEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    view->SetCurrentPage(screen);
    screen->ShowComponents();
    CScrollViewEx* canvas = view->GetCanvas();
    canvas->BuildBackgroundBitmap();

    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kRepaints; ++i) {
        canvas->Invalidate(TRUE);
        canvas->UpdateWindow();
    }
    const double painted = Seconds(start) / kRepaints;

    CRect client;
    canvas->GetClientRect(&client);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&dc, client.Width(), client.Height());
    CBitmap* old = dc.SelectObject(&bitmap);
    start = std::chrono::steady_clock::now();
    for (int i = 0; i < kRepaints; ++i) {
        canvas->RenderClient(&dc);
    }
    const double rendered = Seconds(start) / kRepaints;
    dc.SelectObject(old);
    std::printf("canvas window, %3d objects: repaint %.2f ms, rendered as shown %.2f ms\n", objects,
                painted * 1000, rendered * 1000);
    screen->HideComponents();
    frame.DestroyWindow(); // the document goes with its last view
}
} // namespace

int main() {
    if (!kv::ui::StartFramework()) {
        std::fprintf(stderr, "editor_view_bench needs a display\n");
        return 1;
    }
    kv::SetCoursePageSize(1008, 680);
    Bench(50);
    Bench(200);
    return 0;
}
