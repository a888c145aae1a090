// The services the course document and the publisher take from the libraries above them,
// installed alike by the program and by every tool that opens and publishes a course: the
// loader's placeholders and composed pictures, the page files with the question kinds' writers,
// and the course profile.
#pragma once

namespace kv {
void InstallPublishingServices();
} // namespace kv
