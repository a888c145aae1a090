// TIFF through libtiff, from and to memory; the first page, read as RGBA.
#include "platform/image/Raster.h"

#include <tiffio.h>

#include <cstring>

namespace kv::image {
namespace {
// Reads the first page of a TIFF held in memory into a 24-bit Raster and writes a Raster as an
// LZW-compressed TIFF. libtiff works on a Mem through the callbacks below: data and size describe
// the input when reading, out is the growing result when writing, and pos is the shared file
// position. Decoding first tries ReadUnassociated, which takes straight RGBA as stored, and falls
// back to libtiff's general RGBA reader, whose premultiplied colours are divided back. Both
// directions install Quiet as libtiff's global handlers, so callers learn of a failure through err
// and the return value.
struct Mem {
    std::vector<std::uint8_t>* out = nullptr; // writing
    const std::uint8_t* data = nullptr;       // reading
    size_t size = 0;
    size_t pos = 0;
};
// Gives fewer bytes than asked near the end and 0 at or beyond it. A seek may have left pos past
// size, so that is tested before the subtraction, which would wrap.
tsize_t ReadProc(thandle_t h, tdata_t buf, tsize_t len) {
    auto* m = static_cast<Mem*>(h);
    if (len <= 0 || m->pos >= m->size) {
        return 0;
    }
    size_t n = std::min(static_cast<size_t>(len), m->size - m->pos);
    std::memcpy(buf, m->data + m->pos, n);
    m->pos += n;
    return static_cast<tsize_t>(n);
}
// Overwrites or extends at pos, because libtiff goes back to fill in offsets it did not know
// earlier. Writing 10 bytes at pos 8 of an 8-byte vector grows it to 18; a gap left by a seek past
// the end is filled with zeros.
tsize_t WriteProc(thandle_t h, tdata_t buf, tsize_t len) {
    auto* m = static_cast<Mem*>(h);
    if (!m->out || len < 0) {
        return 0;
    }
    size_t end = m->pos + static_cast<size_t>(len);
    if (end > m->out->size()) {
        m->out->resize(end);
    }
    std::memcpy(m->out->data() + m->pos, buf, static_cast<size_t>(len));
    m->pos = end;
    // Keeps SeekProc from the end and SizeProc in step with the vector.
    m->size = m->out->size();
    return len;
}
// toff_t is unsigned, so a negative offset arrives wrapped and the cast to long long restores its
// sign. A target before the start is refused with -1 and pos stays; one past the end is accepted.
toff_t SeekProc(thandle_t h, toff_t off, int whence) {
    auto* m = static_cast<Mem*>(h);
    size_t base = whence == SEEK_CUR ? m->pos : whence == SEEK_END ? m->size : 0;
    long long p = static_cast<long long>(base) + static_cast<long long>(off);
    if (p < 0) {
        return static_cast<toff_t>(-1);
    }
    m->pos = static_cast<size_t>(p);
    return static_cast<toff_t>(m->pos);
}
// The Mem and its buffers belong to the decode or encode call, so there is nothing to release
// here.
int CloseProc(thandle_t) {
    return 0;
}
toff_t SizeProc(thandle_t h) {
    return static_cast<toff_t>(static_cast<Mem*>(h)->size);
}
// Returning 0 declines memory mapping, which makes libtiff fetch its data through ReadProc.
int MapProc(thandle_t, tdata_t*, toff_t*) {
    return 0;
}
void UnmapProc(thandle_t, tdata_t, toff_t) {}
void Quiet(const char*, const char*, va_list) {}

// Straight (unassociated) 8-bit RGBA in strips, read as stored: the library's RGBA reader would
// premultiply the colours and lose their precision where alpha is small.
bool ReadUnassociated(TIFF* tif, uint32_t w, uint32_t h, Raster& out) {
    uint16_t bits = 0, samples = 0, photometric = 0, planar = PLANARCONFIG_CONTIG,
             orientation = ORIENTATION_TOPLEFT;
    TIFFGetFieldDefaulted(tif, TIFFTAG_BITSPERSAMPLE, &bits);
    TIFFGetFieldDefaulted(tif, TIFFTAG_SAMPLESPERPIXEL, &samples);
    // Photometric has no default in libtiff, so when the tag is missing the 0 set above remains
    // and the RGB test below fails.
    TIFFGetField(tif, TIFFTAG_PHOTOMETRIC, &photometric);
    TIFFGetFieldDefaulted(tif, TIFFTAG_PLANARCONFIG, &planar);
    TIFFGetFieldDefaulted(tif, TIFFTAG_ORIENTATION, &orientation);
    // Any other layout returns false, which sends DecodeTiff to the general reader. The scanline
    // test guarantees that line holds the w * 4 bytes the loop reads.
    if (bits != 8 || samples != 4 || photometric != PHOTOMETRIC_RGB || planar != PLANARCONFIG_CONTIG ||
        orientation != ORIENTATION_TOPLEFT || TIFFIsTiled(tif) ||
        TIFFScanlineSize(tif) < static_cast<tmsize_t>(w) * 4) {
        return false;
    }
    std::vector<std::uint8_t> line(static_cast<size_t>(TIFFScanlineSize(tif)));
    Raster r;
    r.Allocate(static_cast<int>(w), static_cast<int>(h), 24);
    r.alpha.resize(static_cast<size_t>(w) * h);
    for (uint32_t y = 0; y < h; ++y) {
        // The rows read so far are dropped with r; out is unchanged, so the fallback can still try
        // the page.
        if (TIFFReadScanline(tif, line.data(), y, 0) < 0) {
            return false;
        }
        for (uint32_t x = 0; x < w; ++x) {
            size_t i = static_cast<size_t>(y) * w + x;
            r.pixels[i * 3] = line[x * 4 + 2];
            r.pixels[i * 3 + 1] = line[x * 4 + 1];
            r.pixels[i * 3 + 2] = line[x * 4];
            r.alpha[i] = line[x * 4 + 3];
        }
    }
    out = std::move(r);
    return true;
}
} // namespace

bool DecodeTiff(const std::uint8_t* data, size_t size, Raster& out, std::string& err) {
    TIFFSetErrorHandler(Quiet);
    TIFFSetWarningHandler(Quiet);
    Mem m;
    m.data = data;
    m.size = size;
    // libtiff keeps the pointer to m, so m has to outlive the handle. The m in the mode turns
    // memory mapping off.
    TIFF* tif = TIFFClientOpen("memory", "rm", &m, ReadProc, WriteProc, SeekProc, CloseProc, SizeProc,
                               MapProc, UnmapProc);
    if (!tif) {
        err = "not a TIFF file";
        return false;
    }
    uint32_t w = 0, h = 0;
    uint16_t extra = 0, *extraTypes = nullptr;
    TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &w);
    TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &h);
    bool hasAlpha = TIFFGetField(tif, TIFFTAG_EXTRASAMPLES, &extra, &extraTypes) && extra > 0;
    // Tested before the width and height are used to size a buffer.
    if (!SizeAllowed(w, h)) {
        TIFFClose(tif);
        err = "TIFF size out of range";
        return false;
    }
    // extraTypes points into libtiff's own memory and is valid only while tif is open.
    if (hasAlpha && extraTypes && extraTypes[0] == EXTRASAMPLE_UNASSALPHA &&
        ReadUnassociated(tif, w, h, out)) {
        TIFFClose(tif);
        return true;
    }
    std::vector<uint32_t> rgba(static_cast<size_t>(w) * h);
    // Asks for the top row first whatever the file's orientation; the final 0 tells libtiff not to
    // stop at the first read error.
    if (!TIFFReadRGBAImageOriented(tif, w, h, rgba.data(), ORIENTATION_TOPLEFT, 0)) {
        TIFFClose(tif);
        err = "damaged TIFF data";
        return false;
    }
    TIFFClose(tif);
    Raster r;
    r.Allocate(static_cast<int>(w), static_cast<int>(h), 24);
    if (hasAlpha) {
        r.alpha.resize(rgba.size());
    }
    for (size_t i = 0; i < rgba.size(); ++i) {
        uint32_t p = rgba[i];
        int a = static_cast<int>(TIFFGetA(p));
        int rr = static_cast<int>(TIFFGetR(p)), g = static_cast<int>(TIFFGetG(p)),
            b = static_cast<int>(TIFFGetB(p));
        // Divides the alpha back out: 64 stored at alpha 128 becomes 64 * 255 / 128 = 127. Alpha 0
        // is left out to avoid dividing by zero, 255 needs no change, and the limit of 255 catches
        // colours larger than their alpha.
        if (hasAlpha && a > 0 && a < 255) {
            // libtiff gives associated (premultiplied) colours.
            rr = std::min(255, rr * 255 / a);
            g = std::min(255, g * 255 / a);
            b = std::min(255, b * 255 / a);
        }
        r.pixels[i * 3] = static_cast<std::uint8_t>(b);
        r.pixels[i * 3 + 1] = static_cast<std::uint8_t>(g);
        r.pixels[i * 3 + 2] = static_cast<std::uint8_t>(rr);
        if (hasAlpha) {
            r.alpha[i] = static_cast<std::uint8_t>(a);
        }
    }
    out = std::move(r);
    return true;
}

