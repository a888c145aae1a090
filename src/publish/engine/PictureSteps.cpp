// The three picture steps of every run: the course document's builders write the button,
// panel-line and background pictures. They report nothing; a picture left out never fails the run.
#include "publish/engine/Publish.h"

#include "document/builders/PublishPictures.h"

BOOL CPublish::SaveButtonsForPublish(const CString& folder) {
    kv::SaveButtonsForPublish(*m_pDoc, folder);
    return TRUE;
}

BOOL CPublish::SaveQuestionComposeComponentsForPublish(const CString& folder) {
    kv::SaveQuestionComposeComponentsForPublish(*m_pDoc, folder);
    return TRUE;
}

BOOL CPublish::SaveBackgroundForPublish(const CString& folder) {
    kv::SaveBackgroundForPublish(*m_pDoc, folder);
    return TRUE;
}
