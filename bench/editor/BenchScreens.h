// The screens the editor's benchmarks paint: rectangles, ellipses and lines spread over the page,
// over a background screen whose picture fills the page.
#pragma once

#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "objects/pictures/ComponentBackgroundImage.h"
#include "objects/simple/ComponentLine.h"
#include "objects/simple/ComponentShape.h"

namespace kvbench {
// Gives the benchmarks the same load on each run, since kind, place and colour follow from the
// index alone. FillScreen appends to the screen's component list, so filling a screen twice leaves
// both sets on it. AddBackground puts a new screen with one filled picture into the document and
// is called once, before rendering starts.
inline void FillScreen(CMetaMPage& screen, int objects) {
    for (int i = 0; i < objects; ++i) {
        // The remainders keep x below 900 and y below 600, so the farthest shape ends at 999 by
        // 669, within the 1008 by 680 background. For i = 25 the corner is (25, 125).
        const int x = (i * 37) % 900;
        const int y = (i * 53) % 600;
        if (i % 3 == 2) {
            auto* line = new CComponentLine();
            line->SetPoints(CPoint(x, y), CPoint(x + 100, y + 60), TRUE);
            line->Show();
            screen.Components.AddTail(line);
            continue;
        }
        CComponentShape* shape = i % 3 == 0 ? static_cast<CComponentShape*>(new CComponentRectangle())
                                            : static_cast<CComponentShape*>(new CComponentEllipse());
        shape->SetPosition(CRect(x, y, x + 100, y + 70), FALSE);
        shape->SetFilled(TRUE);
        shape->SetFillColour(RGB(i * 5 % 256, 120, 200));
        screen.Components.AddTail(shape);
    }
}

inline void AddBackground(CKestrovaDoc& doc) {
    doc.BackgroundScreen = new CMetaMPage(900, u"Background", u"", u"", 0, u"B1", 11, -1);
    auto* picture = new CComponentBackgroundImage();
    picture->SetPart(CComponentBackgroundImage::kBackground);
    picture->SetPosition(CRect(0, 0, 1008, 680), FALSE);
    picture->CreateFilledImage(RGB(240, 220, 160), FALSE, CString(), FALSE);
    doc.BackgroundScreen->Components.AddTail(picture);
}
} // namespace kvbench
