// Any bytes given to the SAX reader, whole and in small pieces.
#include "platform/xml/SaxReader.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {
// Reads the names, values and text it is given, so that a wrong length or a bad pointer from the
// reader leads to a bad read during the run. The totals are not checked, since broken input may
// leave elements open.
class CountingHandler : public kv::SaxContentHandler {
public:
    void startElement(const CString&, const CString& local, const CString&,
                      const kv::SaxAttributes& a) override {
        depth += 1;
        for (int i = 0; i < a.getLength(); ++i) {
            units += a.getLocalName(i).GetLength() + a.getValue(i).GetLength();
        }
        units += local.GetLength();
    }
    void endElement(const CString&, const CString&, const CString&) override { depth -= 1; }
    void characters(const char16_t* text, int count) override {
        for (int i = 0; i < count; ++i) {
            units += text[i] != 0;
        }
    }
    long long depth = 0;
    long long units = 0;
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    CountingHandler handler;
    kv::SaxErrorHandler errors;
    kv::SaxReader reader;
    reader.putContentHandler(&handler);
    reader.putErrorHandler(&errors);
    reader.parseBytes(bytes);
    // The second pass cuts the input every 7 bytes, so tags and multi-byte characters fall across
    // piece borders. It uses the same reader, which must be able to start again even after a
    // failed parse.
    reader.SetChunkSize(7);
    reader.parseBytes(bytes);
    return 0;
}
