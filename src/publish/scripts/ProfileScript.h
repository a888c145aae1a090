// The internationalisation script: one object per base variable of the course's international
// profile, declared at its first item, and one property per item.
#pragma once

#include "publish/engine/PublishServices.h"

#include <vector>

namespace kv {
class TextOutput;
}

namespace kv::scripts {
// A profile text for a double-quoted script string: cut to the limit (when above 0) first, then
// CR LF and lone line breaks as \n, a stored backslash-n kept as \n, every other backslash
// doubled, double quotes escaped, U+2028 and U+2029 as \u escapes, "</" as "<\/", "]]>" as "] ]>".
CString ProfileScriptText(const CString& text, int limit);

// Items whose base variable or variable is not a script name are left out (they would break the
// script); an empty profile writes nothing.
void WriteInternationalisationScript(const std::vector<ProfileItem>& items, TextOutput& out);
} // namespace kv::scripts
