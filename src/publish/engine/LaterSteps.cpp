// The contents step runs the page-file writers that the program installs; without them it writes
// nothing and succeeds.
#include "publish/engine/Publish.h"

BOOL CPublish::BuildContents() {
    const kv::PageFilesStep step = kv::GetPageFilesStep();
    return step != nullptr ? step(*this) : TRUE;
}
