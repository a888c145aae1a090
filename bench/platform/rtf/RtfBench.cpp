// Reads, lays out and writes a 100-page rich text document and prints the times; then, as whole
// processes on the same file, its reading beside unrtf's reading to text, and its reading with
// HTML out beside unrtf's default HTML out, as ratios of CPU and wall time, when unrtf is installed.
// Usage: taskset -c 0,1 bench_rtf, or bench_rtf --read FILE [--html] (one process's read, for the
// ratios).
#include "platform/base/files/FileBytes.h"
#include "platform/rtf/HtmlWriter.h"
#include "platform/rtf/Layout.h"
#include "platform/rtf/RichEditModel.h"
#include "platform/rtf/RichTextControl.h"
#include "platform/rtf/RtfReader.h"
#include "platform/rtf/RtfWriter.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

// Builds one RTF string in memory and takes it through five timed stages in this process, then
// passes the same string to CompareWithUnrtf, which saves it to a temporary file and times whole
// processes over it. For that comparison the program starts itself again: argv[0] with --read
// leads to ReadOnce, which times nothing and reports through its exit status. RunProcess turns a
// failed child into negative times, and one such result drops the ratios. The in-process figures
// are means over the rounds; the process figures are medians.
extern char** environ;

using namespace kv::rtf;
using Clock = std::chrono::steady_clock;

namespace {

double Ms(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

// About 100 pages of letter size: 46 lines of 90 characters a page, with headings, runs in
// several formats, lists, hidden link markup and a small table every few pages.
std::string Document() {
    // The table must keep sixteen words, because it is indexed with next() % 16 and a shorter one
    // would be read past its end.
    const char* words[] = {"course", "learning", "screen",   "question", "answer", "module",
                           "lesson", "review",   "practice", "summary",  "author", "publish",
                           "topic",  "glossary", "feedback", "score"};
    std::string r =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\froman Times New Roman;}"
        "{\\f2\\fnil\\fcharset2 Symbol;}}{\\colortbl;\\red200\\green0\\blue0;\\red0\\green0\\blue160;}\r\n";
    // A fixed seed gives the same sequence in every run, so times from different runs are of the
    // same text.
    unsigned seed = 7;
    auto next = [&] {
        // Unsigned arithmetic wraps, and the result is taken from the upper bits because the low
        // bits of such a generator repeat quickly. From seed 7 the first call gives 19564; 19564 %
        // 16 is 12, so the first word is "topic".
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) & 0x7FFF;
    };
    for (int page = 0; page < 100; ++page) {
        r += "\\pard\\sb240\\sa120\\b\\fs32 Chapter " + std::to_string(page + 1) + "\\b0\\fs24\\par\r\n";
        for (int para = 0; para < 7; ++para) {
            // Paragraphs 2 and 5 of the seven are justified. \pard resets the paragraph properties
            // first, so the spacing of the heading does not carry over.
            r += para % 3 == 2 ? "\\pard\\qj " : "\\pard ";
            for (int w = 0; w < 62; ++w) {
                int k = next() % 16;
                if (k == 3) {
                    r += std::string("{\\b ") + words[next() % 16] + "}";
                } else if (k == 5) {
                    // This run sets its own colour and italics inside a group, so both end at the
                    // closing brace and need no switching off.
                    r += std::string("{\\i\\cf1 ") + words[next() % 16] + "}";
                } else if (k == 7 && w % 20 == 0) {
                    // Link markup needs a 7 at word 0, 20, 40 or 60; at other positions a 7 falls
                    // through to the last branch and writes words[7], "review".
                    r += std::string("{\\v [0002#}{\\ul\\cf2 ") + words[next() % 16] + "}{\\v #0002]}";
                } else {
                    r += words[k];
                }
                r += ' ';
            }
            r += "caf\\'e9 \\u8364?.\\par\r\n";
        }
        for (int item = 0; item < 4; ++item) {
            // The bullet is given twice: as ready text in \pntext, and as numbering properties in
            // a \* group, which a reader that does not know it may skip.
            r +=
                "\\pard{\\pntext\\f2\\'b7\\tab}{\\*\\pn\\pnlvlblt\\pnf2\\pnindent0{\\pntxtb\\'b7}}\\fi-360\\li360 ";
            r += std::string("Point ") + std::to_string(item + 1) + " about the " + words[next() % 16] +
                 " and the " + words[next() % 16] + "\\par\r\n";
        }
        // Page indexes 4, 9 and so on up to 99 get a table of three rows, twenty tables in all.
        if (page % 5 == 4) {
            for (int row = 0; row < 3; ++row) {
                r += "\\trowd\\trgaph108\\cellx3000\\cellx6000\\cellx9000\\pard\\intbl ";
                for (int c = 0; c < 3; ++c) {
                    r += std::string(words[next() % 16]) + " " + words[next() % 16] + "\\cell ";
                }
                r += "\\row\r\n";
            }
        }
    }
    r += "}";
    return r;
}

