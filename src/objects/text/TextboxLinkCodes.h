// The link codes the rich-text control keeps in its link fields: "^U" address, "^X" screen and
// "^J" script, each with a title after "^T" (the screen code: "^X" flag;width;height;id;title).
#pragma once

#include "objects/text/URLLink.h"

namespace kv {
// Backslashes doubled, then a backslash before every double quotation mark.
CString EscapeLinkScript(const CString& script);
// The code for a record; empty when its values give no kind of link.
CString MakeLinkCode(const CURLLink& link);
} // namespace kv
