/*
 * Turns a secret into its protected stored form and back, giving an empty string when either
 * direction fails, so callers see no separate error.
 */
#include "document/DefaultsSecrets.h"

#include "platform/base/settings/DataProtection.h"

namespace kv {
CString ProtectDefaultsSecret(const CString& clear) {
    CString stored;
    if (clear.IsEmpty() || !ProtectText(clear, stored)) {
        return CString();
    }
    return stored;
}

CString OpenDefaultsSecret(const CString& stored) {
    CString clear;
    if (!UnprotectText(stored, clear)) {
        return CString();
    }
    return clear;
}
} // namespace kv
