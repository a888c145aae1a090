// The text-formatting toolbar: its font-name and font-size buttons become combo boxes. Also the
// text-colour menu button that the main frame puts on it.
#pragma once

#include "platform/ui/bars/ToolBar.h"

constexpr UINT ID_FONT_NAME = 32828;
constexpr UINT ID_FONT_SIZE = 33078;
constexpr UINT ID_TEXT_COLOUR = 33077;

class CEditToolBar : public CMFCToolBar {
public:
    CEditToolBar();
    void OnReset() override;
    int GetAverageCharWidth() const { return m_avgCharWidth; }
    int GetFontHeight() const { return m_fontHeight; }

private:
    // Puts the button at the index of the command's button, which it replaces.
    void ReplaceAt(UINT command, const CMFCToolBarButton& button);
    int m_avgCharWidth = 0;
    int m_fontHeight = 0;
};

// A new colour menu button for the text colour; the caller owns it.
CMFCColorMenuButton* CreateColourMenuButton();
