/*
 * Connects each picture type number with a function that builds the matching class, so the
 * component factory can make pictures without knowing their classes. Registration has to run
 * before the factory is asked for one of these types.
 */
#include "objects/pictures/PictureObjectKinds.h"

#include "objects/ComponentFactory.h"
#include "objects/ComponentTypes.h"
#include "objects/pictures/ComponentBackgroundImage.h"
#include "objects/pictures/ComponentComposeImage.h"
#include "objects/pictures/ComponentImage.h"
#include "objects/pictures/ComponentMagnifier.h"
#include "objects/pictures/ComponentTopicButtons.h"
#include "objects/pictures/ComponentTopicImage.h"

namespace kv {
namespace {
// One instance per class gives the factory a plain function pointer. The object is returned as a
// bare new pointer, so the caller takes ownership.
template <class Kind> CComponentBase* Make(CScrollViewEx* canvas) {
    return new Kind(canvas);
}
} // namespace

void RegisterPictureObjectKinds() {
    RegisterComponentKind(kImage, &Make<CComponentImage>);
    RegisterComponentKind(kSmallTopic, &Make<CComponentSmallTopic>);
    RegisterComponentKind(kLargeTopic, &Make<CComponentLargeTopic>);
    RegisterComponentKind(kBackgroundImage, &Make<CComponentBackgroundImage>);
    RegisterComponentKind(kTopicImage, &Make<CComponentTopicImage>);
    RegisterComponentKind(kTopicTCImage, &Make<CComponentTopicTCImage>);
    RegisterComponentKind(kComposeImage, &Make<CComponentComposeImage>);
    RegisterComponentKind(kMagnifier, &Make<CComponentMagnifier>);
}
} // namespace kv
