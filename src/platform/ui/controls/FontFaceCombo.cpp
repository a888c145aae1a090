/*
 * Fills a combo box with face names and paints each row in a font made from the row's own text.
 */
#include "platform/ui/controls/FontFaceCombo.h"

#include "platform/gfx/CDC.h"
#include "platform/gfx/CGdiObject.h"
#include "platform/ui/window/NativePeer.h"

#include <algorithm>

std::vector<CString> GetInstalledFontFaces() {
    return kv::ui::InstalledFontFaces();
}

void CFontFaceComboBox::Fill(const std::vector<CString>& faces) {
    // Rows already there stay, so a second call adds to them.
    for (const CString& face : faces) {
        AddString(face);
    }
}

void CFontFaceComboBox::DrawItem(LPDRAWITEMSTRUCT lpDIS) {
    CDC* dc = lpDIS->pDC;
    if (!dc) {
        return;
    }
    CRect rc(lpDIS->rcItem);
    const bool selected = (lpDIS->itemState & ODS_SELECTED) != 0;
    dc->FillSolidRect(&rc, GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    // No row to draw, as in an empty closed box; the background is already painted.
    if (lpDIS->itemID == static_cast<UINT>(-1)) {
        return;
    }
    CString name;
    GetLBText(static_cast<int>(lpDIS->itemID), name);
    LOGFONT lf{};
    lf.lfHeight = -13;
    lf.lfWeight = 400;
    // Cut to leave room for the terminator, which the zeroed lf supplies.
    std::copy_n(name.GetString(), std::min(name.GetLength(), LF_FACESIZE - 1), lf.lfFaceName);
    CFont font;
    font.CreateFontIndirect(&lf);
    CFont* old = dc->SelectObject(&font);
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    rc.left += 3;
    dc->DrawText(name, &rc, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    // The font must be deselected before it is destroyed on return.
    dc->SelectObject(old);
}

void CFontFaceComboBox::MeasureItem(LPMEASUREITEMSTRUCT lpMIS) {
    lpMIS->itemHeight = 18;
}
