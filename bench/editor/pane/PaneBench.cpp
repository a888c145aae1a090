// Times the left pane's thumbnail build for courses of 200 and 500 screens (with the memory the
// two image lists hold) and the rebuild of the document's screen lists from a tree of 1,000
// screens, and prints the figures. Needs a display (scripts/with-xvfb.sh for none).
#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "document/PageTypes.h"
#include "editor/CanvasRenderer.h"
#include "editor/pane/DragDropListCtrl.h"
#include "editor/pane/LeftPane.h"
#include "editor/tree/CourseTreeSync.h"
#include "objects/simple/ComponentShape.h"
#include "platform/ui/dialogs/ModalDriver.h"
#include "platform/ui/framework/Toolkit.h"
#include "platform/ui/itemviews/ImageList.h"
#include "platform/ui/window/Wnd.h"
#include "shell/CoursePage.h"

#include <chrono>
#include <cstdio>
#include <memory>

namespace {
// Measures two jobs of the editor on generated courses: building the pane's thumbnails and
// rebuilding the document's screen lists from a tree. Both start from FillCourse, which adds
// screens straight to the document's list. The thumbnail part needs a window and a Host that gives
// the pane its document and renderer; the list part needs neither, so it runs before the framework
// is started. Each part empties its document when it is done.
double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Answers the pane's requests from plain fields. The document is borrowed and must be set before
// the pane is made; the renderer lives in the host, so the host has to outlive the pane.
class Host : public kv::editor::LeftPaneHost {
public:
    CKestrovaDoc* Document() override { return doc; }
    CMetaMPage* CurrentScreen() override { return current; }
    void SetCurrentScreen(CMetaMPage* screen) override { current = screen; }
    kv::editor::CanvasRenderer* Renderer() override { return &renderer; }
    CKestrovaDoc* doc = nullptr;
    CMetaMPage* current = nullptr;
    kv::editor::CanvasRenderer renderer;
};

// Screens of ten topics, each with a few shapes.
void FillCourse(CKestrovaDoc& doc, int screens) {
    for (int i = 0; i < screens; ++i) {
        CString key;
        // A topic opens each group of 20 and the rest are its documents: i = 20 gets key 2, i = 21
        // gets 2_1. So 200 screens make 10 topics and 500 make 25.
        const bool topic = i % 20 == 0;
        key.Format(topic ? u"%d" : u"%d_%d", i / 20 + 1, i % 20);
        auto* s = new CMetaMPage(i + 1, key, u"", u"", 0, key, topic ? kv::pt_folder : kv::pt_document, -1);
        for (int k = 0; k < 6; ++k) {
            auto* shape = new CComponentRectangle();
            // Six boxes of 120 by 140 step down the page diagonally; the last, k = 5, runs from
            // (740, 380) to (860, 520).
            shape->SetPosition(CRect(40 + k * 140, 80 + k * 60, 160 + k * 140, 220 + k * 60), FALSE);
            shape->SetFilled(TRUE);
            shape->SetFillColour(RGB(k * 40, 120, 200));
            s->Components.AddTail(shape);
        }
        doc.Screens.AddTail(s);
    }
}

long long ImageListBytes(CImageList* list) {
    if (list == nullptr) {
        return 0;
    }
    int cx = 0;
    int cy = 0;
    ImageList_GetIconSize(list->GetSafeHandle(), &cx, &cy);
    // Counts four bytes a pixel, an estimate from size and count. The cast comes first so that the
    // whole product is worked out in 64 bits.
    return static_cast<long long>(cx) * cy * 4 * list->GetImageCount();
}

void BenchThumbnails(int screens) {
    CKestrovaDoc doc;
    FillCourse(doc, screens);
    Host host;
    host.doc = &doc;
    host.renderer.SetDocument(&doc);
    CWnd window;
    window.CreateEx(0, nullptr, u"Bench", WS_OVERLAPPEDWINDOW, CRect(0, 0, 220, 600), nullptr, 0);
    {
        // The inner block destroys the pane before its parent window is destroyed and the document
        // emptied, both of which it was built on.
        kv::editor::LeftPane pane(host);
        pane.Create(&window, CRect(0, 0, 200, 580), 1);
        // Filled before the clock starts, so the tree's cost stays out of the thumbnail figure.
        pane.FillCourseTree();
        const auto start = std::chrono::steady_clock::now();
        pane.BuildThumbnails();
        const double took = Seconds(start);
        const long long bytes =
            ImageListBytes(pane.GetThumbImageList(0)) + ImageListBytes(pane.LargeImageList());
        std::printf(
            "BuildThumbnails, %d screens: %.3f s (%.2f ms a screen), image lists %.1f MB (%d items)\n",
            screens, took, took * 1000.0 / screens, static_cast<double>(bytes) / (1024.0 * 1024.0),
            pane.ThumbList()->GetItemCount());
    }
    window.DestroyWindow();
    doc.DeleteContents();
}

void BenchPageLists(int screens) {
    CKestrovaDoc doc;
    FillCourse(doc, screens);
    kv::CourseTree tree;
    tree.Fill(doc);
    constexpr int kRounds = 200;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kRounds; ++i) {
        // The sync object is made anew in each round, so its construction counts in the mean. The
        // tree is filled once, outside the timing.
        kv::editor::CourseTreeSync(tree, doc).RebuildPageLists();
    }
    const double took = Seconds(start) / kRounds;
    std::printf("RebuildPageLists, %d screens: %.3f ms\n", screens, took * 1000.0);
    tree.Clear();
    doc.DeleteContents();
}
} // namespace

int main() {
    kv::ui::SetUnattended(true);
    BenchPageLists(1000);
    // Without a display the list figure is already printed, and the program ends with success, not
    // failure.
    if (!kv::ui::StartFramework()) {
        std::printf("no display: thumbnail build not timed\n");
        return 0;
    }
    kv::SetCoursePageSize(kv::kBasePageWidth, kv::kBasePageHeight);
    BenchThumbnails(200);
    BenchThumbnails(500);
    return 0;
}
