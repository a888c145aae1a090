// Steps whose writers come with later work: each is a row of the run tables already, succeeds and
// writes nothing until its writer is filled in.
#include "publish/engine/Publish.h"

BOOL CPublish::SaveButtonsForPublish(const CString&) { return TRUE; }
BOOL CPublish::SaveQuestionComposeComponentsForPublish(const CString&) { return TRUE; }
BOOL CPublish::SaveBackgroundForPublish(const CString&) { return TRUE; }
BOOL CPublish::CreateKvConfigFile() { return TRUE; }
BOOL CPublish::CreateAppInfoText() { return TRUE; }
BOOL CPublish::CreateIconSplash() { return TRUE; }
BOOL CPublish::BuildPagesJS() { return TRUE; }
BOOL CPublish::CreatePrefsJS(BOOL) { return TRUE; }
BOOL CPublish::CreateKeysJS() { return TRUE; }
BOOL CPublish::WriteInternationalisationVariables() { return TRUE; }
BOOL CPublish::WriteGlossaryItems() { return TRUE; }
BOOL CPublish::CreateConfigAsp() { return TRUE; }
BOOL CPublish::CreatePayPalConfigAsp() { return TRUE; }
BOOL CPublish::CreateOutline() { return TRUE; }
BOOL CPublish::CreateSearchHtml() { return TRUE; }
BOOL CPublish::CreateAppZipFile() { return TRUE; }
BOOL CPublish::UpdateMDB() { return TRUE; }
BOOL CPublish::CreateManifestXML() { return TRUE; }
BOOL CPublish::CreateMetadataManifestXML() { return TRUE; }
BOOL CPublish::CleanUpAutoOpenPackage() { return TRUE; }
BOOL CPublish::CreateZipPackage() { return TRUE; }

BOOL CPublish::BuildContents() {
    const kv::PageFilesStep step = kv::GetPageFilesStep();
    return step != nullptr ? step(*this) : TRUE;
}
