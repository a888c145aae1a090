// The Browse buttons of the picture games: a file chosen in the open dialog, and whether the
// games take it.
#pragma once

#include "platform/base/strings/CString.h"

namespace kv::qeditors::act {
// The path chosen in a file-open dialog with the filter (read-only box hidden); FALSE when the
// author cancels.
BOOL ChoosePictureFile(const CString& filter, CString& path);
// "jpg" or "jpeg" after the last dot, in any case.
bool IsJpegPath(const CString& path);
} // namespace kv::qeditors::act
