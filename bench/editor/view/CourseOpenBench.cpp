// A course of real size opened as `kestrova Course.ksv` opens it: the program's application
// object started on the course file (its frame, its views, the course read by the file-open
// command), then its Edit view shown as the Edit step command shows it. Courses of 50, 200, 500
// and 1,000 screens of 20 objects; at 500 screens also 10 question objects a screen, and 2,000
// pictures. Each run in a process of its own, five runs of each; the medians are printed:
//   usable     from the start of the program's start-up (the course on its command line) until
//              the Edit view has stayed idle for half a second
//   memory     the peak resident memory of the run
//   switch     a screen switch by the thumbnail list's selection, until the canvas is painted
//              (median of ten, or of KV_BENCH_SWITCHES); what a real click costs, question panels made and
//              the idle pass included, is measured by switch_by_click.py beside this file
//   scroll     every thumbnail scrolled into view, top to bottom, each step painted
// Needs a display (scripts/with-xvfb.sh for none); run it on two cores: taskset -c 0,1.
//
//   editor_course_bench                          every course
//   editor_course_bench SCREENS [MIX]            one course (MIX: mixed, questions, pictures)
#include "app/shell/KestrovaApp.h"
#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "document/PageTypes.h"
#include "document/kinds/AllKinds.h"
#include "document/ui/KestrovaDocument.h"
#include "editor/BenchUsage.h"
#include "editor/pane/DragDropListCtrl.h"
#include "editor/pane/LeftPane.h"
#include "editor/pane/PaneIds.h"
#include "editor/view/EditFrmVw.h"
#include "editor/view/ScrollViewEx.h"
#include "objects/ComponentFactory.h"
#include "objects/ComponentTypes.h"
#include "objects/pictures/ComponentImage.h"
#include "objects/text/ComponentTextbox.h"
#include "platform/base/system/MessageBox.h"
#include "platform/ui/framework/Toolkit.h"
#include "platform/ui/window/Messages.h"
#include "questions/quiz/ComponentMultipleChoice.h"
#include "shell/CoursePage.h"
#include "shell/ProgramInfo.h"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {
using Clock = std::chrono::steady_clock;
constexpr int kObjectsPerScreen = 20;
constexpr int kRuns = 5;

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

// The courses: screens of 20 objects, the first a document screen whose text box holds 5,000
// words, the others question screens.
//   mixed      a question or activity (multiple choice on every other screen, the other kinds in
//              turn), a text box, a picture, and page objects of every other kind in turn
//   questions  10 question and activity objects, a text box, a picture and 8 page objects
//   pictures   as mixed, with 2,000 pictures over the course, each of its own file
enum class Mix { Mixed, Questions, Pictures };

const char* MixName(Mix mix) {
    return mix == Mix::Mixed ? "mixed" : mix == Mix::Questions ? "questions" : "pictures";
}

CComponentBase* MakeQuestion(const std::vector<int>& questionKinds, int n, const CString& key) {
    if (n % 2 == 0) {
        auto* question = new CComponentMultipleChoice();
        question->SetQuestionText(u"Which of these is screen " + key + u"'s answer?");
        const CString options[5] = {u"This one", u"That one", u"Neither", u"", u""};
        const BOOL correct[5] = {TRUE, FALSE, FALSE, FALSE, FALSE};
        question->StoreChoices(options, correct);
        return question;
    }
    return kv::CreateComponent(questionKinds[static_cast<size_t>(n / 2) % questionKinds.size()], nullptr);
}

