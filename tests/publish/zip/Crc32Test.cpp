#include "publish/zip/Crc32.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <random>
#include <string>

namespace {

TEST(Crc32, MatchesTheZipCrcForEveryLengthAndWhenChained) {
    EXPECT_EQ(kv::Crc32(0, "123456789", 9), 0xCBF43926u);
    EXPECT_EQ(kv::Crc32(0, nullptr, 10), 0u);
    EXPECT_EQ(kv::Crc32(0, "", 0), 0u);
    std::mt19937 rng(1);
    std::string data(300, '\0');
    for (auto& c : data) {
        c = static_cast<char>(rng());
    }
    for (std::size_t n = 0; n <= data.size(); ++n) {
        auto expected = static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(data.data()), static_cast<uInt>(n)));
        ASSERT_EQ(kv::Crc32(0, data.data(), n), expected) << n;
        std::size_t half = n / 3;
        ASSERT_EQ(kv::Crc32(kv::Crc32(0, data.data(), half), data.data() + half, n - half), expected) << n;
    }
}

} // namespace
