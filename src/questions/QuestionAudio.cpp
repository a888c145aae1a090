#include "questions/QuestionAudio.h"

#include "platform/base/FileOps.h"
#include "platform/base/Path.h"
#include "shell/FileNames.h"

namespace kv {
void CopyQuestionAudioToProject(const CString& mediaRoot, CString& soundPath, CString& fileName) {
    CopyQuestionAudioToProject(PathWithSeparator(mediaRoot), soundPath, fileName, TRUE);
}
} // namespace kv
