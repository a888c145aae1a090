#include "objects/text/RichTextHtml.h"

#include "platform/base/CodePage.h"
#include "platform/rtf/HtmlWriter.h"

namespace kv {
CString RichTextBodyHtml(const rtf::Story& story) {
    const std::string page = rtf::WriteHtml(story);
    const std::string open = "<body>\r\n";
    const std::string close = "</body>";
    const size_t a = page.find(open);
    const size_t b = page.rfind(close);
    if (a == std::string::npos || b == std::string::npos || b < a + open.size()) {
        return AnsiToString(page);
    }
    // The export is 7-bit: characters beyond ASCII are numeric references.
    return AnsiToString(std::string_view(page).substr(a + open.size(), b - a - open.size()));
}
} // namespace kv
