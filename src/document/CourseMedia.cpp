#include "document/CourseMedia.h"

#include "app/helpers/FileNames.h"
#include "objects/MediaNames.h"
#include "platform/base/FileOps.h"
#include "platform/base/MessageBox.h"
#include "platform/base/Path.h"
#include "platform/base/SystemError.h"

namespace kv {
namespace {
// Copies source to target (same file: nothing to do). TRUE when the target holds the file.
bool CopyInto(const CString& source, const CString& target) {
    if (source.CompareNoCase(target) == 0) {
        return true;
    }
    CreateDirectoryPath(PathFolder(target));
    // The source is a name stored in the course: found in any case.
    return ::CopyFile(ResolveExistingPath(source), target, FALSE) != FALSE;
}

void ShowCopyFailure(const CString& source, const CString& target) {
    CString message;
    message.Format(u"Failed to copy file from %s\nto %s", source, target);
    AfxMessageBox(message);
}

CString StrippedName(const CString& path) {
    CString name = FileNameOf(path);
    StripSpecialChars(name);
    return name;
}

CString LowerExtension(const CString& name) {
    const int dot = name.ReverseFind(u'.');
    CString ext = dot >= 0 ? name.Mid(dot + 1) : CString();
    ext.MakeLowerAscii();
    return ext;
}
} // namespace

CString CopyPictureToProject(const CString& source, const CString& projectFolder) {
    if (source.IsEmpty()) {
        return CString();
    }
    CString name = FileNameOf(source);
    const CString ext = LowerExtension(name);
    const int dot = name.ReverseFind(u'.');
    const CString stem = dot >= 0 ? name.Left(dot + 1) : name + u".";
    // GIF and JPEG keep their type, every other picture becomes a PNG. The bytes are copied as
    // they are, so a picture whose type would change keeps its own extension.
    CString newExt = ext == u"gif"                       ? CString(u"gif")
                     : (ext == u"jpg" || ext == u"jpeg") ? CString(u"jpg")
                                                         : CString(u"png");
    if (newExt != ext && !(newExt == u"jpg" && ext == u"jpeg")) {
        newExt = ext;
    }
    name = stem + newExt;
    StripSpecialChars(name);
    name.MakeLower();
    const CString target = PathJoin(PathJoin(projectFolder, u"Images"), name);
    return CopyInto(source, target) ? target : source;
}

CString CopyLogoToProject(const CString& projectFolder, const CString& source) {
    if (source.IsEmpty()) {
        return CString();
    }
    CString name = StrippedName(source);
    name.MakeLower();
    const CString target = PathJoin(PathJoin(projectFolder, u"Images/Resized"), name);
    if (!CopyInto(source, target)) {
        return source;
    }
    if (LowerExtension(name) == u"png") {
        const CString png8 = PathJoin(PathJoin(projectFolder, u"Images/Resized/png8"), name);
        if (CopyInto(target, png8)) {
            return png8;
        }
    }
    return target;
}

CString CopyToResized(const CString& projectFolder, const CString& source) {
    if (source.IsEmpty()) {
        return CString();
    }
    const CString target = PathJoin(PathJoin(projectFolder, u"Images/Resized"), StrippedName(source));
    return CopyInto(source, target) ? target : source;
}

CString CopyBackgroundAudio(const CString& projectFolder, const CString& source) {
    if (source.IsEmpty()) {
        return source;
    }
    CString name = StrippedName(source);
    if (name.Find(u"kv_bg_audio_") < 0) {
        name = u"kv_bg_audio_" + name;
    }
    CString target = PathJoin(PathJoin(projectFolder, u"Sounds"), name);
    if (source.CompareNoCase(target) == 0) {
        return source;
    }
    target = PathLowerFileName(target);
    if (!CopyInto(source, target)) {
        ShowCopyFailure(source, target);
        return source;
    }
    return target;
}

void CopyFeedbackSound(const CString& writtenFile, CString& soundPath, CString& fileName) {
    if (soundPath.IsEmpty() || soundPath == u"Browse/record...") {
        fileName.Empty();
        return;
    }
    const bool defaultsFile = LowerExtension(FileNameOf(writtenFile)) == u"bin";
    const CString folder = defaultsFile ? PathJoin(PathFolder(writtenFile), u"Sounds")
                                        : PathJoin(ProjectFolderOf(writtenFile), u"Questions/Audio");
    CString target = PathJoin(folder, StrippedName(soundPath));
    if (soundPath.CompareNoCase(target) != 0) {
        target = PathLowerFileName(target);
        if (!CopyInto(soundPath, target)) {
            ShowCopyFailure(soundPath, target);
            fileName = FileNameOf(target);
            return;
        }
    }
    soundPath = target;
    fileName = FileNameOf(target);
}

bool CreateProjectFolders(const CString& projectFolder) {
    static const char16_t* const kFolders[] = {
        u"",
        u"Images",
        u"Images/KV",
        u"Images/M",
        u"Images/Resized",
        u"Images/Questions",
        u"Images/Questions/Resized",
        u"Images/Activities",
        u"Images/Activities/Resized",
        u"Images/slideshow",
        u"Images/magnifier",
        u"Images/slideshow_originals",
        u"Movies",
        u"HTML5Activities",
        u"Questions",
        u"Questions/Audio",
        u"Sounds",
        u"Rtfs",
    };
    for (const char16_t* sub : kFolders) {
        const CString folder = *sub ? PathJoin(projectFolder, sub) : projectFolder;
        if (!CreateDirectoryPath(folder)) {
            CString message;
            message.Format(u"%s\n%s", GetSystemErrorText(GetLastSystemError()), folder);
            AfxMessageBox(message);
            return false;
        }
    }
    return true;
}
} // namespace kv
