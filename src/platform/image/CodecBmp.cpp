// BMP: Windows bitmaps (1, 4, 8, 24 and 32 bits; uncompressed, RLE8, RLE4 and bit fields).
#include "platform/image/LittleEndian.h"
#include "platform/image/Raster.h"

#include <cstring>

namespace kv::image {
namespace {
// Appends the low byte first, whatever the byte order of the host: 108 becomes 6C 00 00 00.
void Put32(std::vector<std::uint8_t>& v, std::uint32_t x) {
    for (int i = 0; i < 4; ++i) {
        v.push_back(static_cast<std::uint8_t>(x >> (8 * i)));
    }
}
void Put16(std::vector<std::uint8_t>& v, std::uint16_t x) {
    v.push_back(static_cast<std::uint8_t>(x));
    v.push_back(static_cast<std::uint8_t>(x >> 8));
}
// Counts the zero bits below the lowest set bit, so 0x03E0 gives 5. The test for a zero mask ends
// the loop, which would otherwise never finish.
int Shift(std::uint32_t mask) {
    int s = 0;
    while (mask && !(mask & 1)) {
        mask >>= 1;
        ++s;
    }
    return s;
}
// Stretches a masked field of any width to 0..255. With mask 0x7C00 and v 0x4000 the field is 16
// of 31, and 16 * 255 / 31 gives 131. A missing mask yields 0, which also avoids dividing by zero.
std::uint8_t Scale(std::uint32_t v, std::uint32_t mask) {
    if (!mask) {
        return 0;
    }
    int s = Shift(mask);
    std::uint32_t m = mask >> s;
    // The product is formed in 64 bits because a wide mask would overflow 32 bits when multiplied
    // by 255.
    return static_cast<std::uint8_t>(static_cast<std::uint64_t>((v & mask) >> s) * 255 / m);
}
} // namespace

bool DecodeBmp(const std::uint8_t* d, size_t n, Raster& out, std::string& err) {
    // 26 bytes are the 14-byte file header plus the smallest, 12-byte info header, so the fixed
    // reads of that short form stay inside the data.
    if (n < 26 || d[0] != 'B' || d[1] != 'M') {
        err = "not a BMP file";
        return false;
    }
    std::uint32_t offBits = U32(d + 10), hdr = U32(d + 14);
    if (hdr < 12 || 14ull + hdr > n) {
        err = "damaged BMP header";
        return false;
    }
    long long w, h;
    int bpp;
    std::uint32_t comp = 0, clrUsed = 0;
    size_t palEntry = 4;
    // The short header has 16-bit sizes, no compression field and palette entries of three bytes
    // instead of four.
    if (hdr == 12) {
        w = U16(d + 18);
        h = static_cast<std::int16_t>(U16(d + 20));
        bpp = U16(d + 24);
        palEntry = 3;
    } else {
        if (n < 14 + 40) {
            err = "damaged BMP header";
            return false;
        }
        w = static_cast<std::int32_t>(U32(d + 18));
        h = static_cast<std::int32_t>(U32(d + 22));
        bpp = U16(d + 28);
        comp = U32(d + 30);
        clrUsed = U32(d + 46);
    }
    // A negative height marks rows stored top first. h is a long long, so negating even the lowest
    // 32-bit value does not overflow.
    bool topDown = h < 0;
    if (topDown) {
        h = -h;
    }
    if (!SizeAllowed(w, h)) {
        err = "BMP size out of range";
        return false;
    }
    // Order is red, green, blue, alpha. A zero alpha mask means the format has no alpha field. The
    // 16-bit default is five bits per colour.
    std::uint32_t masks[4] = {0x00FF0000, 0x0000FF00, 0x000000FF, 0};
    if (bpp == 16) {
        masks[0] = 0x7C00;
        masks[1] = 0x03E0;
        masks[2] = 0x001F;
    }
    if (comp == 3 || comp == 6) {
        size_t mo = 14 + 40; // the masks follow the first 40 bytes of the header
        if (mo + 12 > n) {
            err = "damaged BMP bit fields";
            return false;
        }
        masks[0] = U32(d + mo);
        masks[1] = U32(d + mo + 4);
        masks[2] = U32(d + mo + 8);
        // A fourth mask is read only when the header is long enough to hold it or the compression
        // is 6; otherwise those bytes belong to something else.
        if ((hdr >= 56 || comp == 6) && mo + 16 <= n) {
            masks[3] = U32(d + mo + 12);
        }
    } else if (comp != 0 && comp != 1 && comp != 2) {
        err = "unsupported BMP compression";
        return false;
    }
    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32) {
        err = "unsupported BMP depth";
        return false;
    }
    if (offBits >= n) {
        err = "BMP without pixels";
        return false;
    }
    const std::uint8_t* bits = d + offBits;
    size_t avail = n - offBits;
    bool rle = comp == 1 || comp == 2;
    // Rows are padded to a multiple of four bytes: 5 pixels of 24 bits are 120 bits, which round
    // up to 128 bits or 16 bytes.
    size_t stride = ((static_cast<size_t>(w) * bpp + 31) / 32) * 4;
    // Uncompressed rows must all be there; a run-length picture cannot cover more than a bounded
    // number of pixels per byte (delta and end-of-line escapes skip at most a few rows each).
    if (rle ? static_cast<unsigned long long>(w) * h > avail * 1024ull
            : stride * static_cast<size_t>(h) > avail) {
        err = "BMP pixels cut short";
        return false;
    }
    int outBpp = bpp <= 8 ? 8 : 24;
    // out is filled in place, so a failure after this point, such as a damaged palette, leaves it
    // changed.
    if (!out.Allocate(static_cast<int>(w), static_cast<int>(h), outBpp)) {
        err = "BMP size out of range";
        return false;
    }
    // Pixels of 8 bits or less are unpacked to one byte each, while bpp keeps the depth of the
    // source.
    out.bpp = bpp <= 8 ? bpp : 24;
    if (bpp <= 8) {
        // A colour count of zero means the full palette for the depth, such as 16 entries for 4
        // bits.
        size_t count = clrUsed ? clrUsed : (1u << bpp);
        if (count > 256) {
            err = "damaged BMP palette";
            return false;
        }
        size_t po = 14 + hdr;
        out.palette.assign(static_cast<size_t>(1) << bpp, RGBQUAD{});
        for (size_t i = 0; i < count && i < out.palette.size(); ++i) {
            if (po + (i + 1) * palEntry > n) {
                // A palette cut short is accepted: the entries that are not there stay black.
                break;
            }
            const std::uint8_t* p = d + po + i * palEntry;
            out.palette[i] = {p[0], p[1], p[2], 0};
        }
    }
    // Maps a row number in the file to a row in the raster, which is stored top first. With h 10,
    // the first row of a bottom-up file lands on row 9.
    auto rowOf = [&](long long y) { return topDown ? y : h - 1 - y; };
    if (rle) {
        // RLE8 / RLE4: rows bottom first.
        long long x = 0, y = 0;
        size_t i = 0;
        while (i + 1 < avail && y < h) {
            int count = bits[i], val = bits[i + 1];
            i += 2;
            if (count > 0) {
                // Pixels past the right edge are dropped rather than wrapped. In RLE4 the two
                // halves of the value alternate, so count 3 with 0x3A writes 3, 10, 3.
                for (int k = 0; k < count && x < w; ++k, ++x) {
                    int idx = comp == 1 ? val : (k % 2 == 0 ? val >> 4 : val & 15);
                    out.pixels[static_cast<size_t>(rowOf(y)) * w + x] = static_cast<std::uint8_t>(idx);
                }
            } else if (val == 0) {
                x = 0;
                ++y;
            } else if (val == 1) {
                break;
            } else if (val == 2) {
                if (i + 1 >= avail) {
                    break;
                }
                // A delta can push x past w or y past h. The pixel loops and the outer loop test
                // for that before anything is written.
                x += bits[i];
                y += bits[i + 1];
                i += 2;
            } else {
                // A literal stretch: val pixels follow, one byte each in RLE8 and two to a byte in
                // RLE4.
                size_t bytes = comp == 1 ? static_cast<size_t>(val) : (static_cast<size_t>(val) + 1) / 2;
                for (int k = 0; k < val && x < w; ++k, ++x) {
                    size_t bi = i + (comp == 1 ? static_cast<size_t>(k) : static_cast<size_t>(k) / 2);
                    if (bi >= avail) {
                        break;
                    }
                    int idx = comp == 1 ? bits[bi] : (k % 2 == 0 ? bits[bi] >> 4 : bits[bi] & 15);
                    out.pixels[static_cast<size_t>(rowOf(y)) * w + x] = static_cast<std::uint8_t>(idx);
                }
                // Literal data is padded to an even length, so 5 pixels take 6 bytes in RLE8 and 4
                // in RLE4. The skip covers the whole stretch even if the row filled up early.
                i += (bytes + 1) & ~static_cast<size_t>(1);
            }
        }
        return true;
    }
    bool alphaSeen = false;
    std::vector<std::uint8_t> alpha;
    if (bpp == 32 || (bpp == 16 && masks[3])) {
        alpha.assign(static_cast<size_t>(w) * h, 255);
    }
    for (long long y = 0; y < h; ++y) {
        const std::uint8_t* src = bits + stride * static_cast<size_t>(y);
        size_t row = static_cast<size_t>(rowOf(y));
        for (long long x = 0; x < w; ++x) {
            if (bpp <= 8) {
                int per = 8 / bpp;
                int byte = src[x / per];
                // The leftmost pixel sits in the highest bits: at 4 bits, x 0 shifts by 4 and x 1
                // by 0.
                int shift = 8 - bpp * (static_cast<int>(x % per) + 1);
                out.pixels[row * w + x] = static_cast<std::uint8_t>((byte >> shift) & ((1 << bpp) - 1));
            } else {
                std::uint8_t* p = &out.pixels[(row * w + x) * 3];
                if (bpp == 24) {
                    p[0] = src[x * 3];
                    p[1] = src[x * 3 + 1];
                    p[2] = src[x * 3 + 2];
                } else {
                    std::uint32_t v = bpp == 16 ? U16(src + x * 2) : U32(src + x * 4);
                    if (bpp == 32 && comp == 0) {
                        p[0] = static_cast<std::uint8_t>(v);
                        p[1] = static_cast<std::uint8_t>(v >> 8);
                        p[2] = static_cast<std::uint8_t>(v >> 16);
                        alpha[row * w + x] = static_cast<std::uint8_t>(v >> 24);
                        // Many writers leave the fourth byte of plain 32-bit pixels at zero. Alpha
                        // counts only if some pixel has a nonzero value; otherwise the plane is
                        // dropped and the picture is opaque.
                        alphaSeen = alphaSeen || (v >> 24) != 0;
                    } else {
                        p[2] = Scale(v, masks[0]);
                        p[1] = Scale(v, masks[1]);
                        p[0] = Scale(v, masks[2]);
                        if (masks[3]) {
                            alpha[row * w + x] = Scale(v, masks[3]);
                            alphaSeen = true;
                        }
                    }
                }
            }
        }
    }
    if (!alpha.empty() && alphaSeen) {
        out.alpha = std::move(alpha);
    }
    return true;
}

