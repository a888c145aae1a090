// Registration of the list view, tree view and tab control classes.
#include "platform/ui/itemviews/ListViewClass.h"
#include "platform/ui/itemviews/TreeViewClass.h"
#include "platform/ui/window/NativePeer.h"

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
