// The HTML of a rich text as it goes into a published snippet: the body of the engine's HTML export.
#pragma once

#include "platform/base/strings/CString.h"
#include "platform/rtf/Story.h"

namespace kv {
CString RichTextBodyHtml(const rtf::Story& story);
} // namespace kv
