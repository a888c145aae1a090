// The coder's output is frozen: these digests were taken from the engine before any change made
// for speed, and an archive's entries must be exactly what the one-shot coder gives, however many
// entries came before them.
#include "publish/zip/Deflate.h"
#include "publish/zip/ZipArchive.h"

#include "ZipCorpus.h"
#include "ZipTestSupport.h"

#include "platform/base/strings/CString.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

std::uint64_t Fnv1a(const std::uint8_t* p, std::size_t n, std::uint64_t h = 1469598103934665603ull) {
    for (std::size_t i = 0; i < n; ++i) {
        h = (h ^ p[i]) * 1099511628211ull;
    }
    return h;
}

// Inputs that reach every path of the coder: window slides, long and far matches, stored blocks,
// block ends forced by full tally buffers.
std::vector<std::string> Inputs() {
    std::vector<std::string> in;
    for (const auto& f : kvtest::MakeCourseCorpus()) {
        in.push_back(f.bytes);
    }
    std::mt19937 rng(11);
    std::string random(300000, '\0');
    for (auto& c : random) {
        c = static_cast<char>(rng());
    }
    in.push_back(random);
    static const char* words[] = {"alpha ", "beta ",    "gamma\n", "<td>", "</td>",
                                  "delta ", "epsilon ", "{}",      "0123"};
    std::string text;
    while (text.size() < 700000) {
        text += words[rng() % 9];
        if (rng() % 97 == 0) {
            // The draws are taken in the order the frozen digests were made with.
            const std::size_t length = rng() % 300;
            const std::size_t from = rng() % 1000;
            text += random.substr(from, length);
        }
    }
    in.push_back(text);
    std::string runs;
    for (int i = 0; i < 2000; ++i) {
        const char letter = static_cast<char>('a' + rng() % 3);
        runs.append(rng() % 600, letter);
    }
    in.push_back(runs);
    return in;
}

TEST(DeflateOutput, EveryLevelGivesTheFrozenBytes) {
    const std::vector<std::string> inputs = Inputs();
    // Digest per level 1..8 over all inputs, in order.
    const std::uint64_t expected[8] = {
        0xd6ca8cceb2483edeull, 0xa274373c05216869ull, 0x101020de955136cbull, 0x1d7dab8e25436f87ull,
        0x938d42a3637325bfull, 0x56e83300fc6e193cull, 0xa1b1ee4ddcb150aeull, 0xaecac8d730285d2dull,
    };
    for (int level = 1; level <= 8; ++level) {
        std::uint64_t h = 1469598103934665603ull;
        for (const auto& s : inputs) {
            kv::DeflateOutput out =
                kv::DeflateBuffer(reinterpret_cast<const BYTE*>(s.data()), s.size(), level);
            ASSERT_EQ(out.failure, nullptr);
            h = Fnv1a(out.data.data(), out.data.size(), h);
        }
        EXPECT_EQ(h, expected[level - 1]) << "level " << level;
    }
}

TEST(DeflateOutput, ReusedOutputHoldsOnlyTheLastResult) {
    std::vector<std::string> inputs = Inputs();
    // Longest first, so that every later output lands in a buffer holding more bytes than it.
    std::sort(inputs.begin(), inputs.end(),
              [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
    kv::Deflater coder;
    kv::DeflateOutput out;
    for (const auto& s : inputs) {
        coder.Deflate(reinterpret_cast<const BYTE*>(s.data()), s.size(), 8, out);
        kv::DeflateOutput one = kv::DeflateBuffer(reinterpret_cast<const BYTE*>(s.data()), s.size(), 8);
        ASSERT_EQ(out.failure, nullptr);
        ASSERT_EQ(out.data, one.data) << s.size() << " bytes";
    }
}

TEST(DeflateOutput, ArchiveEntriesEqualTheOneShotCoder) {
    std::vector<std::string> inputs;
    for (auto& s : Inputs()) {
        if (!s.empty()) { // a memory source has at least one byte
            inputs.push_back(std::move(s));
        }
    }
    std::vector<BYTE> archive;
    ZipHandle* zip = CreateZipArchive(&archive, 1 << 20, ZIP_KIND_MEMORY);
    ASSERT_NE(zip, nullptr);
    // Large entries between small ones: each entry must start from a clean coder.
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        CString name = CString::FromUtf8("e" + std::to_string(i) + ".txt");
        ASSERT_EQ(ZipAddFile(zip, name.c_str(), inputs[i].data(), static_cast<DWORD>(inputs[i].size()),
                             ZIP_KIND_MEMORY),
                  ZIP_OK);
    }
    ASSERT_EQ(CloseZipArchive(zip), ZIP_OK);
    const std::string bytes(archive.begin(), archive.end());
    kvtest::ParsedZip parsed = kvtest::ParseZip(bytes);
    ASSERT_TRUE(parsed.ok) << parsed.error;
    ASSERT_EQ(parsed.central.size(), inputs.size());
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        const auto& e = parsed.central[i];
        const std::string& s = inputs[i];
        kv::DeflateOutput one = kv::DeflateBuffer(reinterpret_cast<const BYTE*>(s.data()), s.size(), 8);
        ASSERT_EQ(e.method, 8) << e.name;
        ASSERT_EQ(e.compressedSize, one.data.size()) << e.name;
        EXPECT_EQ(bytes.compare(e.local.dataOffset, e.compressedSize,
                                std::string(one.data.begin(), one.data.end())),
                  0)
            << e.name;
    }
}

} // namespace
