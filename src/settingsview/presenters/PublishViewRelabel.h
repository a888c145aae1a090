// The Publish view's server and SCORM labels follow the course's server technology and SCORM
// version: the view registers how it relabels itself while it exists, and the settings that
// change them ask for it.
#pragma once

#include <functional>

namespace kv::settings {
// An empty function removes the registration.
void SetPublishViewRelabel(std::function<void()> relabel);
// Relabels the Publish view; nothing without one.
void RelabelPublishView();
} // namespace kv::settings
