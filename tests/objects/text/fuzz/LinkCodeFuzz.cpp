// Reads arbitrary text as a stored link code. Reading never fails; a code read back and written
// again from its values must read back to the same values, and a record made from a code must
// give a code again with the same target and title.
#include "objects/text/TextboxLinkCodes.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const CString code = CString::FromUtf8(std::string(reinterpret_cast<const char*>(data), size));
    const kv::LinkCodeValues v = kv::ReadLinkCode(code);
    if (v.kind == kv::LinkCodeValues::kScreen && v.screenId != -1) {
        CURLLink link(u"t", 1, 0, 1, v.screenId, CString(), v.newWindow, FALSE, FALSE, v.height, v.width,
                      v.title);
        const kv::LinkCodeValues again = kv::ReadLinkCode(kv::MakeLinkCode(link));
        if (again.screenId != v.screenId || again.title != v.title) {
            std::abort();
        }
    }
    if (const std::optional<CURLLink> link = kv::LinkFromCode(code)) {
        const std::optional<CURLLink> back = kv::LinkFromCode(kv::CodeKeepingTarget(*link));
        if (!back || back->Kind != link->Kind || back->TargetScreenId != link->TargetScreenId ||
            back->Address != link->Address || back->IsScript != link->IsScript ||
            back->Title != link->Title || back->Popup != link->Popup ||
            back->PopupWidth != link->PopupWidth || back->PopupHeight != link->PopupHeight) {
            std::abort();
        }
    }
    return 0;
}
