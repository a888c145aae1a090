/*
 * Swaps the font-name and font-size buttons for combo boxes on every toolbar reset, each keeping
 * the command and image of the button it replaces. The size combo's width rests on font metrics
 * taken once at construction. The text-colour button is built separately and does not take part in
 * the reset.
 */
#include "dialogs/controls/EditToolBar.h"

#include "platform/gfx/CDC.h"
#include "platform/gfx/Gdi.h"
#include "platform/ui/window/Paint.h"

#include <algorithm>

namespace {
constexpr int kAllFontTypes = 7; // device, raster and TrueType
constexpr DWORD kFontComboStyle =
    WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_AUTOHSCROLL;
constexpr DWORD kSizeComboStyle = WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST;
} // namespace

CEditToolBar::CEditToolBar() {
    // A null window gives the screen's DC. The font must be selected before the metrics are read,
    // and the old one goes back before the DC is released.
    CClientDC dc(nullptr);
    CGdiObject* old = dc.SelectStockObject(DEFAULT_GUI_FONT);
    TEXTMETRIC tm{};
    dc.GetTextMetrics(&tm);
    dc.SelectObject(static_cast<CFont*>(old));
    m_avgCharWidth = tm.tmAveCharWidth;
    m_fontHeight = tm.tmHeight;
}

void CEditToolBar::ReplaceAt(UINT command, const CMFCToolBarButton& button) {
    int index = CommandToIndex(command);
    if (index < 0) {
        return;
    }
    RemoveButton(index);
    // Removal has lowered the count, so the index is capped there: replacing the last of five
    // buttons (index 4) leaves four, and inserting at 4 appends.
    InsertButton(button, std::min(index, GetCount()));
}

void CEditToolBar::OnReset() {
    int fontIndex = CommandToIndex(ID_FONT_NAME);
    if (fontIndex >= 0) {
        CMFCToolBarFontComboBox font(ID_FONT_NAME, GetButton(fontIndex)->GetImage(), kAllFontTypes,
                                     DEFAULT_CHARSET, kFontComboStyle, 175);
        font.SetDropDownHeight(300);
        ReplaceAt(ID_FONT_NAME, font);
    }
    int sizeIndex = CommandToIndex(ID_FONT_SIZE);
    if (sizeIndex >= 0) {
        // Room for ten average characters plus 5 pixels: an average width of 6 gives 65.
        CMFCToolBarComboBoxButton size(ID_FONT_SIZE, GetButton(sizeIndex)->GetImage(), kSizeComboStyle,
                                       10 * m_avgCharWidth + 5);
        size.SetDropDownHeight(300);
        ReplaceAt(ID_FONT_SIZE, size);
    }
}

CMFCColorMenuButton* CreateColourMenuButton() {
    auto* button = new CMFCColorMenuButton(ID_TEXT_COLOUR, u"T");
    button->EnableOtherButton(u"More colors...", TRUE);
    button->EnableAutomaticButton(u"Automatic", RGB(0, 0, 0));
    button->SetColumnsNumber(8);
    button->SetColor(RGB(0, 0, 0), FALSE);
    return button;
}
