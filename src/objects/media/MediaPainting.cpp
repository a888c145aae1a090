// How the media kinds show on the canvas and in thumbnails: a placeholder naming the kind and the
// file it plays, the same with or without an edit window.
#include "objects/ObjectPainting.h"
#include "objects/media/ComponentAudio.h"
#include "objects/media/ComponentHTML5.h"
#include "objects/media/ComponentSilverlight.h"
#include "objects/media/ComponentSlideshow.h"
#include "objects/media/ComponentVideo.h"
#include "platform/base/files/Path.h"

namespace {
void PaintMediaPlaceholder(CDC* dc, const CComponentBase& object, const CString& file) {
    if (dc == nullptr) {
        return;
    }
    CString label = kv::ComponentKindLabel(object.GetType());
    const CString name = kv::PathFileName(kv::PathToSlashes(file));
    if (!name.IsEmpty()) {
        label += u": ";
        label += name;
    }
    kv::PaintPlaceholder(*dc, object.GetRect(), label);
}
} // namespace

void CComponentVideo::Draw(CDC* dc) {
    PaintMediaPlaceholder(dc, *this, GetFileName());
}
void CComponentAudio::Draw(CDC* dc) {
    PaintMediaPlaceholder(dc, *this, GetAudioFile());
}
void CComponentSlideshow::Draw(CDC* dc) {
    PaintMediaPlaceholder(dc, *this, CString());
}
void CComponentSilverlight::Draw(CDC* dc) {
    PaintMediaPlaceholder(dc, *this, GetSource());
}
void CComponentHTML5::Draw(CDC* dc) {
    PaintMediaPlaceholder(dc, *this, GetSourceFile());
}
