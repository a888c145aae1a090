// Icons (ICO), Targa (TGA) and PCX pictures: small formats read with our own code.
#include "platform/image/LittleEndian.h"
#include "platform/image/Raster.h"

#include <cstring>

namespace kv::image {
// Picks one picture from an icon or cursor file and turns it into 24-bit colour plus an alpha
// plane, or passes it to DecodePng if the entry holds a PNG.
bool DecodeIco(const std::uint8_t* d, size_t n, Raster& out, std::string& err) {
    if (n < 6 || U16(d) != 0 || (U16(d + 2) != 1 && U16(d + 2) != 2)) {
        err = "not an icon file";
        return false;
    }
    int count = U16(d + 4);
    // The directory is 6 bytes plus 16 for each entry, and all of it must be present before the
    // entries are read.
    if (count < 1 || 6 + static_cast<size_t>(count) * 16 > n) {
        err = "damaged icon directory";
        return false;
    }
    // The largest entry.
    int best = -1;
    long long bestArea = -1;
    for (int i = 0; i < count; ++i) {
        const std::uint8_t* e = d + 6 + i * 16;
        // Width and height are single bytes, so 256 is stored as 0.
        long long w = e[0] ? e[0] : 256, h = e[1] ? e[1] : 256;
        // Starting from -1, the first entry is always taken. The strict comparison keeps the
        // earlier of two entries with equal area, whatever their depths.
        if (w * h > bestArea) {
            bestArea = w * h;
            best = i;
        }
    }
    const std::uint8_t* e = d + 6 + best * 16;
    std::uint32_t size = U32(e + 8), off = U32(e + 12);
    // off is tested first so that n - off cannot wrap around. The 40 bytes asked for cover the
    // fixed header fields read below.
    if (off >= n || size > n - off || size < 40) {
        err = "damaged icon entry";
        return false;
    }
    const std::uint8_t* img = d + off;
    if (size >= 8 && std::memcmp(img, "\x89PNG", 4) == 0) {
        return DecodePng(img, size, out, err);
    }
    // A device-independent bitmap of twice the icon's height: colours, then the AND mask.
    std::uint32_t hdr = U32(img);
    if (hdr < 40 || hdr > size) {
        err = "damaged icon bitmap";
        return false;
    }
    long long w = static_cast<std::int32_t>(U32(img + 4)), h2 = static_cast<std::int32_t>(U32(img + 8));
    int bpp = U16(img + 14);
    // The stored height counts both the colour rows and the mask rows: a 32-pixel icon says 64.
    long long h = h2 / 2;
    std::uint32_t clrUsed = U32(img + 32);
    if (!SizeAllowed(w, h) || (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 24 && bpp != 32)) {
        err = "damaged icon bitmap";
        return false;
    }
    size_t pal = bpp <= 8 ? (clrUsed ? clrUsed : (1u << bpp)) : 0;
    if (pal > 256) {
        err = "damaged icon palette";
        return false;
    }
    size_t stride = ((static_cast<size_t>(w) * bpp + 31) / 32) * 4;
    size_t maskStride = ((static_cast<size_t>(w) + 31) / 32) * 4;
    // For 32 by 32 pixels at 4 bits with a 40-byte header: 40 + 16 * 4 + 16 * 32 + 4 * 32 = 744
    // bytes.
    size_t need = hdr + pal * 4 + stride * h + maskStride * h;
    // Only 32-bit icons may lack the mask, as they bring their own alpha. Their colour rows are
    // still required by the next test.
    if (need > size && bpp != 32) {
        err = "icon bitmap cut short";
        return false;
    }
    if (hdr + pal * 4 + stride * h > size) {
        err = "icon bitmap cut short";
        return false;
    }
    Raster r;
    r.Allocate(static_cast<int>(w), static_cast<int>(h), 24);
    r.alpha.assign(static_cast<size_t>(w) * h, 255);
    const std::uint8_t* palette = img + hdr;
    const std::uint8_t* bits = palette + pal * 4;
    // This address may lie beyond the entry when there is no mask, so it is read only if
    // maskPresent is true.
    const std::uint8_t* mask = bits + stride * h;
    bool maskPresent = need <= size;
    bool alphaSeen = false;
    for (long long y = 0; y < h; ++y) {
        // Both the colour rows and the mask rows are stored bottom first.
        const std::uint8_t* row = bits + stride * static_cast<size_t>(h - 1 - y);
        for (long long x = 0; x < w; ++x) {
            size_t i = static_cast<size_t>(y * w + x);
            std::uint8_t b = 0, g = 0, rr = 0, a = 255;
            if (bpp <= 8) {
                int per = 8 / bpp, shift = 8 - bpp * (static_cast<int>(x % per) + 1);
                size_t idx = (row[x / per] >> shift) & ((1 << bpp) - 1);
                // The palette may be shorter than the depth allows, so an index beyond it stays
                // black instead of reading into the pixels.
                if (idx < pal) {
                    b = palette[idx * 4];
                    g = palette[idx * 4 + 1];
                    rr = palette[idx * 4 + 2];
                }
            } else {
                const std::uint8_t* p = row + x * (bpp / 8);
                b = p[0];
                g = p[1];
                rr = p[2];
                if (bpp == 32) {
                    a = p[3];
                    alphaSeen = alphaSeen || a != 0;
                }
            }
            if (maskPresent && bpp != 32) {
                const std::uint8_t* mrow = mask + maskStride * static_cast<size_t>(h - 1 - y);
                // A set mask bit makes the pixel transparent. The leftmost pixel is the highest
                // bit of the byte.
                if (mrow[x / 8] & (0x80 >> (x % 8))) {
                    a = 0;
                }
            }
            r.pixels[i * 3] = b;
            r.pixels[i * 3 + 1] = g;
            r.pixels[i * 3 + 2] = rr;
            r.alpha[i] = a;
        }
    }
    // If all alpha bytes are zero, the plane is taken as unused and the icon is made opaque, as it
    // would otherwise be invisible.
    if (bpp == 32 && !alphaSeen) {
        std::fill(r.alpha.begin(), r.alpha.end(), 255);
    }
    out = std::move(r);
    return true;
}

// Unpacks the pixels into a flat buffer in file order first, then converts them and places them by
// the origin flags. out is assigned only on success.
bool DecodeTga(const std::uint8_t* d, size_t n, Raster& out, std::string& err) {
    if (n < 18) {
        err = "not a TGA file";
        return false;
    }
    int idLen = d[0], cmapType = d[1], type = d[2];
    int cmapFirst = U16(d + 3), cmapLen = U16(d + 5), cmapBits = d[7];
    int w = U16(d + 12), h = U16(d + 14), bpp = d[16], desc = d[17];
    bool rle = type >= 9;
    // Run-length types are the plain ones plus 8, so 10 becomes base 2. Base 1 uses a colour map,
    // 2 holds colours and 3 is grey.
    int base = rle ? type - 8 : type;
    if ((base != 1 && base != 2 && base != 3) || cmapType > 1 || !SizeAllowed(w, h) ||
        (bpp != 8 && bpp != 15 && bpp != 16 && bpp != 24 && bpp != 32) || (base == 1 && bpp != 8) ||
        (base == 2 && bpp == 8)) {
        err = "not a TGA file";
        return false;
    }
    // The pixel data, or the colour map before it, starts after the 18-byte header and an
    // identification text of idLen bytes.
    size_t pos = 18 + static_cast<size_t>(idLen);
    std::vector<RGBQUAD> cmap;
    if (cmapType == 1) {
        // Bits are rounded up to whole bytes, so 15-bit entries take 2.
        int eb = (cmapBits + 7) / 8;
        if (eb < 2 || eb > 4 || pos + static_cast<size_t>(cmapLen) * eb > n) {
            err = "damaged TGA colour map";
            return false;
        }
        for (int i = 0; i < cmapLen; ++i) {
            const std::uint8_t* p = d + pos + static_cast<size_t>(i) * eb;
            if (eb == 2) {
                int v = U16(p);
                // Five-bit values are stretched to the full range: 31 becomes 255 and 16 becomes
                // 131. Blue is in the lowest bits.
                cmap.push_back({static_cast<BYTE>((v & 31) * 255 / 31),
                                static_cast<BYTE>(((v >> 5) & 31) * 255 / 31),
                                static_cast<BYTE>(((v >> 10) & 31) * 255 / 31), 255});
            } else {
                cmap.push_back({p[0], p[1], p[2], static_cast<BYTE>(eb == 4 ? p[3] : 255)});
            }
        }
        // The map is skipped even if the picture does not use it, because the pixels come after
        // it.
        pos += static_cast<size_t>(cmapLen) * eb;
    }
    int pb = (bpp + 7) / 8;
    size_t count = static_cast<size_t>(w) * h;
    // A run packet of 1 + pb bytes covers at most 128 pixels: no file holds more than that.
    if (pos > n || (rle ? count > (n - pos) * 64 : count * pb > n - pos)) {
        err = "TGA pixels cut short";
        return false;
    }
    std::vector<std::uint8_t> raw(count * pb);
    if (!rle) {
        if (pos + raw.size() > n) {
            err = "TGA pixels cut short";
            return false;
        }
        std::memcpy(raw.data(), d + pos, raw.size());
    } else {
        size_t i = 0;
        while (i < count) {
            if (pos >= n) {
                err = "TGA pixels cut short";
                return false;
            }
            int head = d[pos++];
            // The low seven bits hold the length less one: 0x83 repeats one pixel 4 times, while
            // 0x03 is followed by 4 separate pixels.
            size_t len = static_cast<size_t>(head & 0x7F) + 1;
            // Cuts a last packet that claims more pixels than the picture has left, which keeps
            // the copies inside raw. Packets may cross row ends, since raw has no row breaks.
            len = std::min(len, count - i);
            if (head & 0x80) {
                if (pos + pb > n) {
                    err = "TGA pixels cut short";
                    return false;
                }
                for (size_t k = 0; k < len; ++k) {
                    std::memcpy(&raw[(i + k) * pb], d + pos, static_cast<size_t>(pb));
                }
                pos += static_cast<size_t>(pb);
            } else {
                if (pos + len * pb > n) {
                    err = "TGA pixels cut short";
                    return false;
                }
                std::memcpy(&raw[i * pb], d + pos, len * pb);
                pos += len * pb;
            }
            i += len;
        }
    }
    Raster r;
    r.Allocate(w, h, 24);
    // Alpha comes from 32-bit pixels or from a map with 32-bit entries; other pictures get no
    // alpha plane.
    bool alpha = bpp == 32 || (base == 1 && !cmap.empty() && cmapBits == 32);
    if (alpha) {
        r.alpha.assign(count, 255);
    }
    bool topDown = desc & 0x20, rightLeft = desc & 0x10;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const std::uint8_t* p = &raw[(static_cast<size_t>(y) * w + x) * pb];
            RGBQUAD q{};
            q.rgbReserved = 255;
            if (base == 1) {
                // Pixel values count from cmapFirst: with a first index of 16, the value 18 picks
                // entry 2. Values outside the map give opaque black.
                int idx = p[0] - cmapFirst;
                if (idx >= 0 && idx < static_cast<int>(cmap.size())) {
                    q = cmap[static_cast<size_t>(idx)];
                }
            } else if (base == 3) {
                q = {p[0], p[0], p[0], 255};
            } else if (pb == 2) {
                int v = U16(p);
                q = {static_cast<BYTE>((v & 31) * 255 / 31), static_cast<BYTE>(((v >> 5) & 31) * 255 / 31),
                     static_cast<BYTE>(((v >> 10) & 31) * 255 / 31), 255};
            } else {
                q = {p[0], p[1], p[2], static_cast<BYTE>(pb == 4 ? p[3] : 255)};
            }
            // Without the flags the first pixel in the file is the bottom left one, so in a
            // picture 100 rows high file row 0 goes to row 99.
            int ty = topDown ? y : h - 1 - y, tx = rightLeft ? w - 1 - x : x;
            size_t i = static_cast<size_t>(ty) * w + tx;
            r.pixels[i * 3] = q.rgbBlue;
            r.pixels[i * 3 + 1] = q.rgbGreen;
            r.pixels[i * 3 + 2] = q.rgbRed;
            if (alpha) {
                r.alpha[i] = q.rgbReserved;
            }
        }
    }
    out = std::move(r);
    return true;
}

