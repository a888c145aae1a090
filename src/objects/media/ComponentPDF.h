// CComponentPDF (type 26): a PDF document that stores and publishes exactly like a video object.
// Without a viewer window it keeps the three viewer options itself.
#pragma once

#include "objects/media/ComponentVideo.h"

class CComponentPDF : public CComponentVideo {
public:
    CComponentPDF();
    explicit CComponentPDF(CScrollViewEx* view);

    CComponentBase* Clone(BOOL samePosition) override;

    // Sets the media file (the viewer, when there is one, loads it).
    void SetDocumentFile(const CString& path);
};
