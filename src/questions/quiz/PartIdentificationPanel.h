// What the part-identification question asks of its editor panel beyond any panel
// (kv::ComponentPanel, which the panel also is): the picture and the target boxes as the panel's
// picture control holds them, and their published sizes.
#pragma once

#include "platform/base/core/Geometry.h"
#include "platform/base/strings/CString.h"

namespace kv {
class PartIdentificationPanel {
public:
    virtual ~PartIdentificationPanel() = default;
    // The picture's width and height as the published page shows it: fitted into the screen's
    // picture area with reduce to fit on, else its own size.
    virtual int GetImageWidth() = 0;
    virtual int GetImageHeight() = 0;
    // The picture control's boxes back into unscrolled coordinates.
    virtual void SyncTargetRects() = 0;
    // A target box in the published picture's coordinates.
    virtual void GetTargetRect(RECT& out, int index) = 0;
    // Loads the file and shows it; a file that does not load leaves the picture as it was.
    virtual void ShowPictureFile(const CString& path) = 0;
    virtual void SetReduceToFit(BOOL on) = 0;
};
} // namespace kv
