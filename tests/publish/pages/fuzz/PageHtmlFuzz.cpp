// Course text of any shape through the page writers' text paths: the bytes are RTF (hidden text,
// lists, links markers and all) walked in the three forms at a width from the first byte, and the
// same bytes as exported markup of a second-kind text box with its link codes rewritten.
#include "platform/rtf/Measurer.h"
#include "platform/rtf/RtfReader.h"
#include "publish/pages/TextboxWriters.h"
#include "publish/richhtml/RichHtml.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {
class FuzzLinks : public kv::RichLinkSource {
public:
    bool HasLinks() const override { return true; }
    kv::LinkParameters LinkFor(int number) const override {
        kv::LinkParameters l;
        l.screenLink = number % 3 == 0;
        l.scriptLink = number % 3 == 1;
        l.popup = number % 2;
        l.popupWidth = number;
        l.popupHeight = number;
        l.target = number % 5 == 0 ? u"9000_1" : u"x\"'<\\";
        l.title = u"t\"'";
        return l;
    }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    kv::rtf::Story story;
    kv::rtf::RtfReadOptions options;
    options.keepHidden = true;
    kv::rtf::ReadRtf(bytes, story, options);
    kv::rtf::FixedMeasurer measurer(120);
    const int width = size > 0 ? data[0] % 64 : 0;
    const auto lines = kv::VisualLines(story, measurer, width);
    kv::RichHtmlSettings settings;
    settings.specialChars = {{u"&amp;", u"&#38;"}, {u"\u2019", u"'"}};
    settings.glossaryName = [](const CString&, CString& name) {
        name = u"n\"'";
        return true;
    };
    FuzzLinks links;
    for (kv::RichHtmlForm form :
         {kv::RichHtmlForm::Span, kv::RichHtmlForm::TextBox, kv::RichHtmlForm::TableCell}) {
        kv::RichHtml(story, lines, form, settings, &links);
    }
    kv::PageContext context;
    context.rich = settings;
    kv::Textbox2Markup(story, context);
    return 0;
}
