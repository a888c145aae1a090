// Registry keys and values (strings and 32-bit numbers) in two hives:
//  - HKEY_CURRENT_USER: one store file per user, GetPlatformConfigFolder() + "/registry.txt";
//  - HKEY_LOCAL_MACHINE: one store file beside the program, "machine-registry.txt".
// A hive can be changed only when its store file and folder grant the process write access by
// their permission bits (checked by the layer itself, so a store made read-only stays so even
// for the superuser); otherwise opening for writing, creating a key and every change fail with
// ERROR_ACCESS_DENIED, as for a user without rights. Every change is written at once, to a
// temporary file renamed over the store. Names of keys and values compare without regard to case.
#pragma once

#include "platform/base/settings/RegistryStore.h"
#include "platform/base/strings/CString.h"
#include "platform/base/system/SystemError.h"

#include <cstdint>

struct HKEY__;
using HKEY = HKEY__*;
using REGSAM = DWORD;

inline HKEY const HKEY_CURRENT_USER = reinterpret_cast<HKEY>(static_cast<std::uintptr_t>(0x80000001u));
inline HKEY const HKEY_LOCAL_MACHINE = reinterpret_cast<HKEY>(static_cast<std::uintptr_t>(0x80000002u));

constexpr REGSAM KEY_QUERY_VALUE = 0x0001;
constexpr REGSAM KEY_SET_VALUE = 0x0002;
constexpr REGSAM KEY_CREATE_SUB_KEY = 0x0004;
constexpr REGSAM KEY_ENUMERATE_SUB_KEYS = 0x0008;
constexpr REGSAM KEY_READ = 0x20019;
constexpr REGSAM KEY_WRITE = 0x20006;
constexpr REGSAM KEY_ALL_ACCESS = 0xF003F;

constexpr DWORD REG_OPTION_NON_VOLATILE = 0;
constexpr DWORD REG_CREATED_NEW_KEY = 1;
constexpr DWORD REG_OPENED_EXISTING_KEY = 2;

// Opens an existing key below key; a request for write access to a hive that cannot be changed
// fails with ERROR_ACCESS_DENIED.
LONG RegOpenKeyEx(HKEY key, const CString& subKey, DWORD options, REGSAM access, HKEY* result);
// Opens the key, creating it and its missing parents first; disposition tells which happened.
LONG RegCreateKeyEx(HKEY key, const CString& subKey, REGSAM access, HKEY* result,
                    DWORD* disposition = nullptr);
LONG RegCloseKey(HKEY key);
// ERROR_FILE_NOT_FOUND when the value is missing, ERROR_UNSUPPORTED_TYPE when it has the other type.
LONG RegQueryStringValue(HKEY key, const CString& name, CString& value);
LONG RegQueryDWORDValue(HKEY key, const CString& name, DWORD& value);
// The type of a value (REG_SZ or REG_DWORD).
LONG RegQueryValueType(HKEY key, const CString& name, DWORD& type);
LONG RegSetStringValue(HKEY key, const CString& name, const CString& value);
LONG RegSetDWORDValue(HKEY key, const CString& name, DWORD value);
LONG RegDeleteValue(HKEY key, const CString& name);
// Deletes a key that has no sub-keys (ERROR_ACCESS_DENIED otherwise).
LONG RegDeleteKey(HKEY key, const CString& subKey);
// Deletes a key with everything below it.
LONG RegDeleteTree(HKEY key, const CString& subKey);
// Sub-keys in name order, values in the order they were first set; ERROR_NO_MORE_ITEMS past the end.
LONG RegEnumKeyEx(HKEY key, DWORD index, CString& name);
LONG RegEnumValue(HKEY key, DWORD index, CString& name, DWORD* type = nullptr);

namespace kv {
// The store file of a hive.
CString GetRegistryStorePath(HKEY hive);
// Points the machine hive at another store file ("" restores the one beside the program).
void SetMachineRegistryPath(const CString& path);
// Forgets what the process holds of both hives; the next use reads them from disk, as a newly
// started process does.
void ReloadRegistry();
} // namespace kv
