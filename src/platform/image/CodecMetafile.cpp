// Windows metafiles rendered to pixels: WMF through libwmf's raster device, EMF through libemf2svg and
// librsvg. Both libraries are old C code that sees outside files, so each picture is rendered in a
// child process: a damaged file that crashes the library fails the load instead of the program.
#include "platform/image/Raster.h"

#include <cairo.h>
#include <emf2svg.h>
#include <librsvg/rsvg.h>
#include <libwmf/api.h>
#include <libwmf/gd.h>

#include <cstdlib>
#include <cstring>
#include <sys/wait.h>
#include <unistd.h>

namespace kv::image {
namespace {
constexpr int kMaxMetafileSide = 8192;

// Renders in a child process; the child writes width, height and BGRA pixels to a pipe.
bool RenderIsolated(bool (*render)(const std::uint8_t*, size_t, std::vector<std::uint8_t>&, int&, int&),
                    const std::uint8_t* data, size_t size, Raster& out, std::string& err) {
    int fds[2];
    if (pipe(fds) != 0) {
        err = "cannot render the metafile";
        return false;
    }
    pid_t pid = fork();
    if (pid < 0) {
        close(fds[0]);
        close(fds[1]);
        err = "cannot render the metafile";
        return false;
    }
    if (pid == 0) {
        close(fds[0]);
        std::vector<std::uint8_t> px;
        int w = 0, h = 0;
        bool ok = render(data, size, px, w, h);
        int header[2] = {ok ? w : 0, ok ? h : 0};
        auto writeAll = [&](const void* p, size_t n) {
            const auto* c = static_cast<const char*>(p);
            while (n > 0) {
                ssize_t k = write(fds[1], c, n);
                if (k <= 0) {
                    _exit(2);
                }
                c += k;
                n -= static_cast<size_t>(k);
            }
        };
        writeAll(header, sizeof(header));
        if (ok) {
            writeAll(px.data(), px.size());
        }
        close(fds[1]);
        _exit(0);
    }
    close(fds[1]);
    std::vector<std::uint8_t> buf;
    char chunk[65536];
    for (;;) {
        ssize_t k = read(fds[0], chunk, sizeof(chunk));
        if (k <= 0) {
            break;
        }
        buf.insert(buf.end(), chunk, chunk + k);
    }
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    int header[2] = {0, 0};
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || buf.size() < sizeof(header)) {
        err = "damaged metafile";
        return false;
    }
    std::memcpy(header, buf.data(), sizeof(header));
    int w = header[0], h = header[1];
    if (!SizeAllowed(w, h) || buf.size() != sizeof(header) + static_cast<size_t>(w) * h * 4) {
        err = "damaged metafile";
        return false;
    }
    Raster r;
    r.Allocate(w, h, 24);
    const std::uint8_t* p = buf.data() + sizeof(header);
    for (size_t i = 0; i < static_cast<size_t>(w) * h; ++i) {
        r.pixels[i * 3] = p[i * 4];
        r.pixels[i * 3 + 1] = p[i * 4 + 1];
        r.pixels[i * 3 + 2] = p[i * 4 + 2];
    }
    out = std::move(r);
    return true;
}

bool RenderWmf(const std::uint8_t* data, size_t size, std::vector<std::uint8_t>& px, int& w, int& h) {
    wmfAPI* api = nullptr;
    wmfAPI_Options opts;
    std::memset(&opts, 0, sizeof(opts));
    opts.function = wmf_gd_function;
    unsigned long flags = WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL;
    if (wmf_api_create(&api, flags, &opts) != wmf_E_None) {
        return false;
    }
    bool ok = false;
    if (wmf_mem_open(api, const_cast<unsigned char*>(data), static_cast<long>(size)) == wmf_E_None) {
        wmfD_Rect bbox;
        unsigned int dw = 0, dh = 0;
        if (wmf_scan(api, 0, &bbox) == wmf_E_None && wmf_display_size(api, &dw, &dh, 96, 96) == wmf_E_None && dw > 0 &&
            dh > 0 && dw <= static_cast<unsigned>(kMaxMetafileSide) && dh <= static_cast<unsigned>(kMaxMetafileSide)) {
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
    if (!emf2svg(reinterpret_cast<char*>(const_cast<std::uint8_t*>(data)), size, &svg, &svgLen, &opts) || !svg) {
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
    gdouble fw = 0, fh = 0;
    bool ok = false;
    if (rsvg_handle_get_intrinsic_size_in_pixels(handle, &fw, &fh) && fw >= 1 && fh >= 1 && fw <= kMaxMetafileSide &&
        fh <= kMaxMetafileSide) {
        w = static_cast<int>(fw + 0.5);
        h = static_cast<int>(fh + 0.5);
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
        cairo_t* cr = cairo_create(s);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        RsvgRectangle vp{0, 0, static_cast<double>(w), static_cast<double>(h)};
        if (rsvg_handle_render_document(handle, cr, &vp, nullptr)) {
            cairo_surface_flush(s);
            px.resize(static_cast<size_t>(w) * h * 4);
            for (int y = 0; y < h; ++y) {
                std::memcpy(&px[static_cast<size_t>(y) * w * 4],
                            cairo_image_surface_get_data(s) + static_cast<size_t>(y) * cairo_image_surface_get_stride(s),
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
    if (size < 18) {
        err = "not a metafile";
        return false;
    }
    return RenderIsolated(RenderWmf, data, size, out, err);
}

bool DecodeEmf(const std::uint8_t* data, size_t size, Raster& out, std::string& err) {
    if (size < 88) {
        err = "not a metafile";
        return false;
    }
    return RenderIsolated(RenderEmf, data, size, out, err);
}

} // namespace kv::image
