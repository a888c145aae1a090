// What the course document asks of the program's Edit view (its current screen and the canvas
// selection), registered by the application for its life; it answers for the Edit view that
// exists at the time of the call.
#pragma once

#include "document/DocumentViews.h"

class CShellDocumentViews : public kv::DocumentViews {
public:
    CShellDocumentViews();
    ~CShellDocumentViews() override;
    CShellDocumentViews(const CShellDocumentViews&) = delete;
    CShellDocumentViews& operator=(const CShellDocumentViews&) = delete;

    bool HasEditView() override;
    void SetCurrentScreen(CMetaMPage* screen) override;
    CMetaMPage* GetCurrentScreen() override;
    void ClearCanvasSelection() override;

private:
    kv::DocumentViews* m_previous;
};
