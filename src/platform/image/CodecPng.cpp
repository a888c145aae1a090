// PNG through libpng: palettes with transparent entries, grey, RGB and alpha, 1 to 16 bits a sample.
#include "platform/image/Raster.h"

#include <png.h>

#include <csetjmp>
#include <cstring>

namespace kv::image {
namespace {
// Turns PNG bytes in memory into a Raster and a Raster back into PNG bytes, with libpng calling
// back for input, output and errors. An error inside libpng goes through ErrorFn, which fills the
// caller's string and jumps back to the setjmp in DecodePng or EncodePng, where the structs are
// freed and false is returned. Decoding takes one of two paths: palette pictures and plain grey up
// to 8 bits stay one index byte a pixel, while the rest becomes blue, green, red triples with a
// separate alpha plane. The transformations have to be requested between png_read_info and
// png_read_update_info, because the row layout is fixed by the latter.
struct PngSource {
    const std::uint8_t* data;
    size_t size;
    size_t pos;
};
// Hands libpng the next len bytes. pos does not pass size, so the subtraction cannot wrap: with
// size 100 and pos 90, a request for 12 exceeds the 10 left and ends in png_error, which does not
// return.
void ReadFn(png_structp png, png_bytep out, png_size_t len) {
    auto* r = static_cast<PngSource*>(png_get_io_ptr(png));
    if (len > r->size - r->pos) {
        png_error(png, "truncated PNG");
    }
    std::memcpy(out, r->data + r->pos, len);
    r->pos += len;
}
// Appends to the vector registered by png_set_write_fn, so the output grows in the order libpng
// produces it.
void WriteFn(png_structp png, png_bytep data, png_size_t len) {
    auto* v = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    v->insert(v->end(), data, data + len);
}
// The bytes are already in the vector, so there is nothing to flush.
void FlushFn(png_structp) {}
// libpng requires that an error handler does not return, hence the jump. The message is stored
// first because the code after setjmp only cleans up and returns false.
void ErrorFn(png_structp png, png_const_charp msg) {
    auto* err = static_cast<std::string*>(png_get_error_ptr(png));
    if (err) {
        *err = std::string("PNG: ") + msg;
    }
    png_longjmp(png, 1);
}
// Dropping warnings keeps libpng from printing them to standard error; decoding carries on after
// them.
void WarnFn(png_structp, png_const_charp) {}
} // namespace

bool DecodePng(const std::uint8_t* data, size_t size, Raster& out, std::string& err) {
    // The length test comes first because png_sig_cmp reads 8 bytes. The signature is not consumed
    // here: the reader starts at 0 and libpng reads it again itself.
    if (size < 8 || png_sig_cmp(data, 0, 8) != 0) {
        err = "not a PNG file";
        return false;
    }
    // The address of err becomes the error pointer, so ErrorFn writes straight into the caller's
    // string.
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &err, ErrorFn, WarnFn);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // A null info covers both failures, since it is also null when png could not be created. The
    // destroy call accepts a null png.
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        err = "PNG: out of memory";
        return false;
    }
    // These objects are declared ahead of setjmp so that a jump back does not skip their
    // destructors; the return below then releases their memory.
    PngSource reader{data, size, 0};
    std::vector<png_bytep> rows;
    std::vector<std::uint8_t> buffer;
    Raster r;
    // setjmp returns 0 at first and 1 when ErrorFn jumps here. err has been filled by then, and
    // out has not been touched.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_read_fn(png, &reader, ReadFn);
    // Makes libpng itself refuse an oversized side while reading the header; SizeAllowed then
    // judges width and height together before memory is taken for the pixels.
    png_set_user_limits(png, kMaxSide, kMaxSide);
    png_read_info(png, info);
    png_uint_32 w = png_get_image_width(png, info), h = png_get_image_height(png, info);
    int depth = png_get_bit_depth(png, info), type = png_get_color_type(png, info);
    if (!SizeAllowed(w, h)) {
        png_destroy_read_struct(&png, &info, nullptr);
        err = "PNG size out of range";
        return false;
    }
    // Keeps the high byte of each sample, so 0x12FF becomes 0x12. The transparent colour and the
    // background below are shifted by 8 to match.
    if (depth == 16) {
        png_set_strip_16(png);
    }
    png_set_interlace_handling(png);
    // Grey of 16 bits, or grey with a transparent value, goes down the colour path instead.
    bool indexed = type == PNG_COLOR_TYPE_PALETTE ||
                   (type == PNG_COLOR_TYPE_GRAY && depth <= 8 && !png_get_valid(png, info, PNG_INFO_tRNS));
    bool alpha = false;
    if (indexed) {
        // Unpacks small samples to one byte each, as the row pointers below step by w bytes: four
        // 2-bit pixels come as four bytes, not one.
        if (depth < 8) {
            png_set_packing(png);
        }
        // Allocated at 8 bits for one byte a pixel and a 256-step grey palette, which grey
        // pictures keep. bpp is then lowered for small palettes: depth 1 gives 1, depths 2 and 4
        // give 4, since Raster has no 2-bit form.
        r.Allocate(static_cast<int>(w), static_cast<int>(h), 8);
        r.bpp = depth < 8 && type == PNG_COLOR_TYPE_PALETTE ? (depth <= 1 ? 1 : depth <= 4 ? 4 : 8) : 8;
        if (type == PNG_COLOR_TYPE_PALETTE) {
            png_colorp pal = nullptr;
            int count = 0;
            png_get_PLTE(png, info, &pal, &count);
            // Sized to the full depth, so a shorter PLTE leaves black entries at the end and a
            // longer one is cut.
            r.palette.assign(static_cast<size_t>(1) << r.bpp, RGBQUAD{});
            for (int i = 0; i < count && i < static_cast<int>(r.palette.size()); ++i) {
                r.palette[static_cast<size_t>(i)] = {pal[i].blue, pal[i].green, pal[i].red, 0};
            }
            png_bytep trans = nullptr;
            int ntrans = 0;
            if (png_get_tRNS(png, info, &trans, &ntrans, nullptr) && trans) {
                // One fully transparent entry becomes the transparent index; other values make an alpha
                // channel.
                int zeros = 0, partial = 0, zeroIndex = -1;
                // Opacities {255, 0, 255} give one zero and no partial value, so index 1 becomes
                // the transparent index. {0, 128} needs an alpha plane, and a table of 255s leaves
                // the picture opaque.
                for (int i = 0; i < ntrans; ++i) {
                    if (trans[i] == 0) {
                        ++zeros;
                        zeroIndex = i;
                    } else if (trans[i] != 255) {
                        ++partial;
                    }
                }
                if (zeros == 1 && partial == 0) {
                    r.transIndex = zeroIndex;
                } else if (zeros + partial > 0) {
                    alpha = true;
                    // Copies the table out of libpng's memory; on this path buffer serves as the
                    // lookup from index to opacity.
                    buffer.assign(trans, trans + ntrans);
                }
            }
        } else {
            // Grey below 8 bits expands to 8 bits with a grey palette.
            if (depth < 8) {
                // With 2 bits the samples 0 to 3 become 0, 85, 170 and 255, which index the same
                // greys in the 256-entry palette.
                png_set_expand_gray_1_2_4_to_8(png);
            }
        }
        png_read_update_info(png, info);
        rows.resize(h);
        for (png_uint_32 y = 0; y < h; ++y) {
            rows[y] = &r.pixels[static_cast<size_t>(y) * w];
        }
        png_read_image(png, rows.data());
        if (alpha) {
            r.alpha.resize(static_cast<size_t>(w) * h);
            for (size_t i = 0; i < r.alpha.size(); ++i) {
                std::uint8_t idx = r.pixels[i];
                // tRNS may be shorter than the palette; entries past its end are opaque.
                r.alpha[i] = idx < buffer.size() ? buffer[idx] : 255;
            }
        }
    } else {
        png_color_16p tcolor = nullptr;
        bool keyed = false;
        RGBQUAD key{};
        // PNG allows a single transparent colour only in types without an alpha channel.
        if (png_get_valid(png, info, PNG_INFO_tRNS) && !(type & PNG_COLOR_MASK_ALPHA)) {
            png_get_tRNS(png, info, nullptr, nullptr, &tcolor);
            if (tcolor) {
                keyed = true;
                // The key is stored at the file's sample depth and has to be brought to the 8 bits
                // the pixels get, or it would match none of them.
                int shift = depth == 16 ? 8 : 0;
                if (type == PNG_COLOR_TYPE_GRAY) {
                    int g = tcolor->gray >> shift;
                    if (depth < 8) {
                        // Same scaling as the pixels receive: at depth 2 a grey key of 1 becomes 1
                        // * 255 / 3 = 85.
                        g = g * 255 / ((1 << depth) - 1);
                    }
                    key = {static_cast<BYTE>(g), static_cast<BYTE>(g), static_cast<BYTE>(g), 0};
                } else {
                    key = {static_cast<BYTE>(tcolor->blue >> shift),
                           static_cast<BYTE>(tcolor->green >> shift), static_cast<BYTE>(tcolor->red >> shift),
                           0};
                }
            }
        }
        if (type == PNG_COLOR_TYPE_GRAY || type == PNG_COLOR_TYPE_GRAY_ALPHA) {
            if (depth < 8) {
                png_set_expand_gray_1_2_4_to_8(png);
            }
            png_set_gray_to_rgb(png);
        }
        alpha = (type & PNG_COLOR_MASK_ALPHA) != 0;
        // The raster holds blue first, whereas PNG stores red first.
        png_set_bgr(png);
        png_read_update_info(png, info);
        // The row pointers below assume exactly this size; a longer row would be written past the
        // end of the buffer.
        if (png_get_rowbytes(png, info) != static_cast<size_t>(w) * (alpha ? 4 : 3)) {
            png_error(png, "unexpected row size");
        }
        r.Allocate(static_cast<int>(w), static_cast<int>(h), 24);
        rows.resize(h);
        if (!alpha) {
            // Three bytes a pixel, as the raster holds them: read straight into its rows.
            for (png_uint_32 y = 0; y < h; ++y) {
                rows[y] = &r.pixels[static_cast<size_t>(y) * w * 3];
            }
            png_read_image(png, rows.data());
        } else {
            // libpng delivers four interleaved bytes a pixel, which are then split into the colour
            // and alpha planes.
            buffer.resize(static_cast<size_t>(w) * h * 4);
            for (png_uint_32 y = 0; y < h; ++y) {
                rows[y] = &buffer[static_cast<size_t>(y) * w * 4];
            }
            png_read_image(png, rows.data());
            r.alpha.resize(static_cast<size_t>(w) * h);
            for (size_t i = 0; i < static_cast<size_t>(w) * h; ++i) {
                r.pixels[i * 3] = buffer[i * 4];
                r.pixels[i * 3 + 1] = buffer[i * 4 + 1];
                r.pixels[i * 3 + 2] = buffer[i * 4 + 2];
                r.alpha[i] = buffer[i * 4 + 3];
            }
        }
        if (keyed) {
            // In a 24-bit raster any index from 0 up just says that a key exists; the colour
            // itself is in transColor.
            r.transIndex = 0;
            r.transColor = key;
        }
    }
    png_color_16p bg = nullptr;
    // Without a key, transColor is free to carry the file's background colour, which
    // CxImage::AlphaStrip blends onto. With a key it must keep the key colour.
    if (r.transIndex < 0 && png_get_bKGD(png, info, &bg) && bg) {
        if (r.Indexed() && type == PNG_COLOR_TYPE_PALETTE) {
            if (bg->index < r.palette.size()) {
                r.transColor = r.palette[bg->index];
            }
        } else {
            int shift = depth == 16 ? 8 : 0;
            r.transColor = {static_cast<BYTE>(bg->blue >> shift), static_cast<BYTE>(bg->green >> shift),
                            static_cast<BYTE>(bg->red >> shift), 0};
        }
    }
    png_destroy_read_struct(&png, &info, nullptr);
    // Assigned last, so a failed decode leaves the caller's raster as it was.
    out = std::move(r);
    return true;
}

