#include "objects/media/MediaObjectKinds.h"

#include "objects/ComponentFactory.h"

namespace kv {
void RegisterMediaObjectKinds() {}
} // namespace kv
