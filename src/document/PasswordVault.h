// The passwords of the settings block (the database and mail passwords) are stored protected by
// the per-user data protection, in the same string fields that older files hold them in clear.
// The vault keeps the stored form of each password read or written, so that an unchanged password
// is written again in the same bytes. A course file travels between authors and machines: a
// stored password that cannot be unprotected here stays in its stored form and is written back
// unchanged until a new one is entered.
#pragma once

#include "platform/base/strings/CString.h"

#include <vector>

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
    // The text to store for the field's clear password: the form it was read or last stored in
    // while it is unchanged (an empty password of a field that could not be unprotected keeps its
    // stored form), otherwise a new protected form. FALSE, with stored empty, when a new password
    // cannot be protected here (no key can be made).
    BOOL ToStored(PasswordField field, const CString& clear, CString& stored);
    // The clear password of a stored value: a protected value is unprotected; one that cannot be
    // on this machine reads as empty and is kept for ToStored. A clear value of an older file
    // reads as it is.
    CString FromStored(PasswordField field, const CString& stored);

    // True while the field holds a stored password that could not be unprotected here.
    bool MustBeEnteredAgain(PasswordField field) const { return m_entries[field].locked; }
    std::vector<PasswordField> FieldsToEnterAgain() const;

private:
    struct Entry {
        CString clear;
        CString stored;
        bool set = false;
        bool locked = false;
    };
    Entry m_entries[kPasswordFieldCount];
};

// How the author is told which password it is: "the LAN database password" ...
CString DescribePasswordField(PasswordField field);
} // namespace kv
