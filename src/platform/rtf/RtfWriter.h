// Writes the rich text model as RTF: 7-bit ASCII, beginning with "{\rtf1", non-ASCII characters
// as \'hh (Windows-1252) or \uN?. Hidden text is written; the link effect is not.
#pragma once

#include "platform/rtf/Story.h"

#include <string>
#include <vector>

namespace kv::rtf {

struct RtfWriteOptions {
    int from = 0; // the range written
    int to = -1;  // -1: to the end
};

std::string WriteRtf(const Story& story, const RtfWriteOptions& options = {});

// The fields WriteRtf writes as field groups, in the order they open: those inside [from, to) with
// a result, each nested in the ones before it that it meets (a field that crosses an earlier one's
// end is left out: groups cannot overlap). A field that holds table marks is closed before each
// and opened again after it, marked as continued, and read back as the one field.
std::vector<const Field*> WritableFields(const Story& story, int from, int to);

} // namespace kv::rtf
