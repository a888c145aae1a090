/*
 * Ties type codes to functions that construct the matching page object on a given canvas.
 */
#include "objects/simple/SimpleObjectKinds.h"

#include "objects/ComponentFactory.h"
#include "objects/ComponentTypes.h"
#include "objects/simple/ComponentButton.h"
#include "objects/simple/ComponentFacebookComments.h"
#include "objects/simple/ComponentLine.h"
#include "objects/simple/ComponentLink.h"
#include "objects/simple/ComponentMedia.h"
#include "objects/simple/ComponentShape.h"
#include "objects/simple/ComponentYouTube.h"

namespace kv {
namespace {
// Kind needs a constructor that takes the canvas. The object comes from new, so whoever receives
// the pointer must take ownership.
template <class Kind> CComponentBase* Make(CScrollViewEx* canvas) {
    return new Kind(canvas);
}
} // namespace

void RegisterSimpleObjectKinds() {
    // The code given here should equal the one the class passes to its base constructor, which
    // also selects its edit window.
    RegisterComponentKind(kButton, &Make<CComponentButton>);
    RegisterComponentKind(kLink, &Make<CComponentLink>);
    RegisterComponentKind(kRectangle, &Make<CComponentRectangle>);
    RegisterComponentKind(kEllipse, &Make<CComponentEllipse>);
    RegisterComponentKind(kLine, &Make<CComponentLine>);
    RegisterComponentKind(kMedia, &Make<CComponentMedia>);
    RegisterComponentKind(kYouTube, &Make<CComponentYouTube>);
    RegisterComponentKind(kFacebookComments, &Make<CComponentFacebookComments>);
}
} // namespace kv
