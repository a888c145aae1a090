// CSliderWindow: the sliding puzzle's panel (template 445); 3 by 3 pieces for a new puzzle.
#pragma once

#include "qeditors/activities/PicturePuzzleWindow.h"

class CSliderWindow : public CPicturePuzzleWindow {
    DECLARE_DYNAMIC(CSliderWindow)

public:
    explicit CSliderWindow(CWnd* parent);

    void RenderPreview(CDC* dc, const RECT& rect) override;
};
