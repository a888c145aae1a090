/*
 * Resizes the objects on the course's screens by one factor and pulls those that then overrun the
 * page back inside it. RescaleCourseLayout reads the bar heights from the layout once and passes
 * them to RescaleScreen for each screen it handles; the page size is read there, so it must
 * already be the new one.
 */
#include "editor/screens/CourseRescale.h"

#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "document/PageTypes.h"
#include "editor/screens/ElementLayout.h"
#include "objects/ComponentBase.h"
#include "shell/CoursePage.h"

#include <algorithm>

namespace kv::editor {
namespace {
// Types listed here are left untouched. A type that is not listed gets scaled, so a new fixed-size
// type has to be entered.
bool KeepsItsRectangle(int type) {
    static constexpr int kKept[] = {0, 1, 2, 3, 4, 18, 20, 24, 29, 30, 31, 32, 33, 34, 35, 36, 43, 44, 49};
    return std::find(std::begin(kKept), std::end(kKept), type) != std::end(kKept);
}

void RescaleScreen(CMetaMPage* screen, float scale, int topHeight, int navHeight) {
    const int w = kv::GetCoursePageWidth();
    const int h = kv::GetCoursePageHeight();
    for (POSITION pos = screen->Components.GetHeadPosition(); pos != nullptr;) {
        CComponentBase* c = screen->Components.GetNext(pos);
        if (KeepsItsRectangle(c->GetType())) {
            continue;
        }
        CRect r = c->GetRect();
        // Only the size is scaled, while the top left corner stays: left 100 and right 300 at 1.5
        // give 200 * 1.5 + 100 = 400. The cast drops fractions.
        r.right = static_cast<int>(static_cast<double>(r.right - r.left) * scale + r.left);
        r.bottom = static_cast<int>(static_cast<double>(r.bottom - r.top) * scale + r.top);
        if (r.right > w) {
            r.OffsetRect(w - r.right, 0);
            if (r.left < 0) {
                r.right += r.left;
                r.left = 0;
            }
        }
        // An object past the page's end moves up to rest above the navigation bar: page height 700
        // and bar 60 put its bottom at 640. If it then starts above the top bar's height, its top
        // is cut there, which makes it shorter.
        if (r.bottom > h) {
            r.OffsetRect(0, (h - navHeight) - r.bottom);
            if (r.top < topHeight) {
                r.top = topHeight;
            }
        }
        c->SetPosition(r, TRUE);
    }
}
} // namespace

void RescaleCourseLayout(CKestrovaDoc& doc, ElementLayout& layout, float scale) {
    CRect top;
    CRect nav;
    if (!doc.HideTopBar) {
        top = layout.GetElementRect({}, kElemTopBar);
    }
    if (!doc.HideNavigationBar) {
        nav = layout.GetElementRect({}, kElemNavigationBar);
    }
    if (doc.SwapTopAndNavigationBars) {
        top = nav;
    }
    for (POSITION pos = doc.Screens.GetHeadPosition(); pos != nullptr;) {
        CMetaMPage* screen = doc.Screens.GetNext(pos);
        if (screen == nullptr) {
            break;
        }
        RescaleScreen(screen, scale, top.Height(), nav.Height());
    }
    for (POSITION pos = doc.GlossaryScreens.GetHeadPosition(); pos != nullptr;) {
        if (CMetaMPage* screen = doc.GlossaryScreens.GetNext(pos)) {
            RescaleScreen(screen, scale, top.Height(), nav.Height());
        }
    }
    for (POSITION pos = doc.PopupScreens.GetHeadPosition(); pos != nullptr;) {
        CMetaMPage* screen = doc.PopupScreens.GetNext(pos);
        if (screen == nullptr) {
            continue;
        }
        const int type = screen->GetType();
        // Questions and activities in the popup list keep their layout; the two loops above have
        // no such exception.
        if (type != kv::pt_question && type != kv::pt_branching_question && type != kv::pt_activity) {
            RescaleScreen(screen, scale, top.Height(), nav.Height());
        }
    }
}
} // namespace kv::editor
