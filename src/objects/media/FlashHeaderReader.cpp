/*
 * Finds the frame size of a Flash movie from the start of its file. The constructor reads a
 * bounded prefix and hands it to ParseFlashHeader, which inflates the data first if the signature
 * is CWS. ParseRect then takes the bit-packed rectangle apart. A failure at any of these stages
 * ends as 0 x 0, not as an exception from the parser.
 */
#include "objects/media/FlashHeaderReader.h"

#include "platform/base/files/File.h"

#include <zlib.h>

#include <array>
#include <vector>

namespace kv {
namespace {
constexpr std::size_t kPrefix = 8;
// 5 bits of field width and four fields of at most 31 bits.
constexpr std::size_t kRectBytes = (5 + 4 * 31 + 7) / 8;
// Compressed bytes read from the file to inflate the rectangle; far more than it ever needs.
constexpr std::size_t kCompressedPrefix = 64 * 1024;

// Reads unsigned numbers from packed bits, highest bit of each byte first: the byte 0x78 begins
// 01111, so Read(5) gives 15. The position carries on across byte borders and calls.
class BitReader {
public:
    BitReader(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}
    // False when the data ends before the bits.
    bool Read(unsigned count, std::uint32_t& value) {
        value = 0;
        for (unsigned i = 0; i < count; ++i) {
            const std::size_t byte = m_bit / 8;
            if (byte >= m_size) {
                return false;
            }
            const unsigned bit = (m_data[byte] >> (7 - m_bit % 8)) & 1U;
            value = (value << 1) | bit;
            ++m_bit;
        }
        return true;
    }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_bit = 0;
};

// The first 5 bits tell how wide each of the four following fields is, at most 31, which fits the
// 32-bit values.
FlashFrameSize ParseRect(const std::uint8_t* data, std::size_t size) {
    BitReader bits(data, size);
    std::uint32_t n = 0;
    std::array<std::uint32_t, 4> v{};
    if (!bits.Read(5, n)) {
        return {};
    }
    for (std::uint32_t& value : v) {
        if (!bits.Read(n, value)) {
            return {};
        }
    }
    // Values are unsigned twips; each is turned into whole pixels before the difference.
    FlashFrameSize out;
    // Fields 0 and 11000 give 550 pixels. The subtraction is done in a signed type because
    // unsigned values would wrap if the first were larger.
    out.width = static_cast<int>(static_cast<long long>(v[1] / 20) - static_cast<long long>(v[0] / 20));
    out.height = static_cast<int>(static_cast<long long>(v[3] / 20) - static_cast<long long>(v[2] / 20));
    return out;
}

// Inflates at most kRectBytes of the zlib stream; an empty result when it is damaged.
std::vector<std::uint8_t> InflateRect(const std::uint8_t* data, std::size_t size) {
    std::vector<std::uint8_t> out(kRectBytes);
    z_stream z{};
    if (inflateInit(&z) != Z_OK) {
        return {};
    }
    // The zlib field is not const by default, but inflate does not write to its input.
    z.next_in = const_cast<Bytef*>(data);
    z.avail_in = static_cast<uInt>(size);
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    int rc = Z_OK;
    // Stops once the 17 bytes of kRectBytes are filled, so the movie's body is not inflated.
    while (rc == Z_OK && z.avail_out > 0 && z.avail_in > 0) {
        rc = inflate(&z, Z_SYNC_FLUSH);
    }
    const std::size_t produced = out.size() - z.avail_out;
    inflateEnd(&z);
    // Z_BUF_ERROR only means that input or space ran out; ParseRect rejects the result if too few
    // bits arrived.
    if (rc != Z_OK && rc != Z_STREAM_END && rc != Z_BUF_ERROR) {
        return {};
    }
    out.resize(produced);
    return out;
}
} // namespace

FlashFrameSize ParseFlashHeader(const std::uint8_t* data, std::size_t size) {
    if (data == nullptr || size <= kPrefix) {
        return {};
    }
    if (data[0] == 'C' && data[1] == 'W' && data[2] == 'S') {
        const std::vector<std::uint8_t> rect = InflateRect(data + kPrefix, size - kPrefix);
        return ParseRect(rect.data(), rect.size());
    }
    return ParseRect(data + kPrefix, size - kPrefix);
}
} // namespace kv

FlashHeaderReader::FlashHeaderReader(const CString& path) {
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::typeBinary | CFile::shareDenyNone)) {
        return;
    }
    std::vector<std::uint8_t> bytes(kv::kPrefix + kv::kCompressedPrefix);
    std::size_t got = 0;
    try {
        // A read may return fewer bytes than asked for, and a short file ends the loop with zero.
        while (got < bytes.size()) {
            const UINT n = file.Read(bytes.data() + got, static_cast<UINT>(bytes.size() - got));
            if (n == 0) {
                break;
            }
            got += n;
        }
    } catch (CException&) {
        // Dropping a partly read prefix makes ParseFlashHeader return 0 x 0.
        got = 0;
    }
    file.Close();
    const kv::FlashFrameSize size = kv::ParseFlashHeader(bytes.data(), got);
    Width = size.width;
    Height = size.height;
}
