/*
 * Keeps two tables indexed by type code, one of functions that make editor panels and one of
 * functions that paint their likeness. Registration fills a slot, and objects later look up their
 * own code to get a panel or a picture. An empty slot or a code out of range yields no panel or no
 * painting, which callers answer with a placeholder or by working on their members.
 */
#include "questions/ComponentPanel.h"

#include "questions/ComponentActivity.h"
#include "questions/ComponentQuestion.h"

#include "objects/ComponentBase.h"
#include "objects/ComponentTypes.h"
#include "objects/ObjectPainting.h"
#include "shell/CoursePage.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace kv {
namespace {
// A local static is built on first use, so registering works even while other statics are still
// being initialised. The empty braces set every slot to null, which reads as "not registered".
std::array<PanelMaker, kHighestComponentType + 1>& Makers() {
    static std::array<PanelMaker, kHighestComponentType + 1> makers{};
    return makers;
}
std::array<PanelPainter, kHighestComponentType + 1>& Painters() {
    static std::array<PanelPainter, kHighestComponentType + 1> painters{};
    return painters;
}

// Puts the function in the type code's slot; returns the one it replaces.
template <class F> F Replace(std::array<F, kHighestComponentType + 1>& slots, int typeCode, F next) {
    // The check comes before the cast, since a negative code would become a huge index. A null
    // result therefore means either a code out of range or a slot that was empty.
    if (typeCode < 0 || typeCode > kHighestComponentType) {
        return nullptr;
    }
    F previous = slots[static_cast<std::size_t>(typeCode)];
    slots[static_cast<std::size_t>(typeCode)] = next;
    return previous;
}
} // namespace

PanelPainter RegisterPanelPainter(int typeCode, PanelPainter painter) {
    return Replace(Painters(), typeCode, painter);
}

// False means nothing was drawn, so the caller can still paint its placeholder.
bool PaintPanelLikeness(CDC* dc, const RECT& rect, const CComponentBase& object, bool marks) {
    const int type = object.GetType();
    if (dc == nullptr || type < 0 || type > kHighestComponentType) {
        return false;
    }
    PanelPainter painter = Painters()[static_cast<std::size_t>(type)];
    if (!painter) {
        return false;
    }
    painter(*dc, rect, object, marks);
    return true;
}

PanelMaker RegisterComponentPanel(int typeCode, PanelMaker maker) {
    return Replace(Makers(), typeCode, maker);
}

bool HasComponentPanel(int typeCode) {
    return typeCode >= 0 && typeCode <= kHighestComponentType && Makers()[static_cast<std::size_t>(typeCode)];
}

std::unique_ptr<ComponentPanel> MakeComponentPanel(int typeCode, CComponentBase* owner) {
    if (typeCode < 0 || typeCode > kHighestComponentType) {
        return nullptr;
    }
    PanelMaker maker = Makers()[static_cast<std::size_t>(typeCode)];
    return maker ? maker(owner) : nullptr;
}

namespace {
// Keeps the area at least one pixel wide and high when the object starts beyond the page: with a
// page width of 1000 and a left edge of 1200, the right edge becomes 1201.
RECT PanelAreaOf(const CComponentBase& object) {
    const CRect& r = object.GetRect();
    return RECT{r.left, r.top, std::max<LONG>(r.left + 1, kv::GetCoursePageWidth()),
                std::max<LONG>(r.top + 1, kv::GetCoursePageHeight())};
}
} // namespace

void PaintQuestionPlaceholder(CDC* dc, const CComponentBase& object) {
    if (dc == nullptr) {
        return;
    }
    PaintPlaceholder(*dc, PanelAreaOf(object), ComponentKindLabel(object.GetType()));
}

// When the result is false, the rectangle passed in is left untouched.
bool OpaquePanelArea(const CComponentBase& object, RECT& out) {
    if (dynamic_cast<const CComponentQuestion*>(&object) == nullptr &&
        dynamic_cast<const CComponentActivity*>(&object) == nullptr) {
        return false;
    }
    out = PanelAreaOf(object);
    return true;
}
} // namespace kv