struct ProcessTimes {
    double cpu = -1; // user and system seconds; negative when it cannot run or fails
    double wall = -1;
};

// One run of argv, its output to /dev/null.
ProcessTimes RunProcess(const std::vector<std::string>& args) {
    // These pointers borrow the strings of args, which must therefore stay unchanged until the
    // spawn has returned.
    std::vector<char*> argv;
    for (const std::string& a : args) {
        argv.push_back(const_cast<char*>(a.c_str()));
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const auto start = Clock::now();
    // The name is looked up in PATH when it has no slash, which is how "unrtf" is found. The call
    // returns an error number, not -1, so anything but 0 is a failure.
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        return {};
    }
    int status = 0;
    struct rusage usage {};
    // wait4 gives the usage of this child alone, where a total over all children would grow from
    // run to run. A child that ends by a signal or with a nonzero status counts as failed, so its
    // time cannot enter a median.
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return {};
    }
    ProcessTimes t;
    // The wall time covers starting the process as well as its work; the division turns
    // milliseconds into the seconds that cpu uses.
    t.wall = Ms(start, Clock::now()) / 1000;
    t.cpu = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
            static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    return t;
}

// Sorts its own copy, so the caller's order stays. The list must not be empty; of five values it
// takes index 2, and of an even count the upper of the middle two.
double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Reads the file as the program reads one: its bytes at once (kv::ReadFileBytes), then the RTF.
int ReadOnce(const char* path, bool html) {
    std::string bytes;
    if (!kv::ReadFileBytes(CString(path), bytes)) {
        return 1;
    }
    Story s;
    ReadRtf(bytes, s, RtfReadOptions{});
    if (html) {
        // The HTML really is written to stdout, so the measured process bears the cost of output
        // as unrtf does.
        const std::string h = WriteHtml(s);
        std::fwrite(h.data(), 1, h.size(), stdout);
    }
    // An empty story gives a failing status, so a read that yields nothing cannot pass as a fast
    // one.
    return s.Length() > 0 ? 0 : 1;
}

