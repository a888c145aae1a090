#include "editor/windows/EditWindowKinds.h"

#include "editor/windows/CaptionWindows.h"
#include "editor/windows/ShapeWindows.h"
#include "editor/windows/WndTable.h"
#include "editor/windows/WndTextbox.h"
#include "objects/ComponentTypes.h"

#include <memory>

namespace kv::editor {
namespace {
template <class Window> std::unique_ptr<kv::ObjectWindow> MakeWindow(CComponentBase* owner) {
    return std::make_unique<Window>(owner);
}
} // namespace

void RegisterEditWindows() {
    kv::RegisterObjectWindow(kv::kRectangle, &MakeWindow<CWndRectangle>);
    kv::RegisterObjectWindow(kv::kEllipse, &MakeWindow<CWndEllipse>);
    kv::RegisterObjectWindow(kv::kButton, &MakeWindow<CWndButton>);
    kv::RegisterObjectWindow(kv::kLink, &MakeWindow<CWndLink>);
    kv::RegisterObjectWindow(kv::kTextbox, &MakeWindow<CWndTextbox>);
    kv::RegisterObjectWindow(kv::kTopicLabel, &MakeWindow<CWndTextbox>);
    kv::RegisterObjectWindow(kv::kTable, &MakeWindow<CWndTable>);
}
} // namespace kv::editor
