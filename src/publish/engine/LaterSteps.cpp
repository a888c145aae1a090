// Steps whose writers come with later work: each is a row of the run tables already, succeeds and
// writes nothing until its writer is filled in.
#include "publish/engine/Publish.h"

BOOL CPublish::SaveButtonsForPublish(const CString&) { return TRUE; }
BOOL CPublish::SaveQuestionComposeComponentsForPublish(const CString&) { return TRUE; }
BOOL CPublish::SaveBackgroundForPublish(const CString&) { return TRUE; }
BOOL CPublish::BuildPagesJS() { return TRUE; }
BOOL CPublish::CreateKeysJS() { return TRUE; }
BOOL CPublish::BuildContents() { return TRUE; }
BOOL CPublish::CreateOutline() { return TRUE; }
BOOL CPublish::CreateSearchHtml() { return TRUE; }