// Writes uncompressed colour, with a fourth byte for alpha when the picture has it. The conversion
// to 24 bits is done on a copy.
bool EncodeTga(const Raster& in, std::vector<std::uint8_t>& out, std::string& err) {
    if (!in.Valid()) {
        err = "empty picture";
        return false;
    }
    Raster r = in;
    To24(r);
    bool alpha = !r.alpha.empty();
    out.assign(18, 0);
    out[2] = 2;
    // Sizes are stored low byte first: a width of 300 is 0x012C and gives 2C, then 01.
    out[12] = static_cast<std::uint8_t>(r.width);
    out[13] = static_cast<std::uint8_t>(r.width >> 8);
    out[14] = static_cast<std::uint8_t>(r.height);
    out[15] = static_cast<std::uint8_t>(r.height >> 8);
    out[16] = alpha ? 32 : 24;
    // 0x20 declares the rows top first, which matches the raster and lets the loop below write the
    // pixels in their own order. The 8 is the number of alpha bits.
    out[17] = static_cast<std::uint8_t>(0x20 | (alpha ? 8 : 0));
    for (size_t i = 0; i < static_cast<size_t>(r.width) * r.height; ++i) {
        out.insert(out.end(), &r.pixels[i * 3], &r.pixels[i * 3] + 3);
        if (alpha) {
            out.push_back(r.alpha[i]);
        }
    }
    return true;
}

