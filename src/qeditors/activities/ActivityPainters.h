// The painters that draw activity panels from their objects for thumbnails, prints and screen
// pictures (kv::RegisterPanelPainter).
#pragma once

namespace kv::qeditors::act {
void RegisterActivityPainters();
void UnregisterActivityPainters();
} // namespace kv::qeditors::act
