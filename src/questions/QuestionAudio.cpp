#include "questions/QuestionAudio.h"

#include "objects/MediaNames.h"
#include "platform/base/FileOps.h"
#include "platform/base/MessageBox.h"
#include "platform/base/Path.h"
#include "questions/ComponentQuestion.h"

namespace kv {
void CopyQuestionAudioToProject(const CString& mediaRoot, CString& soundPath, CString& fileName) {
    if (soundPath.IsEmpty() || soundPath == kBrowseRecord) {
        soundPath.Empty();
        return;
    }
    CString name = FileNameOf(soundPath);
    StripSpecialChars(name);
    CString target = PathJoin(PathJoin(mediaRoot, u"Questions/Audio"), name);
    if (soundPath.CompareNoCase(target) != 0) {
        target = PathLowerFileName(target);
        CreateDirectoryPath(PathFolder(target));
        if (!::CopyFile(soundPath, target, FALSE)) {
            CString message;
            message.Format(u"Failed to copy file from %s\nto %s", soundPath, target);
            AfxMessageBox(message);
            fileName = FileNameOf(target);
            return;
        }
    }
    soundPath = target;
    fileName = FileNameOf(target);
}
} // namespace kv
