/*
 * Ties each media type code to a function that creates the matching object, so the component
 * factory can make these kinds from a code.
 */
#include "objects/media/MediaObjectKinds.h"

#include "objects/ComponentFactory.h"
#include "objects/ComponentTypes.h"
#include "objects/media/ComponentAudio.h"
#include "objects/media/ComponentFlashVideo.h"
#include "objects/media/ComponentHTML5.h"
#include "objects/media/ComponentPDF.h"
#include "objects/media/ComponentSilverlight.h"
#include "objects/media/ComponentSlideshow.h"
#include "objects/media/ComponentVideo.h"

namespace kv {
namespace {
// Gives constructors of different classes one common function signature, as a constructor's
// address cannot be taken. A registered kind must be constructible from a canvas pointer and
// derive from CComponentBase.
template <class Kind> CComponentBase* Make(CScrollViewEx* canvas) {
    return new Kind(canvas);
}
} // namespace

void RegisterMediaObjectKinds() {
    RegisterComponentKind(kVideo, &Make<CComponentVideo>);
    RegisterComponentKind(kFlashVideo, &Make<CComponentFlashVideo>);
    RegisterComponentKind(kPDF, &Make<CComponentPDF>);
    RegisterComponentKind(kAudio, &Make<CComponentAudio>);
    RegisterComponentKind(kSlideshow, &Make<CComponentSlideshow>);
    RegisterComponentKind(kSilverlight, &Make<CComponentSilverlight>);
    RegisterComponentKind(kHTML5, &Make<CComponentHTML5>);
}
} // namespace kv
