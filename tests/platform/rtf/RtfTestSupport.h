// Helpers shared by the rich text tests.
#pragma once

#include "platform/rtf/RtfReader.h"
#include "platform/rtf/Story.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

namespace rtftest {

inline std::string Fixture(const std::string& name) {
    // Binary mode keeps each byte as stored; newline translation would shift the counts that \bin
    // data relies on.
    std::ifstream f(std::string(KV_TEST_SOURCE_DIR) + "/platform/rtf/corpus/" + name, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

// The story's text in UTF-8 with the structural marks made visible:
// paragraph "/", cell "|", row start "[", row end "]", object "*", line break "~".
inline std::string Shown(const kv::rtf::Story& s) {
    // Marks are replaced one for one, but a literal / or [ in the text looks the same as a mark.
    // Where that matters, Text() has to be compared as well.
    std::u16string t;
    for (char16_t c : s.Text()) {
        switch (c) {
        case kv::rtf::kParaMark:
            t += u'/';
            break;
        case kv::rtf::kCellMark:
            t += u'|';
            break;
        case kv::rtf::kRowStart:
            t += u'[';
            break;
        case kv::rtf::kRowEnd:
            t += u']';
            break;
        case kv::rtf::kObjectChar:
            t += u'*';
            break;
        case kv::rtf::kLineBreak:
            t += u'~';
            break;
        default:
            t += c;
        }
    }
    // The conversion waits until the whole text is built, since a single unit may be half of a
    // surrogate pair and has no UTF-8 form alone.
    return kv::Utf16ToUtf8(t);
}

// Where two stories differ, in words (empty when they are equal), for failure messages.
inline std::string Difference(const kv::rtf::Story& a, const kv::rtf::Story& b) {
    // Text comes first: runs and paragraphs are tied to offsets, so their differences say little
    // once the texts differ.
    if (a.Text() != b.Text()) {
        return "text: " + Shown(a) + "\n  vs: " + Shown(b);
    }
    // Only the runs both stories have are compared here, so the first differing run is reported
    // before a mere difference in count.
    for (size_t i = 0; i < std::min(a.Runs().size(), b.Runs().size()); ++i) {
        const kv::rtf::Run& x = a.Runs()[i];
        const kv::rtf::Run& y = b.Runs()[i];
        if (!(x == y)) {
            // The comparison covers the whole run but the message only some attributes. If every
            // pair printed is equal, the difference lies in another one, such as a colour.
            return "run " + std::to_string(i) + " at " + std::to_string(x.start) + "/" +
                   std::to_string(y.start) + ": face " + x.format.face.ToUtf8() + "/" +
                   y.format.face.ToUtf8() + " size " + std::to_string(x.format.size) + "/" +
                   std::to_string(y.format.size) + " bold " + std::to_string(x.format.bold) + "/" +
                   std::to_string(y.format.bold) + " script " +
                   std::to_string(static_cast<int>(x.format.script)) + "/" +
                   std::to_string(static_cast<int>(y.format.script)) + " offset " +
                   std::to_string(x.format.offset) + "/" + std::to_string(y.format.offset);
        }
    }
    if (a.Runs().size() != b.Runs().size()) {
        return "run count " + std::to_string(a.Runs().size()) + "/" + std::to_string(b.Runs().size());
    }
    for (int i = 0; i < std::min(a.ParagraphCount(), b.ParagraphCount()); ++i) {
        const kv::rtf::ParaFormat& x = a.ParaFormatOf(i);
        const kv::rtf::ParaFormat& y = b.ParaFormatOf(i);
        if (!(x == y)) {
            // As with runs, an attribute missing from the message, alignment for example, can be
            // the one that differs.
            return "paragraph " + std::to_string(i) + ": numbering " + std::to_string(x.numbering) + "/" +
                   std::to_string(y.numbering) + " style " + std::to_string(x.numberingStyle) + "/" +
                   std::to_string(y.numberingStyle) + " start " + std::to_string(x.numberingStart) + "/" +
                   std::to_string(y.numberingStart) + " list " + std::to_string(x.listId) + "/" +
                   std::to_string(y.listId) + " level " + std::to_string(x.listLevel) + "/" +
                   std::to_string(y.listLevel) + " indent " + std::to_string(x.startIndent) + "/" +
                   std::to_string(y.startIndent) + " offset " + std::to_string(x.offset) + "/" +
                   std::to_string(y.offset) + " tabs " + std::to_string(x.tabs.size()) + "/" +
                   std::to_string(y.tabs.size()) + " bullet " + x.bulletText.ToUtf8() + "/" +
                   y.bulletText.ToUtf8() + " space " + std::to_string(x.spaceBefore) + "," +
                   std::to_string(x.spaceAfter) + "/" + std::to_string(y.spaceBefore) + "," +
                   std::to_string(y.spaceAfter) + " line " + std::to_string(x.lineSpacing) + "/" +
                   std::to_string(y.lineSpacing);
        }
    }
    if (!(a.Anchors() == b.Anchors())) {
        return "objects differ";
    }
    if (!(a.Fields() == b.Fields())) {
        return "fields differ";
    }
    // The paragraph loop stops at the shorter story, so a difference in count alone gets as far as
    // this line.
    return a == b ? "" : "paragraph count";
}

// Reads hidden text away and keeps tables, fields and pictures as objects. Stories meant to be
// compared must be read with the same options.
inline kv::rtf::RtfReadOptions ControlOptions() {
    kv::rtf::RtfReadOptions o;
    o.keepHidden = false;
    o.tables = o.fields = o.pictures = true;
    return o;
}

} // namespace rtftest
