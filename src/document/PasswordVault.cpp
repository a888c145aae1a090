/*
 * Turns passwords from clear text into their protected stored form and back, and remembers both
 * forms for each field. Reading replaces the field's entry and writing looks there first. An entry
 * that is locked holds only a stored form that could not be unprotected.
 */
#include "document/PasswordVault.h"

#include "platform/base/settings/DataProtection.h"

namespace kv {
BOOL PasswordVault::ToStored(PasswordField field, const CString& clear, CString& stored) {
    Entry& e = m_entries[field];
    stored.Empty();
    if (clear.IsEmpty()) {
        if (e.locked) {
            stored = e.stored;
        }
        return TRUE;
    }
    if (e.set && e.clear == clear) {
        stored = e.stored;
        return TRUE;
    }
    CString fresh;
    if (!ProtectText(clear, fresh)) {
        return FALSE;
    }
    // Replaced only after the protection has worked, so a failure leaves the old entry, and a
    // locked field stays locked. A new password ends the locked state.
    e = Entry{clear, fresh, true, false};
    stored = fresh;
    return TRUE;
}

CString PasswordVault::FromStored(PasswordField field, const CString& stored) {
    Entry& e = m_entries[field];
    // Nothing of an earlier read may survive. A value in clear leaves the entry blank, so the next
    // ToStored protects it anew.
    e = Entry();
    if (!IsProtectedText(stored)) {
        return stored;
    }
    CString clear;
    if (!UnprotectText(stored, clear)) {
        e.stored = stored;
        e.locked = true;
        return CString();
    }
    e = Entry{clear, stored, true, false};
    return clear;
}

std::vector<PasswordField> PasswordVault::FieldsToEnterAgain() const {
    std::vector<PasswordField> fields;
    for (int i = 0; i < kPasswordFieldCount; ++i) {
        if (m_entries[i].locked) {
            fields.push_back(static_cast<PasswordField>(i));
        }
    }
    return fields;
}

CString DescribePasswordField(PasswordField field) {
    switch (field) {
    case kLanDbPassword:
        return u"the LAN database password";
    case kWebAspDbPassword:
        return u"the web database password (ASP)";
    case kPayPalPassword:
        return u"the password of the mail server for purchase notices";
    case kWebPhpPassword:
        return u"the web database password (PHP)";
    default:
        return CString();
    }
}
} // namespace kv
