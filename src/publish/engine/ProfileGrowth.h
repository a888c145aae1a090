// The growth that profile placeholders may give one published file. Placeholders are replaced
// key after key, so a profile text that holds placeholders is expanded again; without a bound a
// small profile could make a page of gigabytes.
#pragma once

#include "platform/base/strings/CString.h"

namespace kv {
// Characters the replacements may add to one file.
inline constexpr long long kMaxProfileGrowth = 16LL << 20;

class ProfileGrowth {
public:
    // file names the output in the failure message.
    explicit ProfileGrowth(const CString& file) : m_file(file) {}
    // text.Replace(key, value), unless that would take the file past the bound: then raises a
    // PublishFileError naming the file, with text unchanged.
    void Replace(CString& text, const CString& key, const CString& value);

private:
    CString m_file;
    long long m_left = kMaxProfileGrowth;
};
} // namespace kv
