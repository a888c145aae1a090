// The passwords of the settings block (the database and mail passwords) are stored protected by
// the per-user data protection, in the same string fields that older files hold them in clear.
// The vault keeps the stored form of each password read or written, so that an unchanged password
// is written again in the same bytes.
#pragma once

#include "platform/base/CString.h"

namespace kv {
enum PasswordField : int {
    kLanDbPassword = 0,
    kWebAspDbPassword,
    kPayPalPassword,
    kWebPhpPassword,
    kPasswordFieldCount
};

class PasswordVault {
public:
    // The text to store for the field's clear password (empty stays empty).
    CString ToStored(PasswordField field, const CString& clear);
    // The clear password of a stored value: a protected value is unprotected (empty when that
    // fails on this machine); a clear value of an older file reads as it is.
    CString FromStored(PasswordField field, const CString& stored);

private:
    struct Entry {
        CString clear;
        CString stored;
        bool set = false;
    };
    Entry m_entries[kPasswordFieldCount];
};
} // namespace kv
