// Times the thumbnail refresh of 50 question screens: each screen's small and large thumbnails,
// each multiple-choice or true/false question's drawing making and destroying its panel. Needs a
// display (scripts/with-xvfb.sh for none).
#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "editor/CanvasRenderer.h"
#include "platform/gfx/CGdiObject.h"
#include "platform/ui/dialogs/ModalDriver.h"
#include "platform/ui/framework/Toolkit.h"
#include "platform/ui/window/WindowStyles.h"
#include "platform/ui/window/Wnd.h"
#include "qeditors/QuestionPanels.h"
#include "questions/quiz/ComponentMultipleChoice.h"
#include "questions/quiz/ComponentTrueFalse.h"
#include "shell/CoursePage.h"

#include <chrono>
#include <cstdio>
#include <vector>

namespace {
constexpr int kScreens = 50;
constexpr int kRounds = 4;

// RegisterQuestionPanels takes plain functions, which carry no state of their own, so the canvas
// window and the course reach them through these two globals. Both are set before registration and
// cleared only after it is undone.
CWnd* g_canvas = nullptr;
CKestrovaDoc* g_course = nullptr;
CWnd* Canvas(CScrollViewEx*) {
    return g_canvas;
}
CKestrovaDoc* Course() {
    return g_course;
}

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Even indexes get a multiple-choice question and odd ones a true/false question, so 50 screens
// split 25 to 25, with keys from 1_1 to 1_50.
void FillCourse(CKestrovaDoc& doc) {
    for (int i = 0; i < kScreens; ++i) {
        CString key;
        key.Format(u"1_%d", i + 1);
        auto* screen = new CMetaMPage(i + 1, key, u"", u"", 0, key, 3, -1);
        CComponentQuestion* q = i % 2 == 0 ? static_cast<CComponentQuestion*>(new CComponentMultipleChoice())
                                           : static_cast<CComponentQuestion*>(new CComponentTrueFalse());
        q->SetPage(screen);
        // The question fills the whole page. The rectangle is read here, so the page size has to
        // be set before this function runs.
        q->SetPosition(CRect(0, 0, kv::GetCoursePageWidth(), kv::GetCoursePageHeight()), FALSE);
        screen->Components.AddTail(q);
        doc.Screens.AddTail(screen);
    }
}
} // namespace

int main() {
    kv::ui::SetUnattended(true);
    if (!kv::ui::StartFramework()) {
        std::printf("no display: question thumbnails not timed\n");
        // A machine without a display ends with exit code 0, so the skipped run does not count as
        // a failure.
        return 0;
    }
    kv::SetCoursePageSize(kv::kBasePageWidth, kv::kBasePageHeight);
    CWnd window;
    window.CreateEx(0, nullptr, u"Bench", WS_OVERLAPPEDWINDOW, CRect(0, 0, 1060, 740), nullptr, 0);
    CKestrovaDoc doc;
    FillCourse(doc);
    g_canvas = &window;
    g_course = &doc;
    kv::qeditors::RegisterQuestionPanels(&Canvas, &Course);
    kv::editor::CanvasRenderer renderer;
    renderer.SetDocument(&doc);

    std::vector<double> rounds;
    // Every round draws the same screens with the same renderer. Work done only on first use
    // therefore falls into the first round, which is why its time is printed apart from the best.
    for (int round = 0; round < kRounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        for (POSITION pos = doc.Screens.GetHeadPosition(); pos;) {
            CMetaMPage* screen = doc.Screens.GetNext(pos);
            // Fresh bitmaps for each screen keep one drawing from reusing another's; their
            // destruction is part of the measured time.
            CBitmap small;
            CBitmap large;
            renderer.RenderThumbnail(screen, small);
            renderer.RenderThumbnail2(screen, large);
        }
        rounds.push_back(Seconds(start));
    }
    double best = rounds.front();
    for (double r : rounds) {
        best = r < best ? r : best;
    }
    // The time per screen covers both thumbnails: a best round of 0.5 s gives 0.5 * 1000 / 50 = 10
    // ms.
    std::printf(
        "Thumbnails of %d question screens (small and large): %.3f s first, %.3f s best (%.2f ms a screen)\n",
        kScreens, rounds.front(), best, best * 1000.0 / kScreens);

    // The panels are unregistered first, while the pointers that Canvas and Course return are
    // still set; the window goes last.
    kv::qeditors::UnregisterQuestionPanels();
    g_canvas = nullptr;
    g_course = nullptr;
    doc.DeleteContents();
    window.DestroyWindow();
    return 0;
}
