// libxml2's UTF-8 strings as the platform's strings.
#pragma once

#include "platform/base/strings/CString.h"

#include <libxml/xmlstring.h>

#include <string_view>

namespace kv {
inline CString FromXml(const xmlChar* s) {
    return s ? CString::FromUtf8(reinterpret_cast<const char*>(s)) : CString();
}
inline CString FromXml(const xmlChar* s, const xmlChar* end) {
    return CString::FromUtf8(
        std::string_view(reinterpret_cast<const char*>(s), static_cast<size_t>(end - s)));
}
} // namespace kv
