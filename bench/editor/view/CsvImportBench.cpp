// "Import questions from CSV file..." into a new course in the Edit view: 25, 200 and 400
// questions of the five kinds, each size in a process of its own: the CPU time of the import and
// the growth of the peak resident memory. Needs a display (scripts/with-xvfb.sh for none).
//
//   editor_csv_bench [--per-screen]            all three sizes
//   editor_csv_bench QUESTIONS [--per-screen]  one size
// --per-screen: every list brought up to date after each screen, as the import did before.
#include "document/kinds/AllKinds.h"
#include "document/ui/KestrovaDocument.h"
#include "editor/BenchUsage.h"
#include "editor/gui/CsvQuestionLines.h"
#include "editor/view/CsvImportOverView.h"
#include "editor/view/EditFrmVw.h"
#include "editor/windows/EditWindowKinds.h"
#include "platform/ui/framework/Toolkit.h"
#include "platform/ui/framework/View.h"
#include "platform/ui/window/WindowStyles.h"
#include "shell/CoursePage.h"
#include "shell/ProgramInfo.h"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

extern char** environ;

namespace {
using kvbench::CpuSeconds;
using kvbench::PeakKiB;

// The import's view with the file given; perScreen brings every list up to date after each screen,
// as the import did before it left them for the last.
class BenchImportView : public kv::editor::CsvImportOverView {
public:
    BenchImportView(CEditFrmVw& view, CString file, bool perScreen)
        : CsvImportOverView(view), m_file(std::move(file)), m_perScreen(perScreen) {}
    bool ChooseCsvFile(CString& path) override {
        path = m_file;
        return true;
    }
    void Warn(const CString& message) override { std::fprintf(stderr, "%s\n", message.ToUtf8().c_str()); }
    void ShowInsertedScreen(CMetaMPage* screen, int selectType) override {
        if (m_perScreen) {
            View().ShowInsertedScreen(screen, selectType, true, true);
        } else {
            CsvImportOverView::ShowInsertedScreen(screen, selectType);
        }
    }
    void FinishImport() override {
        if (!m_perScreen) {
            CsvImportOverView::FinishImport();
        }
    }

private:
    CString m_file;
    bool m_perScreen;
};

int RunOne(int questions, bool perScreen) {
    if (!kv::ui::StartFramework()) {
        std::fprintf(stderr, "editor_csv_bench needs a display\n");
        return 1;
    }
    kv::SetAppFolder(CString::FromUtf8(KV_PROGRAM_DIR)); // the themes the program is installed with
    kv::RegisterAllKinds();
    kv::editor::RegisterEditWindows();
    kv::SetCoursePageSize(1008, 680);
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("kv-csv-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const std::filesystem::path csv = dir / "questions.csv";
    std::ofstream(csv) << kvtest::CsvQuestionLines(questions);

    CWnd frame;
    frame.CreateEx(0, nullptr, u"Bench", WS_OVERLAPPEDWINDOW, CRect(0, 0, 1300, 800), nullptr, 0);
    frame.ShowWindow(SW_SHOW);
    auto* document = new CKestrovaDocument;
    document->OnNewDocument();
    document->Course().Theme = u"Classical"; // as the new-course dialog leaves it
    auto* view = new CEditFrmVw;
    CCreateContext context;
    context.m_pCurrentDoc = document;
    view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 1290, 780), &frame, 131, &context);
    view->OnInitialUpdate();
    kv::ui::PumpEvents();

    const long peakBefore = PeakKiB();
    const double cpuBefore = CpuSeconds();
    BenchImportView import(*view, CString::FromUtf8(csv.string()), perScreen);
    kv::editor::CsvImportPresenter(document->Course(), import).Import();
    kv::ui::PumpEvents();
    const double cpu = CpuSeconds() - cpuBefore;
    std::printf("%s%4d questions: %7.2f s CPU, peak memory +%ld MiB, %d screens\n",
                perScreen ? "lists after each screen: " : "lists once: ", questions, cpu,
                (PeakKiB() - peakBefore) / 1024, document->Course().Screens.GetCount());
    std::fflush(stdout);
    std::filesystem::remove_all(dir);
    std::_Exit(0);
}
} // namespace

int main(int argc, char** argv) {
    const bool perScreen = argc > 1 && std::string(argv[argc - 1]) == "--per-screen";
    if (argc - (perScreen ? 1 : 0) == 2) {
        return RunOne(std::atoi(argv[1]), perScreen);
    }
    for (const char* size : {"25", "200", "400"}) {
        char* args[] = {argv[0], const_cast<char*>(size),
                        const_cast<char*>(perScreen ? "--per-screen" : nullptr), nullptr};
        pid_t child = 0;
        int status = 0;
        if (posix_spawn(&child, argv[0], nullptr, nullptr, args, environ) != 0 ||
            waitpid(child, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            std::fprintf(stderr, "the run of %s questions failed\n", size);
            return 1;
        }
    }
    return 0;
}
