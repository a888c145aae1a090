// A copy of a whole screen (the paste of a screen): the source's names and type, a copy of every
// object in the same place, each text-backed copy with a text file of its own.
#pragma once

#include "platform/base/strings/CString.h"

class CKestrovaDoc;
class CMetaMPage;

namespace kv {
// nullptr, changing nothing, for a null source. Text boxes, topic labels and HTML text boxes get
// the next "tb%d.rtf", tables the next cell-file base "t%d", so the copy never shares a file with
// its source.
CMetaMPage* DuplicateScreen(CKestrovaDoc& doc, CMetaMPage* source, const CString& outlineKey,
                            CMetaMPage* after);
} // namespace kv