void WriteCourse(const std::filesystem::path& dir, int screens, Mix mix) {
    CKestrovaDoc course;
    const std::vector<int> objectKinds = PageObjectKinds();
    const std::vector<int> questionKinds = QuestionKinds();
    const std::filesystem::path source = KV_DATA_DIR "/tmp_medium.png";
    const int pictures = mix == Mix::Pictures ? 2000 : screens;
    const int picturesPerScreen = (pictures + screens - 1) / screens;
    int picture = 0;
    auto nextPicture = [&]() {
        std::filesystem::path file = source;
        if (mix == Mix::Pictures) {
            file = dir / "pictures" / ("picture" + std::to_string(picture) + ".png");
            std::filesystem::create_directories(file.parent_path());
            std::filesystem::copy_file(source, file, std::filesystem::copy_options::overwrite_existing);
        }
        ++picture;
        return CString::FromUtf8(file.string());
    };
    CMetaMPage* after = nullptr;
    std::size_t nextKind = 0;
    for (int i = 0; i < screens; ++i) {
        CString key;
        key.Format(u"%d", i + 1);
        auto* screen = new CMetaMPage(i + 1, u"Screen " + key, u"", u"", 0, key,
                                      i == 0 ? kv::pt_document : kv::pt_question, -1);
        course.AddScreen(screen, after, FALSE, FALSE);
        after = screen;
        int objects = 0;
        const int questions = i == 0 ? 0 : mix == Mix::Questions ? 10 : 1;
        for (int q = 0; q < questions; ++q) {
            if (CComponentBase* question = MakeQuestion(questionKinds, mix == Mix::Questions ? q : i, key)) {
                question->SetPosition(CRect(40 + q * 20, 100 + q * 20, 500 + q * 20, 400 + q * 20), FALSE);
                screen->Components.AddTail(question);
            }
            ++objects;
        }
        auto* text = new CComponentTextbox(nullptr);
        text->SetPosition(CRect(40, 20, 600, i == 0 ? 600 : 90), FALSE);
        text->GetEdit().SetWindowText(i == 0 ? Words(5000) : u"The heading of screen " + key);
        screen->Components.AddTail(text);
        ++objects;
        for (int k = 0; k < picturesPerScreen && picture < pictures; ++k) {
            auto* image = new CComponentImage(nullptr);
            image->SetPosition(CRect(620, 20 + k * 60, 980, 260 + k * 60), FALSE);
            image->SetImageFile(nextPicture());
            screen->Components.AddTail(image);
            ++objects;
        }
        for (int k = objects; k < kObjectsPerScreen; ++k) {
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
    const CString path = CString::FromUtf8((dir / "Course.ksv").string());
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

// Screens switched to in a run: ten, or KV_BENCH_SWITCHES (a longer run to profile).
int SwitchCount() {
    const char* asked = std::getenv("KV_BENCH_SWITCHES");
    const int count = asked != nullptr ? std::atoi(asked) : 0;
    return count > 0 ? count : 10;
}

void Settle() {
    for (int i = 0; i < 5; ++i) {
        kv::ui::PumpEvents();
    }
}

struct Figures {
    double usable = 0;
    double usableCpu = 0;
    double memoryMB = 0;
    double switchMs = 0;
    double scroll = 0;
};

// One run: the program started on the course, as its main does; prints the figures on one line.
int RunOne(const std::filesystem::path& course) {
    CKestrovaApp app;
    std::string program = "kestrova";
    std::string file = course.string();
    std::array<char*, 2> argv = {program.data(), file.data()};
    app.SetCommandLine(static_cast<int>(argv.size()), argv.data());
    if (!kv::ui::StartFramework()) {
        std::fprintf(stderr, "editor_course_bench needs a display\n");
        return 1;
    }
    kv::SetAppFolder(CString::FromUtf8(KV_PROGRAM_DIR));
    kv::MessageBoxRecorder messages; // a message box would wait for a person
    const double cpuBefore = CpuSeconds();
    const auto start = Clock::now();
    if (!app.InitApplication() || !app.InitInstance()) {
        std::fprintf(stderr, "the program did not start\n");
        return 1;
    }
    CKestrovaDocument* document = app.GetCourseDocument();
    if (document == nullptr || document->GetPathName().IsEmpty()) {
        std::fprintf(stderr, "the course was not opened\n");
        return 1;
    }
    app.OnWindowsEdit();
    CEditFrmVw* view = app.m_pEditView;
    view->GetLeftPane()->SetActivePage(kv::editor::kThumbnailPage);
    Figures f;
    f.usable = UntilIdle(start);
    f.usableCpu = CpuSeconds() - cpuBefore;
    for (const CString& text : messages.Texts()) {
        std::fprintf(stderr, "message: %s\n", text.ToUtf8().c_str());
    }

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
    f.scroll = Since(t);

    std::vector<double> switches;
    const int switchCount = SwitchCount();
    for (int i = 1; i <= switchCount && i < count; ++i) {
        t = Clock::now();
        list->SetItemState(i - 1, 0, LVIS_SELECTED | LVIS_FOCUSED);
        list->SetItemState(i, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        view->GetCanvas()->UpdateWindow();
        list->UpdateWindow();
        Settle();
        switches.push_back(Since(t) * 1000);
    }
    std::sort(switches.begin(), switches.end());
    f.switchMs = switches.empty() ? -1 : switches[switches.size() / 2];
    f.memoryMB = static_cast<double>(PeakKiB()) / 1024;
    std::printf("figures %.3f %.3f %.1f %.2f %.3f %d\n", f.usable, f.usableCpu, f.memoryMB, f.switchMs,
                f.scroll, count);
    std::fflush(stdout);
    std::_Exit(0); // the figures are out; the program's teardown is not measured
}

// Runs this program with the arguments; its standard output.
std::string RunChild(const std::vector<std::string>& words) {
    std::vector<char*> args;
    for (const std::string& w : words) {
        args.push_back(const_cast<char*>(w.c_str()));
    }
    args.push_back(nullptr);
    int out[2];
    if (pipe(out) != 0) {
        return {};
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, "/proc/self/exe", &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; spawned == 0 && (n = read(out[0], buffer, sizeof buffer)) > 0;) {
        text.append(buffer, static_cast<size_t>(n));
    }
    close(out[0]);
    int code = 0;
    if (spawned == 0) {
        waitpid(child, &code, 0);
    }
    return text;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? -1 : values[values.size() / 2];
}

Mix MixNamed(const char* name) {
    if (std::strcmp(name, "questions") == 0) {
        return Mix::Questions;
    }
    return std::strcmp(name, "pictures") == 0 ? Mix::Pictures : Mix::Mixed;
}

// Writes the course, then measures it in five runs of their own; prints the medians.
int MeasureCourse(const char* self, int screens, Mix mix) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        ("kv-course-bench-" + std::to_string(getpid()) + "-" + MixName(mix) + "-" + std::to_string(screens));
    std::filesystem::create_directories(dir);
    RunChild({self, "write", std::to_string(screens), MixName(mix), dir.string()});
    std::vector<double> usable, usableCpu, memory, switches, scroll;
    int thumbnails = 0;
    for (int run = 0; run < kRuns; ++run) {
        const std::string out = RunChild({self, "run", (dir / "Course.ksv").string()});
        Figures f;
        if (std::sscanf(out.c_str(), "figures %lf %lf %lf %lf %lf %d", &f.usable, &f.usableCpu, &f.memoryMB,
                        &f.switchMs, &f.scroll, &thumbnails) != 6) {
            std::fprintf(stderr, "%d screens (%s): run %d gave no figures\n", screens, MixName(mix), run + 1);
            std::filesystem::remove_all(dir);
            return 1;
        }
        usable.push_back(f.usable);
        usableCpu.push_back(f.usableCpu);
        memory.push_back(f.memoryMB);
        switches.push_back(f.switchMs);
        scroll.push_back(f.scroll);
    }
    std::printf(
        "%5d screens x %d, %-9s (%d thumbnails): usable %.2f s (CPU %.2f s), peak memory %.0f MB, "
        "screen switch %.1f ms, all thumbnails scrolled %.2f s  (medians of %d; usable %.2f-%.2f s)\n",
        screens, kObjectsPerScreen, MixName(mix), thumbnails, Median(usable), Median(usableCpu),
        Median(memory), Median(switches), Median(scroll), kRuns,
        *std::min_element(usable.begin(), usable.end()), *std::max_element(usable.begin(), usable.end()));
    std::fflush(stdout);
    std::filesystem::remove_all(dir);
    return 0;
}
} // namespace

int main(int argc, char** argv) {
    if (argc == 5 && std::strcmp(argv[1], "write") == 0) {
        kv::SetAppFolder(CString::FromUtf8(KV_PROGRAM_DIR));
        kv::RegisterAllKinds();
        kv::SetCoursePageSize(1008, 680);
        WriteCourse(argv[4], std::atoi(argv[2]), MixNamed(argv[3]));
        return 0;
    }
    if (argc == 3 && std::strcmp(argv[1], "run") == 0) {
        return RunOne(argv[2]);
    }
    // A home of its own, so the runs neither read nor change the author's settings.
    const std::filesystem::path home =
        std::filesystem::temp_directory_path() / ("kv-course-bench-home-" + std::to_string(getpid()));
    std::filesystem::create_directories(home);
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home / ".config").c_str(), 1);
    setenv("XDG_DATA_HOME", (home / ".local/share").c_str(), 1);
    setenv("XDG_CACHE_HOME", (home / ".cache").c_str(), 1);
    int status = 0;
    if (argc > 1) {
        status = MeasureCourse(argv[0], std::atoi(argv[1]), argc > 2 ? MixNamed(argv[2]) : Mix::Mixed);
    } else {
        for (int screens : {50, 200, 500, 1000}) {
            status |= MeasureCourse(argv[0], screens, Mix::Mixed);
        }
        status |= MeasureCourse(argv[0], 500, Mix::Questions);
        status |= MeasureCourse(argv[0], 500, Mix::Pictures);
    }
    std::filesystem::remove_all(home);
    return status;
}