// Expands the runs into one scan line at a time, and store turns each full line into pixels. out
// is assigned only once all lines are there.
bool DecodePcx(const std::uint8_t* d, size_t n, Raster& out, std::string& err) {
    if (n < 128 || d[0] != 0x0A || d[2] != 1) {
        err = "not a PCX file";
        return false;
    }
    int bits = d[3], planes = d[65];
    // The header holds the first and last coordinates, both inclusive, so 0 to 319 is a width of
    // 320.
    int w = U16(d + 8) - U16(d + 4) + 1, h = U16(d + 10) - U16(d + 6) + 1;
    int bpl = U16(d + 66);
    // Only these pairs of bits and planes are known to store below, so a new format needs a case
    // in both places.
    bool rgb = bits == 8 && planes == 3, indexed8 = bits == 8 && planes == 1;
    bool mono = bits == 1 && planes == 1;
    bool planar16 = bits == 1 && planes == 4, packed16 = bits == 4 && planes == 1;
    if (!SizeAllowed(w, h) || !(rgb || indexed8 || mono || planar16 || packed16) ||
        bpl < (w * bits + 7) / 8) {
        err = "unsupported PCX picture";
        return false;
    }
    // Each scan line holds bpl bytes for each plane; a run of two bytes gives at most 63 bytes, so a
    // file can hold no more than 32 times its size in pixel data.
    size_t line = static_cast<size_t>(bpl) * planes;
    if (static_cast<unsigned long long>(line) * h > (n - 128) * 32ull) {
        err = "PCX pixels cut short";
        return false;
    }
    Raster r;
    r.Allocate(w, h, rgb ? 24 : bits * planes);
    if (planar16 || packed16) {
        for (int k = 0; k < 16; ++k) {
            const std::uint8_t* p = d + 16 + k * 3;
            // The file keeps red, green, blue, while RGBQUAD starts with blue, hence the reversed
            // order.
            r.palette[static_cast<size_t>(k)] = {p[2], p[1], p[0], 0};
        }
    }
    std::vector<std::uint8_t> raw(line);
    // Converts the line in raw into row y of the picture. It must run only when raw is full, as
    // planes after the first start at multiples of bpl.
    auto store = [&](int y) {
        std::uint8_t* px = &r.pixels[static_cast<size_t>(y) * r.Stride()];
        for (int x = 0; x < w; ++x) {
            if (rgb) {
                px[x * 3 + 2] = raw[static_cast<size_t>(x)];
                px[x * 3 + 1] = raw[static_cast<size_t>(bpl) + x];
                px[x * 3] = raw[2 * static_cast<size_t>(bpl) + x];
            } else if (indexed8) {
                px[x] = raw[static_cast<size_t>(x)];
            } else if (packed16) {
                px[x] = static_cast<std::uint8_t>((raw[static_cast<size_t>(x) / 2] >> (x % 2 ? 0 : 4)) & 15);
            } else {
                int v = 0;
                for (int p = 0; p < planes; ++p) {
                    // Each plane gives one bit of the index: a pixel set in planes 0 and 2 gets 1
                    // + 4 = 5.
                    v |= ((raw[static_cast<size_t>(p) * bpl + x / 8] >> (7 - x % 8)) & 1) << p;
                }
                px[x] = static_cast<std::uint8_t>(v);
            }
        }
    };
    // Runs may continue from one scan line into the next, as some writers make them.
    size_t pos = 128, i = 0;
    // y moves on only when a line is complete, so the loop runs once for each code in the file and
    // not once for each row.
    for (int y = 0; y < h;) {
        if (pos >= n) {
            err = "PCX pixels cut short";
            return false;
        }
        std::uint8_t b = d[pos++];
        size_t run = 1;
        // Two set high bits mark a run, with the length in the low six: C5 07 gives five bytes of
        // 7. A data byte of C0 or more therefore needs a run of its own, such as C1 FF.
        if ((b & 0xC0) == 0xC0) {
            run = b & 0x3F;
            if (pos >= n) {
                err = "PCX pixels cut short";
                return false;
            }
            b = d[pos++];
        }
        // The test of y stops a run that continues after the last line, when there is no row left
        // to store. A run of length 0 adds nothing.
        for (size_t k = 0; k < run && y < h; ++k) {
            raw[i++] = b;
            if (i == line) {
                store(y++);
                i = 0;
            }
        }
    }
    // The 256-colour palette is the last 768 bytes of the file, after a marker byte. Without the
    // marker the palette stays as Allocate left it.
    if (indexed8 && n >= 769 && d[n - 769] == 0x0C) {
        const std::uint8_t* p = d + n - 768;
        for (int k = 0; k < 256; ++k) {
            r.palette[static_cast<size_t>(k)] = {p[k * 3 + 2], p[k * 3 + 1], p[k * 3], 0};
        }
    }
    out = std::move(r);
    return true;
}

} // namespace kv::image
