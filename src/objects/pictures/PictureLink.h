// The link of a picture: where a click on the published picture leads. The fields and defaults of
// the course's link record; a picture stores all but the first text, the number and value 7.
#pragma once

#include "platform/base/core/Types.h"
#include "platform/base/strings/CString.h"

namespace kv {
struct PictureLink {
    static constexpr int kDefaultHeight = 680; // the base page height

    CString Text;          // first text, not stored by pictures
    int Number = -1;       // not stored by pictures
    int TextPosition = -1; // start position
    int Kind = 1;          // 1 a screen of the course, 0 an address
    int Target = -1;       // target screen for kind 1
    CString Address;       // web address or script for kind 0
    BOOL Value6 = FALSE;   // the target opens in a popup window
    BOOL Value7 = FALSE;   // not stored by pictures
    BOOL UseDefaultSize = FALSE;
    int Height = 100;
    int Width = 250;
    CString Title; // the last text: the title of a linked picture

    // The popup size: the page's with the default size, else the record's.
    int GetWidth() const;
    int GetHeight() const;
    bool operator==(const PictureLink&) const = default;
};
} // namespace kv
