#include "platform/ui/desktop/Clipboard.h"

namespace kv::ui {
// Until the toolkit's clipboard is wired in, the process keeps its own.
std::shared_ptr<ClipboardBackend> MakeDesktopClipboard() { return std::make_shared<MemoryClipboard>(); }
} // namespace kv::ui
