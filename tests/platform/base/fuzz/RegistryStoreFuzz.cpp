// Any bytes read as the settings store: what is read is written and read again to the same keys
// and values.
#include "platform/base/settings/RegistryStore.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kv::RegistryKey root;
    kv::ParseRegistry(std::string_view(reinterpret_cast<const char*>(data), size), root);
    const std::string written = kv::SerializeRegistry(root);
    kv::RegistryKey again;
    kv::ParseRegistry(written, again);
    if (kv::SerializeRegistry(again) != written) {
        std::abort();
    }
    return 0;
}