bool EncodeTiff(const Raster& in, std::vector<std::uint8_t>& out, std::string& err) {
    if (!in.Valid()) {
        err = "empty picture";
        return false;
    }
    TIFFSetErrorHandler(Quiet);
    TIFFSetWarningHandler(Quiet);
    // The copy protects the caller's raster from To24. A key colour is not written here;
    // CxImage::Encode turns it into alpha before calling.
    Raster r = in;
    To24(r);
    out.clear();
    Mem m;
    m.out = &out;
    TIFF* tif = TIFFClientOpen("memory", "w", &m, ReadProc, WriteProc, SeekProc, CloseProc, SizeProc, MapProc,
                               UnmapProc);
    if (!tif) {
        err = "TIFF: cannot start writing";
        return false;
    }
    bool alpha = !r.alpha.empty();
    int ch = alpha ? 4 : 3;
    TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, static_cast<uint32_t>(r.width));
    TIFFSetField(tif, TIFFTAG_IMAGELENGTH, static_cast<uint32_t>(r.height));
    TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, static_cast<uint16_t>(ch));
    TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, static_cast<uint16_t>(8));
    TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tif, TIFFTAG_COMPRESSION, COMPRESSION_LZW);
    TIFFSetField(tif, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT);
    // The suggested strip size is computed from the scanline size, so width, samples and bits have
    // to be set before it.
    TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, TIFFDefaultStripSize(tif, 0));
    if (alpha) {
        // Declares the fourth sample as straight alpha, the kind that DecodeTiff reads back
        // through ReadUnassociated without rescaling colours.
        uint16_t types[1] = {EXTRASAMPLE_UNASSALPHA};
        TIFFSetField(tif, TIFFTAG_EXTRASAMPLES, 1, types);
    }
    std::vector<std::uint8_t> row(static_cast<size_t>(r.width) * ch);
    bool ok = true;
    for (int y = 0; y < r.height && ok; ++y) {
        for (int x = 0; x < r.width; ++x) {
            size_t i = static_cast<size_t>(y) * r.width + x;
            row[static_cast<size_t>(x) * ch] = r.pixels[i * 3 + 2];
            row[static_cast<size_t>(x) * ch + 1] = r.pixels[i * 3 + 1];
            row[static_cast<size_t>(x) * ch + 2] = r.pixels[i * 3];
            if (alpha) {
                row[static_cast<size_t>(x) * ch + 3] = r.alpha[i];
            }
        }
        // A failed row ends the loop, but the handle is still closed below.
        ok = TIFFWriteScanline(tif, row.data(), static_cast<uint32_t>(y), 0) >= 0;
    }
    // Closing flushes the last strip and writes the directory into out, so the result is complete
    // only after this.
    TIFFClose(tif);
    if (!ok) {
        err = "TIFF: write failed";
    }
    return ok;
}

} // namespace kv::image
