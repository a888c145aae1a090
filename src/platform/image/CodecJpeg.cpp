// JPEG through libjpeg(-turbo): grey pictures load as 8 bits with a grey palette, colour as 24 bits.
#include "platform/image/Raster.h"

#include <cstdio>
#include <jpeglib.h>

#include <csetjmp>

namespace kv::image {
namespace {
struct ErrorMgr {
    jpeg_error_mgr base;
    jmp_buf jump;
    std::string* err;
};
void OnError(j_common_ptr info) {
    auto* e = reinterpret_cast<ErrorMgr*>(info->err);
    char msg[JMSG_LENGTH_MAX];
    (*info->err->format_message)(info, msg);
    if (e->err) {
        *e->err = std::string("JPEG: ") + msg;
    }
    longjmp(e->jump, 1);
}
void OnMessage(j_common_ptr, int) {}

// Progressive files may hold any number of scans, each of which costs a pass over the whole picture:
// past this many the file is refused (real pictures have a dozen or so).
constexpr int kMaxScans = 100;
void OnProgress(j_common_ptr info) {
    auto* d = reinterpret_cast<j_decompress_ptr>(info);
    if (d->is_decompressor && d->input_scan_number > kMaxScans) {
        auto* e = reinterpret_cast<ErrorMgr*>(info->err);
        if (e->err) {
            *e->err = "JPEG: too many scans";
        }
        longjmp(e->jump, 1);
    }
}

// CMYK samples to B, G, R. Adobe's writers store the inks inverted (0 is full ink).
void CmykToBgr(const std::uint8_t* cmyk, std::uint8_t* bgr, int width, bool inverted) {
    for (int x = 0; x < width; ++x, cmyk += 4, bgr += 3) {
        int c = cmyk[0], m = cmyk[1], y = cmyk[2], k = cmyk[3];
        if (!inverted) {
            c = 255 - c;
            m = 255 - m;
            y = 255 - y;
            k = 255 - k;
        }
        bgr[0] = static_cast<std::uint8_t>((y * k + 127) / 255);
        bgr[1] = static_cast<std::uint8_t>((m * k + 127) / 255);
        bgr[2] = static_cast<std::uint8_t>((c * k + 127) / 255);
    }
}
} // namespace

namespace {
// A header read that ran past the bytes it was given (libjpeg then warns and makes up an end of
// image) read nothing it can trust.
struct PeekErrorMgr {
    ErrorMgr error;
    bool warned;
};
void OnPeekMessage(j_common_ptr info, int level) {
    if (level < 0) {
        reinterpret_cast<PeekErrorMgr*>(info->err)->warned = true;
    }
}
} // namespace

bool PeekJpegSize(const std::uint8_t* data, size_t size, int& width, int& height) {
    jpeg_decompress_struct cinfo{};
    PeekErrorMgr pem{};
    ErrorMgr& em = pem.error;
    std::string err;
    cinfo.err = jpeg_std_error(&em.base);
    em.base.error_exit = OnError;
    em.base.emit_message = OnPeekMessage;
    em.err = &err;
    if (setjmp(em.jump)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(size));
    const bool read = jpeg_read_header(&cinfo, TRUE) == JPEG_HEADER_OK && !pem.warned;
    const long long w = cinfo.image_width;
    const long long h = cinfo.image_height;
    jpeg_destroy_decompress(&cinfo);
    if (!read || !SizeAllowed(w, h)) {
        return false;
    }
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

bool DecodeJpeg(const std::uint8_t* data, size_t size, Raster& out, std::string& err) {
    jpeg_decompress_struct cinfo{};
    ErrorMgr em{};
    cinfo.err = jpeg_std_error(&em.base);
    em.base.error_exit = OnError;
    em.base.emit_message = OnMessage;
    em.err = &err;
    jpeg_progress_mgr progress{};
    progress.progress_monitor = OnProgress;
    Raster r;
    std::vector<std::uint8_t> row;
    if (setjmp(em.jump)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    cinfo.progress = &progress;
    jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(size));
    jpeg_read_header(&cinfo, TRUE);
    if (!SizeAllowed(cinfo.image_width, cinfo.image_height)) {
        jpeg_destroy_decompress(&cinfo);
        err = "JPEG size out of range";
        return false;
    }
    bool grey = cinfo.jpeg_color_space == JCS_GRAYSCALE;
    // CMYK and YCCK pictures come out as CMYK and are converted here.
    bool cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
    bool inverted = cmyk && cinfo.saw_Adobe_marker;
    cinfo.out_color_space = grey ? JCS_GRAYSCALE : cmyk ? JCS_CMYK : JCS_EXT_BGR;
    jpeg_start_decompress(&cinfo);
    int w = static_cast<int>(cinfo.output_width), h = static_cast<int>(cinfo.output_height);
    if (!r.Allocate(w, h, grey ? 8 : 24)) {
        jpeg_destroy_decompress(&cinfo);
        err = "JPEG size out of range";
        return false;
    }
    if (cmyk) {
        row.resize(static_cast<size_t>(w) * 4);
    }
    while (cinfo.output_scanline < cinfo.output_height) {
        std::uint8_t* dst = &r.pixels[static_cast<size_t>(cinfo.output_scanline) * r.Stride()];
        JSAMPROW p = cmyk ? row.data() : dst;
        if (jpeg_read_scanlines(&cinfo, &p, 1) != 1) {
            break; // cut short: the rest stays black, as the library warns
        }
        if (cmyk) {
            CmykToBgr(row.data(), dst, w, inverted);
        }
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    out = std::move(r);
    return true;
}

bool EncodeJpeg(const Raster& in, int quality, std::vector<std::uint8_t>& out, std::string& err) {
    if (!in.Valid()) {
        err = "empty picture";
        return false;
    }
    // The pixels are copied only when a palette of colours must become 24 bits.
    Raster converted;
    bool grey = false;
    if (in.Indexed()) {
        grey = true;
        for (const RGBQUAD& q : in.palette) {
            grey = grey && q.rgbRed == q.rgbGreen && q.rgbGreen == q.rgbBlue;
        }
        if (!grey) {
            converted = in;
            To24(converted);
        }
    }
    // Kept in memory across the setjmp below.
    const Raster* volatile source = in.Indexed() && !grey ? &converted : &in;
    jpeg_compress_struct cinfo{};
    ErrorMgr em{};
    cinfo.err = jpeg_std_error(&em.base);
    em.base.error_exit = OnError;
    em.base.emit_message = OnMessage;
    em.err = &err;
    unsigned char* mem = nullptr;
    unsigned long memSize = 0;
    std::vector<std::uint8_t> row;
    if (setjmp(em.jump)) {
        jpeg_destroy_compress(&cinfo);
        free(mem);
        return false;
    }
    const Raster& r = *source;
    jpeg_create_compress(&cinfo);
    jpeg_mem_dest(&cinfo, &mem, &memSize);
    cinfo.image_width = static_cast<JDIMENSION>(r.width);
    cinfo.image_height = static_cast<JDIMENSION>(r.height);
    cinfo.input_components = grey ? 1 : 3;
    cinfo.in_color_space = grey ? JCS_GRAYSCALE : JCS_EXT_BGR;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    if (!grey && quality >= 90) {
        // Full-resolution chroma for high qualities, where 4:2:0 would blur coloured edges.
        for (int c = 0; c < cinfo.num_components; ++c) {
            cinfo.comp_info[c].h_samp_factor = 1;
            cinfo.comp_info[c].v_samp_factor = 1;
        }
    }
    jpeg_start_compress(&cinfo, TRUE);
    row.resize(static_cast<size_t>(r.width));
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW p;
        if (grey) {
            // Grey indexes through the palette, which may not be in order.
            const std::uint8_t* src = &r.pixels[static_cast<size_t>(cinfo.next_scanline) * r.width];
            for (int x = 0; x < r.width; ++x) {
                row[static_cast<size_t>(x)] = src[x] < r.palette.size() ? r.palette[src[x]].rgbRed : 0;
            }
            p = row.data();
        } else {
            // libjpeg only reads the rows it is given.
            p = const_cast<JSAMPROW>(&r.pixels[static_cast<size_t>(cinfo.next_scanline) * r.Stride()]);
        }
        jpeg_write_scanlines(&cinfo, &p, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    out.assign(mem, mem + memSize);
    free(mem);
    return true;
}

} // namespace kv::image
