/*
 * Keeps one table of maker functions indexed by type code; registering swaps a slot, and
 * CreateComponent looks the maker up and calls it.
 */
#include "objects/ComponentFactory.h"

#include "objects/ComponentTypes.h"

#include <array>
#include <cstddef>

namespace kv {
namespace {
// A local static, so the table exists, filled with nullptr, even when a registration runs during
// another source's static initialisation.
std::array<ComponentMaker, kHighestComponentType + 1>& Makers() {
    static std::array<ComponentMaker, kHighestComponentType + 1> makers{};
    return makers;
}
} // namespace

ComponentMaker RegisterComponentKind(int typeCode, ComponentMaker maker) {
    if (typeCode < 0 || typeCode > kHighestComponentType) {
        return nullptr;
    }
    ComponentMaker& slot = Makers()[static_cast<std::size_t>(typeCode)];
    ComponentMaker previous = slot;
    slot = maker;
    return previous;
}

ComponentMaker FindComponentMaker(int typeCode) {
    if (typeCode < 0 || typeCode > kHighestComponentType) {
        return nullptr;
    }
    return Makers()[static_cast<std::size_t>(typeCode)];
}

CComponentBase* CreateComponent(int typeCode, CScrollViewEx* canvas) {
    ComponentMaker maker = FindComponentMaker(typeCode);
    return maker ? maker(canvas) : nullptr;
}

ScopedComponentKind::ScopedComponentKind(int typeCode, ComponentMaker maker)
    : m_code(typeCode), m_previous(RegisterComponentKind(typeCode, maker)) {}

// Nested scopes for one code must end in reverse order, or a maker whose scope has ended stays
// registered.
ScopedComponentKind::~ScopedComponentKind() {
    RegisterComponentKind(m_code, m_previous);
}
} // namespace kv
