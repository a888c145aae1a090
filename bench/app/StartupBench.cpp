// Start-up of the program: five launches, each timed from the start of its process to the first
// idle pass after the main window is up, with the resident memory at that moment; prints the
// median of both. Runs under the display it is given (scripts/with-xvfb.sh for none).
//
//   startup_bench            runs the five launches of itself and prints the medians
//   startup_bench --launch   one start-up; prints "<milliseconds> <resident KiB>"
#include "shell/ProgramInfo.h"
#include "app/shell/KestrovaApp.h"
#include "platform/base/MessageBox.h"
#include "platform/ui/Toolkit.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {
constexpr int kLaunches = 5;

// Milliseconds since the process started (its start time in /proc, in clock ticks since boot).
double MillisecondsSinceProcessStart() {
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    for (int i = 3; i <= 22 && fields >> field; ++i) {
    }
    double startTicks = std::stod(field);
    std::ifstream uptime("/proc/uptime");
    double upSeconds = 0;
    uptime >> upSeconds;
    return (upSeconds - startTicks / static_cast<double>(sysconf(_SC_CLK_TCK))) * 1000.0;
}

long ResidentKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::stol(line.substr(6));
        }
    }
    return -1;
}

// A program folder with the data the start-up reads, in a temporary home.
fs::path PrepareProgramFolder() {
    fs::path root = fs::temp_directory_path() / ("kv-startup-bench-" + std::to_string(getpid()));
    fs::create_directories(root / "home");
    fs::create_directories(root / "program/Library/Photo_Objects/image_JPG");
    std::ofstream(root / "program/Library/Photo_Objects/image_JPG/sample.jpg") << "jpeg";
    std::ofstream(root / "program/Library/images.xml") << "<library/>";
    fs::copy(fs::path(KV_DATA_DIR), root / "program", fs::copy_options::recursive);
    return root;
}

int Launch() {
    kv::MessageBoxRecorder messages;
    CKestrovaApp app;
    char name[] = "kestrova";
    char* argv[] = {name};
    app.SetCommandLine(1, argv);
    if (!kv::ui::StartFramework()) {
        std::fprintf(stderr, "startup_bench: no display\n");
        return 1;
    }
    if (!app.InitApplication() || !app.InitInstance()) {
        std::fprintf(stderr, "startup_bench: start-up failed\n");
        return 1;
    }
    kv::ui::PumpEvents();
    kv::ui::RunIdle();
    std::printf("%.1f %ld\n", MillisecondsSinceProcessStart(), ResidentKiB());
    std::fflush(stdout);
    _exit(0);  // the measurement is taken; the exit is not part of it
}

// Runs one launch of this program as a child and reads its two numbers from its output.
bool RunLaunch(const std::string& self, const std::string& program, double& ms, long& kib) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    std::string flag = "--launch";
    char* args[] = {const_cast<char*>(self.c_str()), flag.data(), const_cast<char*>(program.c_str()), nullptr};
    pid_t pid = 0;
    int spawned = posix_spawn(&pid, self.c_str(), &actions, nullptr, args, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    bool ok = false;
    if (spawned == 0) {
        FILE* out = fdopen(pipeEnds[0], "r");
        ok = out && std::fscanf(out, "%lf %ld", &ms, &kib) == 2;
        if (out) {
            std::fclose(out);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        ok = ok && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    } else {
        close(pipeEnds[0]);
    }
    return ok;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}
} // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::string(argv[1]) == "--launch") {
        kv::SetAppFolder(CString(argv[2]));
        return Launch();
    }
    fs::path root = PrepareProgramFolder();
    std::vector<double> times, memory;
    const std::string self = fs::canonical("/proc/self/exe").string();
    const std::string program = (root / "program").string() + "/";
    const std::string home = (root / "home").string();
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home + "/.config").c_str(), 1);
    setenv("XDG_DATA_HOME", (home + "/.local/share").c_str(), 1);
    for (int i = 0; i < kLaunches; ++i) {
        double ms = 0;
        long kib = 0;
        if (!RunLaunch(self, program, ms, kib)) {
            std::fprintf(stderr, "startup_bench: launch %d failed\n", i + 1);
            fs::remove_all(root);
            return 1;
        }
        times.push_back(ms);
        memory.push_back(static_cast<double>(kib));
    }
    fs::remove_all(root);
    std::printf("start-up to first idle: median %.1f ms of %d launches\n", Median(times), kLaunches);
    std::printf("resident memory at first idle: median %.0f KiB\n", Median(memory));
    return 0;
}
