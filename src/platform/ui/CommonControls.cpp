// Registration of the list view, tree view and tab control classes.
#include "platform/ui/NativePeer.h"

namespace kv::ui {
void RegisterCommonControls() {}
} // namespace kv::ui
