#include "objects/simple/SimpleObjectKinds.h"

#include "objects/ComponentFactory.h"

namespace kv {
void RegisterSimpleObjectKinds() {}
} // namespace kv
