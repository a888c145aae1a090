/*
 * Computes the percentage that shrinks a picture towards a default size. Width is tested first:
 * 400 x 900 against 200 x 300 gives 50, from the width alone.
 */
#include "richtext/core/TextboxPictures.h"

namespace kv::richtext {
int TextboxPictureScale(CSize picture, CSize defaultSize) {
    if (picture.cx > defaultSize.cx && picture.cx > 0) {
        return static_cast<int>(static_cast<float>(defaultSize.cx) / static_cast<float>(picture.cx) * 100);
    }
    if (picture.cy > defaultSize.cy && picture.cy > 0) {
        return static_cast<int>(static_cast<float>(defaultSize.cy) / static_cast<float>(picture.cy) * 100);
    }
    return 100;
}
} // namespace kv::richtext
