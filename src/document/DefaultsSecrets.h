// Secrets kept in the defaults files (ksv.ini and setting.bin): the passwords and the connection
// texts that may carry credentials. They are written protected by the per-user data protection;
// a value without the protection marker (a file of an earlier writer) reads as it is.
#pragma once

#include "platform/base/strings/CString.h"

namespace kv {
// The stored form of a clear secret; "" for an empty secret or when no protection can be had on
// this machine (a secret is never written in the clear).
CString ProtectDefaultsSecret(const CString& clear);
// The clear text of a stored value; "" when a protected value cannot be opened here.
CString OpenDefaultsSecret(const CString& stored);
} // namespace kv
