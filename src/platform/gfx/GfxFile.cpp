#include "platform/gfx/GfxFile.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>

namespace kv::gfx {

bool ReadWholeFile(const CString& path, std::vector<unsigned char>& out, size_t maxBytes) {
    out.clear();
    std::string p = path.ToUtf8();
    std::error_code ec;
    if (p.empty() || !std::filesystem::is_regular_file(p, ec)) {
        return false;
    }
    auto size = std::filesystem::file_size(p, ec);
    if (ec || size > maxBytes) {
        return false;
    }
    std::ifstream in(p, std::ios::binary);
    if (!in) {
        return false;
    }
    out.resize(static_cast<size_t>(size));
    in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(size));
    return static_cast<size_t>(in.gcount()) == size;
}

bool WriteWholeFile(const CString& path, const void* data, size_t size) {
    std::string p = path.ToUtf8();
    if (p.empty()) {
        return false;
    }
    std::random_device rd;
    std::string tmp = p + ".tmp" + std::to_string(rd() % 100000);
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) {
            return false;
        }
        out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
        out.close();
        if (!out) {
            std::error_code ec;
            std::filesystem::remove(tmp, ec);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(tmp, p, ec);
    if (ec) {
        std::filesystem::remove(tmp, ec);
        return false;
    }
    return true;
}

} // namespace kv::gfx
