// Bounds shared by the XML readers: the size of a file they read, and how far entity expansion
// may make the text grow beyond the input.
#pragma once

#include "platform/base/CString.h"

#include <cstddef>
#include <cstdint>

namespace kv::xmldetail {
constexpr std::uint64_t kXmlFileReadLimit = std::uint64_t{64} << 20;
constexpr size_t kExpansionFactor = 64;
constexpr size_t kExpansionAllowance = size_t{16} << 20;

// The most text a document of inputBytes may expand to.
constexpr size_t MaxExpandedText(size_t inputBytes) {
    return inputBytes * kExpansionFactor + kExpansionAllowance;
}

// Why ReadFileBytes refused or failed on path, after it returned FALSE.
CString FileReadFailureText(const CString& path, std::uint64_t maxBytes);
} // namespace kv::xmldetail
