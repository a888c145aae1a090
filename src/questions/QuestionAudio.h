// Copying a question's feedback sound into the project: the file goes to the media root's
// Questions/Audio folder under its stripped, lower-cased name.
#pragma once

#include "platform/base/CString.h"

namespace kv {
// When soundPath is empty or "Browse/record..." it is emptied and nothing else happens (fileName
// keeps what the caller gave it).
// Otherwise the target is mediaRoot + "/Questions/Audio/" + the stripped file name; unless the
// sound path already names it (without regard to case) the file is copied there under its
// lower-cased name, overwriting. A failed copy shows "Failed to copy file from %s\nto %s" and
// keeps soundPath as it was; otherwise soundPath becomes the target. fileName receives the name
// to store.
void CopyQuestionAudioToProject(const CString& mediaRoot, CString& soundPath, CString& fileName);
} // namespace kv
