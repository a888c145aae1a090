/*
 * Sets up a PDF object on top of the video object and passes its document to the viewer window.
 * Each change goes through PassDocumentToWindow, which hands over the file and the three viewer
 * options together. Storing is left to the base class.
 */
#include "objects/media/ComponentPDF.h"

#include "objects/ComponentTypes.h"
#include "shell/FileNames.h"

CComponentPDF::CComponentPDF() : CComponentPDF(nullptr) {}

CComponentPDF::CComponentPDF(CScrollViewEx* view) : CComponentVideo(view, kv::kPDF) {
    m_rect = CRect(10, 10, 400, 400);
    m_strWindowMode = u"window";
    m_strFlashVars.Empty();
    m_bgColour = RGB(255, 255, 255);
    m_nFlashVersion = 8;
    m_editWindow.Move(m_rect);
}

void CComponentPDF::SetDocumentFile(const CString& path) {
    m_strFileName = path;
    PassDocumentToWindow();
}

void CComponentPDF::UpdateData(BOOL fromWindow) {
    if (!fromWindow) {
        PassDocumentToWindow();
    }
}

void CComponentPDF::PassDocumentToWindow() {
    if (m_editWindow.Get() == nullptr) {
        return; // read when the window is made, which then asks for the object's values
    }
    // A window of another kind is passed over silently.
    if (auto* window = dynamic_cast<kv::PdfDocumentWindow*>(GetEditWindow())) {
        window->SetDocument(m_strFileName, m_bToolbar, m_bScrollbar, m_bNavPanes);
    }
}

CComponentBase* CComponentPDF::Clone(BOOL samePosition) {
    auto* copy = new CComponentPDF(m_pParentView);
    PlaceCopy(copy, samePosition);
    CopyVideoFields(copy);
    // Must follow CopyVideoFields, or the window would be given the copy's initial values.
    copy->UpdateData(FALSE);
    return copy;
}
