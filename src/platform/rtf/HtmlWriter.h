// HTML export of a rich text story: a 7-bit page whose body holds paragraphs, lists, tables,
// pictures and links in the forms the publisher rewrites (href="#^U...", "padding:0pt;" on lists,
// "color:#RRGGBB;" first in every run's style, "text-decoration:underline ;").
#pragma once

#include "platform/rtf/Story.h"

#include <string>

namespace kv::rtf {

struct HtmlOptions {
    COLORREF autoColor = 0;        // the colour written for automatic text colour
    bool relativePictures = false; // pictures as "folder/name" instead of their full file name
};

std::string WriteHtml(const Story& story, const HtmlOptions& options = {});
// What WriteHtml puts between "<body>\r\n" and "</body>": for callers that embed the text in
// their own page.
std::string WriteHtmlBody(const Story& story, const HtmlOptions& options = {});

} // namespace kv::rtf
