// Writes the rich text model as RTF: 7-bit ASCII, beginning with "{\rtf1", non-ASCII characters
// as \'hh (Windows-1252) or \uN?. Hidden text is written; the link effect is not.
#pragma once

#include "platform/rtf/Story.h"

#include <string>

namespace kv::rtf {

struct RtfWriteOptions {
    int from = 0;   // the range written
    int to = -1;    // -1: to the end
};

std::string WriteRtf(const Story& story, const RtfWriteOptions& options = {});

} // namespace kv::rtf
