// Feeds arbitrary bytes to the RTF reader in both modes and checks the model it builds, what the
// writer makes of it and its layout; the control reads them as its own stored form, at once and
// on first use, to the same story.
#include "platform/rtf/HtmlWriter.h"
#include "platform/rtf/Layout.h"
#include "platform/rtf/RichTextControl.h"
#include "platform/rtf/RtfReader.h"
#include "platform/rtf/RtfWriter.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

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
        // What we write from it must read again into a sound model with the same text.
        std::string out = kv::rtf::WriteRtf(s, kv::rtf::RtfWriteOptions{});
        kv::rtf::Story back;
        if (!kv::rtf::ReadRtf(out, back, o) || !back.CheckInvariants().empty()) {
            std::fprintf(stderr, "written RTF does not read back\n");
            std::abort();
        }
        // Every field the writer writes comes back as it was.
        if (o.fields) {
            std::vector<kv::rtf::Field> wrote;
            for (const kv::rtf::Field* f : kv::rtf::WritableFields(s, 0, s.Length())) {
                wrote.push_back(*f);
            }
            std::vector<kv::rtf::Field> read = back.Fields();
            for (auto* list : {&wrote, &read}) {
                for (kv::rtf::Field& f : *list) {
                    f.instruction = CString();
                }
                // in a total order: fields of one range, kind and id may differ in their data
                std::sort(list->begin(), list->end(), [](const kv::rtf::Field& x, const kv::rtf::Field& y) {
                    return std::tie(x.start, x.end, x.id, x.kind, x.data[0], x.data[1]) <
                           std::tie(y.start, y.end, y.id, y.kind, y.data[0], y.data[1]);
                });
            }
            if (wrote != read) {
                std::fprintf(stderr, "fields lost or changed on rewrite: %zu written, %zu read back\n",
                             wrote.size(), read.size());
                std::abort();
            }
        }
        // the HTML and the layout of what was read must not fail either
        kv::rtf::FixedMeasurer m(100);
        kv::rtf::Layout layout(s, m, 3000);
        std::string html = kv::rtf::WriteHtml(s);
        for (unsigned char c : html) {
            if (c >= 0x80) {
                std::fprintf(stderr, "HTML is not 7-bit\n");
                std::abort();
            }
        }
    }
    const std::string native = kv::rtf::RichTextControl::kNativePrefix + bytes;
    std::u16string units;
    for (unsigned char c : native) {
        units += static_cast<char16_t>(c);
    }
    kv::rtf::RichTextControl now;
    now.Load(native, kv::rtf::RichTextControl::kFormatNative, false);
    kv::rtf::RichTextControl later;
    later.SetContent(CString(units), false);
    if (later.IsReadPending() &&
        later.GetContent(kv::rtf::RichTextControl::kFormatNative, false) != CString(units)) {
        std::fprintf(stderr, "unread content is not stored as it came\n");
        std::abort();
    }
    if (!(later.GetStory() == now.GetStory())) {
        std::fprintf(stderr, "content read on first use differs from content read at once\n");
        std::abort();
    }
    return 0;
}
