// Random picks of the graphics library, from the program's one random source (kv::Rand, which
// tests replace with scripted numbers).
#pragma once

#include "platform/base/collections/PtrList.h"
#include "platform/base/strings/CString.h"

namespace kv {
// 0 to n - 1; 0 when n is below 1.
int RandomIndex(int n);
// Any entry of the list, each as likely; FALSE with out empty for an empty list.
BOOL PickRandomString(const CStringList& list, CString& out);
} // namespace kv
