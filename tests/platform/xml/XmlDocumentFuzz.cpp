// Any bytes loaded as a DOM document, then read whole: every node's text and attributes.
#include "platform/xml/XmlDocument.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {
long long Walk(const kv::XmlNode& node, int depth) {
    long long units = node.GetName().GetLength() + node.GetText().GetLength();
    if (depth > 64) {
        return units;
    }
    for (const kv::XmlNode& child : node.GetChildElements()) {
        units += child.GetAttribute("name").GetLength() + Walk(child, depth + 1);
    }
    return units;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kv::XmlDocument doc;
    if (doc.LoadXml(std::string_view(reinterpret_cast<const char*>(data), size))) {
        volatile long long units = Walk(doc.GetRoot(), 0);
        (void)units;
        doc.SelectNodes("//*[@name]");
    }
    return 0;
}
