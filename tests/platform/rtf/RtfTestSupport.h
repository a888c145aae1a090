// Helpers shared by the rich text tests.
#pragma once

#include "platform/rtf/RtfReader.h"
#include "platform/rtf/Story.h"

#include <fstream>
#include <sstream>
#include <string>

namespace rtftest {

inline std::string Fixture(const std::string& name) {
    std::ifstream f(std::string(KV_TEST_SOURCE_DIR) + "/platform/rtf/corpus/" + name, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

// The story's text in UTF-8 with the structural marks made visible:
// paragraph "/", cell "|", row start "[", row end "]", object "*", line break "~".
inline std::string Shown(const kv::rtf::Story& s) {
    std::u16string t;
    for (char16_t c : s.Text()) {
        switch (c) {
        case kv::rtf::kParaMark: t += u'/'; break;
        case kv::rtf::kCellMark: t += u'|'; break;
        case kv::rtf::kRowStart: t += u'['; break;
        case kv::rtf::kRowEnd: t += u']'; break;
        case kv::rtf::kObjectChar: t += u'*'; break;
        case kv::rtf::kLineBreak: t += u'~'; break;
        default: t += c;
        }
    }
    return kv::Utf16ToUtf8(t);
}

inline kv::rtf::RtfReadOptions ControlOptions() {
    kv::rtf::RtfReadOptions o;
    o.keepHidden = false;
    o.tables = o.fields = o.pictures = true;
    return o;
}

} // namespace rtftest
