// The template processor on arbitrary templates and profile texts: the bytes before the first NUL
// are a profile item's text (its limit from the first byte), the rest is the template.
#include "document/KestrovaDoc.h"
#include "publish/engine/Publish.h"
#include "publish/engine/PublishFile.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {
class OneItemProfile : public kv::PublishProfile {
public:
    std::vector<kv::ProfileItem> Items() const override { return {item}; }
    kv::ProfileItem item;
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static CKestrovaDoc* doc = new CKestrovaDoc();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const size_t nul = bytes.find('\0');
    OneItemProfile profile;
    if (nul != std::string::npos) {
        profile.item.text = CString::FromUtf8(bytes.substr(0, nul));
        profile.item.limit = nul > 0 ? static_cast<unsigned char>(bytes[0]) % 16 : 0;
        profile.item.files.push_back({u"index.htm", u"html", u"<~k~>"});
        profile.item.files.push_back({u"index.htm", u"html", u"<~a~>"});
    }
    const CString text = CString::FromUtf8(nul == std::string::npos ? bytes : bytes.substr(nul + 1));
    CPublish engine(doc, u"/nonexistent", u"fuzz", nullptr, &profile);
    for (int mode = 0; mode <= 6; mode += 3) {
        engine.SetPublishMode(mode);
        kv::StringOutput out;
        try {
            engine.ProcessTemplateText(text, out);
        } catch (const kv::PublishFileError&) {
            // profile texts that would grow the output past its bound: refused with a message
        }
    }
    return 0;
}
