// Pastes arbitrary bytes as clipboard rich text into a text with link markup, then edits around
// what was pasted; the model must stay sound and write RTF that reads again.
#include "platform/rtf/EditingRules.h"
#include "richtext/core/Overflow.h"
#include "richtext/core/RichEditCommands.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static kv::rtf::FixedMeasurer measurer(150);
    kv::rtf::RichEditModel m;
    m.SetMeasurer(&measurer);
    m.SetViewSize(120, 48);
    m.SetWindowText("see [0002#this#0002] now.\rmore text after");
    kv::richtext::HideRange(m, 4, 10);
    kv::richtext::HideRange(m, 14, 20);
    m.SetSel(12, 12);
    m.ReplaceSelWithRTF(CString::FromUtf8(std::string(reinterpret_cast<const char*>(data), size)), TRUE);
    std::string bad = m.GetStory().CheckInvariants();
    if (!bad.empty()) {
        std::fprintf(stderr, "invariant after paste: %s\n", bad.c_str());
        std::abort();
    }
    const long end = m.GetSel().cpMin;
    kv::rtf::editing::Backspace(m);
    m.SetSel(kv::rtf::editing::NextWord(m, 0), kv::rtf::editing::PreviousCharacter(m, end));
    kv::rtf::editing::DeleteForward(m);
    kv::richtext::SelectOverflowToCut(m);
    m.Undo();
    bad = m.GetStory().CheckInvariants();
    if (!bad.empty()) {
        std::fprintf(stderr, "invariant after editing: %s\n", bad.c_str());
        std::abort();
    }
    kv::rtf::RichEditModel again;
    again.SetRTF(m.GetRTF());
    return 0;
}
