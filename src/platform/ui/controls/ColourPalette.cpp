// The colour palette as a popup menu of swatches.
#include "platform/ui/controls/ColourPalette.h"

#include "platform/gfx/CDC.h"
#include "platform/gfx/CGdiObject.h"
#include "platform/ui/dialogs/CommonDialogs.h"
#include "platform/ui/menus/Menu.h"

#include <memory>

namespace kv::ui {
// Built at the first call and shared afterwards. The order matters: ChooseFromPalette derives menu
// ids from the indexes here.
const std::vector<COLORREF>& StandardPalette() {
    static const std::vector<COLORREF> colors = {
        RGB(0, 0, 0),       RGB(153, 51, 0),    RGB(51, 51, 0),     RGB(0, 51, 0),      RGB(0, 51, 102),
        RGB(0, 0, 128),     RGB(51, 51, 153),   RGB(51, 51, 51),    RGB(128, 0, 0),     RGB(255, 102, 0),
        RGB(128, 128, 0),   RGB(0, 128, 0),     RGB(0, 128, 128),   RGB(0, 0, 255),     RGB(102, 102, 153),
        RGB(128, 128, 128), RGB(255, 0, 0),     RGB(255, 153, 0),   RGB(153, 204, 0),   RGB(51, 153, 102),
        RGB(51, 204, 204),  RGB(51, 102, 255),  RGB(128, 0, 128),   RGB(153, 153, 153), RGB(255, 0, 255),
        RGB(255, 204, 0),   RGB(255, 255, 0),   RGB(0, 255, 0),     RGB(0, 255, 255),   RGB(0, 204, 255),
        RGB(153, 51, 102),  RGB(192, 192, 192), RGB(255, 153, 204), RGB(255, 204, 153), RGB(255, 255, 153),
        RGB(204, 255, 204), RGB(204, 255, 255), RGB(153, 204, 255), RGB(204, 153, 255), RGB(255, 255, 255)};
    return colors;
}

namespace {
// Paints a 16 by 12 grey block and then the colour inset by one pixel on each side, which leaves a
// one-pixel frame, so white stays visible on a light menu.
std::unique_ptr<CBitmap> Swatch(COLORREF c) {
    auto bitmap = std::make_unique<CBitmap>();
    bitmap->CreateBitmap(16, 12, 1, 32, nullptr);
    CDC mem;
    mem.CreateCompatibleDC(nullptr);
    CBitmap* old = mem.SelectObject(bitmap.get());
    mem.FillSolidRect(0, 0, 16, 12, RGB(128, 128, 128));
    mem.FillSolidRect(1, 1, 14, 10, c);
    // The bitmap must leave the context before the context dies and the caller hands the bitmap to
    // a menu.
    mem.SelectObject(old);
    return bitmap;
}
} // namespace

PaletteChoice ChooseFromPalette(CWnd* owner, CPoint screen, COLORREF current, const PaletteOptions& options) {
    constexpr UINT kAutomatic = 0xE000;
    constexpr UINT kOther = 0xE001;
    // Colour ids run upwards from here, clear of the two special ids. None of the ids is 0, which
    // is what the menu returns when nothing is picked.
    constexpr UINT kFirstColor = 0xE100;
    CMenu menu;
    menu.CreatePopupMenu();
    // Owns the bitmaps while the menu shows them, as the menu items are given plain pointers.
    // Growing the vector moves the pointers, not the bitmaps.
    std::vector<std::unique_ptr<CBitmap>> swatches;
    if (options.automatic) {
        menu.AppendMenu(MF_STRING, kAutomatic, options.automaticLabel);
        swatches.push_back(Swatch(options.automaticColor));
        menu.SetMenuItemBitmaps(kAutomatic, MF_BYCOMMAND, swatches.back().get(), nullptr);
        menu.AppendMenu(MF_SEPARATOR);
    }
    const auto& colors = StandardPalette();
    int columns = std::max(options.columns, 1);
    for (size_t i = 0; i < colors.size(); ++i) {
        CString name;
        name.Format("#%02X%02X%02X", GetRValue(colors[i]), GetGValue(colors[i]), GetBValue(colors[i]));
        UINT id = kFirstColor + static_cast<UINT>(i);
        // With the option at 8, items 8, 16, 24 and 32 each open a new menu column, so the option
        // sets how many colours stand in one column. Item 0 is left out to avoid a break before
        // the first colour.
        UINT flags = MF_STRING | ((i % static_cast<size_t>(columns) == 0 && i) ? MF_MENUBARBREAK : 0);
        menu.AppendMenu(flags, id, name);
        swatches.push_back(Swatch(colors[i]));
        menu.SetMenuItemBitmaps(id, MF_BYCOMMAND, swatches.back().get(), nullptr);
    }
    if (options.other) {
        menu.AppendMenu(MF_SEPARATOR);
        menu.AppendMenu(MF_STRING, kOther, options.otherLabel);
    }
    auto chosen =
        static_cast<UINT>(menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RETURNCMD, screen.x, screen.y, owner));
    PaletteChoice result;
    // A dismissed menu matches no branch, and a cancelled colour dialog sets nothing, so both
    // return with chosen still false.
    if (chosen == kAutomatic) {
        result.chosen = true;
        result.automatic = true;
        result.color = options.automaticColor;
    } else if (chosen == kOther) {
        CColorDialog dlg(current, 0, owner);
        if (dlg.DoModal() == IDOK) {
            result.chosen = true;
            result.color = dlg.GetColor();
        }
    } else if (chosen >= kFirstColor && chosen < kFirstColor + colors.size()) {
        result.chosen = true;
        // Undoes the id arithmetic: id 0xE110 gives index 16, which is RGB(255, 0, 0).
        result.color = colors[chosen - kFirstColor];
    }
    menu.DestroyMenu();
    return result;
}
} // namespace kv::ui
