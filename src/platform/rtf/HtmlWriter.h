// HTML export of a rich text story: a page whose body holds paragraphs, lists, tables, pictures
// and links; 7-bit unless a link writer puts other text in.
#pragma once

#include "platform/rtf/Story.h"

#include <functional>
#include <string>
#include <string_view>

namespace kv::rtf {

struct HtmlOptions {
    COLORREF autoColor = 0;        // the colour written for automatic text colour
    bool relativePictures = false; // pictures as "folder/name" instead of their full file name
    // Lists without padding, each item's style led by the colour of the item's first text.
    bool listsInTextColour = false;
    // The attributes (UTF-8) that stand for href="#<code>" of a link; empty keeps the href. A link
    // it marks plain shows its first underlined run without the underline.
    std::function<std::string(std::u16string_view code, bool& plain)> linkAttributes;
};

std::string WriteHtml(const Story& story, const HtmlOptions& options = {});
// What WriteHtml puts between "<body>\r\n" and "</body>": for callers that embed the text in
// their own page.
std::string WriteHtmlBody(const Story& story, const HtmlOptions& options = {});

} // namespace kv::rtf
