// Steps whose writers come with later work: each is a row of the run tables already, succeeds and
// writes nothing until its writer is filled in.
#include "publish/engine/Publish.h"

BOOL CPublish::BuildContents() {
    const kv::PageFilesStep step = kv::GetPageFilesStep();
    return step != nullptr ? step(*this) : TRUE;
}
