// The child process a metafile is rendered in. The metafile libraries are old C code that sees outside
// files: in a child, under its own address-space and CPU limits and a wall-clock limit kept by the
// parent, a file that crashes them or makes them ask for gigabytes fails its load instead of ending or
// starving the program.
#include "platform/base/core/Sanitizers.h"
#include "platform/image/Metafile.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kv::image {
namespace {
bool g_childFailuresFatal = false;
} // namespace

void SetMetafileChildFailuresFatal(bool fatal) {
    g_childFailuresFatal = fatal;
}

namespace metafile {
namespace {
constexpr int kChildWriteFailed = 2;

void ApplyLimits(const ChildLimits& limits) {
    rlimit cpu{static_cast<rlim_t>(limits.cpuSeconds), static_cast<rlim_t>(limits.cpuSeconds + 1)};
    setrlimit(RLIMIT_CPU, &cpu);
#ifndef KV_ASAN
    // The child starts with the parent's whole address space (copied on write): the limit is what
    // it may add to that. The address sanitizer reserves terabytes of shadow address space, so under
    // it there is no such limit; sanitized builds rely on the header checks and libwmf's budget.
    unsigned long long pages = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%llu", &pages) != 1) {
            pages = 0;
        }
        std::fclose(f);
    }
    rlim_t cap = static_cast<rlim_t>(pages * static_cast<unsigned long long>(sysconf(_SC_PAGESIZE)) +
                                     limits.addressSpace);
    rlimit as{cap, cap};
    setrlimit(RLIMIT_AS, &as);
#endif
}

[[noreturn]] void RunChild(RenderFn render, const std::uint8_t* data, size_t size, const ChildLimits& limits,
                           int fd) {
    // What the libraries print goes to the program's log (standard error), never into the
    // program's own output.
    dup2(STDERR_FILENO, STDOUT_FILENO);
    ApplyLimits(limits);
    std::vector<std::uint8_t> px;
    int w = 0, h = 0;
    bool ok = false;
    try {
        ok = render(data, size, px, w, h);
    } catch (const std::bad_alloc&) {
        EndChild(kChildOutOfMemory);
    }
    int header[2] = {ok ? w : 0, ok ? h : 0};
    auto writeAll = [&](const void* p, size_t n) {
        const auto* c = static_cast<const char*>(p);
        while (n > 0) {
            ssize_t k = write(fd, c, n);
            if (k < 0 && errno == EINTR) {
                continue;
            }
            if (k <= 0) {
                EndChild(kChildWriteFailed);
            }
            c += k;
            n -= static_cast<size_t>(k);
        }
    };
    writeAll(header, sizeof(header));
    if (ok) {
        writeAll(px.data(), px.size());
    }
    close(fd);
    EndChild(0);
}

// Whether the child ended through one of its own limits (or the parent's kill past the time limit).
bool EndedByLimit(int status, bool killedForTime) {
    if (killedForTime) {
        return true;
    }
    if (WIFSIGNALED(status)) {
        return WTERMSIG(status) == SIGXCPU;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == kChildOutOfMemory;
}

void ReportChildFailure(int status) {
    if (WIFSIGNALED(status)) {
        std::fprintf(stderr, "metafile render child died of signal %d\n", WTERMSIG(status));
    } else {
        std::fprintf(stderr, "metafile render child exited with code %d\n", WEXITSTATUS(status));
    }
    std::fflush(stderr);
    std::abort();
}
} // namespace

void EndChild(int code) {
    std::fflush(stdout);
    _exit(code);
}

bool RenderInChild(RenderFn render, const std::uint8_t* data, size_t size, const ChildLimits& limits,
                   Raster& out, std::string& err) {
    err = "damaged metafile";
    int fds[2];
    if (pipe(fds) != 0) {
        err = "cannot render the metafile";
        return false;
    }
    std::fflush(nullptr); // the child must not write the parent's buffered output again
    pid_t pid = fork();
    if (pid < 0) {
        close(fds[0]);
        close(fds[1]);
        err = "cannot render the metafile";
        return false;
    }
    if (pid == 0) {
        close(fds[0]);
        RunChild(render, data, size, limits, fds[1]);
    }
    close(fds[1]);
    std::vector<std::uint8_t> buf;
    char chunk[65536];
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limits.wallMilliseconds);
    bool killedForTime = false;
    for (;;) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                          std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            kill(pid, SIGKILL);
            killedForTime = true;
            break;
        }
        pollfd p{fds[0], POLLIN, 0};
        int r = poll(&p, 1, static_cast<int>(left.count()));
        if (r < 0 && errno == EINTR) {
            continue;
        }
        if (r <= 0) {
            continue; // timed out: the deadline check above kills the child
        }
        ssize_t k = read(fds[0], chunk, sizeof(chunk));
        if (k < 0 && errno == EINTR) {
            continue;
        }
        if (k <= 0) {
            break;
        }
        bool hadHeader = buf.size() >= 2 * sizeof(int);
        buf.insert(buf.end(), chunk, chunk + k);
        if (!hadHeader && buf.size() >= 2 * sizeof(int)) {
            // The size is known: room for all the pixels at once.
            int size[2];
            std::memcpy(size, buf.data(), sizeof(size));
            if (SizeAllowed(size[0], size[1])) {
                buf.reserve(sizeof(size) + static_cast<size_t>(size[0]) * size[1] * 4);
            }
        }
    }
    close(fds[0]);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    bool exitedCleanly = !killedForTime && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!exitedCleanly) {
        if (EndedByLimit(status, killedForTime)) {
            // A well-formed file can be costly to draw: that is no damage.
            err = kMetafileTooComplex;
        } else if (g_childFailuresFatal) {
            ReportChildFailure(status);
        }
        return false;
    }
    int header[2] = {0, 0};
    if (buf.size() < sizeof(header)) {
        return false;
    }
    std::memcpy(header, buf.data(), sizeof(header));
    int w = header[0], h = header[1];
    if (!SizeAllowed(w, h) || buf.size() != sizeof(header) + static_cast<size_t>(w) * h * 4) {
        return false;
    }
    Raster r;
    r.Allocate(w, h, 24);
    const std::uint8_t* p = buf.data() + sizeof(header);
    for (size_t i = 0; i < static_cast<size_t>(w) * h; ++i) {
        r.pixels[i * 3] = p[i * 4];
        r.pixels[i * 3 + 1] = p[i * 4 + 1];
        r.pixels[i * 3 + 2] = p[i * 4 + 2];
    }
    out = std::move(r);
    err.clear();
    return true;
}

} // namespace metafile
} // namespace kv::image
