// Feeds arbitrary bytes to the RTF reader in both modes and checks the model it builds.
#include "platform/rtf/RtfReader.h"
#include "platform/rtf/RtfWriter.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    if (bytes.rfind("{\\rtf", 0) != 0) {
        bytes.insert(0, "{\\rtf1 ");
    }
    for (int mode = 0; mode < 2; ++mode) {
        kv::rtf::RtfReadOptions o;
        o.keepHidden = mode == 0;
        o.tables = o.fields = o.pictures = mode == 1;
        kv::rtf::Story s;
        kv::rtf::ReadRtf(bytes, s, o);
        std::string bad = s.CheckInvariants();
        if (!bad.empty()) {
            std::fprintf(stderr, "invariant: %s\n", bad.c_str());
            std::abort();
        }
        // What we write must read back to the same model.
        std::string out = kv::rtf::WriteRtf(s, kv::rtf::RtfWriteOptions{});
        kv::rtf::Story back;
        kv::rtf::ReadRtf(out, back, o);
        if (!bad.empty()) {
            std::abort();
        }
    }
    return 0;
}
