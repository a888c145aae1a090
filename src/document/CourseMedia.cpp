/*
 * Brings the pictures, logos and sounds a course refers to into fixed subfolders of its project
 * folder and works out the path each has there. The copying functions build a target name from the
 * source's file name, cleaned of special characters, then write the file, and most hand back the
 * path to store. When a copy fails, the path handed back is still the source, so the course goes
 * on naming a file outside the project. A source already at its target is left where it is, which
 * lets the same course be stored repeatedly.
 */
#include "document/CourseMedia.h"
#include "objects/FailedCopies.h"

#include "objects/MediaNames.h"
#include "platform/base/files/FileOps.h"
#include "platform/base/files/Path.h"
#include "platform/base/system/MessageBox.h"
#include "platform/base/system/SystemError.h"
#include "platform/image/CxImage.h"
#include "shell/FileNames.h"
#include "shell/ImageFiles.h"
#include "shell/Scaling.h"

namespace kv {
namespace {
// Copies source to target (same file: nothing to do). TRUE when the target holds the file.
bool CopyInto(const CString& source, const CString& target) {
    // Only the path texts are compared, ignoring case; the disk is not asked, so true here does
    // not show that the file exists.
    if (source.CompareNoCase(target) == 0) {
        return true;
    }
    // The result is not checked: if the folder cannot be made, the copy below fails and gives
    // false. The copy replaces a file already at the target, so sources that end up with the same
    // name share one file.
    CreateDirectoryPath(PathFolder(target));
    // The source is a name stored in the course: found in any case.
    return ::CopyFile(ResolveExistingPath(source), target, FALSE) != FALSE;
}

CString StrippedName(const CString& path) {
    CString name = FileNameOf(path);
    StripSpecialChars(name);
    return name;
}

// The text after the last dot, without the dot: "Logo.PNG" gives "png", and a name without a dot
// gives an empty string.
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
    const int dot = name.ReverseFind(u'.');
    // The stem keeps its dot, so that the new extension can simply be appended: "Photo.BMP"
    // becomes "Photo.png", and "photo.png" once lower-cased.
    const CString stem = dot >= 0 ? name.Left(dot + 1) : name + u".";
    const int type = GetImageFileType(name);
    // GIF and JPEG keep their type, every other picture becomes a PNG.
    const CString newExt = type == CXIMAGE_FORMAT_GIF   ? CString(u"gif")
                           : type == CXIMAGE_FORMAT_JPG ? CString(u"jpg")
                                                        : CString(u"png");
    name = stem + newExt;
    StripSpecialChars(name);
    name.MakeLower();
    const CString target = PathJoin(PathJoin(projectFolder, u"Images"), name);
    // These three types need no conversion and are copied byte for byte; the others are decoded
    // and saved again below.
    if (type == CXIMAGE_FORMAT_GIF || type == CXIMAGE_FORMAT_JPG || type == CXIMAGE_FORMAT_PNG) {
        return CopyInto(source, target) ? target : source;
    }
    if (source.CompareNoCase(target) == 0) {
        return target;
    }
    CxImage picture;
    if (picture.Load(ResolveExistingPath(source))) {
        // The folder has to exist before the picture is saved. A picture that loads but cannot be
        // saved leaves the source path in use; it does not fall through to the plain copy below.
        return CreateDirectoryPath(PathFolder(target)) && picture.Save(target, CXIMAGE_FORMAT_PNG) ? target
                                                                                                   : source;
    }
    // A file the toolkit cannot read is kept as the author gave it, under its own extension.
    CString own = FileNameOf(source);
    StripSpecialChars(own);
    own.MakeLower();
    const CString asIs = PathJoin(PathJoin(projectFolder, u"Images"), own);
    return CopyInto(source, asIs) ? asIs : source;
}

namespace {
// The logo in folder/name: taller than 50 pixels, it is scaled to fit 400 by 50 (bicubic, edges
// repeated) and saved in its own format; otherwise (or when it does not load) copied as it is.
// False when nothing was written.
bool WriteLogo(const CString& source, const CString& target) {
    if (source.CompareNoCase(target) == 0) {
        return true;
    }
    CxImage picture;
    // A file the toolkit cannot read is copied as it is.
    if (!picture.Load(ResolveExistingPath(source)) || picture.GetHeight() <= 50) {
        return CopyInto(source, target);
    }
    CSize fitted;
    float scale = 1.0f;
    // An 800 by 100 logo comes out as 400 by 50. Only the height decides whether scaling happens,
    // so a logo 1000 wide and 40 high was already copied at full size above.
    ScaleSizeToFit(CSize(400, 50),
                   CSize(static_cast<int>(picture.GetWidth()), static_cast<int>(picture.GetHeight())), fitted,
                   scale, FALSE);
    // The format follows the target's name; a type of 0 is written as PNG data under that same
    // name.
    const int type = GetImageFileType(target);
    return picture.Resample2(fitted.cx, fitted.cy, IM_BICUBIC, OM_REPEAT) &&
           CreateDirectoryPath(PathFolder(target)) &&
           picture.Save(target, type != 0 ? static_cast<DWORD>(type) : CXIMAGE_FORMAT_PNG);
}

CString LowerStrippedName(const CString& source) {
    CString name = StrippedName(source);
    name.MakeLower();
    return name;
}
} // namespace

CString CopyLogoToProject(const CString& projectFolder, const CString& source) {
    if (source.IsEmpty()) {
        return CString();
    }
    const CString name = LowerStrippedName(source);
    const CString target = PathJoin(PathJoin(projectFolder, u"Images/Resized"), name);
    if (!WriteLogo(source, target)) {
        return source;
    }
    // A PNG logo gets a second copy, made from the file just written and so already scaled, and
    // that copy's path is the one returned. If the second copy fails, the first still serves.
    if (LowerExtension(name) == u"png") {
        const CString png8 = PathJoin(PathJoin(projectFolder, u"Images/Resized/png8"), name);
        if (CopyInto(target, png8)) {
            return png8;
        }
    }
    return target;
}

// Nothing is returned or reported, so a logo that cannot be written is simply absent from the
// preview folder.
void CopyLogoForPreview(const CString& folder, const CString& source) {
    if (source.IsEmpty()) {
        return;
    }
    WriteLogo(source, PathJoin(PathJoin(folder, u"images"), LowerStrippedName(source)));
}

CString CopyToResized(const CString& projectFolder, const CString& source) {
    if (source.IsEmpty()) {
        return CString();
    }
    return CopyToResizedUnchecked(projectFolder, source);
}

// The caller must rule out an empty source, which would leave the target without a file name.
// Unlike the logo's, the name keeps its case.
CString CopyToResizedUnchecked(const CString& projectFolder, const CString& source) {
    const CString target = PathJoin(PathJoin(projectFolder, u"Images/Resized"), StrippedName(source));
    return CopyInto(source, target) ? target : source;
}

CString CopyBackgroundAudio(const CString& projectFolder, const CString& source) {
    if (source.IsEmpty()) {
        return source;
    }
    CString name = StrippedName(source);
    // The prefix is added only once, so a file copied by an earlier save keeps its name.
    // "Song.mp3" becomes "kv_bg_audio_Song.mp3" here and "kv_bg_audio_song.mp3" when copied.
    if (name.Find(u"kv_bg_audio_") < 0) {
        name = u"kv_bg_audio_" + name;
    }
    CString target = PathJoin(PathJoin(projectFolder, u"Sounds"), name);
    if (source.CompareNoCase(target) == 0) {
        return source;
    }
    target = PathLowerFileName(target);
    if (!CopyInto(source, target)) {
        ReportFailedCopy(source, target);
        return source;
    }
    return target;
}

namespace {
// Where a feedback sound is copied in folder: its stripped name, lower-cased unless the sound is
// already there.
CString FeedbackSoundTarget(const CString& folder, const CString& soundPath) {
    const CString target = PathJoin(folder, StrippedName(soundPath));
    // A sound already in place is not copied again, so its file name must keep its spelling;
    // lower-casing it could name a file that does not exist where case matters.
    return soundPath.CompareNoCase(target) == 0 ? target : PathLowerFileName(target);
}
} // namespace

// Only works out the path and copies nothing. The subfolder must stay the same as the one
// CopyFeedbackSound uses for a course file, or the two would disagree on where a sound lies.
CString FeedbackSoundCopy(const CString& projectFolder, const CString& soundPath) {
    return FeedbackSoundTarget(PathJoin(projectFolder, u"Questions/Audio"), soundPath);
}

void CopyFeedbackSound(const CString& writtenFile, CString& soundPath, CString& fileName) {
    // The second text stands for no sound chosen: soundPath keeps it, and only fileName is
    // emptied.
    if (soundPath.IsEmpty() || soundPath == u"Browse/record...") {
        fileName.Empty();
        return;
    }
    // A written file with the extension "bin" keeps its sounds in a Sounds folder beside it, any
    // other file in its project folder.
    const bool defaultsFile = LowerExtension(FileNameOf(writtenFile)) == u"bin";
    const CString folder = defaultsFile ? PathJoin(PathFolder(writtenFile), u"Sounds")
                                        : PathJoin(ProjectFolderOf(writtenFile), u"Questions/Audio");
    const CString target = FeedbackSoundTarget(folder, soundPath);
    if (soundPath.CompareNoCase(target) != 0) {
        if (!CopyInto(soundPath, target)) {
            ReportFailedCopy(soundPath, target);
            // After a failed copy fileName already has the target's name, while soundPath still
            // points at the source, so a later call tries the copy again.
            fileName = FileNameOf(target);
            return;
        }
    }
    soundPath = target;
    fileName = FileNameOf(target);
}

// Stops at the first folder that cannot be made and leaves those made before it. With report false
// the failure is only returned, as SaveCourseFileByCopy needs when it falls back to an ordinary
// store.
bool CreateProjectFolders(const CString& projectFolder, bool report) {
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
        // The empty entry stands for the project folder itself.
        const CString folder = *sub ? PathJoin(projectFolder, sub) : projectFolder;
        if (!CreateDirectoryPath(folder)) {
            if (!report) {
                return false;
            }
            CString message;
            message.Format(u"%s\n%s", GetSystemErrorText(GetLastSystemError()), folder);
            AfxMessageBox(message);
            return false;
        }
    }
    return true;
}
} // namespace kv
