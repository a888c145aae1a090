// Registers the text kinds (text boxes, table, topic label, HTML text) with the component factory.
#pragma once

namespace kv {
void RegisterTextObjectKinds();
} // namespace kv
