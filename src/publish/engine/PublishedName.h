// The names files get in a published course, so copies and references agree.
#pragma once

#include "platform/base/strings/CString.h"

namespace kv {
// The file name of the path (with its extension), lower-cased, without spaces and the characters
// of the strip list.
CString PublishedName(const CString& path);
// TRUE when a strip copy keeps the file: its lower-cased name is already its published name.
BOOL KeepsItsName(const CString& fileName);
} // namespace kv
