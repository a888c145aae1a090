// Ini files with the system's private-profile functions; the rules, the escaping of values
// holding CR, LF or '\' and the encodings are those of IniDocument. Values have no length limit.
// A file is parsed once and its keys served from memory until the file changes (its stamp, and
// while the stamp is as new as the file system's clock tick, its bytes); writes change the same
// parsed text and go through a temporary file renamed over the file.
#pragma once

#include "platform/base/strings/CString.h"
#include "platform/base/strings/NullableText.h"

#include <cstdint>

// The value of section/key, else the default (its trailing blanks removed; null counts as "").
// A null section or key gives the default. Returns the length of the result.
DWORD GetPrivateProfileString(const kv::NullableText& section, const kv::NullableText& key,
                              const kv::NullableText& defaultValue, CString& result, const CString& fileName);
// The value as a number: optional sign and decimal digits, up to the first other character (0
// when there is none); the default when the key is missing.
UINT GetPrivateProfileInt(const kv::NullableText& section, const kv::NullableText& key, int defaultValue,
                          const CString& fileName);
// Stores section/key = value, creating the file on the first write (its folder must exist). A
// null value deletes the key, a null key the whole section. FALSE when the file cannot be read
// or written, or for names IniDocument::Set refuses.
BOOL WritePrivateProfileString(const kv::NullableText& section, const kv::NullableText& key,
                               const kv::NullableText& value, const CString& fileName);

namespace kv {
// How many times an ini file has been read and parsed by the functions above (tests and
// benchmarks check that lookups are served from memory).
std::uint64_t IniFilesParsed();
} // namespace kv
