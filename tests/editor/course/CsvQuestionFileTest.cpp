// The question file read from disk: hostile files refused or reported at once, with bounded
// memory, and the lines that give no question gathered for one message.
#include "editor/course/CsvQuestionFile.h"

#include "platform/base/core/Sanitizers.h"
#include "support/FifoWatchdog.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#if KV_ASAN
#include <sanitizer/allocator_interface.h>
#endif
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

using kv::editor::CsvFileReport;
using kv::editor::CsvQuestion;
using kv::editor::ReadCsvQuestionFile;

namespace {
// Runs the streamed reader on real files in a temporary folder and checks what it reports, which
// questions it delivers, how long it takes and how much memory it needs. ReadFile gathers the
// first three in this struct. A MemoryWatch has to be made after the file is written and before
// the read, because it measures growth from its own construction. Its two forms are chosen by
// KV_ASAN: one counts live allocations, the other reads the process's peak size.
struct Read {
    CsvFileReport report;
    std::vector<CsvQuestion> questions;
    double seconds = 0;
};

Read ReadFile(const std::string& path) {
    Read r;
    const auto start = std::chrono::steady_clock::now();
    r.report = ReadCsvQuestionFile(CString::FromUtf8(path), [&](const CsvQuestion& q) {
        // Copies stop at 100 so that this helper's own storage stays small beside the growth being
        // measured; the callback returns true either way.
        if (r.questions.size() < 100) {
            r.questions.push_back(q);
        }
        return true;
    });
    r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return r;
}

// Writes parts, each repeated its count of times, without holding the whole file.
std::string WriteRepeated(const std::string& path, const std::vector<std::pair<std::string, int>>& parts) {
    std::ofstream out(path, std::ios::binary);
    for (const auto& [bytes, count] : parts) {
        for (int i = 0; i < count; ++i) {
            out << bytes;
        }
    }
    return path;
}

#if KV_ASAN
// The sanitizer keeps freed memory aside, so the process's size says nothing of a reader's needs:
// the most that was allocated at once is counted instead.
std::atomic<long long> g_live{0};
std::atomic<long long> g_peak{0};
void OnAllocate(const volatile void*, size_t size) {
    const long long now = g_live += static_cast<long long>(size);
    long long peak = g_peak;
    // A failed exchange reloads peak, so the loop ends once this thread has stored its value or
    // another has stored one at least as high: with a peak of 1000, a now of 1200 is stored,
    // unless 1500 got there first and stays.
    while (now > peak && !g_peak.compare_exchange_weak(peak, now)) {
    }
}
// Blocks allocated before the hooks were installed are subtracted here without having been added,
// so g_live means something only as a difference between two moments.
void OnFree(const volatile void* p) {
    g_live -= static_cast<long long>(__sanitizer_get_allocated_size(const_cast<const void*>(p)));
}
const bool g_hooked = __sanitizer_install_malloc_and_free_hooks(OnAllocate, OnFree) != 0;

// How much more memory was held at most since it was made, in kilobytes.
class MemoryWatch {
public:
    // Resets the shared peak to the present level, so two watches must not overlap. From a start
    // of 5,000,000 bytes, a peak of 7,097,152 gives 2,097,152 / 1024 = 2048 KB.
    MemoryWatch() : m_start(g_live) { g_peak = m_start; }
    long GrowthKilobytes() const { return g_hooked ? static_cast<long>((g_peak - m_start) / 1024) : 0; }

private:
    long long m_start;
};
#else
class MemoryWatch {
public:
    long GrowthKilobytes() const { return Peak() - m_start; }

private:
    static long Peak() {
        rusage usage{};
        ::getrusage(RUSAGE_SELF, &usage);
        return usage.ru_maxrss;
    }
    long m_start = Peak();
};
#endif
} // namespace

TEST(CsvQuestionFileTest, WhatIsNotARegularFileIsRefusedAtOnce) {
    kvtest::TempDir dir;
    const std::string fifo = dir / "q.csv";
    ASSERT_TRUE(kvtest::MakeFifo(fifo));
    // The name ends in .csv but the link leads to a device that yields bytes without end, so the
    // refusal has to rest on the link's target.
    std::filesystem::create_symlink("/dev/zero", dir / "zero.csv");
    std::filesystem::create_directory(dir / "folder.csv");
    kvtest::FifoWatchdog watchdog({fifo}, 5);
    for (const std::string& path : {fifo, dir / "zero.csv", dir / "folder.csv"}) {
        SCOPED_TRACE(path);
        const Read r = ReadFile(path);
        EXPECT_EQ(r.report.failure,
                  CString::Formatted(u"'%s' is not a file (it is a folder, a device or a pipe).",
                                     CString::FromUtf8(path)));
        EXPECT_EQ(r.report.questionCount, 0);
        EXPECT_LT(r.seconds, 1.0);
    }
    EXPECT_FALSE(watchdog.Fired());
    const Read missing = ReadFile(dir / "missing.csv");
    EXPECT_EQ(missing.report.failure.Find(u"Unable to open the file"), 0) << missing.report.failure.ToUtf8();
}

