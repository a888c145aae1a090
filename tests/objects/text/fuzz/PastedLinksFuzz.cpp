// Reads arbitrary bytes as the link records pasted beside rich text into a text holding marked
// links. A paste adds at most one record per marked link, each with its markers found again;
// nothing may crash, leak or read out of bounds.
#include "objects/text/CopiedLinks.h"
#include "objects/text/LinkMarkup.h"
#include "platform/rtf/RichEditModel.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kv::rtf::RichEditModel m;
    m.SetWindowText(u"Go [0002#there#0002] and [0003#back#0003]");
    for (int at : {3, 14, 25, 35}) {
        kv::links::SetHidden(m, at, at + 6, true);
    }
    kv::LinkList records;
    int next = 0;
    const int added = kv::PasteLinkRecords(m, 0, m.GetTextLength(),
                                           std::string(reinterpret_cast<const char*>(data), size),
                                           kv::TextLinkRecords{&records, &next});
    if (added < 0 || added > 2 || records.size() != static_cast<size_t>(added)) {
        std::abort();
    }
    for (const auto& r : records) {
        if (kv::links::Find(m, kv::links::Prefix(r->Number), 0) < 0) {
            std::abort();
        }
    }
    return 0;
}
