// Reads element texts that reach the handler in many small pieces (character references, one
// entity used many times) and prints the time per document size: collecting the text should
// grow linearly with the number of pieces.
#include "settings/sax/SAXContentHandlerImpl.h"

#include <chrono>
#include <cstdio>
#include <string>

namespace {
class TextHandler : public SAXContentHandlerImpl {
public:
    void startElement(const CString&, const CString&, const CString&, const kv::SaxAttributes&) override {
        PushElement(1, TRUE);
    }
    void endElement(const CString&, const CString&, const CString&) override {
        ElementEntry e = PopElement();
        if (e.text) {
            length += e.text->GetText().GetLength();
        }
    }
    long long length = 0;
};

double Milliseconds(const std::string& doc) {
    TextHandler h;
    kv::SaxReader reader;
    reader.putContentHandler(&h);
    const auto start = std::chrono::steady_clock::now();
    reader.parseBytes(doc);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

std::string Repeat(const std::string& piece, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) {
        out += piece;
    }
    return out;
}
} // namespace

int main() {
    std::printf("%10s %16s %16s\n", "pieces", "char refs (ms)", "entity (ms)");
    for (int n : {25000, 50000, 100000, 200000, 400000}) {
        const double refs = Milliseconds("<r><t>" + Repeat("&#92;n", n / 2) + "</t></r>");
        const double entity =
            Milliseconds("<!DOCTYPE r [<!ENTITY p \"&#92;n\">]><r><t>" + Repeat("&p;", n / 2) + "</t></r>");
        std::printf("%10d %16.1f %16.1f\n", n, refs, entity);
    }
    return 0;
}