bool EncodeBmp(const Raster& in, std::vector<std::uint8_t>& out, std::string& err) {
    if (!in.Valid()) {
        err = "empty picture";
        return false;
    }
    // A picture with alpha is written as 32 bits with bit-field masks (alpha included) in a
    // version 4 header, which readers of alpha bitmaps expect.
    Raster expanded;
    const Raster* src = &in;
    bool alpha = !in.alpha.empty();
    if (alpha && in.Indexed()) {
        // The expansion works on a copy because the input is const. To24 has to keep the alpha
        // plane, as the row loop below reads it.
        expanded = in;
        To24(expanded);
        src = &expanded;
    }
    const Raster& r = *src;
    int bpp = alpha ? 32 : r.Indexed() ? 8 : 24;
    size_t stride = ((static_cast<size_t>(r.width) * bpp + 31) / 32) * 4;
    size_t palBytes = r.Indexed() ? 256 * 4 : 0;
    std::uint32_t hdr = alpha ? 108 : 40;
    // The pixel offset is 54 for 24 bits, 14 + 40 + 1024 = 1078 with a palette and 14 + 108 = 122
    // with alpha. It must equal the bytes really written before the rows.
    size_t off = 14 + hdr + palBytes;
    size_t total = off + stride * r.height;
    out.clear();
    out.reserve(total);
    out.push_back('B');
    out.push_back('M');
    Put32(out, static_cast<std::uint32_t>(total));
    Put32(out, 0);
    Put32(out, static_cast<std::uint32_t>(off));
    Put32(out, hdr);
    Put32(out, static_cast<std::uint32_t>(r.width));
    Put32(out, static_cast<std::uint32_t>(r.height));
    Put16(out, 1);
    Put16(out, static_cast<std::uint16_t>(bpp));
    Put32(out, alpha ? 3 : 0); // bit fields, or none
    Put32(out, static_cast<std::uint32_t>(stride * r.height));
    Put32(out, 3780);
    Put32(out, 3780);
    Put32(out, r.Indexed() ? 256 : 0);
    Put32(out, 0);
    if (alpha) {
        Put32(out, 0x00FF0000);
        Put32(out, 0x0000FF00);
        Put32(out, 0x000000FF);
        Put32(out, 0xFF000000);
        Put32(out, 0x73524742);            // colour space "sRGB"
        // 40 bytes of basic fields, 16 of masks, 4 of colour space and these 48 make up the 108
        // declared in hdr.
        out.insert(out.end(), 36 + 12, 0); // end points and gamma, unused for sRGB
    }
    if (r.Indexed()) {
        for (size_t i = 0; i < 256; ++i) {
            // All 256 entries are written whatever the palette size, because the offset and the
            // colour count above promise them.
            RGBQUAD q = i < r.palette.size() ? r.palette[i] : RGBQUAD{};
            out.push_back(q.rgbBlue);
            out.push_back(q.rgbGreen);
            out.push_back(q.rgbRed);
            out.push_back(0);
        }
    }
    // The height was written as positive, which means bottom row first.
    for (int y = r.height - 1; y >= 0; --y) {
        const std::uint8_t* row = &r.pixels[static_cast<size_t>(y) * r.Stride()];
        if (alpha) {
            // Rows of 32-bit pixels are multiples of four bytes already, so this branch needs no
            // padding.
            const std::uint8_t* a = &r.alpha[static_cast<size_t>(y) * r.width];
            for (int x = 0; x < r.width; ++x) {
                out.insert(out.end(), row + x * 3, row + x * 3 + 3);
                out.push_back(a[x]);
            }
            continue;
        }
        size_t bytes = static_cast<size_t>(r.Stride());
        out.insert(out.end(), row, row + bytes);
        out.insert(out.end(), stride - bytes, 0);
    }
    return true;
}

} // namespace kv::image
