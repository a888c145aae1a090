#include "publish/zip/Crc32.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <random>
#include <string>

namespace {

using CrcFn = std::uint32_t (*)(std::uint32_t, const void*, std::size_t);

// Both ways of computing (the processor's and the tables') against zlib, for every length up to
// past a few folds, from unaligned starts, and chained.
TEST(Crc32, MatchesTheZipCrcForEveryLengthAndWhenChained) {
    std::mt19937 rng(1);
    std::string data(1200, '\0');
    for (auto& c : data) {
        c = static_cast<char>(rng());
    }
    for (CrcFn crc : {&kv::Crc32, &kv::Crc32Tables}) {
        EXPECT_EQ(crc(0, "123456789", 9), 0xCBF43926u);
        EXPECT_EQ(crc(0, nullptr, 10), 0u);
        EXPECT_EQ(crc(0, "", 0), 0u);
        for (std::size_t start : {0u, 1u, 7u}) {
            const char* p = data.data() + start;
            for (std::size_t n = 0; n + start <= data.size(); ++n) {
                auto expected = static_cast<std::uint32_t>(
                    crc32(0, reinterpret_cast<const Bytef*>(p), static_cast<uInt>(n)));
                ASSERT_EQ(crc(0, p, n), expected) << n;
                std::size_t third = n / 3;
                ASSERT_EQ(crc(crc(0, p, third), p + third, n - third), expected) << n;
            }
        }
    }
}

} // namespace
