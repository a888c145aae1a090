// A course of real size in the Edit view: 50, 200 and 500 screens of 20 objects (every kind of
// page object, a question or activity on every screen, pictures), each size in a process of its
// own. For each: the course file read into the Edit view's document; the view opened on it until
// the program stays idle for half a second ("usable", from the start of the read); every
// thumbnail scrolled into view from top to bottom; screen switches as thumbnail clicks make them;
// a keystroke at the end of a text box of 5,000 words on the shown screen; the peak resident
// memory. Needs a display (scripts/with-xvfb.sh for none); run it on two cores with taskset -c 0,1.
//
//   editor_course_bench           all three sizes
//   editor_course_bench SCREENS   one size
#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "document/PageTypes.h"
#include "document/kinds/AllKinds.h"
#include "document/ui/KestrovaDocument.h"
#include "editor/BenchUsage.h"
#include "editor/pane/DragDropListCtrl.h"
#include "editor/pane/LeftPane.h"
#include "editor/pane/PaneIds.h"
#include "editor/pane/PropertySheetView.h"
#include "editor/view/EditFrmVw.h"
#include "editor/view/ScrollViewEx.h"
#include "editor/windows/EditWindowKinds.h"
#include "objects/ComponentFactory.h"
#include "objects/ComponentTypes.h"
#include "objects/pictures/ComponentImage.h"
#include "objects/text/ComponentTextbox.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Toolkit.h"
#include "platform/ui/View.h"
#include "platform/ui/WindowStyles.h"
#include "questions/quiz/ComponentMultipleChoice.h"
#include "richtext/RichEditCtrlEx.h"
#include "shell/CoursePage.h"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {
using Clock = std::chrono::steady_clock;
constexpr int kObjectsPerScreen = 20;

double Since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

using kvbench::CpuSeconds;
using kvbench::PeakKiB;

// The kinds an author places besides questions and activities.
std::vector<int> PageObjectKinds() {
    std::vector<int> kinds;
    for (int type = 0; type <= kv::kHighestComponentType; ++type) {
        if (kv::IsQuestionOrActivityType(type)) {
            continue;
        }
        if (CComponentBase* probe = kv::CreateComponent(type, nullptr)) {
            delete probe;
            kinds.push_back(type);
        }
    }
    return kinds;
}

std::vector<int> QuestionKinds() {
    std::vector<int> kinds;
    for (int type = 0; type <= kv::kHighestComponentType; ++type) {
        if (kv::IsQuestionOrActivityType(type)) {
            kinds.push_back(type);
        }
    }
    return kinds;
}

CString Words(int count) {
    CString text;
    for (int i = 0; i < count; ++i) {
        text += i % 12 == 11 ? u"words.\r" : u"words ";
    }
    return text;
}

// Screens of 20 objects: a question or activity (multiple choice on every other screen, the other
// kinds in turn), a text box, a picture, and page objects of every other kind in turn. The first
// screen is a document screen whose text box holds 5,000 words.
void WriteCourse(const CString& path, int screens, const CString& picture) {
    CKestrovaDoc course;
    const std::vector<int> objectKinds = PageObjectKinds();
    const std::vector<int> questionKinds = QuestionKinds();
    CMetaMPage* after = nullptr;
    std::size_t nextKind = 0;
    for (int i = 0; i < screens; ++i) {
        CString key;
        key.Format(u"%d", i + 1);
        // The first screen is a document screen, where a text box is edited in place.
        auto* screen = new CMetaMPage(i + 1, u"Screen " + key, u"", u"", 0, key,
                                      i == 0 ? kv::pt_document : kv::pt_question, -1);
        course.AddScreen(screen, after, FALSE, FALSE);
        after = screen;
        if (i == 0) {
            // No question: the document screen.
        } else if (i % 2 == 0) {
            auto* question = new CComponentMultipleChoice();
            question->SetQuestionText(u"Which of these is screen " + key + u"'s answer?");
            const CString options[5] = {u"This one", u"That one", u"Neither", u"", u""};
            const BOOL correct[5] = {TRUE, FALSE, FALSE, FALSE, FALSE};
            question->StoreChoices(options, correct);
            screen->Components.AddTail(question);
        } else if (CComponentBase* other =
                       kv::CreateComponent(questionKinds[(i / 2) % questionKinds.size()], nullptr)) {
            screen->Components.AddTail(other);
        }
        auto* text = new CComponentTextbox(nullptr);
        text->SetPosition(CRect(40, 20, 600, i == 0 ? 600 : 90), FALSE);
        text->GetEdit().SetWindowText(i == 0 ? Words(5000) : u"The heading of screen " + key);
        screen->Components.AddTail(text);
        auto* image = new CComponentImage(nullptr);
        image->SetPosition(CRect(620, 20, 980, 260), FALSE);
        image->SetImageFile(picture);
        screen->Components.AddTail(image);
        for (int k = 3; k < kObjectsPerScreen; ++k) {
            CComponentBase* object =
                kv::CreateComponent(objectKinds[nextKind++ % objectKinds.size()], nullptr);
            if (object == nullptr) {
                continue;
            }
            const int x = 40 + (k % 6) * 150;
            const int y = 300 + (k / 6) * 110;
            object->SetPosition(CRect(x, y, x + 130, y + 90), FALSE);
            screen->Components.AddTail(object);
        }
    }
    if (!course.SaveCourseFile(path)) {
        std::fprintf(stderr, "the course could not be written to %s\n", path.ToUtf8().c_str());
        std::exit(1);
    }
}

