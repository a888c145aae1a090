// Feeds outside bytes to the shell helpers that read them: PNG text chunks of cached thumbnails,
// pasted embed snippets, comma lists, command lines, style-sheet directive lines and numbers.
#include "platform/base/strings/CodePage.h"
#include "shell/IFrameSize.h"
#include "shell/Numbers.h"
#include "shell/Processes.h"
#include "shell/TextLists.h"
#include "shell/ThemeCss.h"
#include "shell/ThumbnailCache.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    kv::ReadPngTextChunks(bytes);

    const CString text = kv::AnsiToString(bytes);
    kv::GetIFrameWidth(text);
    kv::GetIFrameHeight(text);
    std::vector<CString> items;
    kv::SplitCommaList(text, items);
    CStringList pieces;
    kv::SplitString(text, pieces, CString(u";"));
    kv::SplitCommandLine(text);
    kv::HexToInt(text);
    CString next;
    kv::MakeNextNumberedName(text, next);
    CString value;
    kv::IsThemeCssDirective(text, CString(u" qbg"), value);
    CString trimmed = text;
    kv::RemoveTrailingString(trimmed, CString(u"<br>"));
    return 0;
}
