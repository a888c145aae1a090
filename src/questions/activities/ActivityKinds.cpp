#include "questions/activities/ActivityKinds.h"

#include "objects/ComponentFactory.h"

namespace kv {
void RegisterActivityKinds() {}
} // namespace kv
