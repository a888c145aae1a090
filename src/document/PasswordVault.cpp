#include "document/PasswordVault.h"

#include "platform/base/DataProtection.h"

namespace kv {
CString PasswordVault::ToStored(PasswordField field, const CString& clear) {
    Entry& e = m_entries[field];
    if (clear.IsEmpty()) {
        return CString();
    }
    if (e.set && e.clear == clear) {
        return e.stored;
    }
    CString stored;
    if (!ProtectText(clear, stored)) {
        // Without protection on this machine the password is not written at all.
        return CString();
    }
    e.clear = clear;
    e.stored = stored;
    e.set = true;
    return stored;
}

CString PasswordVault::FromStored(PasswordField field, const CString& stored) {
    Entry& e = m_entries[field];
    e = Entry();
    if (!IsProtectedText(stored)) {
        return stored;
    }
    CString clear;
    if (!UnprotectText(stored, clear)) {
        return CString();
    }
    e.clear = clear;
    e.stored = stored;
    e.set = true;
    return clear;
}
} // namespace kv
