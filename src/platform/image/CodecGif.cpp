// GIF through giflib: the first frame, with its transparent index; written as GIF89a.
#include "platform/image/CxImage.h"
#include "platform/image/Raster.h"

#include <gif_lib.h>

#include <cstring>

namespace kv::image {
namespace {
// Read cursor over the caller's bytes, which it does not own. pos must not pass size, since ReadFn
// subtracts the two as unsigned values.
struct GifSource {
    const std::uint8_t* data;
    size_t size;
    size_t pos;
};
int ReadFn(GifFileType* gif, GifByteType* out, int len) {
    auto* r = static_cast<GifSource*>(gif->UserData);
    // Copies no more than what is left. At the end of the data the count falls short of len, which
    // giflib takes as a read error.
    size_t n = std::min(static_cast<size_t>(len < 0 ? 0 : len), r->size - r->pos);
    std::memcpy(out, r->data + r->pos, n);
    r->pos += n;
    return static_cast<int>(n);
}
// giflib compares the result with len, so returning len reports that everything was written.
int WriteFn(GifFileType* gif, const GifByteType* data, int len) {
    auto* v = static_cast<std::vector<std::uint8_t>*>(gif->UserData);
    v->insert(v->end(), data, data + len);
    return len;
}
} // namespace

bool DecodeGif(const std::uint8_t* data, size_t size, Raster& out, std::string& err) {
    GifSource reader{data, size, 0};
    int code = 0;
    GifFileType* gif = DGifOpen(&reader, ReadFn, &code);
    if (!gif) {
        err = "not a GIF file";
        return false;
    }
    // Only the first image is needed: read records up to it.
    Raster r;
    // ok turns true only after a whole image has been read. Every failure inside the loop uses
    // break, so that the single close below releases giflib's state.
    bool done = false, ok = false;
    int transparent = -1;
    while (!done) {
        GifRecordType type;
        if (DGifGetRecordType(gif, &type) == GIF_ERROR) {
            break;
        }
        if (type == EXTENSION_RECORD_TYPE) {
            int ext = 0;
            GifByteType* block = nullptr;
            if (DGifGetExtension(gif, &ext, &block) == GIF_ERROR) {
                break;
            }
            // block[0] is the length of the block and the data follows it. The low bit of the
            // flags in block[1] says that block[4] holds a transparent index.
            if (ext == GRAPHICS_EXT_FUNC_CODE && block && block[0] >= 4 && (block[1] & 1)) {
                transparent = block[4];
            }
            // An extension may have several sub-blocks. They must be read until giflib returns
            // null, or the next record would start in the middle of this one.
            while (block) {
                if (DGifGetExtensionNext(gif, &block) == GIF_ERROR) {
                    block = nullptr;
                    done = true;
                }
            }
        } else if (type == IMAGE_DESC_RECORD_TYPE) {
            if (DGifGetImageDesc(gif) == GIF_ERROR) {
                break;
            }
            int sw = gif->SWidth, sh = gif->SHeight;
            const GifImageDesc& d = gif->Image;
            // If the logical screen has no size, the frame's own size is used for the canvas.
            if (sw <= 0 || sh <= 0) {
                sw = d.Width;
                sh = d.Height;
            }
            // A colour map of the frame itself goes before the global one. With neither, the
            // indexes would have no colours, so the image is rejected.
            ColorMapObject* map = d.ColorMap ? d.ColorMap : gif->SColorMap;
            if (!SizeAllowed(sw, sh) || !SizeAllowed(d.Width, d.Height) || !map) {
                err = "damaged GIF image";
                break;
            }
            r.Allocate(sw, sh, 8);
            r.palette.assign(256, RGBQUAD{});
            for (int i = 0; i < map->ColorCount && i < 256; ++i) {
                r.palette[static_cast<size_t>(i)] = {map->Colors[i].Blue, map->Colors[i].Green,
                                                     map->Colors[i].Red, 0};
            }
            int bg = gif->SBackGroundColor;
            // The frame may cover only part of the canvas. The rest shows as transparent if there
            // is such an index, else in the background colour, or index 0 if that is out of range.
            std::fill(
                r.pixels.begin(), r.pixels.end(),
                static_cast<std::uint8_t>(transparent >= 0 ? transparent : (bg >= 0 && bg < 256 ? bg : 0)));
            std::vector<GifPixelType> line(static_cast<size_t>(d.Width));
            // Copies the decoded line to its place on the canvas and drops what falls outside,
            // since the frame's position and size come from the file.
            auto put = [&](int row) {
                int y = d.Top + row;
                if (y < 0 || y >= sh) {
                    return;
                }
                for (int x = 0; x < d.Width; ++x) {
                    int px = d.Left + x;
                    if (px >= 0 && px < sw) {
                        r.pixels[static_cast<size_t>(y) * sw + px] = line[static_cast<size_t>(x)];
                    }
                }
            };
            bool bad = false;
            if (d.Interlace) {
                // Interlaced lines arrive in four passes. For a height of 10 they are rows 0 and
                // 8, then 4, then 2 and 6, then 1, 3, 5, 7 and 9.
                static const int start[4] = {0, 4, 2, 1}, step[4] = {8, 8, 4, 2};
                for (int pass = 0; pass < 4 && !bad; ++pass) {
                    for (int row = start[pass]; row < d.Height; row += step[pass]) {
                        if (DGifGetLine(gif, line.data(), d.Width) == GIF_ERROR) {
                            bad = true;
                            break;
                        }
                        put(row);
                    }
                }
            } else {
                for (int row = 0; row < d.Height; ++row) {
                    if (DGifGetLine(gif, line.data(), d.Width) == GIF_ERROR) {
                        bad = true;
                        break;
                    }
                    put(row);
                }
            }
            // One failed line rejects the whole picture; the rows read so far are not handed out.
            if (bad) {
                err = "damaged GIF data";
                break;
            }
            r.transIndex = transparent;
            int bits = map->BitsPerPixel <= 1 ? 1 : map->BitsPerPixel <= 4 ? 4 : 8;
            r.bpp = 8;
            (void)bits;
            ok = true;
            done = true;
        } else {
            // The terminator or another record type ends the search. If no image came before it,
            // ok is still false and an error is reported.
            done = true;
        }
    }
    // The colour map and image description belong to gif and go away here, so everything needed
    // was copied into r beforehand.
    DGifCloseFile(gif, &code);
    if (!ok) {
        if (err.empty()) {
            err = "damaged GIF file";
        }
        return false;
    }
    out = std::move(r);
    return true;
}

bool EncodeGif(const Raster& in, std::vector<std::uint8_t>& out, std::string& err) {
    if (!in.Valid()) {
        err = "empty picture";
        return false;
    }
    Raster r = in;
    if (!r.Indexed() || !r.alpha.empty()) {
        // GIF holds at most 256 colours: reduce, keeping transparent pixels on a transparent index.
        CxImage pic;
        std::vector<std::uint8_t> bmp;
        if (!r.alpha.empty()) {
            To24(r);
            RGBQUAD key = r.transIndex >= 0 ? r.transColor : RGBQUAD{1, 2, 3, 0};
            for (size_t i = 0; i < r.alpha.size(); ++i) {
                // GIF pixels are either opaque or clear, so alpha is cut at the middle: 127
                // becomes transparent and 128 stays opaque.
                if (r.alpha[i] < 128) {
                    r.pixels[i * 3] = key.rgbBlue;
                    r.pixels[i * 3 + 1] = key.rgbGreen;
                    r.pixels[i * 3 + 2] = key.rgbRed;
                }
            }
            // With the alpha plane gone, EncodeBmp below writes plain 24-bit pixels that already
            // contain the key colour.
            r.alpha.clear();
            r.transIndex = 0;
            r.transColor = key;
        }
        std::string e;
        if (!EncodeBmp(r, bmp, e) || !pic.Decode(bmp.data(), bmp.size(), CXIMAGE_FORMAT_BMP)) {
            err = "cannot reduce the colours";
            return false;
        }
        // The BMP bytes carry no transparent index or colour, so both are passed on by hand before
        // the colours are reduced.
        pic.SetTransIndex(r.transIndex);
        pic.SetTransColor(r.transColor);
        pic.DecreaseBpp(8);
        r = pic.Raw();
    }
    out.clear();
    int code = 0;
    GifFileType* gif = EGifOpen(&out, WriteFn, &code);
    if (!gif) {
        err = "GIF: cannot start writing";
        return false;
    }
    std::vector<GifColorType> colors(256);
    // The map given to giflib has a fixed 256 entries, so a shorter palette is filled up with
    // black.
    for (size_t i = 0; i < 256; ++i) {
        RGBQUAD q = i < r.palette.size() ? r.palette[i] : RGBQUAD{};
        colors[i] = {q.rgbRed, q.rgbGreen, q.rgbBlue};
    }
    ColorMapObject* map = GifMakeMapObject(256, colors.data());
    bool ok = map && EGifPutScreenDesc(gif, r.width, r.height, 8, 0, map) != GIF_ERROR;
    if (ok && r.transIndex >= 0 && r.transIndex < 256) {
        // The first byte sets the transparency flag, the next two are a zero delay and the last is
        // the index. This block applies to the image that follows, so it goes before the image
        // description.
        GifByteType ext[4] = {1, 0, 0, static_cast<GifByteType>(r.transIndex)};
        ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, ext) != GIF_ERROR;
    }
    ok = ok && EGifPutImageDesc(gif, 0, 0, r.width, r.height, false, nullptr) != GIF_ERROR;
    for (int y = 0; ok && y < r.height; ++y) {
        // Takes r.width bytes for a row, so r must hold one index byte for each pixel by now.
        ok = EGifPutLine(gif, &r.pixels[static_cast<size_t>(y) * r.width], r.width) != GIF_ERROR;
    }
    // Closing writes the end of the file and frees the writer, so it runs even after an earlier
    // failure and its own failure counts too.
    if (EGifCloseFile(gif, &code) == GIF_ERROR) {
        ok = false;
    }
    // giflib made its own copy of the map for the screen description, so this one still has to be
    // freed here.
    GifFreeMapObject(map);
    if (!ok) {
        err = "GIF: write failed";
    }
    return ok;
}

} // namespace kv::image
