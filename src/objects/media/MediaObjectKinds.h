// Registers the media kinds (video, Flash video, PDF, audio, slideshow, Silverlight, HTML5) with the
// component factory.
#pragma once

namespace kv {
void RegisterMediaObjectKinds();
} // namespace kv
