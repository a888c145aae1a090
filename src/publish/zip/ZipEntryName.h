// Entry names and the method they imply.
#pragma once

#include "platform/base/core/Types.h"

#include <string>

namespace kv {
// The bytes of an entry name: ASCII names as they are, any other name in UTF-8 (*utf8 set).
// False for a name that does not convert (an unpaired surrogate) or is too long for the record.
bool ZipEntryNameBytes(const char16_t* name, std::string& bytes, bool* utf8);
// Names whose extension (from the last "." on) marks an already compressed format are stored.
bool ZipIsStoredExtension(const std::string& name);
} // namespace kv
