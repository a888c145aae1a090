/*
 * Picks the screens to print one after another and works out where each goes on the paper.
 * PrintPagePicker holds the lists and the choice; Next moves its counters forward on each call, so
 * one picker serves one run through the job, while PageCount changes nothing. PrintRenderSize and
 * PlacePrintedScreen share PrintAtBaseSize, which sets question and activity screens apart from
 * those at the course page size.
 */
#include "editor/course/PrintPages.h"

#include "document/MetaMPage.h"
#include "document/PageTypes.h"

#include <algorithm>

namespace kv::editor {

namespace {
bool PrintAtBaseSize(const CMetaMPage* screen) {
    const int t = screen->GetType();
    return t == kv::pt_question || t == kv::pt_branching_question || t == kv::pt_activity;
}
constexpr int kPrintLeft = 400;
constexpr int kPrintTop = 250;
} // namespace

bool IsPrintableScreen(const CMetaMPage* screen) {
    if (screen == nullptr) {
        return false;
    }
    switch (screen->GetType()) {
    case kv::pt_document:
    case kv::pt_question:
    case kv::pt_branching_question:
    case kv::pt_activity:
    case kv::pt_asmt_document:
        return true;
    case kv::pt_folder:
        return screen->MainMenu == 1;
    default:
        return false;
    }
}

CSize PrintRenderSize(const CMetaMPage* screen, CSize coursePage) {
    if (screen != nullptr && PrintAtBaseSize(screen)) {
        // PlacePrintedScreen uses this same size for the same kinds. Change both together, or the
        // picture is stretched out of proportion.
        return CSize(1008, 680);
    }
    return coursePage;
}

PrintPagePicker::PrintPagePicker(PrintLists lists, const PrintChoice& choice, CMetaMPage* current)
    : m_lists(std::move(lists)), m_choice(choice), m_current(current) {}

int PrintPagePicker::PageCount() const {
    if (m_choice.currentOnly) {
        return 1;
    }
    if (m_choice.range) {
        return m_choice.to;
    }
    int count = 0;
    auto less = [](const std::vector<CMetaMPage*>& l) {
        // Leaves out the folder at the front; without the test an empty list would count as -1.
        return l.empty() ? 0 : static_cast<int>(l.size()) - 1;
    };
    count += m_choice.courseScreens ? static_cast<int>(m_lists.main.size()) : 0;
    count += m_choice.glossaryScreens ? less(m_lists.glossary) : 0;
    count += m_choice.popupScreens ? less(m_lists.popups) : 0;
    return count;
}

// n counts from 1 and only printable screens are counted: if the second of three entries is not
// printable, n = 2 gives the third. A skip of 1 passes over the folder at the front. Null when
// there are fewer than n.
CMetaMPage* PrintPagePicker::NthPrintable(const std::vector<CMetaMPage*>& list, int n, int skip) const {
    int seen = 0;
    for (size_t i = static_cast<size_t>(skip); i < list.size(); ++i) {
        if (IsPrintableScreen(list[i]) && ++seen == n) {
            return list[i];
        }
    }
    return nullptr;
}

CMetaMPage* PrintPagePicker::Next(bool& more) {
    more = false;
    if (m_done) {
        return nullptr;
    }
    if (m_choice.currentOnly) {
        m_done = true;
        return m_current;
    }
    if (m_choice.range) {
        // Page 0 means that nothing has been handed out yet, so the first call starts at from and
        // later ones step by one.
        m_page = m_page == 0 ? m_choice.from : m_page + 1;
        if (m_page > m_choice.to) {
            m_done = true;
            return nullptr;
        }
        more = m_page < m_choice.to;
        const int mainCount = static_cast<int>(m_lists.main.size());
        const int glossaryCount = static_cast<int>(m_lists.glossary.size());
        if (m_page <= mainCount) {
            return NthPrintable(m_lists.main, m_page, 0);
        }
        // Pages run on from the main list to the glossary and then to the popups. With 5 main
        // entries and 4 glossary entries, folder included, page 7 gives k = 2, the second glossary
        // screen, and page 9 gives k = 4 and so popup 4 - 4 + 1 = 1.
        const int k = m_page - mainCount;
        if (k <= glossaryCount - 1) {
            return NthPrintable(m_lists.glossary, k, 1);
        }
        return NthPrintable(m_lists.popups, k - glossaryCount + 1, 1);
    }
    // Popups are used up before the glossary starts. m_main begins at -1 and the other two
    // counters at 0, so the increment first gives index 0 in the main list but index 1, past the
    // folder, in the others.
    CMetaMPage* screen = nullptr;
    if (m_choice.courseScreens && m_main + 1 < static_cast<int>(m_lists.main.size())) {
        screen = m_lists.main[static_cast<size_t>(++m_main)];
    } else if (m_choice.popupScreens && m_popup + 1 < static_cast<int>(m_lists.popups.size())) {
        screen = m_lists.popups[static_cast<size_t>(++m_popup)];
    } else if (m_choice.glossaryScreens && m_glossary + 1 < static_cast<int>(m_lists.glossary.size())) {
        screen = m_lists.glossary[static_cast<size_t>(++m_glossary)];
    }
    if (screen == nullptr) {
        m_done = true;
        return nullptr;
    }
    // Set for the last screen as well; the end shows only in the following call, which returns
    // null with more false.
    more = true;
    return screen;
}

PrintPlacement PlacePrintedScreen(const CMetaMPage* screen, int printableWidth, int printableHeight,
                                  CSize coursePage) {
    const int wp = std::max(1, printableWidth);
    const int hp = std::max(1, printableHeight);
    const bool base = screen != nullptr && PrintAtBaseSize(screen);
    const CSize page = base ? CSize(1008, 680) : coursePage;
    // Integer division keeps the scale whole: a width of 4800 gives 4, and a width under 1008
    // gives 0, which leads to the fitting below.
    const int s = wp / 1008;
    int width = page.cx * s;
    int height = page.cy * s;
    // The margins of a large page, or a quarter of a small one on each side.
    const int left = wp > 4 * kPrintLeft ? kPrintLeft : wp / 4;
    const int top = hp > 4 * kPrintTop ? kPrintTop : hp / 4;
    if (s == 0 || width > wp || height > hp) {
        // An area of 800 by 600 has margins of 200 and 150, so a 1008 by 680 page gets the factors
        // 400/1008 and 300/680. The smaller, about 0.397, is used both ways to keep the
        // proportions. The lower bound of 1 prevents division by zero for an empty page size.
        const double fx = static_cast<double>(wp - 2 * left) / std::max<LONG>(1, page.cx);
        const double fy = static_cast<double>(hp - 2 * top) / std::max<LONG>(1, page.cy);
        const double f = std::max(0.0, std::min(fx, fy));
        width = static_cast<int>(page.cx * f);
        height = static_cast<int>(page.cy * f);
    }
    PrintPlacement placement;
    if (base) {
        const int x = (wp - width) / 2;
        const int y = (hp - height) / 2;
        placement.picture = CRect(x, y, x + width, y + height);
    } else {
        placement.picture = CRect(left, top, left + width, top + height);
    }
    placement.caption = CPoint(placement.picture.left, placement.picture.bottom);
    return placement;
}

CString PrintCaption(int number, const CString& name) {
    return CString::Formatted(u"Screen %d - %s", number, name);
}

} // namespace kv::editor
