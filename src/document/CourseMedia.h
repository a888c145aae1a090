// Copies of the media that the settings block names, made into the project folder while the
// course file is stored. Each returns the path the member takes: the copy, or the source itself
// when the copy could not be made (a member never points at a file that was not written).
#pragma once

#include "platform/base/strings/CString.h"

namespace kv {
// project + "/Images/" + the source's name up to its last full stop with "gif" for a GIF, "jpg"
// for a JPEG and "png" for any other picture, stripped and lower-cased. GIF, JPEG and PNG files
// are copied as they are; other pictures are loaded and saved as PNG (a file that does not load
// is copied under its own extension). "" for an empty source.
CString CopyPictureToProject(const CString& source, const CString& projectFolder);
// project + "/Images/Resized/" + the stripped, lower-cased name; a logo taller than 50 pixels is
// scaled to fit 400 by 50 keeping its proportions, in its own format. A PNG is also copied to
// "/Images/Resized/png8/" and that path is returned. "" for an empty source.
CString CopyLogoToProject(const CString& projectFolder, const CString& source);
// The logo for a preview: folder + "/images/" + the stripped, lower-cased name, scaled as above.
// Nothing for an empty source or a picture that does not load.
void CopyLogoForPreview(const CString& folder, const CString& source);
// project + "/Images/Resized/" + the stripped name (case kept), copied unchanged, overwriting.
// "" for an empty source.
CString CopyToResized(const CString& projectFolder, const CString& source);
// CopyToResized for a source the caller has checked is not empty.
CString CopyToResizedUnchecked(const CString& projectFolder, const CString& source);
// The background sound: project + "/Sounds/" + the stripped name, prefixed by "kv_bg_audio_"
// unless it holds it; lower-cased when it differs from the source. A failed copy is
// reported (kv::ReportFailedCopy).
CString CopyBackgroundAudio(const CString& projectFolder, const CString& source);
// A feedback sound: for a written file with the extension "bin" (the defaults file) the folder
// "Sounds" beside it, otherwise the project folder's "Questions/Audio"; the stripped name,
// lower-cased when copied. Nothing for an empty path or "Browse/record...". A failed copy is
// reported (kv::ReportFailedCopy). soundPath becomes the target after a successful copy;
// fileName receives the target's file name.
void CopyFeedbackSound(const CString& writtenFile, CString& soundPath, CString& fileName);
// Where storing a course into projectFolder copies a feedback sound (its Questions/Audio).
CString FeedbackSoundCopy(const CString& projectFolder, const CString& soundPath);

// The project folder and its sub-folders, created with every missing parent. A folder that cannot
// be made shows the system's error text and the folder (unless report is false), and false is
// returned at once.
bool CreateProjectFolders(const CString& projectFolder, bool report = true);
} // namespace kv
