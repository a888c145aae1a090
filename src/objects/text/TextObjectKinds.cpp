#include "objects/text/TextObjectKinds.h"

#include "objects/ComponentFactory.h"

namespace kv {
void RegisterTextObjectKinds() {}
} // namespace kv
