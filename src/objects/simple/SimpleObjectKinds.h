// Registers the simple page-object kinds (button, link, shapes, line, YouTube, comments box) with the
// component factory.
#pragma once

namespace kv {
void RegisterSimpleObjectKinds();
} // namespace kv