// Pumps until the program has used no CPU time for half a second; returns when it last worked.
double UntilIdle(Clock::time_point start) {
    double lastBusy = Since(start);
    double cpu = CpuSeconds();
    auto quietSince = Clock::now();
    while (std::chrono::duration<double>(Clock::now() - quietSince).count() < 0.5) {
        kv::ui::PumpEvents();
        kv::ui::RunIdle();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        const double now = CpuSeconds();
        if (now - cpu > 0.004) {
            lastBusy = Since(start);
            quietSince = Clock::now();
        }
        cpu = now;
    }
    return lastBusy;
}

void Settle() {
    for (int i = 0; i < 5; ++i) {
        kv::ui::PumpEvents();
    }
}

int RunOne(int screens) {
    if (!kv::ui::StartFramework()) {
        std::fprintf(stderr, "editor_course_bench needs a display\n");
        return 1;
    }
    kv::RegisterAllKinds();
    kv::editor::RegisterEditWindows(); // as the program does at start-up
    kv::SetCoursePageSize(1008, 680);
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("kv-course-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const CString path = CString::FromUtf8((dir / "Course.ksv").string());
    const CString picture = CString::FromUtf8(KV_DATA_DIR "/tmp_medium.png");
    WriteCourse(path, screens, picture);

    CWnd frame;
    frame.CreateEx(0, nullptr, u"Bench", WS_OVERLAPPEDWINDOW, CRect(0, 0, 1300, 800), nullptr, 0);
    frame.ShowWindow(SW_SHOW);
    Settle();
    // The program's Edit view exists before a course is opened into its document.
    auto* document = new CKestrovaDocument;
    auto* view = new CEditFrmVw;
    CCreateContext context;
    context.m_pCurrentDoc = document;
    view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 1290, 780), &frame, 131, &context);
    view->OnInitialUpdate();
    UntilIdle(Clock::now());

    const double cpuBefore = CpuSeconds();
    const auto start = Clock::now();
    if (!document->OnOpenDocument(path.c_str())) {
        std::fprintf(stderr, "the course could not be read back\n");
        return 1;
    }
    const double read = Since(start);
    view->OnInitialUpdate();
    view->OnUpdate(nullptr, 0, nullptr); // as the opened document's update does
    view->GetLeftPane()->SetActivePage(kv::editor::kThumbnailPage);
    const double usable = UntilIdle(start);
    const double openCpu = CpuSeconds() - cpuBefore;

    // Every thumbnail into view, top to bottom.
    CDragDropListCtrl* list = view->PaneOps()->ThumbList();
    auto t = Clock::now();
    const int count = list->GetItemCount();
    for (int shown = 0; shown < count;) {
        list->EnsureVisible(shown, FALSE);
        list->UpdateWindow();
        int first = 0;
        int last = -1;
        list->GetShownRange(first, last);
        shown = std::max(shown + 1, last + 1);
    }
    list->EnsureVisible(count - 1, FALSE);
    list->UpdateWindow();
    const double scrolled = Since(t);

    // Screen switches as a click on a thumbnail makes them: ten screens in turn, each shown and
    // painted.
    auto choose = [&](int from, int to) {
        list->SetItemState(from, 0, LVIS_SELECTED | LVIS_FOCUSED);
        list->SetItemState(to, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        view->GetCanvas()->UpdateWindow();
        Settle();
    };
    std::vector<double> switches;
    for (int i = 1; i <= 10 && i < count; ++i) {
        t = Clock::now();
        choose(i - 1, i);
        switches.push_back(Since(t) * 1000);
    }
    std::sort(switches.begin(), switches.end());

    // Keystrokes at the end of 5,000 words: a text box placed on the first screen in the view,
    // shown, its text edited in place.
    CMetaMPage* first = list->ScreenAt(0);
    auto* longText = new CComponentTextbox(view->GetCanvas());
    longText->SetPosition(CRect(40, 100, 600, 660), FALSE);
    longText->GetEdit().SetWindowText(Words(5000));
    first->Components.AddTail(longText);
    choose(std::min(10, count - 1), 0);
    std::vector<double> keys;
    CRichEditCtrlEx* edit = longText->GetSlotControl();
    if (edit == nullptr || edit->m_hWnd == nullptr) {
        std::fprintf(stderr, "no window for the long text box\n");
    }
    if (edit != nullptr && edit->m_hWnd != nullptr) {
        edit->SetFocus();
        edit->SetSel(-1, -1);
        for (int i = 0; i < 30; ++i) {
            t = Clock::now();
            edit->SendMessage(WM_CHAR, 'x', 1);
            edit->UpdateWindow();
            Settle();
            keys.push_back(Since(t) * 1000);
        }
        std::sort(keys.begin(), keys.end());
    }
    std::printf(
        "%4d screens x %d (%d thumbnails): read %.2f s, usable %.2f s (CPU %.2f s), all thumbnails scrolled %.2f s, "
        "screen switch median %.1f ms (worst %.1f), keystroke in 5,000 words median %.1f ms (worst %.1f), "
        "peak memory %ld MB\n",
        screens, kObjectsPerScreen, count, read, usable, openCpu, scrolled, switches[switches.size() / 2],
        switches.back(), keys.empty() ? -1.0 : keys[keys.size() / 2], keys.empty() ? -1.0 : keys.back(),
        PeakKiB() / 1024);
    std::fflush(stdout);
    std::filesystem::remove_all(dir);
    std::_Exit(0); // the figures are out; the teardown of a 500-screen view is not measured
}
} // namespace

int main(int argc, char** argv) {
    if (argc > 1) {
        return RunOne(std::atoi(argv[1]));
    }
    int status = 0;
    for (const char* size : {"50", "200", "500"}) {
        char* args[] = {argv[0], const_cast<char*>(size), nullptr};
        pid_t child = 0;
        if (posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, args, environ) != 0) {
            return 1;
        }
        int code = 0;
        waitpid(child, &code, 0);
        status |= code;
    }
    return status == 0 ? 0 : 1;
}
