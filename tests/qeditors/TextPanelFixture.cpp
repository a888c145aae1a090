/*
 * Finds a control's place on the live panel and counts the pixels there in the preview that differ
 * clearly from white, so panel and picture must share one scale.
 */
#include "qeditors/TextPanelFixture.h"

namespace kvtest {
double TextPanelTest::InkIn(const CBitmap& preview, CWnd& panel, int id) {
    CRect r;
    panel.GetDlgItem(id)->GetWindowRect(&r);
    panel.ScreenToClient(&r);
    int ink = 0;
    int all = 0;
    for (int y = r.top; y < r.bottom; ++y) {
        for (int x = r.left; x < r.right; ++x) {
            ++all;
            ink += IsNear(::kvtest::Pixel(preview, x, y), RGB(255, 255, 255), 40) ? 0 : 1;
        }
    }
    // A control without area gives 0.0 instead of a division by zero.
    return all == 0 ? 0.0 : static_cast<double>(ink) / all;
}
} // namespace kvtest
