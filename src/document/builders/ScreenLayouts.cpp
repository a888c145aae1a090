/*
 * Turns a layout number into a content screen. The number selects a list of rectangles computed
 * from the current page size and a size class; each rectangle becomes a placeholder picture or a
 * text box, in list order, and the filled screen is inserted after the given one. The named
 * builders and AddScreenOfLayout end in the same routine, so a change to a rectangle reaches both
 * ways of asking for that layout.
 */
#include "document/builders/ScreenLayouts.h"

#include "document/KestrovaDoc.h"
#include "document/PageTypes.h"
#include "document/builders/BuilderSupport.h"
#include "objects/pictures/ComponentImage.h"
#include "platform/base/files/Path.h"
#include "shell/CoursePage.h"
#include "shell/ProgramInfo.h"
#include "shell/Scaling.h"

#include <vector>

namespace kv {
namespace {
enum class Item { Picture, Text };

struct Placed {
    Item item;
    CRect rect;
};

// The geometry terms of the layouts at the current page size.
struct Terms {
    int PW, PH, m, g, t, v, b, W, H;
};

// Read afresh for each screen, so a changed page size applies to the next screen built; the size
// class affects only W and H.
Terms TermsFor(int sizeClass) {
    return Terms{kv::GetCoursePageWidth(),
                 kv::GetCoursePageHeight(),
                 kv::ScaleX36(),
                 kv::ScaleX40(),
                 kv::ScaleY60Plus32(),
                 kv::ScaleY32(),
                 kv::ScaleY60Plus40(),
                 kv::GetScaledDefaultWidth(sizeClass),
                 kv::GetScaledDefaultHeight(sizeClass)};
}

// The objects of a layout, bottom first.
std::vector<Placed> LayoutItems(int layout, const Terms& k) {
    const auto P = Item::Picture;
    const auto T = Item::Text;
    const int PW = k.PW, PH = k.PH, m = k.m, g = k.g, t = k.t, v = k.v, b = k.b, W = k.W, H = k.H;
    switch (layout) {
    // Layouts 0 and 1 hang the picture row from the top margin and give the lower text what is
    // left. With PW 1008, m 36, g 40 and W 300, the text beside the picture in layout 0 spans 376
    // to 972; with PH 680, t 92, v 32, b 100 and H 200, the lower text spans 324 to 580.
    case 0:
        return {{P, {m, t, m + W, t + H}},
                {T, {m + W + g, t, PW - m, t + H}},
                {T, {m, t + H + v, PW - m, PH - b}}};
    case 1:
        return {{P, {PW - m - W, t, PW - m, t + H}},
                {T, {m, t, PW - m - W - g, t + H}},
                {T, {m, t + H + v, PW - m, PH - b}}};
    // Layouts 2 and 3 measure the picture row up from the bottom margin instead, so the upper text
    // gives way when H grows: with the numbers of layout 0 it spans 92 to 348.
    case 2:
        return {{T, {m, t, PW - m, PH - b - v - H}},
                {P, {m, PH - b - H, m + W, PH - b}},
                {T, {m + W + g, PH - b - H, PW - m, PH - b}}};
    case 3:
        return {{T, {m, t, PW - m, PH - b - v - H}},
                {T, {m, PH - b - H, PW - m - W - g, PH - b}},
                {P, {PW - m - W, PH - b - H, PW - m, PH - b}}};
    case 4:
        return {{P, {m, t, m + W, t + H}},
                {T, {m + W + g, t, PW - m, PH - b - v - H}},
                {T, {m, t + H + v, PW - m - W - g, PH - b}},
                {P, {PW - m - W, PH - b - H, PW - m, PH - b}}};
    case 5:
        return {{T, {m, t, PW - m - W - g, PH - b - v - H}},
                {P, {PW - m - W, t, PW - m, t + H}},
                {P, {m, PH - b - H, m + W, PH - b}},
                {T, {m + W + g, t + H + v, PW - m, PH - b}}};
    case 6: {
        // Centred across the page: PW 1008 and W 300 give 354 to 654.
        const int x0 = (PW - W) / 2;
        return {{P, {x0, t, x0 + W, t + H}}, {T, {m, t + H + v, PW - m, PH - b}}};
    }
    case 7: {
        // The picture box is W on each side here, not W by H, and is centred on the whole page
        // height rather than between the margins: PH 680 and W 300 give 190 to 490.
        const int y0 = (PH - W) / 2;
        return {{P, {m, y0, m + W, y0 + W}}, {T, {m + W + g, t, PW - m, PH - b}}};
    }
    case 8: {
        const int x0 = (PW - W) / 2;
        return {{T, {m, t, PW - m, PH - b - v - H}}, {P, {x0, PH - b - H, x0 + W, PH - b}}};
    }
    case 9: {
        const int y0 = (PH - W) / 2;
        return {{T, {m, t, PW - m - W - g, PH - b}}, {P, {PW - m - W, y0, PW - m, y0 + W}}};
    }
    case kLayoutTextOnly:
        return {{T, {m, t, PW - m, PH - b}}};
    // The blank layout ends here and gets a screen without objects. AddScreenOfLayout turns
    // unknown numbers into text only before they could reach this case.
    default:
        return {};
    }
}

CMetaMPage* BuildLayoutScreen(CKestrovaDoc& doc, int layout, const CString& name, const CString& outlineKey,
                              CMetaMPage* after, int sizeClass, int placeholder) {
    const Terms terms = TermsFor(sizeClass);
    builders::ScrollCanvasToOrigin();
    CMetaMPage* screen = builders::NewScreen(doc, name, CString(), CString(), 0, outlineKey, kv::pt_document);
    for (const Placed& p : LayoutItems(layout, terms)) {
        if (p.item == Item::Picture) {
            auto* picture = new CComponentImage(builders::Canvas());
            picture->SetPosition(p.rect, TRUE);
            // The same size class chose W and H in TermsFor, so the picture file and its box must
            // be changed together.
            picture->SetImageFile(GetTempPreviewImagePath(sizeClass));
            builders::AddToScreen(screen, picture);
        } else {
            builders::AddToScreen(screen, builders::MakeStandardTextbox(doc, p.rect, placeholder == 1));
        }
    }
    builders::InsertAfter(doc, screen, after);
    return screen;
}
} // namespace

CString GetTempPreviewImagePath(int sizeClass) {
    const char16_t* name = sizeClass == 0   ? u"tmp_small.png"
                           : sizeClass == 2 ? u"tmp_large.png"
                                            : u"tmp_medium.png";
    return kv::ResolveExistingPath(kv::PathJoin(kv::GetAppFolder(), name));
}

#define KV_LAYOUT_BUILDER(Name, number)                                                                      \
    CMetaMPage* Name(CKestrovaDoc& doc, const CString& name, const CString& outlineKey, CMetaMPage* after,   \
                     int sizeClass, int placeholder) {                                                       \
        return BuildLayoutScreen(doc, number, name, outlineKey, after, sizeClass, placeholder);              \
    }
// Each number must be the case in LayoutItems that fits the name, because AddScreenOfLayout passes
// its number to the same switch.
KV_LAYOUT_BUILDER(AddScreenGraphicTopLeft, 0)
KV_LAYOUT_BUILDER(AddScreenGraphicTopRight, 1)
KV_LAYOUT_BUILDER(AddScreenGraphicBottomLeft, 2)
KV_LAYOUT_BUILDER(AddScreenGraphicBottomRight, 3)
KV_LAYOUT_BUILDER(AddScreenTwoGraphicsTopLeftBottomRight, 4)
KV_LAYOUT_BUILDER(AddScreenTwoGraphicsTopRightBottomLeft, 5)
KV_LAYOUT_BUILDER(AddScreenGraphicTop, 6)
KV_LAYOUT_BUILDER(AddScreenGraphicLeft, 7)
KV_LAYOUT_BUILDER(AddScreenGraphicBottom, 8)
KV_LAYOUT_BUILDER(AddScreenGraphicRight, 9)
#undef KV_LAYOUT_BUILDER

CMetaMPage* AddScreenTextOnly(CKestrovaDoc& doc, const CString& name, const CString& outlineKey,
                              CMetaMPage* after, int placeholder) {
    // Size class 1 has no effect on the result: this layout uses neither W nor H.
    return BuildLayoutScreen(doc, kLayoutTextOnly, name, outlineKey, after, 1, placeholder);
}

CMetaMPage* AddScreenBlank(CKestrovaDoc& doc, const CString& name, const CString& outlineKey,
                           CMetaMPage* after, int /*unused*/) {
    return BuildLayoutScreen(doc, kLayoutBlank, name, outlineKey, after, 1, 0);
}

CMetaMPage* AddScreenOfLayout(CKestrovaDoc& doc, int layout, const CString& name, const CString& outlineKey,
                              CMetaMPage* after, int sizeClass, int placeholder) {
    // Number 15 and unknown numbers, such as 12, fall through to the text-only builder, which
    // takes no size class.
    if ((layout >= 0 && layout <= 9) || layout == kLayoutBlank) {
        return BuildLayoutScreen(doc, layout, name, outlineKey, after, sizeClass, placeholder);
    }
    return AddScreenTextOnly(doc, name, outlineKey, after, placeholder);
}
} // namespace kv
