// The Edit view's link menu: each command goes to the selected object's edit window.
#include "editor/view/EditFrmVw.h"
#include "editor/view/LinkCommandTarget.h"
#include "objects/ComponentBase.h"
#include "platform/ui/window/Wnd.h"

namespace kv::editor {
// Passes the link menu's insert, edit and delete commands to the selected object's window, found
// afresh for each command. LinkCommandsOf yields null when nothing is selected, the object has no
// window, or that window does not implement LinkCommandTarget; the command then does nothing.
LinkCommandTarget* LinkCommandsOf(CComponentBase* object) {
    CWnd* window = object != nullptr ? object->GetWnd() : nullptr;
    return window != nullptr ? dynamic_cast<LinkCommandTarget*>(window) : nullptr;
}
} // namespace kv::editor

void kv::editor::TableLinkCommands::OnLinkInsert() {
    if (kv::editor::LinkCommandTarget* target = kv::editor::LinkCommandsOf(m_view.GetSelectedComponent())) {
        target->OnInsertLink();
    }
}

void kv::editor::TableLinkCommands::OnLinkEdit() {
    if (kv::editor::LinkCommandTarget* target = kv::editor::LinkCommandsOf(m_view.GetSelectedComponent())) {
        target->OnEditLink();
    }
}

void kv::editor::TableLinkCommands::OnLinkDelete() {
    if (kv::editor::LinkCommandTarget* target = kv::editor::LinkCommandsOf(m_view.GetSelectedComponent())) {
        target->OnDeleteLink();
    }
}
