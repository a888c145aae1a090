/*
 * Forwards to the shell helper's four-argument overload, passing the media root through
 * PathWithSeparator first; soundPath and fileName are handed on by reference.
 */
#include "questions/QuestionAudio.h"

#include "platform/base/files/FileOps.h"
#include "platform/base/files/Path.h"
#include "shell/FileNames.h"

namespace kv {
void CopyQuestionAudioToProject(const CString& mediaRoot, CString& soundPath, CString& fileName) {
    CopyQuestionAudioToProject(PathWithSeparator(mediaRoot), soundPath, fileName, TRUE);
}
} // namespace kv
