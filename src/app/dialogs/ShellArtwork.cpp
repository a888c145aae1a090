/*
 * Turns PNG files into the bitmaps that the program asks for by resource id. InstallArtworkLoader
 * registers a callback that maps an id to a path, decodes the file through cairo into plain BGRA
 * pixels and keeps those pixels in a map shared by later calls. Bitmaps are built from the kept
 * pixels, so a file is decoded at most once per installed loader. LoadPngBitmap uses the same
 * decoder but bypasses the map.
 */
#include "app/dialogs/ShellArtwork.h"

#include "app/frame/ShellIds.h"
#include "platform/base/files/FileOps.h"
#include "platform/gfx/Gdi.h"

#include <cairo.h>

#include <map>
#include <memory>
#include <mutex>
#include <optional>

namespace kv::app {
CString ArtworkFileName(UINT bitmapId) {
    // The hot strips share the file of the normal strip; only the disabled ones have a picture of
    // their own.
    static const std::map<UINT, const char*> files = {
        {IDR_MAINFRAME, "standard.png"},    {IDR_EDITBAR, "editbar.png"},
        {IDB_EDITBAR_HOT, "editbar.png"},   {IDB_EDITBAR_DISABLED, "editbar_disabled.png"},
        {IDR_FORMATBAR, "formatbar.png"},   {IDR_STEPSBAR, "stepsbar.png"},
        {IDB_STEPSBAR_HOT, "stepsbar.png"}, {IDB_STEPSBAR_DISABLED, "stepsbar_disabled.png"},
        {IDR_ALIGNBAR, "alignbar.png"},     {IDB_ABOUT, "about.png"},
        {IDB_SPLASH, "splash.png"},
    };
    auto it = files.find(bitmapId);
    return it == files.end() ? CString() : CString(it->second);
}

namespace {
// Fills px with tightly packed rows, top row first, four bytes per pixel in the order blue, green,
// red, alpha. On failure it returns false and leaves px untouched.
bool ReadPngPixels(const CString& path, kv::gfx::BitmapPixels& px) {
    cairo_surface_t* surface = cairo_image_surface_create_from_png(path.ToUtf8().c_str());
    // On failure cairo returns an error surface rather than null, so it is tested by status and
    // still has to be destroyed.
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return false;
    }
    cairo_surface_flush(surface);
    px.width = cairo_image_surface_get_width(surface);
    px.height = cairo_image_surface_get_height(surface);
    px.hasAlpha = cairo_image_surface_get_format(surface) == CAIRO_FORMAT_ARGB32;
    // Cairo may pad its rows, so the source advances by stride while the target uses width * 4.
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    px.bgra.resize(static_cast<size_t>(px.width) * px.height * 4);
    for (int y = 0; y < px.height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
        for (int x = 0; x < px.width; ++x) {
            uint32_t argb = row[x];
            // Without an alpha channel the top byte has no defined content, so the pixel is taken
            // as opaque.
            unsigned a = px.hasAlpha ? (argb >> 24) & 0xFF : 255;
            unsigned r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF;
            // Dividing by alpha restores the straight colour: red 64 at alpha 128 becomes 64 * 255
            // / 128 = 127. Alpha 0 is left out to avoid dividing by zero, and 255 needs no change.
            if (a != 0 && a != 255) { // cairo keeps premultiplied colours
                r = r * 255 / a;
                g = g * 255 / a;
                b = b * 255 / a;
            }
            // For width 10, the pixel x = 3, y = 2 starts at byte (2 * 10 + 3) * 4 = 92.
            size_t o = (static_cast<size_t>(y) * px.width + x) * 4;
            px.bgra[o] = static_cast<uint8_t>(b);
            px.bgra[o + 1] = static_cast<uint8_t>(g);
            px.bgra[o + 2] = static_cast<uint8_t>(r);
            px.bgra[o + 3] = static_cast<uint8_t>(a);
        }
    }
    cairo_surface_destroy(surface);
    return true;
}
} // namespace

HBITMAP LoadPngBitmap(const CString& path) {
    kv::gfx::BitmapPixels px;
    return ReadPngPixels(path, px) ? kv::gfx::CreateBitmapFromPixels(px) : nullptr;
}

void InstallArtworkLoader(const CString& dataFolder) {
    // The subfolder names are appended directly, so dataFolder must already end with a separator.
    CString folder = dataFolder + CString("art/");
    CString bitmaps = dataFolder + CString("bitmaps/");
    // Each picture is read from its file once; every load makes a bitmap of its own from it.
    auto pictures = std::make_shared<std::map<UINT, std::optional<kv::gfx::BitmapPixels>>>();
    // The callback outlives this function, so it holds the map and the mutex through shared
    // pointers; copies of the callback then use the same ones.
    auto mutex = std::make_shared<std::mutex>();
    kv::gfx::SetBitmapResourceLoader([folder, bitmaps, pictures, mutex](UINT id) -> HBITMAP {
        // Held for the whole call, so two threads asking for the same new id cannot both decode it
        // or change the map together.
        std::lock_guard lock(*mutex);
        auto found = pictures->find(id);
        if (found == pictures->end()) {
            CString path = ArtworkFileName(id);
            if (!path.IsEmpty()) {
                path = folder + path;
            } else {
                // The pictures of the controls and dialogs: bitmaps/<id>.png.
                path.Format("%u.png", id);
                path = bitmaps + path;
            }
            kv::gfx::BitmapPixels px;
            std::optional<kv::gfx::BitmapPixels> read;
            if (kv::IsRegularFile(path) && ReadPngPixels(path, px)) {
                read = std::move(px);
            }
            // A failed read is stored too, as an empty optional. Later requests for that id return
            // null without touching the disk again.
            found = pictures->emplace(id, std::move(read)).first;
        }
        return found->second ? kv::gfx::CreateBitmapFromPixels(*found->second) : nullptr;
    });
}
} // namespace kv::app
