// Reads arbitrary text as a stored link code. Reading never fails; a code read back and written
// again from its values must read back to the same values.
#include "objects/text/TextboxLinkCodes.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const CString code = CString::FromUtf8(std::string(reinterpret_cast<const char*>(data), size));
    const kv::LinkCodeValues v = kv::ReadLinkCode(code);
    if (v.kind == kv::LinkCodeValues::kScreen && v.screenId != -1) {
        CURLLink link(u"t", 1, 0, 1, v.screenId, CString(), v.newWindow, FALSE, FALSE, v.height, v.width, v.title);
        const kv::LinkCodeValues again = kv::ReadLinkCode(kv::MakeLinkCode(link));
        if (again.screenId != v.screenId || again.title != v.title) {
            std::abort();
        }
    }
    return 0;
}
