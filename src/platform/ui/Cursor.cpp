// Cursors and icons on the toolkit's cursors and pictures.
#include "platform/ui/Cursor.h"

#include "platform/gfx/Gdi.h"
#include "platform/ui/NativePeer.h"

#include <wx/artprov.h>
#include <wx/image.h>

#include <map>

// One struct serves cursors and icons, since HCURSOR and HICON are the same type. standardId has
// to be read together with isIcon: 32513 is the I-beam as a cursor but the error sign as an icon.
struct HICON__ {
    UINT standardId = 0;          // IDC_* / IDI_* value, 0 for a picture
    bool isIcon = false;
    HBITMAP picture = nullptr;    // owned
    int hotX = 0;
    int hotY = 0;
    bool stock = false;
    wxCursor cursor;              // made on first use
};

namespace kv::ui {
namespace {
CursorResourceLoader g_cursorLoader = nullptr;
IconResourceLoader g_iconLoader = nullptr;
HCURSOR g_current = nullptr;
// The pointer is hidden while this is negative.
int g_showCount = 0;

// The standard shapes live as long as the process (never destroyed, also not at exit, when the
// toolkit is gone).
std::map<UINT, HICON__*>& StockCursors() {
    static auto* m = new std::map<UINT, HICON__*>;
    return *m;
}
// Kept apart from the cursors because the same id stands for different things in the two maps.
std::map<UINT, HICON__*>& StockIcons() {
    static auto* m = new std::map<UINT, HICON__*>;
    return *m;
}

// Ids without a case get the arrow: IDC_ARROW itself, IDC_UPARROW, and 0, which a picture cursor
// has when its image could not be used.
wxStockCursor StockShape(UINT id) {
    switch (id) {
    case 32513: return wxCURSOR_IBEAM;
    case 32514: return wxCURSOR_WAIT;
    case 32515: return wxCURSOR_CROSS;
    case 32642: return wxCURSOR_SIZENWSE;
    case 32643: return wxCURSOR_SIZENESW;
    case 32644: return wxCURSOR_SIZEWE;
    case 32645: return wxCURSOR_SIZENS;
    case 32646: return wxCURSOR_SIZING;
    case 32648: return wxCURSOR_NO_ENTRY;
    case 32649: return wxCURSOR_HAND;
    case 32650: return wxCURSOR_ARROWWAIT;
    case 32651: return wxCURSOR_QUESTION_ARROW;
    default: return wxCURSOR_ARROW;
    }
}

// c must not be null. The wxCursor is built on first use because it needs the toolkit; while that
// is unavailable the cursor stays invalid and the next call tries again.
const wxCursor& CursorOf(HCURSOR c) {
    if (!c->cursor.IsOk() && EnsureToolkit()) {
        if (c->picture) {
            wxImage img = ImageFromBitmap(c->picture);
            if (img.IsOk()) {
                // The hot spot has to be set on the image before the wxCursor is built, because
                // the constructor reads it from these options.
                img.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_X, c->hotX);
                img.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_Y, c->hotY);
                c->cursor = wxCursor(img);
            }
        }
        if (!c->cursor.IsOk()) {
            c->cursor = wxCursor(StockShape(c->standardId));
        }
    }
    return c->cursor;
}

void ShowOn(HWND h, HCURSOR c) {
    if (!IsWindow(h) || !h->native) {
        return;
    }
    if (!c || g_showCount < 0) {
        h->native->SetCursor(wxCursor(wxCURSOR_BLANK));
    } else {
        h->native->SetCursor(CursorOf(c));
    }
}
} // namespace

// Copies the pixels, so the caller keeps its own bitmap. With a null or unreadable picture the
// result is still a non-null handle, which shows as the arrow. DestroyCursor releases it.
HCURSOR CreateCursorFromBitmap(HBITMAP picture, int hotX, int hotY) {
    auto* c = new HICON__;
    kv::gfx::BitmapPixels px;
    if (picture && kv::gfx::ReadBitmapPixels(picture, px)) {
        c->picture = kv::gfx::CreateBitmapFromPixels(px);
    }
    c->hotX = hotX;
    c->hotY = hotY;
    return c;
}

HICON CreateIconFromBitmap(HBITMAP picture) {
    HICON icon = CreateCursorFromBitmap(picture, 0, 0);
    icon->isIcon = true;
    return icon;
}

// A standard icon has no picture until it is first asked for here; the toolkit's art is then
// cached in the icon, which stays its owner. If the toolkit is unavailable or the art gives no
// image, the result is null and a later call tries again.
HBITMAP IconBitmap(HICON icon) {
    if (!icon) {
        return nullptr;
    }
    if (!icon->picture && icon->isIcon && icon->standardId && EnsureToolkit()) {
        wxArtID art = wxART_INFORMATION;
        switch (icon->standardId) {
        case 32513: art = wxART_ERROR; break;
        case 32514: art = wxART_QUESTION; break;
        case 32515: art = wxART_WARNING; break;
        case 32512: art = wxART_EXECUTABLE_FILE; break;
        default: break;
        }
        wxImage img = wxArtProvider::GetBitmap(art, wxART_MESSAGE_BOX, wxSize(32, 32)).ConvertToImage();
        if (img.IsOk()) {
            kv::gfx::BitmapPixels px;
            px.width = img.GetWidth();
            px.height = img.GetHeight();
            px.hasAlpha = true;
            px.bgra.resize(static_cast<size_t>(px.width) * px.height * 4);
            for (int y = 0; y < px.height; ++y) {
                for (int x = 0; x < px.width; ++x) {
                    // Rows follow each other without padding, four bytes per pixel in the order B,
                    // G, R, A: at width 32, pixel (3, 2) starts at (2 * 32 + 3) * 4 = 268.
                    std::uint8_t* p = &px.bgra[(static_cast<size_t>(y) * px.width + x) * 4];
                    p[0] = img.GetBlue(x, y);
                    p[1] = img.GetGreen(x, y);
                    p[2] = img.GetRed(x, y);
                    p[3] = img.HasAlpha() ? img.GetAlpha(x, y) : 255;
                }
            }
            icon->picture = kv::gfx::CreateBitmapFromPixels(px);
        }
    }
    return icon->picture;
}

