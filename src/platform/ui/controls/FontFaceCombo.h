// A drop-down list of typefaces that draws each name in its own face (owner drawn), filled with
// every installed font.
#pragma once

#include "platform/ui/controls/Controls.h"

#include <vector>

// The face names of the installed fonts, sorted, each once.
std::vector<CString> GetInstalledFontFaces();

class CFontFaceComboBox : public CComboBox {
public:
    // Adds the faces as rows, in the order given.
    void Fill(const std::vector<CString>& faces);
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override;
};
