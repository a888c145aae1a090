#include "questions/ComponentPanel.h"

#include "objects/ComponentTypes.h"

#include <array>
#include <cstddef>

namespace kv {
namespace {
std::array<PanelMaker, kHighestComponentType + 1>& Makers() {
    static std::array<PanelMaker, kHighestComponentType + 1> makers{};
    return makers;
}
} // namespace

PanelMaker RegisterComponentPanel(int typeCode, PanelMaker maker) {
    if (typeCode < 0 || typeCode > kHighestComponentType) {
        return nullptr;
    }
    PanelMaker& slot = Makers()[static_cast<std::size_t>(typeCode)];
    PanelMaker previous = slot;
    slot = maker;
    return previous;
}

std::unique_ptr<ComponentPanel> MakeComponentPanel(int typeCode, CComponentBase* owner) {
    if (typeCode < 0 || typeCode > kHighestComponentType) {
        return nullptr;
    }
    PanelMaker maker = Makers()[static_cast<std::size_t>(typeCode)];
    return maker ? maker(owner) : nullptr;
}
} // namespace kv
