// The course settings the token writers read under their meaning, mapped in one place onto the
// document's members whose stored names say less (BarOption1, TopPanelValue3 ...).
#pragma once

#include "document/KestrovaDoc.h"

namespace kv {
// The navigation buttons are 'always on top'.
inline bool NavAlwaysOnTop(const CKestrovaDoc& doc) {
    return doc.BarOption1 != FALSE;
}
// The progress bar has a shadow.
inline bool ProgressBarShadow(const CKestrovaDoc& doc) {
    return doc.BarOption2 != FALSE;
}
// "Horizontal progress bar": the stored ProgressBarVertical holds this option (on in a new course),
// whatever its name says.
inline bool ProgressBarHorizontal(const CKestrovaDoc& doc) {
    return doc.ProgressBarVertical != FALSE;
}
// The button's label is shown on it.
inline bool ButtonLabelShown(const NavButton& button) {
    return button.UseThemeImage != FALSE;
}

// One panel of the question-screen layout (top panel, bottom panel, question bar).
struct PanelStyle {
    bool backgroundFromTheme = false;
    bool backgroundImage = false;
    bool imageTiled = false;
    COLORREF backgroundColour = 0;
    CString imageFile;
    bool border = false;
    bool borderColourFromTheme = false;
    COLORREF borderColour = 0;
    CString backgroundTheme;
    CString borderTheme;
    int height = 0;
};

inline PanelStyle TopPanelStyle(const CKestrovaDoc& d) {
    return {d.TopPanelUseBgColor != FALSE,
            d.TopPanelUseBgImage != FALSE,
            d.TopPanelBgRepeat != FALSE,
            d.TopPanelBgColor,
            d.TopPanelBgImage,
            d.TopPanelBorder != FALSE,
            d.TopPanelValue3 != 0,
            static_cast<COLORREF>(d.TopPanelValue4),
            d.TopPanelText1,
            d.TopPanelText2,
            0};
}

inline PanelStyle BottomPanelStyle(const CKestrovaDoc& d) {
    return {d.BottomPanelUseBgColor != FALSE,
            d.BottomPanelUseBgImage != FALSE,
            d.BottomPanelBgRepeat != FALSE,
            d.BottomPanelBgColor,
            d.BottomPanelBgImage,
            d.BottomPanelBorder != FALSE,
            d.BottomPanelValue3 != 0,
            static_cast<COLORREF>(d.BottomPanelValue4),
            d.BottomPanelText1,
            d.BottomPanelText2,
            0};
}

inline PanelStyle QBarStyleOf(const CKestrovaDoc& d) {
    PanelStyle s;
    s.backgroundFromTheme = d.QBarUseBgColor != FALSE;
    s.backgroundImage = d.QBarUseBgImage != FALSE;
    s.backgroundColour = d.QBarBgColor;
    s.imageFile = d.QBarBgImage;
    s.backgroundTheme = d.QBarStyle;
    s.height = d.QBarHeight;
    return s;
}
} // namespace kv
