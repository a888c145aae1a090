/*
 * Converts designed positions and sizes to the current course page size. The scales are computed
 * from the page at each call, so nothing has to be refreshed when the page size changes. Results
 * are truncated, which makes the order of scaling and adding matter.
 */
#include "shell/Scaling.h"

#include "shell/CoursePage.h"
#include "shell/EditViewServices.h"

namespace kv {
namespace {
float Ratio(int side, int base) {
    return static_cast<float>(static_cast<long double>(side) / static_cast<long double>(base));
}

int Scaled(float scale, int designed) {
    // At a page width of 1512 the scale is 1.5, so 36 becomes 54.
    return static_cast<int>(scale * static_cast<float>(designed));
}
} // namespace

float GetWidthScale() {
    return Ratio(GetCoursePageWidth(), kBasePageWidth);
}

float GetHeightScale() {
    return Ratio(GetCoursePageHeight(), kBasePageHeight);
}

float GetMaxScale() {
    const float ws = GetWidthScale();
    const float hs = GetHeightScale();
    return hs > ws ? hs : ws;
}

int ScaleX36() {
    return Scaled(GetWidthScale(), 36);
}

int ScaleX40() {
    return Scaled(GetWidthScale(), 40);
}

int ScaleY60() {
    return Scaled(GetHeightScale(), 60);
}

int ScaleY32() {
    return Scaled(GetHeightScale(), 32);
}

int ScaleY60Plus32() {
    // Each term is truncated before adding: at a page height of 690 this gives 60 + 32 = 92, while
    // scaling 92 at once would give 93.
    return ScaleY60() + ScaleY32();
}

int ScaleY60Plus40() {
    return ScaleY60() + Scaled(GetHeightScale(), 40);
}

int GetTopPanelHeight() {
    const int height = ScaleY60();
    CourseBarSpace bars;
    EditViewServices* view = GetEditViewServices();
    if (!view || !view->GetCourseBarSpace(bars)) {
        // Without a view or bar settings the full height is kept.
        return height;
    }
    if (bars.SwapTopAndNavigationBars) {
        return bars.RemoveNavigationBarSpace ? 0 : height;
    }
    return bars.RemoveTopBarSpace ? 0 : height;
}

int GetScaledDefaultWidth(int sizeClass) {
    const int designed = sizeClass == 0 ? 300 : sizeClass == 2 ? 500 : 400;
    return Scaled(GetWidthScale(), designed);
}

int GetScaledDefaultHeight(int sizeClass) {
    const int designed = sizeClass == 0 ? 200 : sizeClass == 2 ? 333 : 266;
    return Scaled(GetHeightScale(), designed);
}

BOOL ScaleSizeToFit(const CSize& box, const CSize& image, CSize& size, float& scale, BOOL force) {
    scale = 1.0f;
    // Tested before the divisions below, which need image sides above zero.
    if (box.cx <= 0 || box.cy <= 0 || image.cx <= 0 || image.cy <= 0) {
        size = CSize(0, 0);
        return FALSE;
    }
    const float sx = static_cast<float>(box.cx) / static_cast<float>(image.cx);
    const float sy = static_cast<float>(box.cy) / static_cast<float>(image.cy);
    // Only a force of exactly 1 lets a small image be enlarged; another nonzero value acts like 0.
    if (image.cx <= box.cx && image.cy <= box.cy && force != 1) {
        size = image;
        return TRUE;
    }
    // The smaller ratio keeps both sides inside the box: 600 x 300 in 300 x 200 has ratios 0.5 and
    // 0.667, giving 300 x 150.
    const float s = sx < sy ? sx : sy;
    size = CSize(static_cast<int>(static_cast<float>(image.cx) * s),
                 static_cast<int>(static_cast<float>(image.cy) * s));
    scale = s;
    return TRUE;
}
} // namespace kv
