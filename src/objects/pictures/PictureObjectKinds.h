// Registers the picture kinds (image, background, composed image, topic buttons and pictures, magnifier) with
// the component factory.
#pragma once

namespace kv {
void RegisterPictureObjectKinds();
} // namespace kv
