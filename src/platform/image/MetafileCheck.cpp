// Header checks of Windows metafiles, made before a metafile library sees the file: sizes that a file
// of this length cannot hold are refused, so that no library allocates for them.
#include "platform/image/LittleEndian.h"
#include "platform/image/Metafile.h"

#include <cmath>

namespace kv::image::metafile {
namespace {
std::int32_t I32(const std::uint8_t* p) {
    return static_cast<std::int32_t>(U32(p));
}

constexpr std::uint32_t kPlaceableKey = 0x9AC6CDD7;
constexpr size_t kPlaceableSize = 22;
constexpr size_t kWmfHeaderSize = 18;
constexpr size_t kWmfMinRecord = 6; // size (4 bytes) and function (2 bytes)
constexpr size_t kEmfMinHeader = 88;

// Records that make an object (it takes the lowest free slot of the object table), and those that
// name one by its slot.
bool CreatesObject(std::uint16_t function) {
    switch (function) {
    case 0x00F7: // CreatePalette
    case 0x00F8: // CreateBrush
    case 0x0142: // DibCreatePatternBrush
    case 0x01F9: // CreatePatternBrush
    case 0x02FA: // CreatePenIndirect
    case 0x02FB: // CreateFontIndirect
    case 0x02FC: // CreateBrushIndirect
    case 0x02FD: // CreateBitmapIndirect
    case 0x06FE: // CreateBitmap
    case 0x06FF: // CreateRegion
        return true;
    default:
        return false;
    }
}
constexpr std::uint16_t kSelectObject = 0x012D, kSelectPalette = 0x0234, kDeleteObject = 0x01F0;
constexpr std::uint32_t kEmfEof = 14;
constexpr std::uint32_t kEmfSignature = 0x464D4520; // " EMF"
} // namespace

bool CheckWmf(const std::uint8_t* d, size_t n, std::string& err) {
    size_t off = n >= 4 && U32(d) == kPlaceableKey ? kPlaceableSize : 0;
    if (n < off + kWmfHeaderSize) {
        err = "not a metafile";
        return false;
    }
    const std::uint8_t* h = d + off;
    std::uint16_t type = U16(h), headerWords = U16(h + 2);
    std::uint16_t objects = U16(h + 10);
    std::uint64_t maxRecord = static_cast<std::uint64_t>(U32(h + 12)) * 2;
    size_t body = n - off - kWmfHeaderSize;
    if ((type != 1 && type != 2) || headerWords != kWmfHeaderSize / 2) {
        err = "not a metafile";
        return false;
    }
    // The largest record must fit in the file, and every object needs a record that creates it.
    if (maxRecord < kWmfMinRecord || maxRecord > body ||
        static_cast<std::uint64_t>(objects) * kWmfMinRecord > body) {
        err = "damaged metafile";
        return false;
    }
    // The object table as the records fill it: selecting a slot that holds nothing cannot be right
    // (and makes libwmf divide by zero).
    std::vector<bool> used(objects, false);
    for (size_t pos = off + kWmfHeaderSize; pos < n;) {
        if (n - pos < kWmfMinRecord) {
            break; // padding after the last record
        }
        std::uint64_t bytes = static_cast<std::uint64_t>(U32(d + pos)) * 2;
        std::uint16_t function = U16(d + pos + 4);
        if (bytes < kWmfMinRecord || bytes > n - pos || bytes > maxRecord ||
            (function == 0 && bytes != kWmfMinRecord)) {
            err = "damaged metafile";
            return false;
        }
        if (function == 0) {
            break; // end of file
        }
        if (CreatesObject(function)) {
            size_t slot = 0;
            while (slot < used.size() && used[slot]) {
                ++slot;
            }
            if (slot == used.size()) {
                err = "damaged metafile";
                return false;
            }
            used[slot] = true;
        } else if (function == kSelectObject || function == kSelectPalette || function == kDeleteObject) {
            size_t slot = bytes >= 8 ? U16(d + pos + 6) : used.size();
            bool stock = function == kSelectObject && (slot & 0x8000); // stock objects, as some writers use
            if (!stock && (slot >= used.size() || !used[slot])) {
                if (function != kDeleteObject) {
                    err = "damaged metafile";
                    return false;
                }
            } else if (function == kDeleteObject) {
                used[slot] = false;
            }
        }
        pos += static_cast<size_t>(bytes);
    }
    return true;
}

bool CheckEmf(const std::uint8_t* d, size_t n, std::string& err) {
    if (n < kEmfMinHeader || U32(d) != 1 || U32(d + 40) != kEmfSignature) {
        err = "not a metafile";
        return false;
    }
    std::uint32_t headerBytes = U32(d + 4), records = U32(d + 52);
    std::uint16_t handles = U16(d + 56);
    // Sizes the file cannot hold: a header past its end, more records (8 bytes at least each) or
    // object handles (each made by a record) than its length allows.
    if (headerBytes < kEmfMinHeader || headerBytes % 4 != 0 || headerBytes > n ||
        static_cast<std::uint64_t>(records) * 8 > n || static_cast<std::uint64_t>(handles) * 8 > n) {
        err = "damaged metafile";
        return false;
    }
    for (size_t pos = 0; pos < n;) {
        if (n - pos < 8) {
            break;
        }
        std::uint32_t kind = U32(d + pos), bytes = U32(d + pos + 4);
        if (bytes < 8 || bytes % 4 != 0 || bytes > n - pos) {
            err = "damaged metafile";
            return false;
        }
        if (kind == kEmfEof) {
            break;
        }
        pos += bytes;
    }
    return true;
}

bool EmfFrameSize(const std::uint8_t* d, size_t n, int& width, int& height) {
    if (n < kEmfMinHeader) {
        return false;
    }
    // rclFrame: left, top, right, bottom in hundredths of a millimetre, inclusive.
    double left = I32(d + 24), top = I32(d + 28), right = I32(d + 32), bottom = I32(d + 36);
    double w = std::round((right - left) * 96.0 / 2540.0), h = std::round((bottom - top) * 96.0 / 2540.0);
    if (!(w >= 1 && h >= 1 && w <= kMaxSide && h <= kMaxSide)) {
        return false;
    }
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

} // namespace kv::image::metafile
