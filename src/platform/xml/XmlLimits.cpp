#include "platform/xml/XmlLimits.h"

#include "platform/base/SystemError.h"

namespace kv::xmldetail {
CString FileReadFailureText(const CString& path, std::uint64_t maxBytes) {
    switch (GetLastSystemError()) {
    case ERROR_FILE_TOO_LARGE:
        return CString::Formatted("the file '%s' is larger than %llu bytes", path,
                                  static_cast<unsigned long long>(maxBytes));
    case ERROR_BAD_FILE_TYPE:
    case ERROR_ACCESS_DENIED:
        return CString::Formatted("'%s' is not a file that can be read", path);
    default:
        return CString::Formatted("cannot read the file '%s'", path);
    }
}
} // namespace kv::xmldetail
