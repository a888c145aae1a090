// Registration of the list view, tree view and tab control classes.
#include "platform/ui/ListViewClass.h"
#include "platform/ui/NativePeer.h"
#include "platform/ui/TreeViewClass.h"

namespace kv::ui {
void RegisterTabControlClass();
void RegisterToolTipClass();

void RegisterCommonControls() {
    RegisterListViewClass();
    RegisterTreeViewClass();
    RegisterTabControlClass();
    RegisterToolTipClass();
}
} // namespace kv::ui
