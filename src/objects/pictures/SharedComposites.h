// The pictures composed for question-screen furniture (fill, frame, placeholder text) are the same
// on every screen of a course: each is made once and shared by every part that shows it, for as
// long as one does.
#pragma once

#include "platform/base/strings/CString.h"
#include "platform/gfx/GdiTypes.h"
#include "platform/image/CxImage.h"

#include <memory>

namespace kv {
// A composed picture and its device bitmap (freed with the last part that holds it).
struct SharedComposite {
    SharedComposite() = default;
    ~SharedComposite();
    SharedComposite(const SharedComposite&) = delete;
    SharedComposite& operator=(const SharedComposite&) = delete;

    CxImage picture;
    HBITMAP bitmap = nullptr;
};

// What a composed picture is made from.
struct CompositeKey {
    int width = 0;
    int height = 0;
    COLORREF fill = 0;
    bool frame = false;
    CString text;
    float scale = 1.0f; // the page scale: where the text starts
    int points = 12;    // the text's size
    BYTE charset = 0;
    bool operator==(const CompositeKey&) const = default;
};

// The composed picture for the key: the one already shared, or one made now; null where no
// picture can be made (a side of 0 or above 4096 pixels).
std::shared_ptr<const SharedComposite> ComposeShared(const CompositeKey& key);
// How many composed pictures this process has made (tests see what work a caller did).
long ComposedPictureCount();
} // namespace kv
