#include "objects/pictures/PictureObjectKinds.h"

#include "objects/ComponentFactory.h"

namespace kv {
void RegisterPictureObjectKinds() {}
} // namespace kv
