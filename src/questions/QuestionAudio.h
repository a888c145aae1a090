// Copying a question's feedback sound into the project: the file goes to the media root's
// Questions/Audio folder under its stripped, lower-cased name.
#pragma once

#include "platform/base/strings/CString.h"

namespace kv {
// The shell helper's copy with the media root as the project folder (its Questions/Audio folder
// is created first).
void CopyQuestionAudioToProject(const CString& mediaRoot, CString& soundPath, CString& fileName);
} // namespace kv
