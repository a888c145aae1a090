// The three picture steps of every run: the course document's builders write the button,
// panel-line and background pictures. A picture left out never fails the run; one that could not
// be written is named among the run's warnings.
#include "publish/engine/Publish.h"

#include "document/builders/PublishPictures.h"
#include "publish/engine/PublishTexts.h"

#include <vector>

void CPublish::WarnPicturesNotWritten(const std::vector<CString>& missing) {
    for (const CString& picture : missing) {
        Warnings.push_back(CString::Formatted(kv::publish_text::kPictureNotWritten, picture));
    }
}

BOOL CPublish::SaveButtonsForPublish(const CString& folder) {
    WarnPicturesNotWritten(kv::SaveButtonsForPublish(*m_pDoc, folder));
    return TRUE;
}

BOOL CPublish::SaveQuestionComposeComponentsForPublish(const CString& folder) {
    WarnPicturesNotWritten(kv::SaveQuestionComposeComponentsForPublish(*m_pDoc, folder));
    return TRUE;
}

BOOL CPublish::SaveBackgroundForPublish(const CString& folder) {
    WarnPicturesNotWritten(kv::SaveBackgroundForPublish(*m_pDoc, folder));
    return TRUE;
}
