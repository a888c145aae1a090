// The edit window of a selected object, as the Edit view's commands on the selection reach it.
#include "editor/view/SelectionCommandTarget.h"

#include "objects/ComponentBase.h"
#include "platform/ui/window/Wnd.h"

namespace kv::editor {
SelectionCommandTarget* SelectionCommandsOf(CComponentBase* object) {
    CWnd* window = object != nullptr ? object->GetWnd() : nullptr;
    return window != nullptr ? dynamic_cast<SelectionCommandTarget*>(window) : nullptr;
}
} // namespace kv::editor
