// JPEG-2000 through OpenJPEG: JP2 files and raw code streams; written as JP2.
#include "platform/image/Raster.h"

#include <openjpeg.h>

#include <algorithm>
#include <cstring>

namespace kv::image {
namespace {
struct Mem {
    const std::uint8_t* data = nullptr;
    size_t size = 0;
    size_t pos = 0;
    std::vector<std::uint8_t>* out = nullptr;
};
OPJ_SIZE_T Read(void* buf, OPJ_SIZE_T n, void* user) {
    auto* m = static_cast<Mem*>(user);
    if (m->pos >= m->size) {
        return static_cast<OPJ_SIZE_T>(-1);
    }
    size_t k = std::min(static_cast<size_t>(n), m->size - m->pos);
    std::memcpy(buf, m->data + m->pos, k);
    m->pos += k;
    return k;
}
OPJ_SIZE_T Write(void* buf, OPJ_SIZE_T n, void* user) {
    auto* m = static_cast<Mem*>(user);
    if (m->pos + n > m->out->size()) {
        m->out->resize(m->pos + n);
    }
    std::memcpy(m->out->data() + m->pos, buf, n);
    m->pos += n;
    return n;
}
OPJ_OFF_T Skip(OPJ_OFF_T n, void* user) {
    auto* m = static_cast<Mem*>(user);
    long long p = static_cast<long long>(m->pos) + n;
    if (p < 0) {
        return -1;
    }
    m->pos = static_cast<size_t>(p);
    return n;
}
OPJ_BOOL Seek(OPJ_OFF_T n, void* user) {
    auto* m = static_cast<Mem*>(user);
    if (n < 0) {
        return OPJ_FALSE;
    }
    m->pos = static_cast<size_t>(n);
    return OPJ_TRUE;
}
void Quiet(const char*, void*) {}

// Tiles a code stream may declare: OpenJPEG sets up every tile when it reads the header (some
// kilobytes each), so a few bytes could otherwise ask for hundreds of megabytes.
constexpr std::uint64_t kMaxJp2Tiles = 4096;

std::uint32_t Jp2Be32(const std::uint8_t* p) {
    return (static_cast<std::uint32_t>(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3];
}

// The contents of the first box of that type among the boxes in [data, data + size); false when
// the boxes end before one is found.
bool FindBox(const std::uint8_t* data, size_t size, const char* type, const std::uint8_t*& contents,
             size_t& length) {
    size_t at = 0;
    while (size - at >= 8) {
        std::uint64_t box = Jp2Be32(data + at);
        size_t header = 8;
        if (box == 1) {
            if (size - at < 16) {
                return false;
            }
            box = (static_cast<std::uint64_t>(Jp2Be32(data + at + 8)) << 32) | Jp2Be32(data + at + 12);
            header = 16;
        } else if (box == 0) {
            box = size - at;
        }
        if (box < header || box > size - at) {
            return false;
        }
        if (std::memcmp(data + at + 4, type, 4) == 0) {
            contents = data + at + header;
            length = static_cast<size_t>(box) - header;
            return true;
        }
        at += static_cast<size_t>(box);
    }
    return false;
}

// The code stream of a JP2 file: the contents of its first jp2c box; the data itself for a raw
// code stream. False when the boxes end before one is found.
bool FindCodestream(const std::uint8_t* data, size_t size, const std::uint8_t*& stream, size_t& length) {
    if (size >= 2 && data[0] == 0xFF && data[1] == 0x4F) {
        stream = data;
        length = size;
        return true;
    }
    return FindBox(data, size, "jp2c", stream, length);
}

// The image header box of a JP2 file (inside its jp2h box), when it has one: its size and
// component count are held to the same limits as the code stream's.
bool CheckJp2ImageHeader(const std::uint8_t* data, size_t size, std::string& err) {
    const std::uint8_t* header = nullptr;
    size_t headerLength = 0;
    const std::uint8_t* ihdr = nullptr;
    size_t ihdrLength = 0;
    if (size >= 2 && data[0] == 0xFF && data[1] == 0x4F) {
        return true;
    }
    if (!FindBox(data, size, "jp2h", header, headerLength) ||
        !FindBox(header, headerLength, "ihdr", ihdr, ihdrLength)) {
        return true; // OpenJPEG refuses a JP2 file without one
    }
    if (ihdrLength < 14) {
        err = "damaged JPEG-2000 file";
        return false;
    }
    const long long h = Jp2Be32(ihdr), w = Jp2Be32(ihdr + 4);
    const unsigned components = (ihdr[8] << 8) | ihdr[9];
    if (!SizeAllowed(w, h) || components < 1 || components > 4) {
        err = "JPEG-2000 size out of range";
        return false;
    }
    return true;
}

// Decoding memory that needs no data to be spent: a picture of any size costs OpenJPEG its
// samples (32 bits each, held twice) and its code-block records, however few bytes the file has.
// So much is free; beyond it a file must bring at least a byte for every kBytesPerCodedByte.
constexpr std::uint64_t kFreeDecodeBytes = std::uint64_t{64} << 20;
constexpr std::uint64_t kBytesPerCodedByte = 4096;
constexpr std::uint64_t kCodeBlockRecordBytes = 256;

// The smallest code-block (its area, as a power of two) that the main header's COD and COC
// markers ask for; false when the markers are damaged.
bool SmallestCodeBlock(const std::uint8_t* cs, size_t n, size_t at, unsigned components, unsigned& areaLog2) {
    areaLog2 = 12; // 64 x 64 when no marker says otherwise
    while (n - at >= 4 && cs[at] == 0xFF && cs[at + 1] != 0x90 && cs[at + 1] != 0xD9) {
        const unsigned marker = cs[at + 1];
        const size_t length = (static_cast<size_t>(cs[at + 2]) << 8) | cs[at + 3];
        if (length < 2 || length > n - at - 2) {
            return false;
        }
        const std::uint8_t* p = cs + at + 4;
        const size_t body = length - 2;
        // COD: Scod, SGcod (4), levels, xcb, ycb; COC: Ccoc (1 or 2), Scoc, levels, xcb, ycb.
        const size_t spcod = marker == 0x52 ? 5 : (marker == 0x53 ? (components < 257 ? 2 : 3) : 0);
        if (spcod != 0) {
            if (body < spcod + 3) {
                return false;
            }
            const unsigned xcb = (p[spcod + 1] & 0x0F) + 2, ycb = (p[spcod + 2] & 0x0F) + 2;
            areaLog2 = std::min(areaLog2, xcb + ycb);
        }
        at += 2 + length;
    }
    return true;
}

// The picture size, tile grid and components of the SIZ marker, checked against our limits
// before OpenJPEG reads the header, and the memory its decoding would take against the file's
// length.
bool CheckJp2Size(const std::uint8_t* data, size_t size, std::string& err) {
    const std::uint8_t* cs = nullptr;
    size_t n = 0;
    // SOC, then SIZ with its length, capabilities, eight 32-bit sizes and the component count.
    if (!FindCodestream(data, size, cs, n) || n < 4 + 38 || cs[0] != 0xFF || cs[1] != 0x4F || cs[2] != 0xFF ||
        cs[3] != 0x51) {
        err = "damaged JPEG-2000 file";
        return false;
    }
    if (!CheckJp2ImageHeader(data, size, err)) {
        return false;
    }
    const std::uint8_t* siz = cs + 4;
    const size_t sizLength = (static_cast<size_t>(siz[0]) << 8) | siz[1];
    const std::uint64_t xsiz = Jp2Be32(siz + 4), ysiz = Jp2Be32(siz + 8);
    const std::uint64_t xo = Jp2Be32(siz + 12), yo = Jp2Be32(siz + 16);
    const std::uint64_t xt = Jp2Be32(siz + 20), yt = Jp2Be32(siz + 24);
    const std::uint64_t xto = Jp2Be32(siz + 28), yto = Jp2Be32(siz + 32);
    const unsigned components = (siz[36] << 8) | siz[37];
    if (xo >= xsiz || yo >= ysiz || xt == 0 || yt == 0 || xto > xo || yto > yo || xto + xt <= xo ||
        yto + yt <= yo) {
        err = "damaged JPEG-2000 file";
        return false;
    }
    if (!SizeAllowed(static_cast<long long>(xsiz - xo), static_cast<long long>(ysiz - yo)) ||
        components < 1 || components > 4) {
        err = "JPEG-2000 size out of range";
        return false;
    }
    // Below 32768 + tile size each, as the picture's sides are.
    const std::uint64_t across = (xsiz - xto + xt - 1) / xt, down = (ysiz - yto + yt - 1) / yt;
    if (across * down > kMaxJp2Tiles) {
        err = "JPEG-2000 size out of range";
        return false;
    }
    // Each component's sub-sampling (Ssiz, XRsiz, YRsiz) follows the count.
    if (sizLength != 38 + 3 * static_cast<size_t>(components) || n < 4 + sizLength) {
        err = "damaged JPEG-2000 file";
        return false;
    }
    unsigned codeBlockLog2 = 12;
    if (!SmallestCodeBlock(cs, n, 4 + sizLength, components, codeBlockLog2)) {
        err = "damaged JPEG-2000 file";
        return false;
    }
    std::uint64_t decodeBytes = 0;
    for (unsigned c = 0; c < components; ++c) {
        const std::uint8_t* comp = siz + 38 + 3 * c;
        const std::uint64_t dx = comp[1], dy = comp[2];
        if (dx == 0 || dy == 0) {
            err = "damaged JPEG-2000 file";
            return false;
        }
        const std::uint64_t samples =
            ((xsiz + dx - 1) / dx - (xo + dx - 1) / dx) * ((ysiz + dy - 1) / dy - (yo + dy - 1) / dy);
        decodeBytes += samples * 8 + (samples >> codeBlockLog2) * kCodeBlockRecordBytes;
    }
    if (decodeBytes > kFreeDecodeBytes && (decodeBytes - kFreeDecodeBytes) / kBytesPerCodedByte > n) {
        err = "JPEG-2000 file too short for its picture size";
        return false;
    }
    return true;
}

opj_stream_t* MakeStream(Mem& m, bool input) {
    opj_stream_t* s = opj_stream_create(1 << 16, input ? OPJ_TRUE : OPJ_FALSE);
    opj_stream_set_user_data(s, &m, nullptr);
    opj_stream_set_user_data_length(s, m.size);
    if (input) {
        opj_stream_set_read_function(s, Read);
    } else {
        opj_stream_set_write_function(s, Write);
    }
    opj_stream_set_skip_function(s, Skip);
    opj_stream_set_seek_function(s, Seek);
    return s;
}
} // namespace

bool DecodeJp2(const std::uint8_t* data, size_t size, Raster& out, std::string& err) {
    if (!CheckJp2Size(data, size, err)) {
        return false;
    }
    bool codestream = size >= 4 && data[0] == 0xFF && data[1] == 0x4F;
    opj_codec_t* codec = opj_create_decompress(codestream ? OPJ_CODEC_J2K : OPJ_CODEC_JP2);
    opj_set_error_handler(codec, Quiet, nullptr);
    opj_set_warning_handler(codec, Quiet, nullptr);
    opj_set_info_handler(codec, Quiet, nullptr);
    opj_dparameters_t params;
    opj_set_default_decoder_parameters(&params);
    Mem m{data, size, 0, nullptr};
    opj_stream_t* stream = MakeStream(m, true);
    opj_image_t* img = nullptr;
    bool ok = opj_setup_decoder(codec, &params) && opj_read_header(stream, codec, &img) && img;
    if (ok) {
        long long w = static_cast<long long>(img->x1) - img->x0,
                  h = static_cast<long long>(img->y1) - img->y0;
        ok = SizeAllowed(w, h) && img->numcomps >= 1 && img->numcomps <= 4;
        if (!ok) {
            err = "JPEG-2000 size out of range";
        }
    }
    ok = ok && opj_decode(codec, stream, img) && opj_end_decompress(codec, stream);
    if (ok) {
        int w = static_cast<int>(img->comps[0].w), h = static_cast<int>(img->comps[0].h);
        int nc = static_cast<int>(img->numcomps);
        for (int c = 0; c < nc; ++c) {
            const opj_image_comp_t& comp = img->comps[c];
            if (!comp.data || static_cast<int>(comp.w) != w || static_cast<int>(comp.h) != h ||
                comp.prec < 1 || comp.prec > 31) {
                ok = false;
            }
        }
        ok = ok && SizeAllowed(w, h);
        if (ok) {
            Raster r;
            r.Allocate(w, h, 24);
            bool alpha = nc == 2 || nc == 4;
            if (alpha) {
                r.alpha.resize(static_cast<size_t>(w) * h);
            }
            auto sample = [&](int c, size_t i) {
                const opj_image_comp_t& comp = img->comps[c];
                long long v = comp.data[i] + (comp.sgnd ? (1LL << (comp.prec - 1)) : 0);
                long long maxv = (1LL << comp.prec) - 1;
                v = std::clamp<long long>(v, 0, maxv);
                return static_cast<std::uint8_t>(v * 255 / maxv);
            };
            for (size_t i = 0; i < static_cast<size_t>(w) * h; ++i) {
                std::uint8_t rr, g, b;
                if (nc >= 3) {
                    rr = sample(0, i);
                    g = sample(1, i);
                    b = sample(2, i);
                } else {
                    rr = g = b = sample(0, i);
                }
                r.pixels[i * 3] = b;
                r.pixels[i * 3 + 1] = g;
                r.pixels[i * 3 + 2] = rr;
                if (alpha) {
                    r.alpha[i] = sample(nc - 1, i);
                }
            }
            out = std::move(r);
        }
    }
    if (!ok && err.empty()) {
        err = "damaged JPEG-2000 file";
    }
    if (img) {
        opj_image_destroy(img);
    }
    opj_stream_destroy(stream);
    opj_destroy_codec(codec);
    return ok;
}

bool EncodeJp2(const Raster& in, std::vector<std::uint8_t>& out, std::string& err) {
    if (!in.Valid()) {
        err = "empty picture";
        return false;
    }
    Raster r = in;
    To24(r);
    bool alpha = !r.alpha.empty();
    int nc = alpha ? 4 : 3;
    opj_image_cmptparm_t parms[4];
    std::memset(parms, 0, sizeof(parms));
    for (int c = 0; c < nc; ++c) {
        parms[c].dx = parms[c].dy = 1;
        parms[c].w = static_cast<OPJ_UINT32>(r.width);
        parms[c].h = static_cast<OPJ_UINT32>(r.height);
        parms[c].prec = 8;
        parms[c].sgnd = 0;
    }
    opj_image_t* img = opj_image_create(static_cast<OPJ_UINT32>(nc), parms, OPJ_CLRSPC_SRGB);
    if (!img) {
        err = "JPEG-2000: out of memory";
        return false;
    }
    img->x1 = static_cast<OPJ_UINT32>(r.width);
    img->y1 = static_cast<OPJ_UINT32>(r.height);
    if (alpha) {
        img->comps[3].alpha = 1;
    }
    for (size_t i = 0; i < static_cast<size_t>(r.width) * r.height; ++i) {
        img->comps[0].data[i] = r.pixels[i * 3 + 2];
        img->comps[1].data[i] = r.pixels[i * 3 + 1];
        img->comps[2].data[i] = r.pixels[i * 3];
        if (alpha) {
            img->comps[3].data[i] = r.alpha[i];
        }
    }
    opj_cparameters_t params;
    opj_set_default_encoder_parameters(&params);
    params.tcp_numlayers = 1;
    params.tcp_rates[0] = 0; // lossless
    params.cp_disto_alloc = 1;
    params.irreversible = 0;
    int res = 0;
    for (int s = std::min(r.width, r.height); s > 32 && res < 5; s /= 2) {
        ++res;
    }
    params.numresolution = res + 1;
    opj_codec_t* codec = opj_create_compress(OPJ_CODEC_JP2);
    opj_set_error_handler(codec, Quiet, nullptr);
    opj_set_warning_handler(codec, Quiet, nullptr);
    opj_set_info_handler(codec, Quiet, nullptr);
    out.clear();
    Mem m;
    m.out = &out;
    opj_stream_t* stream = MakeStream(m, false);
    bool ok = opj_setup_encoder(codec, &params, img) && opj_start_compress(codec, img, stream) &&
              opj_encode(codec, stream) && opj_end_compress(codec, stream);
    opj_stream_destroy(stream);
    opj_destroy_codec(codec);
    opj_image_destroy(img);
    if (!ok) {
        err = "JPEG-2000: write failed";
    }
    return ok;
}

} // namespace kv::image
