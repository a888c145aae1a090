/*
 * Makes mouse cursors on demand, keeps them under numeric ids and puts the current one on a wx
 * window. A handle points to an HICON__, which pairs the id with a wxCursor. Standard and drop
 * cursors are cached in static maps that own them, while registered ones are kept as plain
 * pointers. SetCursor records the handle, looks for a window with a widget and applies the cursor
 * there.
 */
#include "platform/ui/desktop/Cursors.h"

#include "platform/ui/window/NativePeer.h"

#include <wx/cursor.h>
#include <wx/image.h>

#include <map>
#include <memory>

struct HICON__ {
    UINT id = 0;
    wxCursor cursor;
};

namespace kv::ui {

namespace {

constexpr UINT kDropIntoId = 1;
constexpr UINT kDropAfterId = 2;

// IDC_UPARROW has no case of its own, so it gets the plain arrow like an unknown id.
wxStockCursor StockOf(UINT id) {
    switch (id) {
    case IDC_IBEAM:
        return wxCURSOR_IBEAM;
    case IDC_WAIT:
        return wxCURSOR_WAIT;
    case IDC_CROSS:
        return wxCURSOR_CROSS;
    case IDC_SIZENWSE:
        return wxCURSOR_SIZENWSE;
    case IDC_SIZENESW:
        return wxCURSOR_SIZENESW;
    case IDC_SIZEWE:
        return wxCURSOR_SIZEWE;
    case IDC_SIZENS:
        return wxCURSOR_SIZENS;
    case IDC_SIZEALL:
        return wxCURSOR_SIZING;
    case IDC_NO:
        return wxCURSOR_NO_ENTRY;
    case IDC_HAND:
        return wxCURSOR_HAND;
    case IDC_APPSTARTING:
        return wxCURSOR_ARROWWAIT;
    default:
        return wxCURSOR_ARROW;
    }
}

std::map<UINT, std::unique_ptr<HICON__>>& Standard() {
    static std::map<UINT, std::unique_ptr<HICON__>> m;
    return m;
}

// Holds handles without owning them: a registered cursor must stay alive for as long as it can be
// looked up.
std::map<UINT, HCURSOR>& Resources() {
    static std::map<UINT, HCURSOR> m;
    return m;
}

// The last handle passed to SetCursor, null included, even when no window was found to show it.
HCURSOR g_current = nullptr;

// A 32-pixel arrow with a mark beside its tip: a box or a bar.
HCURSOR MakeDropCursor(UINT id) {
    static std::map<UINT, std::unique_ptr<HICON__>> made;
    auto& slot = made[id];
    if (slot) {
        return slot.get();
    }
    slot = std::make_unique<HICON__>();
    slot->id = id;
    // Without the toolkit the entry stays cached with an empty wxCursor. The caller still gets a
    // handle with its id, and the IsOk test in SetCursor passes over it.
    if (!EnsureToolkit()) {
        return slot.get();
    }
    wxImage img(32, 32);
    img.InitAlpha();
    // Starts fully transparent, so that only the pixels drawn by put show.
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            img.SetAlpha(x, y, 0);
        }
    }
    auto put = [&](int x, int y, unsigned char v) {
        if (x >= 0 && y >= 0 && x < 32 && y < 32) {
            img.SetRGB(x, y, v, v, v);
            img.SetAlpha(x, y, 255);
        }
    };
    // The arrow: black outline, white inside.
    for (int y = 0; y < 16; ++y) {
        // Row y reaches column y / 2 + 1: at y = 6 columns 0 to 4 are drawn, 0 and 4 black, 1 to 3
        // white. Row 15 is all black and closes the shape.
        for (int x = 0; x <= y / 2 + 1 && x < 10; ++x) {
            const bool edge = x == 0 || x == y / 2 + 1 || y == 15;
            put(x, y, edge ? 0 : 255);
        }
    }
    if (id == kDropIntoId) {
        for (int y = 18; y < 28; ++y) {
            for (int x = 12; x < 26; ++x) {
                const bool edge = y == 18 || y == 27 || x == 12 || x == 25;
                put(x, y, edge ? 0 : 255);
            }
        }
    } else {
        for (int y = 22; y < 25; ++y) {
            for (int x = 10; x < 30; ++x) {
                put(x, y, 0);
            }
        }
    }
    // The options must be set before the wxCursor is built, since it takes its hot spot from the
    // image. (0, 0) is the arrow's tip.
    img.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_X, 0);
    img.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_Y, 0);
    slot->cursor = wxCursor(img);
    return slot.get();
}

wxWindow* CursorWindow() {
    const MSG* m = CWnd::GetCurrentMessage();
    HWND h = m ? m->hwnd : nullptr;
    if (!IsWindow(h)) {
        CWnd* capture = CWnd::GetCapture();
        h = capture ? capture->m_hWnd : nullptr;
    }
    // A window without a widget of its own shows its cursor through the nearest one that has.
    for (; IsWindow(h); h = (h->style & WS_CHILD) ? h->parent : nullptr) {
        if (h->native && h->native->GetHandle()) {
            return h->native;
        }
    }
    return nullptr;
}

} // namespace

HCURSOR LoadStandardCursor(UINT id) {
    auto& slot = Standard()[id];
    if (!slot) {
        slot = std::make_unique<HICON__>();
        slot->id = id;
        if (EnsureToolkit()) {
            slot->cursor = wxCursor(StockOf(id));
        }
    }
    return slot.get();
}

void RegisterCursorResource(UINT id, HCURSOR cursor) {
    Resources()[id] = cursor;
}

HCURSOR LoadCursorResource(UINT id) {
    auto it = Resources().find(id);
    return it == Resources().end() ? nullptr : it->second;
}

HCURSOR DropIntoCursor() {
    return MakeDropCursor(kDropIntoId);
}
HCURSOR DropAfterCursor() {
    return MakeDropCursor(kDropAfterId);
}

UINT CursorId(HCURSOR cursor) {
    return cursor ? cursor->id : 0;
}

} // namespace kv::ui

HCURSOR SetCursor(HCURSOR hCursor) {
    HCURSOR old = kv::ui::g_current;
    kv::ui::g_current = hCursor;
    if (wxWindow* w = kv::ui::CursorWindow()) {
        // For null the arrow is shown, but g_current stays null and GetCursor returns null.
        const HCURSOR shown = hCursor ? hCursor : kv::ui::LoadStandardCursor(IDC_ARROW);
        if (shown->cursor.IsOk()) {
            w->SetCursor(shown->cursor);
        }
    }
    return old;
}

HCURSOR GetCursor() {
    return kv::ui::g_current;
}
