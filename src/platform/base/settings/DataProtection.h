// Per-user protection of secrets (passwords) kept in settings files. A protected text is the
// marker "{kv-protected:1}" followed by the base64 of a libsodium secret box (random nonce and
// the UTF-8 text), keyed by a random 32-byte key in GetPlatformConfigFolder() + "/protection.key",
// a file only its owner may read (made with mode 0600 on first use). Texts without the marker
// are clear values of earlier writers and read as they are.
#pragma once

#include "platform/base/strings/CString.h"

namespace kv {
// The protected form of a text; an empty text stays empty. FALSE when no key can be had.
BOOL ProtectText(const CString& clear, CString& protectedText);
// The text of a stored value: a clear value as it is, a protected one opened with the user's
// key. FALSE (and clear emptied) when a protected value cannot be opened: another user's or a
// damaged value, or a missing key.
BOOL UnprotectText(const CString& stored, CString& clear);
bool IsProtectedText(const CString& stored);
CString GetDataProtectionKeyPath();
} // namespace kv