bool EncodePng(const Raster& in, std::vector<std::uint8_t>& out, std::string& err) {
    if (!in.Valid()) {
        err = "empty picture";
        return false;
    }
    // WriteFn appends, so old content would end up in front of the signature.
    out.clear();
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &err, ErrorFn, WarnFn);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        err = "PNG: out of memory";
        return false;
    }
    std::vector<std::uint8_t> buffer;
    std::vector<png_bytep> rows(static_cast<size_t>(in.height));
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &out, WriteFn, FlushFn);
    bool alpha = !in.alpha.empty();
    // A palette is kept only without an alpha plane. The depth is written as 8 even for 1 and 4
    // bit rasters, as their pixels take a byte each.
    if (in.Indexed() && !alpha) {
        png_set_IHDR(png, info, static_cast<png_uint_32>(in.width), static_cast<png_uint_32>(in.height), 8,
                     PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                     PNG_FILTER_TYPE_DEFAULT);
        std::vector<png_color> pal;
        for (const RGBQUAD& q : in.palette) {
            pal.push_back({q.rgbRed, q.rgbGreen, q.rgbBlue});
        }
        // PNG does not accept an empty PLTE in a palette picture, so one black entry stands in.
        if (pal.empty()) {
            pal.push_back({0, 0, 0});
        }
        png_set_PLTE(png, info, pal.data(), static_cast<int>(std::min<size_t>(pal.size(), 256)));
        std::vector<png_byte> trans;
        if (in.transIndex >= 0 && in.transIndex < static_cast<long>(pal.size())) {
            // The table ends at the transparent index because later entries default to opaque:
            // index 3 gives {255, 255, 255, 0}.
            trans.assign(static_cast<size_t>(in.transIndex) + 1, 255);
            trans[static_cast<size_t>(in.transIndex)] = 0;
            png_set_tRNS(png, info, trans.data(), static_cast<int>(trans.size()), nullptr);
        }
        png_write_info(png, info);
        for (int y = 0; y < in.height; ++y) {
            rows[static_cast<size_t>(y)] =
                const_cast<png_bytep>(&in.pixels[static_cast<size_t>(y) * in.width]);
        }
        png_write_image(png, rows.data());
    } else {
        // Works on a copy, since To24 converts in place. For an indexed picture it also moves the
        // transparent entry into transColor, which is used for the key below.
        Raster r = in;
        To24(r);
        png_set_IHDR(png, info, static_cast<png_uint_32>(r.width), static_cast<png_uint_32>(r.height), 8,
                     alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_color_16 key{};
        // PNG forbids a tRNS chunk beside an alpha channel, so the key is written only when there
        // is no alpha plane.
        if (!alpha && r.transIndex >= 0) {
            key.red = r.transColor.rgbRed;
            key.green = r.transColor.rgbGreen;
            key.blue = r.transColor.rgbBlue;
            png_set_tRNS(png, info, nullptr, 0, &key);
        }
        png_write_info(png, info);
        int ch = alpha ? 4 : 3;
        buffer.resize(static_cast<size_t>(r.width) * r.height * ch);
        for (size_t i = 0; i < static_cast<size_t>(r.width) * r.height; ++i) {
            buffer[i * ch] = r.pixels[i * 3 + 2];
            buffer[i * ch + 1] = r.pixels[i * 3 + 1];
            buffer[i * ch + 2] = r.pixels[i * 3];
            if (alpha) {
                buffer[i * ch + 3] = r.alpha[i];
            }
        }
        for (int y = 0; y < r.height; ++y) {
            rows[static_cast<size_t>(y)] = &buffer[static_cast<size_t>(y) * r.width * ch];
        }
        png_write_image(png, rows.data());
    }
    // Writes the closing IEND chunk through WriteFn; the stream is incomplete before this.
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace kv::image
