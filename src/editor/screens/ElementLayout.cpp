/*
 * Works out where the standard parts of a course page stand, from theme records laid out for a
 * base page size, the real page size and the document's options. GetElementRect is the entry
 * point: it looks up the part's earlier rectangle, picks a helper by code and moves the result
 * onto the page. Helpers call it again for parts they lean on, such as the bar behind the logo.
 * Button codes read the table that LayoutNavButtons writes, so that table has to be current first.
 */
#include "editor/screens/ElementLayout.h"

#include "document/KestrovaDoc.h"
#include "editor/screens/TextMeasurer.h"
#include "editor/screens/Truncate.h"
#include "objects/ComponentTypes.h"
#include "objects/pictures/ComponentBackgroundImage.h"
#include "platform/base/strings/TextNumbers.h"
#include "settings/themes/ButtonsFromXML.h"
#include "settings/themes/SundryControlsFromXML.h"
#include "shell/CoursePage.h"
#include "shell/Scaling.h"
#include "shell/Vocabularies.h"

#include <array>

namespace kv::editor {
namespace {
// The compaction order and, for the first seven, the table entries they give their places to.
constexpr int kCompactionOrder[] = {kElemNext,     kElemBack, kElemMenu,    kElemQuit,
                                    kElemGlossary, kElemHelp, kElemOutline, kElemSearch};
constexpr int kPlaceEntries[] = {kBtnNext, kBtnBack, kBtnMenu, kBtnQuit, kBtnGlossary, kBtnHelp, kBtnOutline};

} // namespace

// The negative sign asks GDI for character height rather than cell height, at 96 dots per inch.
// Adding 36, half the divisor, rounds to the nearest: 11 points give (1056 + 36) / 72 = 15,
// returned as -15.
int FontHeightForPoints(int points) {
    return -((points * 96 + 36) / 72);
}

// Page size, scales and background state are taken once here, so an object made before a change of
// course size goes on using the old values.
ElementLayout::ElementLayout(CKestrovaDoc& doc, TextMeasurer& measurer, const BackgroundLayoutState& state)
    : m_doc(doc), m_measurer(measurer), m_state(state), m_w(kv::GetCoursePageWidth()),
      m_h(kv::GetCoursePageHeight()), m_ws(kv::GetWidthScale()), m_hs(kv::GetHeightScale()),
      m_s(kv::GetMaxScale()) {}

bool ElementLayout::Swapped() const {
    return m_doc.SwapTopAndNavigationBars != 0;
}
bool ElementLayout::ShrinkShown() const {
    return m_doc.Buttons[kBtnShrink].Use != 0;
}

// On failure out is left untouched, which lets a caller such as Bar put default values there
// beforehand and ignore the result.
bool ElementLayout::Control(int type, int orientation, int layout, int out[4]) const {
    const SundryControlFromXML* c = m_doc.SundryControls ? m_doc.SundryControls->FindControl(type) : nullptr;
    if (c == nullptr) {
        return false;
    }
    const int size = m_doc.NavButtonSize >= 0 && m_doc.NavButtonSize <= 2 ? m_doc.NavButtonSize : 2;
    for (int field = kFieldLeft; field <= kFieldHeight; ++field) {
        out[field] = c->Get(size, orientation, field, layout);
    }
    return true;
}

void ElementLayout::LayoutNavButtons() {
    for (int i = 0; i < kNavButtonCount; ++i) {
        const bool sundry = i >= kBtnDone && i <= kBtnPrint;
        const ButtonsFromXML* set = sundry ? m_doc.SundryButtonSet.get() : m_doc.NavButtonSet.get();
        const ButtonFromXML* record = set ? set->FindButton(i) : nullptr;
        if (record == nullptr) {
            continue;
        }
        CRect r;
        r.left = record->m_nLeft;
        // Tops are stored for the base page, so the whole extra height is added and the button
        // keeps its distance from the bottom edge: on a page 100 taller it moves down 100.
        r.top = record->m_nTop + (m_h - kBasePageHeight);
        r.right = r.left + record->m_nWidth;
        r.bottom = r.top + record->m_nHeight;
        if (r.left >= kBasePageWidth / 2) {
            r.left += m_w - kBasePageWidth;
            r.right = r.left + record->m_nWidth;
        }
        if (Swapped() && i <= kBtnGrow) {
            r.top = Truncate(m_hs * 3);
            r.bottom = r.top + record->m_nHeight;
        }
        if (i == kBtnPrint) {
            // The bar asked for is the one at the bottom of the page, computed without earlier
            // objects; a button reaching into it is lifted to end 3 above its top.
            const CRect bar = GetElementRect({}, Swapped() ? kElemTopBar : kElemNavigationBar);
            if (r.bottom > bar.top) {
                r.top = bar.top - record->m_nHeight - 3;
                r.bottom = r.top + record->m_nHeight;
            }
            m_doc.TopBarHeight = bar.Height();
        }
        m_doc.Buttons[i].Rect = r;
    }
}

CRect ElementLayout::OldRect(const std::vector<CComponentBase*>& old, int code) const {
    // An empty rectangle tells the callers there is no earlier place to respect, as after a reset
    // or a change of page size.
    if (m_state.reset || m_state.width != m_w || m_state.height != m_h) {
        return CRect();
    }
    for (CComponentBase* c : old) {
        auto* part = dynamic_cast<CComponentBackgroundImage*>(c);
        if (part != nullptr && part->GetPartNumber() == code) {
            return CRect(part->GetRect());
        }
    }
    return CRect();
}

// The button takes the k-th place of the list when k of its predecessors are shown, its own
// entry when all are.
CRect ElementLayout::Compacted(int code, const CRect& old) const {
    const bool menuBased = m_doc.MultipleTopicCourse == 1;
    auto shown = [&](int elem) {
        switch (elem) {
        case kElemMenu:
            return m_doc.Buttons[kBtnMenu].Use && menuBased;
        case kElemHelp:
            return m_doc.Buttons[kBtnHelp].Use && m_doc.UseHelp != 0;
        default:
            return m_doc.Buttons[kv::GetNavButtonIndex(elem)].Use != 0;
        }
    };
    int position = 0;
    // The loop has no end check, so the code must be in the list; GetElementRect passes only those
    // eight.
    while (kCompactionOrder[position] != code) {
        ++position;
    }
    int k = 0;
    for (int p = 0; p < position; ++p) {
        k += shown(kCompactionOrder[p]) ? 1 : 0;
    }
    const CRect own(m_doc.Buttons[kv::GetNavButtonIndex(code)].Rect);
    // For Quit, at position 3, with Menu hidden and Next and Back shown, k is 2 and Quit takes the
    // Menu entry's place. When k differs from position it is at most 6, so the seven-entry table
    // is not overrun.
    const CRect out = k == position ? own : CRect(m_doc.Buttons[kPlaceEntries[k]].Rect);
    if (old.IsRectEmpty() || old == out) {
        return out;
    }
    if (code != kElemNext) {
        // An old rectangle equal to one of these places counts as put there by an earlier
        // compaction and gives way to the new place; any other is kept.
        for (int j = 0; j <= position && j < static_cast<int>(std::size(kPlaceEntries)); ++j) {
            if (old == CRect(m_doc.Buttons[kPlaceEntries[j]].Rect)) {
                return out;
            }
        }
    }
    return old;
}

CRect ElementLayout::Bar(int code, const CRect& old) {
    // These defaults, a strip 60 high along the full base width, stay in force when the theme
    // lacks the control.
    int v[4] = {0, code == kElemTopBar ? 0 : kBasePageHeight - 60, kBasePageWidth, 60};
    Control(code == kElemTopBar ? kControlTopBar : kControlNavBar, 0, ShrinkShown() ? 1 : 0, v);
    CRect r;
    r.left = v[kFieldLeft];
    r.right = (m_w - kBasePageWidth) + v[kFieldWidth] + v[kFieldLeft];
    const int height = v[kFieldHeight];
    if (code == kElemTopBar) {
        r.top = v[kFieldTop];
        r.bottom = r.top + height;
        if (Swapped()) {
            r.top = m_h - height;
            r.bottom = m_h;
        }
    } else {
        r.top = v[kFieldTop] + (m_h - kBasePageHeight);
        r.bottom = r.top + height;
        if (Swapped()) {
            r.top = 0;
            r.bottom = height;
        }
    }
    const CRect out = old.IsRectEmpty() || old == r ? r : old;
    // Here TopBarHeight takes the height of the bar that stands at the top of the page: the top
    // bar normally, the navigation bar after a swap. The logo is sized from it.
    if ((code == kElemTopBar) != Swapped()) {
        m_doc.TopBarHeight = out.Height();
    }
    return out;
}

CRect ElementLayout::ProgressBar(const std::vector<CComponentBase*>& old, const CRect& oldRect) {
    const CRect nav = GetElementRect(old, kElemNavigationBar);
    const BOOL vertical = m_doc.ProgressBarVertical != 0;
    const BOOL shrink = ShrinkShown();
    int v[4] = {};
    if (!Control(kControlProgressBar, vertical ? 1 : 0, shrink ? 1 : 0, v)) {
        return CRect();
    }
    CRect r(v[kFieldLeft], v[kFieldTop], v[kFieldLeft] + v[kFieldWidth], v[kFieldTop] + v[kFieldHeight]);
    if (!vertical) {
        bool all = true;
        for (int elem : kCompactionOrder) {
            const int i = kv::GetNavButtonIndex(elem);
            all = all && m_doc.Buttons[i].Use && (elem != kElemMenu || m_doc.MultipleTopicCourse == 1) &&
                  (elem != kElemHelp || m_doc.UseHelp != 0);
        }
        // Only when all eight buttons show does the horizontal bar get a new width, 0.77 of the
        // theme width times the width scale: 210 becomes about 161 at scale 1.
        if (all) {
            r.right = r.left + Truncate(0.77f * m_ws * static_cast<float>(v[kFieldWidth]));
        }
    }
    // The bar is centred on the navigation bar and the control's own top is ignored: with the
    // navigation bar from 540 to 600 and a height of 20, it runs from 560 to 579.
    r.top = (nav.top + nav.bottom) / 2 - v[kFieldHeight] / 2;
    r.bottom = r.top + v[kFieldHeight] - 1;
    // A moved progress bar keeps its place only while orientation and shrink layout match those
    // recorded at the last call. The comparison must come before the two fields are overwritten
    // below, or a change would go unnoticed.
    const bool sameVariant =
        (m_doc.ProgressBarVerticalShown != 0) == vertical && (m_doc.BarsMoved != 0) == shrink;
    const CRect out = !oldRect.IsRectEmpty() && oldRect != r && sameVariant ? oldRect : r;
    m_doc.ProgressBarVerticalShown = vertical;
    m_doc.BarsMoved = shrink;
    return out;
}

CRect ElementLayout::Timer(const CRect& old) const {
    const int layout = ShrinkShown() ? 1 : 0;
    int v[4] = {};
    int a[4] = {};
    if (!Control(kControlTimer, 0, layout, v) || !Control(kControlTimer, 0, 1 - layout, a)) {
        return CRect();
    }
    CRect r;
    r.left = Truncate(m_ws * static_cast<float>(v[kFieldLeft]));
    r.top = v[kFieldTop] + (m_h - kBasePageHeight);
    r.right = r.left + v[kFieldWidth];
    r.bottom = r.top + v[kFieldHeight];
    // A swap mirrors the timer top to bottom: on a page 600 high, 550 to 580 becomes 20 to 50.
    if (Swapped()) {
        r.top = m_h - r.bottom;
        r.bottom = r.top + v[kFieldHeight];
    }
    CRect other;
    other.left = Truncate(m_ws * static_cast<float>(a[kFieldLeft]));
    other.top = Truncate(m_hs * static_cast<float>(a[kFieldTop]));
    other.right = other.left + a[kFieldWidth];
    other.bottom = other.top + a[kFieldHeight];
    if (Swapped()) {
        other.top = m_h - other.bottom;
        other.bottom = other.top + a[kFieldHeight];
    }
    // An old rectangle equal to either computed one gives way to the current layout's place; one
    // that matches neither is kept.
    return old.IsRectEmpty() || old == r || old == other ? r : old;
}

CRect ElementLayout::CourseName(const CRect& old) const {
    CString text = m_doc.CourseName;
    text.Trim();
    if (text.IsEmpty()) {
        text = u"Course Name";
    }
    text += u" ";
    const int points = kv::LeadingInt(m_doc.FontSizePoints[1]);
    const CSize extent = m_measurer.MeasureLine(text, m_doc.FontName[1], FontHeightForPoints(points), 700);
    const int height = static_cast<int>(1.5 * points);
    CRect r;
    r.left = m_w / 2 - extent.cx / 2;
    r.top = 0;
    if (Swapped()) {
        r.top = Truncate(static_cast<float>(m_h) - 30 * m_s - static_cast<float>(height / 2));
    }
    r.right = r.left + extent.cx;
    r.bottom = r.top + height;
    // Only the old position is kept and the size stays the new one, because the name or its font
    // may have changed.
    if (!old.IsRectEmpty() && old != r) {
        r.OffsetRect(old.left - r.left, old.top - r.top);
    }
    return r;
}

CRect ElementLayout::Banner(const CRect& old) const {
    const int points = kv::LeadingInt(m_doc.FontSizePoints[4]) + 2;
    const CSize extent =
        m_measurer.MeasureLine(CString(u"Banner Name "), m_doc.FontName[4], FontHeightForPoints(points), 400);
    int t = 60;
    int bar[4] = {};
    if (Control(kControlTopBar, 0, ShrinkShown() ? 1 : 0, bar)) {
        t = bar[kFieldHeight];
    }
    CRect r;
    r.left = Truncate(static_cast<float>(m_w - extent.cx) - 8 * m_s);
    // The banner ends 5 scaled units above the lower edge of a bar at the top, or starts 5 below
    // the upper edge of one at the bottom. With t 60, text 20 high and scale 1 it runs from 35 to
    // 55.
    r.top = Swapped() ? Truncate(static_cast<float>(m_h) - (static_cast<float>(t) - 5 * m_hs))
                      : Truncate(static_cast<float>(t) - 5 * m_hs - static_cast<float>(extent.cy));
    r.right = r.left + extent.cx;
    r.bottom = r.top + extent.cy;
    return old.IsRectEmpty() || old == r ? r : old;
}

CRect ElementLayout::QuestionBox(int code) const {
    struct Box {
        int code;
        int top;
        int topRemoved;
        int height; // of the box, or of the short boxes 25 and 26
        bool shortBox;
    };
    static constexpr Box kBoxes[] = {
        {20, 100, 40, 38, false},   {21, 139, 79, 39, false}, {22, 139, 79, 104, false},
        {23, 262, 202, 317, false}, {25, 194, 134, 15, true}, {26, 228, 168, 15, true},
    };
    // What counts is the bar at the top of the page, which is the navigation bar after a swap.
    const bool removed =
        (m_doc.RemoveTopBarSpace && !Swapped()) || (m_doc.RemoveNavigationBarSpace && Swapped());
    for (const Box& b : kBoxes) {
        if (b.code != code) {
            continue;
        }
        CRect r;
        r.left = Truncate(39 * m_ws);
        r.top = Truncate(static_cast<float>(removed ? b.topRemoved : b.top) * m_hs);
        r.right = b.shortBox ? Truncate(static_cast<float>(r.left) + 155 * m_ws) : Truncate(967 * m_ws);
        r.bottom = Truncate(static_cast<float>(r.top) + static_cast<float>(b.height) * m_hs);
        // The bottom panel is held to at least 110 high, starting 10 further up. At a height scale
        // of 0.3 it would be about 95 high from 78, and becomes 110 high from 68.
        if (code == kElemBottomPanel && r.Height() < 110) {
            r.top -= 10;
            r.bottom = r.top + 110;
        }
        return r;
    }
    return CRect();
}

CRect ElementLayout::ContentArea(int code) const {
    // The lower margin follows a fixed button scale: 50 percent leaves 30 of 60 at layout scale 1.
    // Automatic button size counts as 100 percent.
    const float f = m_doc.AutoNavButtonSize ? 1.0f : static_cast<float>(m_doc.NavButtonScale) / 100.0f;
    // Both kinds of area stand inside the theme's page frame.
    CRect r;
    if (code == kElemQuestionContent) {
        r = CRect(kFrameInsetLeft, Truncate(60 * m_s), m_w - kFrameInsetRight,
                  Truncate(static_cast<float>(m_h) - 60 * f * m_s));
    } else {
        r = CRect(kFrameInsetLeft, Truncate(61 * m_hs), m_w - kFrameInsetRight,
                  Truncate(static_cast<float>(m_h) - 61 * f * m_hs));
    }
    const bool top = m_doc.RemoveTopBarSpace != 0;
    const bool nav = m_doc.RemoveNavigationBarSpace != 0;
    if (!Swapped()) {
        if (top) {
            r.top = 0;
        }
        if (nav) {
            r.bottom = m_h;
        }
    } else if (nav) {
        r.top = 0;
        if (top) {
            r.bottom = m_h;
        }
    }
    return r;
}

// A sundry button's record scaled from its bottom right corner (its top by topScale).
CRect ElementLayout::ScaledSundryButton(const ButtonFromXML& b, float topScale) const {
    CRect r;
    // Only the place is scaled, not the size: top 400 and height 30 at scale 1.5 give a bottom of
    // 630 and a top of 600.
    r.bottom = Truncate(static_cast<float>(b.m_nTop) * topScale + static_cast<float>(b.m_nHeight));
    r.top = r.bottom - b.m_nHeight;
    r.right = Truncate(static_cast<float>(b.m_nLeft) * m_s + static_cast<float>(b.m_nWidth));
    r.left = r.right - b.m_nWidth;
    return r;
}

CRect ElementLayout::Done(const std::vector<CComponentBase*>& old, const CRect& oldRect) {
    const ButtonFromXML* b = m_doc.SundryButtonSet ? m_doc.SundryButtonSet->FindButton(kBtnDone) : nullptr;
    if (b == nullptr) {
        return oldRect;
    }
    const CRect box = GetElementRect(old, kElemBottomPanel);
    CRect r = ScaledSundryButton(*b, m_s);
    if (r.bottom > box.bottom) {
        r.bottom = Truncate(static_cast<float>(box.bottom) - 3 * m_s);
        r.top = r.bottom - b->m_nHeight;
    }
    if (r.right > box.right) {
        r.right = Truncate(static_cast<float>(box.right) - 3 * m_s);
        r.left = r.right - b->m_nWidth;
    }
    return oldRect.IsRectEmpty() || oldRect == r ? r : oldRect;
}

CRect ElementLayout::SundryButton(const std::vector<CComponentBase*>& old, const CRect& oldRect) {
    const ButtonFromXML* b = m_doc.SundryButtonSet ? m_doc.SundryButtonSet->FindButton(kBtnSearch) : nullptr;
    if (b == nullptr) {
        return oldRect;
    }
    // This button falls back on Done's bottom line, or on the space to its left, when its own
    // record would pass the panel, so Done's rectangle is needed first.
    const CRect done = GetElementRect(old, kElemDone);
    const CRect box = GetElementRect(old, kElemBottomPanel);
    CRect r = ScaledSundryButton(*b, m_hs);
    if (r.bottom > box.bottom) {
        r.bottom = done.bottom;
        r.top = r.bottom - b->m_nHeight;
    }
    if (r.right > box.right) {
        r.right = Truncate(static_cast<float>(done.left) - 3 * m_s);
        r.left = r.right - b->m_nWidth;
    }
    return oldRect.IsRectEmpty() || oldRect == r ? r : oldRect;
}

CRect ElementLayout::PutOnPage(CRect r) const {
    const int w = r.Width();
    const int h = r.Height();
    // Each edge is corrected by moving, so the size is kept. Right goes before left, so an object
    // too wide for the page ends with its left edge on it: 900 wide on 800 gets a left of -102,
    // then 2 at scale 1.
    if (r.right > m_w) {
        r.right = Truncate(static_cast<float>(m_w) - 2 * m_ws);
        r.left = r.right - w;
    }
    if (r.left < 0) {
        r.left = Truncate(2 * m_ws);
        r.right = r.left + w;
    }
    if (r.bottom > m_h) {
        r.bottom = Truncate(static_cast<float>(m_h) - 3 * m_s);
        r.top = r.bottom - h;
    }
    if (r.top < 0) {
        r.top = Truncate(3 * m_s);
        r.bottom = r.top + h;
    }
    return r;
}

// This is more than a query: asking for a bar or the progress bar also updates layout fields of
// the document.
CRect ElementLayout::GetElementRect(const std::vector<CComponentBase*>& old, int code) {
    if (!m_doc.NavButtonSet || !m_doc.SundryButtonSet) {
        return CRect();
    }
    const CRect oldRect = OldRect(old, code);
    const bool button = (code >= kElemNext && code <= kElemGrow) || code == kElemSearch;
    if (button) {
        const int index = kv::GetNavButtonIndex(code);
        const ButtonsFromXML* set =
            index >= kBtnDone ? m_doc.SundryButtonSet.get() : m_doc.NavButtonSet.get();
        if (set->FindButton(index) == nullptr) {
            return PutOnPage(oldRect);
        }
    }
    CRect r;
    switch (code) {
    case kElemNext:
    case kElemBack:
    case kElemQuit:
    case kElemHelp:
    case kElemMenu:
    case kElemGlossary:
    case kElemOutline:
    case kElemSearch:
        r = Compacted(code, oldRect);
        break;
    case kElemShrink:
    case kElemGrow: {
        const CRect own(m_doc.Buttons[kv::GetNavButtonIndex(code)].Rect);
        r = oldRect.IsRectEmpty() || oldRect == own ? own : oldRect;
        break;
    }
    case kElemTopBar:
    case kElemNavigationBar:
        r = Bar(code, oldRect);
        break;
    case kElemPage:
        r = CRect(0, 0, m_w, m_h);
        break;
    case kElemProgressBar:
        r = ProgressBar(old, oldRect);
        break;
    case kElemTimer:
        r = Timer(oldRect);
        break;
    case kElemLogo: {
        // Without a swap this call also stores the top bar's height, so it must come before
        // TopBarHeight is read. At 60 the logo's inset is 4 and its height 60 - 9 = 51.
        const CRect top = GetElementRect(old, kElemTopBar);
        const int h = m_doc.TopBarHeight;
        r.left = static_cast<int>(0.08 * h);
        r.top = top.top + static_cast<int>(0.08 * h);
        r.right = Truncate(static_cast<float>(r.left) + 50 * m_s);
        r.bottom = r.top + h - static_cast<int>(0.16 * h);
        r = oldRect.IsRectEmpty() || oldRect == r ? r : oldRect;
        break;
    }
    case kElemCourseName:
        r = CourseName(oldRect);
        break;
    case kElemBanner:
        r = Banner(oldRect);
        break;
    case kElemQuestionBar:
    case kElemTopPanelShort:
    case kElemTopPanel:
    case kElemBottomPanel:
    case kElemTileRow1:
    case kElemTileRow2:
        r = QuestionBox(code);
        r = oldRect.IsRectEmpty() || oldRect == r ? r : oldRect;
        break;
    case kElemDone:
        r = Done(old, oldRect);
        break;
    case kElemSundryButton:
        r = SundryButton(old, oldRect);
        break;
    case kElemQuestionContent:
    case kElemActivityContent:
    case kElemActivityContent2:
        r = ContentArea(code);
        break;
    default:
        return CRect();
    }
    return PutOnPage(r);
}
} // namespace kv::editor
