// Find and replace in one text: forward from a position, whole words only, with or without case.
// A text box of the second kind (the rich-text host) runs its own find, which does not stop at
// word boundaries.
#pragma once

#include "platform/base/strings/CString.h"

namespace kv::rtf {
class RichEditModel;
}

namespace kv::editor {

struct SearchText {
    kv::rtf::RichEditModel* model = nullptr;
    bool host = false; // the rich-text host's own find
};

// Looks for what from the position on; a match is selected and its end returned, -1 when none.
long FindNextInText(const SearchText& text, const CString& what, long from, bool matchCase);
// Replaces the selection when there is one; TRUE when it did. The end of the inserted text goes to
// end.
bool ReplaceSelectionInText(const SearchText& text, const CString& with, long& end);
// Replaces every match from the start, going on past each inserted text; the number replaced.
int ReplaceAllInText(const SearchText& text, const CString& what, const CString& with, bool matchCase);

} // namespace kv::editor
