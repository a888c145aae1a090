/*
 * Keeps one composed picture per key and hands it out to everyone who asks with an equal key. The
 * list holds weak references, so the callers alone keep a picture alive and its bitmap is freed
 * with the last of them. A mutex covers lookup and composing together, so two threads cannot both
 * make the same picture.
 */
#include "objects/pictures/SharedComposites.h"

#include "objects/pictures/PictureDisplay.h"
#include "platform/gfx/Gdi.h"

#include <atomic>
#include <mutex>
#include <vector>

namespace kv {
namespace {
struct Entry {
    CompositeKey key;
    std::weak_ptr<const SharedComposite> composite;
};

std::vector<Entry>& Entries() {
    static std::vector<Entry> entries; // a course's furniture: a handful of sizes
    return entries;
}

std::mutex g_mutex;
std::atomic<long> g_composed = 0;

std::shared_ptr<SharedComposite> Compose(const CompositeKey& key) {
    auto made = std::make_shared<SharedComposite>();
    if (!MakeFilledPicture(made->picture, key.width, key.height, key.fill, key.frame, 0)) {
        return nullptr;
    }
    if (!key.text.IsEmpty()) {
        // The offset is cut to whole pixels: a scale of 1.5 gives 37.
        const long at = static_cast<long>(25 * key.scale);
        made->picture.DrawStringEx(
            at, at,
            CaptionText(key.text, u"Arial", CaptionFontHeight(key.points), 400, key.charset, DT_LEFT));
    }
    made->bitmap = made->picture.MakeBitmap();
    ++g_composed;
    return made;
}
} // namespace

SharedComposite::~SharedComposite() {
    if (bitmap != nullptr) {
        ::DeleteObject(bitmap);
    }
}

std::shared_ptr<const SharedComposite> ComposeShared(const CompositeKey& key) {
    std::lock_guard lock(g_mutex);
    std::vector<Entry>& entries = Entries();
    std::erase_if(entries, [](const Entry& e) { return e.composite.expired(); });
    for (const Entry& e : entries) {
        if (e.key == key) {
            // The last holder may let go without taking the mutex, even after the sweep above, so
            // lock() can still return null and a new picture is made.
            if (auto shared = e.composite.lock()) {
                return shared;
            }
        }
    }
    std::shared_ptr<const SharedComposite> made = Compose(key);
    // A failure is not remembered; the next call with that key tries again.
    if (made) {
        entries.push_back({key, made});
    }
    return made;
}

long ComposedPictureCount() {
    return g_composed;
}
} // namespace kv