TEST(CsvQuestionFileTest, AFileOverTheLimitIsRefusedNamingIt) {
    kvtest::TempDir dir;
    const std::string path = dir / "big.csv";
    {
        std::FILE* f = std::fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(::ftruncate(::fileno(f), static_cast<off_t>(kv::editor::kCsvFileLimit + 1)), 0);
        std::fclose(f);
    }
    const MemoryWatch memory;
    const Read r = ReadFile(path);
    EXPECT_EQ(r.report.failure,
              CString::Formatted(u"'%s' is larger than 16 MB, the most a CSV question file may be.",
                                 CString::FromUtf8(path)));
    EXPECT_LT(memory.GrowthKilobytes(), 4 * 1024);
}

TEST(CsvQuestionFileTest, ManyShortLinesGiveOneReportOfTheFirstTwentyAndACount) {
    kvtest::TempDir dir;
    // A hundred thousand lines keep the test short under the sanitizers; a million take ten
    // times as long and no more memory.
    const std::string path =
        WriteRepeated(dir / "short.csv", {{"MC,Which?,Yes,No,1,B,red,green\n", 1},
                                          {"CP,a\n", 100'000},
                                          {"TF,Say,Yes,No,Sky is blue,A,True,False\n", 1}});
    const MemoryWatch memory;
    const Read r = ReadFile(path);
    EXPECT_LT(memory.GrowthKilobytes(), 4 * 1024);
    EXPECT_TRUE(r.report.failure.IsEmpty());
    EXPECT_EQ(r.report.questionCount, 2);
    EXPECT_EQ(r.report.problemCount, 100'000);
    ASSERT_EQ(r.report.problems.size(), 20u);
    EXPECT_EQ(r.report.problems.front().first, 2);
    EXPECT_EQ(r.report.problems.back().first, 21);
    const CString text = kv::editor::CsvProblemsText(r.report);
    EXPECT_EQ(text.Find(u"100000 lines of the file gave no question:\n"
                        u"Line 2: Insufficient data for Complete Paragraph question.\n"),
              0)
        << text.Left(200).ToUtf8();
    EXPECT_NE(
        text.Find(u"\nLine 21: Insufficient data for Complete Paragraph question.\n... and 99980 more."), -1);
    EXPECT_EQ(text.Find(u"Line 22:"), -1);
}

TEST(CsvQuestionFileTest, LongLinesAreReportedAndReadPastInBoundedMemory) {
    kvtest::TempDir dir;
    const std::string path = WriteRepeated(dir / "long.csv", {{"FB,Type,Good,Bad,", 1},
                                                              {std::string(1000, 'x'), 15'000},
                                                              {",Rose\nDD,", 1},
                                                              {std::string(1000, ','), 600},
                                                              {"\nFB,Type,Good,Bad,**** is red,Rose\n", 1}});
    const MemoryWatch memory;
    const Read r = ReadFile(path);
    // The file's bytes are never held whole: a line buffer and one cut line at most.
    EXPECT_LT(memory.GrowthKilobytes(), 4 * 1024);
    // The lower bound proves that the measurement sees the line buffer at all; a watch that gave 0
    // would pass the upper bound alone.
    EXPECT_GE(memory.GrowthKilobytes(), 256);
    EXPECT_TRUE(r.report.failure.IsEmpty());
    ASSERT_EQ(r.questions.size(), 1u);
    EXPECT_EQ(r.questions[0].words[0], u"Rose");
    ASSERT_EQ(r.report.problems.size(), 2u);
    EXPECT_EQ(r.report.problems[0], std::make_pair(1, CString(u"The line is longer than 256 KB.")));
    EXPECT_EQ(r.report.problems[1].first, 2);
}

TEST(CsvQuestionFileTest, TheTextIsUtf8OnlyWhenEveryLineIs) {
    struct Case {
        std::string bytes;
        const char16_t* text;
    };
    const Case cases[] = {
        {"\xEF\xBB\xBF"
         "FB,Type,Good,Bad,Caf\xC3\xA9 ****,x\nFB,a,b,c,d,e\n",
         u"Caf\u00e9 ****"},
        {"FB,Type,Good,Bad,Caf\xC3\xA9 ****,x\nFB,a,b,c,d \xE9,e\n", u"Caf\u00c3\u00a9 ****"},
    };
    for (const Case& c : cases) {
        kvtest::TempDir dir;
        const Read r = ReadFile(dir.Write("q.csv", c.bytes));
        ASSERT_EQ(r.questions.size(), 2u);
        EXPECT_EQ(r.questions[0].text, c.text);
        EXPECT_EQ(r.questions[0].instruction, u"Type");
    }
}
