#include "objects/text/RichTextHtml.h"

#include "platform/base/strings/CodePage.h"
#include "platform/rtf/HtmlWriter.h"

namespace kv {
CString RichTextBodyHtml(const rtf::Story& story) {
    // The export is 7-bit: characters beyond ASCII are numeric references.
    return AnsiToString(rtf::WriteHtmlBody(story));
}
} // namespace kv
