// Bounds shared by the XML readers: the size of a file they read, and how far entity expansion
// may make the text grow beyond the input.
#pragma once

#include "platform/base/strings/CString.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kv::xmldetail {
constexpr std::uint64_t kXmlFileReadLimit = std::uint64_t{64} << 20;
constexpr size_t kExpansionFactor = 64;
constexpr size_t kExpansionAllowance = size_t{16} << 20;

// The most text a document of inputBytes may expand to.
constexpr size_t MaxExpandedText(size_t inputBytes) {
    return inputBytes * kExpansionFactor + kExpansionAllowance;
}

// Whether the attributes of the document's elements would take the parser more than linear work:
// it compares each attribute with those before it in its element, so a document is refused when
// the sum over its elements of (attributes)^2 passes 16 per attribute and 2^24 besides (one
// element of 4096 attributes passes; 30,000 do not). Counted in one pass over the bytes.
bool HasTooManyAttributes(std::string_view bytes);

// Why ReadFileBytes refused or failed on path, after it returned FALSE.
CString FileReadFailureText(const CString& path, std::uint64_t maxBytes);
} // namespace kv::xmldetail
