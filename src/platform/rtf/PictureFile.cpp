/*
 * Tells a picture's format from its leading bytes and reads the pixel size straight from the
 * header, without decoding the image. PictureFileSize loads the file and hands the bytes to
 * PictureSizeOfBytes, which picks the header layout by PictureKind. PNG, GIF and BMP keep the size
 * at fixed offsets, while JPEG needs a walk over its segments.
 */
#include "platform/rtf/PictureFile.h"

#include "platform/base/files/FileBytes.h"

namespace kv::rtf {

namespace {
// The casts keep bytes of 0x80 and above from turning negative. The caller must make sure that i +
// 1 is in range.
unsigned Be16(const std::string& b, size_t i) {
    return (static_cast<unsigned char>(b[i]) << 8) | static_cast<unsigned char>(b[i + 1]);
}
unsigned Be32(const std::string& b, size_t i) {
    return (Be16(b, i) << 16) | Be16(b, i + 2);
}
unsigned Le16(const std::string& b, size_t i) {
    return static_cast<unsigned char>(b[i]) | (static_cast<unsigned char>(b[i + 1]) << 8);
}
int Le32(const std::string& b, size_t i) {
    return static_cast<int>(Le16(b, i) | (Le16(b, i + 2) << 16));
}
} // namespace

std::string PictureKind(const std::string& b) {
    if (b.size() >= 8 && b.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0)
        return "png";
    if (b.size() >= 3 && static_cast<unsigned char>(b[0]) == 0xFF && static_cast<unsigned char>(b[1]) == 0xD8)
        return "jpeg";
    if (b.size() >= 6 && (b.compare(0, 6, "GIF87a") == 0 || b.compare(0, 6, "GIF89a") == 0))
        return "gif";
    if (b.size() >= 2 && b[0] == 'B' && b[1] == 'M')
        return "bmp";
    return {};
}

CSize PictureSizeOfBytes(const std::string& b) {
    std::string kind = PictureKind(b);
    if (kind == "png" && b.size() >= 24) {
        return CSize(static_cast<int>(Be32(b, 16)), static_cast<int>(Be32(b, 20)));
    }
    if (kind == "gif" && b.size() >= 10) {
        return CSize(static_cast<int>(Le16(b, 6)), static_cast<int>(Le16(b, 8)));
    }
    if (kind == "bmp" && b.size() >= 26) {
        int h = Le32(b, 22);
        // BMP stores a negative height when its rows run from the top down.
        return CSize(Le32(b, 18), h < 0 ? -h : h);
    }
    if (kind == "jpeg") {
        size_t i = 2;
        while (i + 9 < b.size()) {
            if (static_cast<unsigned char>(b[i]) != 0xFF) {
                ++i;
                continue;
            }
            unsigned char m = static_cast<unsigned char>(b[i + 1]);
            // These markers carry no length field, and a repeated 0xFF is only fill, so the scan
            // moves on by one byte.
            if (m == 0xD8 || m == 0x01 || (m >= 0xD0 && m <= 0xD7) || m == 0xFF) {
                ++i;
                continue;
            }
            unsigned len = Be16(b, i + 2);
            // Frame headers hold the size, height before width. C4, C8 and CC lie in the same
            // range but are not frame headers.
            if ((m >= 0xC0 && m <= 0xCF) && m != 0xC4 && m != 0xC8 && m != 0xCC) {
                return CSize(static_cast<int>(Be16(b, i + 7)), static_cast<int>(Be16(b, i + 5)));
            }
            if (len < 2) {
                break;
            }
            // The length counts its own two bytes but not the marker: a length of 16 moves on by
            // 18.
            i += 2 + len;
        }
    }
    return CSize(0, 0);
}

CSize PictureFileSize(const CString& path) {
    std::string bytes;
    if (!kv::ReadFileBytes(path, bytes)) {
        return CSize(0, 0);
    }
    return PictureSizeOfBytes(bytes);
}

} // namespace kv::rtf
