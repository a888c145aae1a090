// Windows metafiles rendered to pixels: WMF through libwmf's raster device, EMF through libemf2svg and
// librsvg, each checked first and rendered in a child process (Metafile.h).
#include "platform/image/Metafile.h"

#include <cairo.h>
#include <emf2svg.h>
#include <librsvg/rsvg.h>
#include <libwmf/api.h>
#include <libwmf/gd.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace kv::image {
namespace {
// Largest picture a metafile renders to: a few bytes of vector records can name any size, and
// 16 million pixels (an A0 poster at 96 pixels an inch) is more than a page ever shows.
constexpr int kMaxMetafileSide = 8192;
constexpr long long kMaxMetafilePixels = 16LL << 20;
bool RenderSizeAllowed(long long w, long long h) {
    return w >= 1 && h >= 1 && w <= kMaxMetafileSide && h <= kMaxMetafileSide && w * h <= kMaxMetafilePixels;
}

// libwmf allocates through these: a budget for all its live blocks, so that a header asking for
// gigabytes fails the render instead of reaching the allocator.
constexpr size_t kWmfBudget = 256u << 20;
struct Budget {
    size_t live = 0;
    bool exceeded = false;
};
struct alignas(std::max_align_t) Block {
    size_t size;
};
void* BudgetMalloc(void* context, size_t size) {
    auto* b = static_cast<Budget*>(context);
    if (size > kWmfBudget - b->live) {
        b->exceeded = true;
        return nullptr;
    }
    auto* block = static_cast<Block*>(std::malloc(sizeof(Block) + size));
    if (!block) {
        return nullptr;
    }
    block->size = size;
    b->live += size;
    return block + 1;
}
void BudgetFree(void* context, void* mem) {
    if (!mem) {
        return;
    }
    Block* block = static_cast<Block*>(mem) - 1;
    static_cast<Budget*>(context)->live -= block->size;
    std::free(block);
}
void* BudgetRealloc(void* context, void* mem, size_t size) {
    if (!mem) {
        return BudgetMalloc(context, size);
    }
    auto* b = static_cast<Budget*>(context);
    Block* block = static_cast<Block*>(mem) - 1;
    size_t old = block->size;
    if (size > old && size - old > kWmfBudget - b->live) {
        b->exceeded = true;
        return nullptr;
    }
    auto* grown = static_cast<Block*>(std::realloc(block, sizeof(Block) + size));
    if (!grown) {
        return nullptr;
    }
    grown->size = size;
    b->live = b->live - old + size;
    return grown + 1;
}

bool RenderWmf(const std::uint8_t* data, size_t size, std::vector<std::uint8_t>& px, int& w, int& h) {
    wmfAPI* api = nullptr;
    wmfAPI_Options opts;
    std::memset(&opts, 0, sizeof(opts));
    opts.function = wmf_gd_function;
    Budget budget;
    opts.context = &budget;
    opts.malloc = BudgetMalloc;
    opts.realloc = BudgetRealloc;
    opts.free = BudgetFree;
    // libwmf's debug reports go to standard output unless told otherwise: both go to the log.
    opts.debug_out = stderr;
    opts.error_out = stderr;
    unsigned long flags =
        WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_ALLOC | WMF_OPT_LOG_DEBUG | WMF_OPT_LOG_ERROR;
    if (wmf_api_create(&api, flags, &opts) != wmf_E_None) {
        if (budget.exceeded) {
            metafile::EndChild(metafile::kChildOutOfMemory);
        }
        return false;
    }
    bool ok = false;
    if (wmf_mem_open(api, const_cast<unsigned char*>(data), static_cast<long>(size)) == wmf_E_None) {
        wmfD_Rect bbox;
        unsigned int dw = 0, dh = 0;
        if (wmf_scan(api, 0, &bbox) == wmf_E_None && wmf_display_size(api, &dw, &dh, 96, 96) == wmf_E_None &&
            dw > 0) {
            if (!RenderSizeAllowed(dw, dh)) {
                metafile::EndChild(metafile::kChildOutOfMemory); // well formed, but larger than we draw
            }
            wmf_gd_t* dd = WMF_GD_GetData(api);
            dd->type = wmf_gd_image;
            dd->bbox = bbox;
            dd->width = dw;
            dd->height = dh;
            if (wmf_play(api, 0, &bbox) == wmf_E_None && dd->gd_image) {
                const int* src = wmf_gd_image_pixels(dd->gd_image);
                if (src) {
                    w = static_cast<int>(dw);
                    h = static_cast<int>(dh);
                    px.resize(static_cast<size_t>(w) * h * 4);
                    for (size_t i = 0; i < static_cast<size_t>(w) * h; ++i) {
                        // gd true colour: 7 bits of transparency (127 clear), then red, green, blue.
                        unsigned v = static_cast<unsigned>(src[i]);
                        int a = 127 - static_cast<int>((v >> 24) & 0x7F);
                        int rr = (v >> 16) & 0xFF, g = (v >> 8) & 0xFF, b = v & 0xFF;
                        // Composed over white, the colour metafiles are shown on.
                        px[i * 4] = static_cast<std::uint8_t>((b * a + 255 * (127 - a)) / 127);
                        px[i * 4 + 1] = static_cast<std::uint8_t>((g * a + 255 * (127 - a)) / 127);
                        px[i * 4 + 2] = static_cast<std::uint8_t>((rr * a + 255 * (127 - a)) / 127);
                        px[i * 4 + 3] = 255;
                    }
                    ok = true;
                }
            }
        }
        wmf_mem_close(api);
    }
    wmf_api_destroy(api);
    if (!ok && budget.exceeded) {
        metafile::EndChild(metafile::kChildOutOfMemory);
    }
    return ok;
}

bool RenderEmf(const std::uint8_t* data, size_t size, std::vector<std::uint8_t>& px, int& w, int& h) {
    generatorOptions opts;
    std::memset(&opts, 0, sizeof(opts));
    opts.nameSpace = const_cast<char*>("");
    opts.svgDelimiter = true;
    opts.emfplus = true;
    char* svg = nullptr;
    size_t svgLen = 0;
    if (!emf2svg(reinterpret_cast<char*>(const_cast<std::uint8_t*>(data)), size, &svg, &svgLen, &opts) ||
        !svg) {
        free(svg);
        return false;
    }
    GError* gerr = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg), svgLen, &gerr);
    free(svg);
    if (!handle) {
        if (gerr) {
            g_error_free(gerr);
        }
        return false;
    }
    // The drawing comes in the file's logical units (the size of its bounds); the picture takes the
    // size of the header frame at 96 pixels an inch, and the drawing is scaled onto it.
    gdouble fw = 0, fh = 0;
    bool ok = false;
    if (rsvg_handle_get_intrinsic_size_in_pixels(handle, &fw, &fh) && fw >= 1 && fh >= 1) {
        if (!metafile::EmfFrameSize(data, size, w, h)) {
            w = static_cast<int>(fw + 0.5);
            h = static_cast<int>(fh + 0.5);
        }
    }
    if (RenderSizeAllowed(w, h)) {
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
        cairo_t* cr = cairo_create(s);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        cairo_scale(cr, w / fw, h / fh);
        RsvgRectangle vp{0, 0, fw, fh};
        if (rsvg_handle_render_document(handle, cr, &vp, nullptr)) {
            cairo_surface_flush(s);
            px.resize(static_cast<size_t>(w) * h * 4);
            for (int y = 0; y < h; ++y) {
                std::memcpy(&px[static_cast<size_t>(y) * w * 4],
                            cairo_image_surface_get_data(s) +
                                static_cast<size_t>(y) * cairo_image_surface_get_stride(s),
                            static_cast<size_t>(w) * 4);
            }
            ok = true;
        }
        cairo_destroy(cr);
        cairo_surface_destroy(s);
    }
    g_object_unref(handle);
    return ok;
}
} // namespace

bool DecodeWmf(const std::uint8_t* data, size_t size, Raster& out, std::string& err) {
    if (!metafile::CheckWmf(data, size, err)) {
        return false;
    }
    return metafile::RenderInChild(RenderWmf, data, size, metafile::ChildLimits{}, out, err);
}

bool DecodeEmf(const std::uint8_t* data, size_t size, Raster& out, std::string& err) {
    if (!metafile::CheckEmf(data, size, err)) {
        return false;
    }
    return metafile::RenderInChild(RenderEmf, data, size, metafile::ChildLimits{}, out, err);
}

} // namespace kv::image
