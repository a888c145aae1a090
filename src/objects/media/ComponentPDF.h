// CComponentPDF (type 26): a PDF document that stores and publishes exactly like a video object.
// Without a viewer window it keeps the three viewer options itself.
#pragma once

#include "objects/media/ComponentVideo.h"

namespace kv {
// The PDF object's window, which shows the document itself with the viewer options.
class PdfDocumentWindow : public ObjectWindow {
public:
    virtual void SetDocument(const CString& path, BOOL toolbar, BOOL scrollbars, BOOL navPanes) = 0;
};
} // namespace kv

class CComponentPDF : public CComponentVideo {
public:
    CComponentPDF();
    explicit CComponentPDF(CScrollViewEx* view);

    CComponentBase* Clone(BOOL samePosition) override;
    // FALSE gives the window the document and the viewer options.
    void UpdateData(BOOL fromWindow) override;

    // Sets the media file; the window, when there is one, loads it with the viewer options.
    void SetDocumentFile(const CString& path);

private:
    void PassDocumentToWindow();
};
