/*
 * Scans raw XML bytes for elements with so many attributes that parsing them would be slow, and
 * words the reason for a failed file read. The scan goes from one '<' to the next, skips comments,
 * CDATA sections and processing instructions whole, and adds up counts without building a tree. It
 * does not check that the text is well formed.
 */
#include "platform/xml/XmlLimits.h"

#include "platform/base/system/SystemError.h"

namespace kv::xmldetail {
namespace {
// The position after the first occurrence of end at or after from (npos when none).
size_t After(std::string_view bytes, size_t from, std::string_view end) {
    const size_t at = bytes.find(end, from);
    return at == std::string_view::npos ? at : at + end.size();
}
} // namespace

bool HasTooManyAttributes(std::string_view bytes) {
    std::uint64_t attributes = 0;
    std::uint64_t work = 0;
    size_t i = 0;
    while ((i = bytes.find('<', i)) != std::string_view::npos) {
        const std::string_view rest = bytes.substr(i);
        if (rest.starts_with("<!--")) {
            i = After(bytes, i + 4, "-->");
        } else if (rest.starts_with("<![CDATA[")) {
            i = After(bytes, i + 9, "]]>");
        } else if (rest.starts_with("<?")) {
            i = After(bytes, i + 2, "?>");
        } else {
            // A tag, or a declaration with its internal subset: '=' outside quotes (and outside
            // brackets) separates an attribute from its value.
            const bool startTag = rest.size() > 1 && rest[1] != '/' && rest[1] != '!';
            std::uint64_t count = 0;
            char quote = 0;
            // Depth keeps a DOCTYPE's internal subset together: the '>' of a declaration inside
            // the brackets must not end the outer one.
            int depth = 0;
            size_t j = i + 1;
            for (; j < bytes.size(); ++j) {
                const char c = bytes[j];
                if (quote != 0) {
                    // Inside quotes only the same quote character matters, so a '>' or '=' in a
                    // value neither ends the tag nor counts.
                    quote = c == quote ? 0 : quote;
                } else if (c == '"' || c == '\'') {
                    quote = c;
                } else if (c == '[') {
                    ++depth;
                } else if (c == ']') {
                    --depth;
                } else if (c == '=' && startTag) {
                    ++count;
                } else if (c == '>' && depth <= 0) {
                    break;
                }
            }
            attributes += count;
            work += count * count;
            // An element of up to 16 attributes stays within its own allowance. A lone element of
            // 4096 gives 16,777,216 against 16,842,752 and passes; one of 30,000 gives 900,000,000
            // against 17,257,216 and is refused.
            if (work > 16 * attributes + (std::uint64_t{1} << 24)) {
                return true;
            }
            i = j < bytes.size() ? j + 1 : std::string_view::npos;
        }
        if (i == std::string_view::npos) {
            break;
        }
    }
    return false;
}

CString FileReadFailureText(const CString& path, std::uint64_t maxBytes) {
    // The reason comes from the last system error, so nothing that may change it can run between
    // the failed read and this call.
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
