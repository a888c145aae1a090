// The application profile: settings of the program under its registry key in the user's hive,
// "Software\<company>\<application>", one sub-key per section (a '\' in a section name makes
// deeper keys). Numbers are REG_DWORD values, texts REG_SZ values.
#pragma once

#include "platform/base/strings/CString.h"
#include "platform/base/strings/NullableText.h"

namespace kv {
// Sets the profile's key: "Software\" + company + "\" + application.
void SetProfileRegistryKey(const CString& company, const CString& application);
// The profile's key below HKEY_CURRENT_USER ("" until it is set).
CString GetProfileRegistryKey();

// The number stored under section/entry; defaultValue when there is none or it is not a number.
UINT GetProfileInt(const CString& section, const CString& entry, int defaultValue);
// The text stored under section/entry; defaultValue when there is none or it is not a text.
CString GetProfileString(const CString& section, const CString& entry,
                         const CString& defaultValue = CString());
BOOL WriteProfileInt(const CString& section, const CString& entry, int value);
// Stores a text; a null value deletes the entry, a null entry deletes the whole section.
BOOL WriteProfileString(const CString& section, const NullableText& entry, const NullableText& value);
} // namespace kv
