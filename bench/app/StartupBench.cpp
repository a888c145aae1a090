// Start-up of the program: ten launches of the built executable, each timed from its exec to the
// moment the X server maps its main window (the first top-level window that is not a popup), with
// the CPU time it used and its resident memory at that moment; prints the median of each. Runs
// under the display it is given (scripts/with-xvfb.sh for none), in a temporary home.
//
//   startup_bench [program]   program: the executable to launch (the build's kestrova by default)
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>
#include <signal.h>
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
using Clock = std::chrono::steady_clock;

namespace {
constexpr int kLaunches = 10;
constexpr auto kWindowTimeout = std::chrono::seconds(60);

struct Launch {
    double wallMs = 0;
    double cpuMs = 0;
    long residentKiB = 0;
    std::string title;
};

// User plus system CPU time of a running process, in milliseconds.
double CpuMilliseconds(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const auto close = text.rfind(')');
    if (close == std::string::npos) {
        return -1;
    }
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    double ticks = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i >= 14) {
            ticks += std::stod(field); // utime, stime
        }
    }
    return ticks * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

long ResidentKiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::stol(line.substr(6));
        }
    }
    return -1;
}

std::string WindowTitle(Display* display, Window window) {
    XTextProperty name;
    std::string title;
    if (XGetWMName(display, window, &name) && name.value) {
        title.assign(reinterpret_cast<const char*>(name.value), name.nitems);
        XFree(name.value);
    }
    return title;
}

// Waits for the first map of a top-level window that is not override-redirect (menus, tooltips
// and drag images are); false on timeout or when the child ends first.
bool WaitForMainWindow(Display* display, pid_t child, Clock::time_point deadline, Window& mapped) {
    pollfd pfd{ConnectionNumber(display), POLLIN, 0};
    while (Clock::now() < deadline) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && !event.xmap.override_redirect) {
                mapped = event.xmap.window;
                return true;
            }
        }
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) {
            return false;
        }
        poll(&pfd, 1, 20);
    }
    return false;
}

bool RunLaunch(Display* display, const std::string& program, Launch& launch) {
    XSync(display, True); // events of earlier launches are dropped
    char* args[] = {const_cast<char*>(program.c_str()), nullptr};
    pid_t pid = 0;
    const Clock::time_point start = Clock::now();
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, args, environ) != 0) {
        std::fprintf(stderr, "startup_bench: cannot run %s\n", program.c_str());
        return false;
    }
    Window window = 0;
    const bool found = WaitForMainWindow(display, pid, start + kWindowTimeout, window);
    if (found) {
        launch.wallMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        launch.cpuMs = CpuMilliseconds(pid);
        launch.residentKiB = ResidentKiB(pid);
        launch.title = WindowTitle(display, window);
    } else {
        std::fprintf(stderr, "startup_bench: %s mapped no window\n", program.c_str());
    }
    kill(pid, SIGKILL); // the measurement is taken; the rest of the start and the exit are not part of it
    waitpid(pid, nullptr, 0);
    return found;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}
} // namespace

int main(int argc, char** argv) {
    const std::string program = fs::absolute(argc > 1 ? argv[1] : KV_PROGRAM_EXE).string();
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "startup_bench: no display (run it under scripts/with-xvfb.sh)\n");
        return 1;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);

    const fs::path root = fs::temp_directory_path() / ("kv-startup-bench-" + std::to_string(getpid()));
    const std::string home = (root / "home").string();
    fs::create_directories(root / "home");
    fs::create_directories(root / "tmp");
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home + "/.config").c_str(), 1);
    setenv("XDG_DATA_HOME", (home + "/.local/share").c_str(), 1);
    setenv("XDG_CACHE_HOME", (home + "/.cache").c_str(), 1);
    setenv("TMPDIR", (root / "tmp").c_str(), 1);

    std::vector<double> wall, cpu, memory;
    std::string title;
    bool ok = true;
    // One launch first that is not counted: it makes the user's folders and fills the file cache.
    for (int i = 0; i <= kLaunches && ok; ++i) {
        Launch launch;
        ok = RunLaunch(display, program, launch);
        if (ok && i > 0) {
            wall.push_back(launch.wallMs);
            cpu.push_back(launch.cpuMs);
            memory.push_back(static_cast<double>(launch.residentKiB));
            title = launch.title;
        }
    }
    XCloseDisplay(display);
    std::error_code ec;
    fs::remove_all(root, ec);
    if (!ok) {
        return 1;
    }
    std::printf("program: %s (window \"%s\")\n", program.c_str(), title.c_str());
    std::printf("exec to main window mapped: median %.1f ms of %d launches (min %.1f, max %.1f)\n",
                Median(wall), kLaunches, *std::min_element(wall.begin(), wall.end()),
                *std::max_element(wall.begin(), wall.end()));
    std::printf("CPU time at the window mapped: median %.1f ms\n", Median(cpu));
    std::printf("resident memory at the window mapped: median %.0f KiB\n", Median(memory));
    return 0;
}