void SetCursorResourceLoader(CursorResourceLoader loader) { g_cursorLoader = loader; }
void SetIconResourceLoader(IconResourceLoader loader) { g_iconLoader = loader; }

UINT StandardCursorId(HCURSOR cursor) { return cursor ? cursor->standardId : 0; }

void ApplyClassCursor(HWND h) {
    if (!IsWindow(h) || !h->native || !h->cls) {
        return;
    }
    // Self-drawn windows start with the arrow, which also becomes the current cursor. For other
    // classes wxNullCursor hands the choice back to the toolkit, so a native control keeps its
    // usual shape.
    if (h->cls->SelfDrawn()) {
        ShowOn(h, LoadCursor(nullptr, IDC_ARROW));
        g_current = LoadCursor(nullptr, IDC_ARROW);
    } else {
        h->native->SetCursor(wxNullCursor);
    }
}
} // namespace kv::ui

// Takes integer ids only; a string name gives null. Standard ids return the same shared handle on
// each call, so handles can be compared. Other ids go to the registered loader, and give null
// while none is set.
HCURSOR LoadCursor(HINSTANCE hInstance, LPCTSTR lpCursorName) {
    if (!IS_INTRESOURCE(lpCursorName)) {
        return nullptr;
    }
    auto id = static_cast<UINT>(reinterpret_cast<ULONG_PTR>(lpCursorName));
    if (hInstance == nullptr && id >= 32512) {
        auto& stock = kv::ui::StockCursors();
        auto it = stock.find(id);
        if (it != stock.end()) {
            return it->second;
        }
        auto* c = new HICON__;
        c->standardId = id;
        c->stock = true;
        stock[id] = c;
        return c;
    }
    return kv::ui::g_cursorLoader ? kv::ui::g_cursorLoader(id) : nullptr;
}

HICON LoadIcon(HINSTANCE hInstance, LPCTSTR lpIconName) {
    if (!IS_INTRESOURCE(lpIconName)) {
        return nullptr;
    }
    auto id = static_cast<UINT>(reinterpret_cast<ULONG_PTR>(lpIconName));
    if (hInstance == nullptr && id >= 32512) {
        auto& stock = kv::ui::StockIcons();
        auto it = stock.find(id);
        if (it != stock.end()) {
            return it->second;
        }
        auto* c = new HICON__;
        c->standardId = id;
        c->isIcon = true;
        c->stock = true;
        stock[id] = c;
        return c;
    }
    return kv::ui::g_iconLoader ? kv::ui::g_iconLoader(id) : nullptr;
}

HCURSOR SetCursor(HCURSOR hCursor) {
    HCURSOR old = kv::ui::g_current;
    kv::ui::g_current = hCursor;
    kv::ui::ShowOn(kv::ui::PointerWindow(), hCursor);
    // The capture window gets the cursor too, but is skipped when the pointer is over it, as it
    // was just done.
    if (HWND capture = kv::ui::CaptureWindow(); capture && capture != kv::ui::PointerWindow()) {
        kv::ui::ShowOn(capture, hCursor);
    }
    return old;
}

HCURSOR GetCursor() { return kv::ui::g_current; }

// Calls nest: from 0, two hides lead to -2, and it takes two shows to make the pointer visible
// again.
int ShowCursor(BOOL bShow) {
    kv::ui::g_showCount += bShow ? 1 : -1;
    SetCursor(kv::ui::g_current);
    return kv::ui::g_showCount;
}

BOOL DestroyCursor(HCURSOR hCursor) {
    // Stock handles are shared through the maps, so they are kept and reported as success; only
    // null fails.
    if (!hCursor || hCursor->stock) {
        return hCursor != nullptr;
    }
    // Forget the handle before it is freed, or GetCursor and the next SetCursor would return a
    // dangling pointer.
    if (kv::ui::g_current == hCursor) {
        kv::ui::g_current = nullptr;
    }
    if (hCursor->picture) {
        DeleteObject(hCursor->picture);
    }
    delete hCursor;
    return TRUE;
}

BOOL DestroyIcon(HICON hIcon) { return DestroyCursor(hIcon); }

BOOL SetCursorPos(int x, int y) {
    if (!kv::ui::EnsureToolkit()) {
        return FALSE;
    }
    wxWindow* top = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
    if (!top) {
        return FALSE;
    }
    // WarpPointer expects client coordinates of the window it is called on, so the screen position
    // is converted for the top window.
    wxPoint p = top->ScreenToClient(wxPoint(x, y));
    top->WarpPointer(p.x, p.y);
    return TRUE;
}
