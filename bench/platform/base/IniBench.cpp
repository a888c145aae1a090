// Ini lookups on large files: a 1 MB value read by the 164 keys of the defaults, and 200,000 keys
// each looked up once; prints the times and how often the file was parsed.
#include "platform/base/settings/IniFile.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

using Clock = std::chrono::steady_clock;

namespace {
double Ms(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

// A file written an hour ago, as the defaults usually are.
void Write(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
    std::filesystem::last_write_time(path,
                                     std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
}

void Report(const char* what, Clock::time_point start, std::uint64_t parsesBefore) {
    std::printf("%-34s %10.1f ms  %llu parse(s)\n", what, Ms(start, Clock::now()),
                static_cast<unsigned long long>(kv::IniFilesParsed() - parsesBefore));
}
} // namespace

int main() {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "kv-ini-bench";
    std::filesystem::create_directories(dir);
    const std::string big = (dir / "big-value.ini").string();
    const std::string many = (dir / "many-keys.ini").string();
    Write(big, "[Settings]\nFooterText=" + std::string(1 << 20, 'x') + "\nTheme=Classical\n");
    std::string text = "[Settings]\n";
    for (int i = 0; i < 200000; ++i) {
        text += "Key" + std::to_string(i) + "=" + std::to_string(i) + "\n";
    }
    Write(many, text);

    std::uint64_t parses = kv::IniFilesParsed();
    Clock::time_point start = Clock::now();
    CString value;
    for (int i = 0; i < 164; ++i) {
        GetPrivateProfileString("Settings", i % 2 ? "FooterText" : "Theme", "", value, CString(big.c_str()));
    }
    Report("1 MB value, 164 lookups", start, parses);

    parses = kv::IniFilesParsed();
    start = Clock::now();
    unsigned long long sum = 0;
    for (int i = 0; i < 200000; ++i) {
        sum +=
            GetPrivateProfileInt("Settings", ("Key" + std::to_string(i)).c_str(), 0, CString(many.c_str()));
    }
    Report("200,000 keys, each looked up once", start, parses);
    std::filesystem::remove_all(dir);
    return sum == 19999900000ULL ? EXIT_SUCCESS : EXIT_FAILURE;
}
