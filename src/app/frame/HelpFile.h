// The program's HTML help, installed in its folder.
#pragma once

#include "platform/base/strings/CString.h"

namespace kv::app {
// The help's start page: the program folder's "help/index.html".
CString HelpFilePath();
} // namespace kv::app