// The four processes run in turns, five rounds, so that a change of the machine's speed falls on
// each alike; each figure is the median of its five.
void CompareWithUnrtf(const std::string& self, const std::string& rtf) {
    // mkstemp replaces the X's in place, so this must be a writable array, and runs may copy the
    // name only after that call.
    char path[] = "/tmp/kv-rtf-bench-XXXXXX";
    const int fd = mkstemp(path);
    if (fd < 0 || write(fd, rtf.data(), rtf.size()) != static_cast<ssize_t>(rtf.size())) {
        std::printf("unrtf: the document could not be written\n");
        return;
    }
    close(fd);
    // The order matters below: entries 0 and 1 form the text ratio, entries 2 and 3 the HTML
    // ratio, and the arrays c and w have room for just these four.
    const std::vector<std::vector<std::string>> runs = {
        {"unrtf", "--text", path}, {self, "--read", path}, {"unrtf", path}, {self, "--read", path, "--html"}};
    std::vector<std::vector<double>> cpu(runs.size()), wall(runs.size());
    bool failed = false;
    for (int round = 0; round < 5 && !failed; ++round) {
        for (size_t k = 0; k < runs.size(); ++k) {
            const ProcessTimes t = RunProcess(runs[k]);
            // A failure lets the current round finish but starts no other. The negative times
            // already stored do no harm, since the function returns before taking medians.
            failed = failed || t.cpu < 0;
            cpu[k].push_back(t.cpu);
            wall[k].push_back(t.wall);
        }
    }
    unlink(path);
    if (failed) {
        std::printf("unrtf: not installed or failed, no ratio\n");
        return;
    }
    double c[4], w[4];
    for (size_t k = 0; k < runs.size(); ++k) {
        c[k] = Median(cpu[k]) * 1000;
        w[k] = Median(wall[k]) * 1000;
    }
    std::printf(
        "whole process, medians of 5 in turns, CPU (wall) ms: unrtf --text %.1f (%.1f), our read %.1f "
        "(%.1f); unrtf HTML %.1f (%.1f), our read and HTML %.1f (%.1f)\n",
        c[0], w[0], c[1], w[1], c[2], w[2], c[3], w[3]);
    // Each ratio divides unrtf's time by ours: 30 ms against 10 ms prints 3.00.
    std::printf(
        "unrtf --text / our read %.2f (wall %.2f); unrtf (HTML) / our read and HTML %.2f (wall %.2f)\n",
        c[0] / c[1], w[0] / w[1], c[2] / c[3], w[2] / w[3]);
}

} // namespace

int main(int argc, char** argv) {
    // Tested before the document is generated, so that the child process spends its time on the
    // file alone.
    if (argc >= 3 && std::strcmp(argv[1], "--read") == 0) {
        return ReadOnce(argv[2], argc >= 4 && std::strcmp(argv[3], "--html") == 0);
    }
    const std::string rtf = Document();
    const int rounds = 5;
    double read = 0, layout = 0, write = 0, html = 0, control = 0;
    int lines = 0, chars = 0, pages = 0;
    for (int i = 0; i < rounds; ++i) {
        // The story, layout, strings and control of a round live until its end, after t5 is taken,
        // so destroying them falls into none of the figures.
        Story s;
        auto t0 = Clock::now();
        ReadRtf(rtf, s, RtfReadOptions{});
        auto t1 = Clock::now();
        // The width is in twips, 1440 to the inch: 6.5 * 1440 = 9360.
        Layout l(s, PangoTextMeasurer(), 9360); // 6.5 inches
        auto t2 = Clock::now();
        std::string out = WriteRtf(s);
        auto t3 = Clock::now();
        std::string h = WriteHtml(s);
        auto t4 = Clock::now();
        RichTextControl c;
        c.SetViewSize(624, 900);
        c.Load(rtf, RichTextControl::kFormatRtf, false);
        int n = c.GetLineCount();
        auto t5 = Clock::now();
        read += Ms(t0, t1);
        layout += Ms(t1, t2);
        write += Ms(t2, t3);
        html += Ms(t3, t4);
        control += Ms(t4, t5);
        lines = l.LineCount();
        chars = s.Length();
        // Nine inches are 12960 twips, and the integer division drops a partly filled last page: a
        // height of 130000 gives 10.
        pages = l.Height() / (9 * 1440);
        (void)n;
        (void)out;
        (void)h;
    }
    std::printf("document: %zu bytes of RTF, %d characters, %d lines, %d pages of 9 inches\n", rtf.size(),
                chars, lines, pages);
    std::printf("read   %8.1f ms\n", read / rounds);
    std::printf("layout %8.1f ms (pango at 6.5 inches)\n", layout / rounds);
    std::printf("write  %8.1f ms\n", write / rounds);
    std::printf("html   %8.1f ms\n", html / rounds);
    std::printf("control load and lines %8.1f ms\n", control / rounds);
    CompareWithUnrtf(argv[0], rtf);
    return 0;
}
