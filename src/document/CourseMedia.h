// Copies of the media that the settings block names, made into the project folder while the
// course file is stored. Each returns the path the member takes: the copy, or the source itself
// when the copy could not be made (a member never points at a file that was not written).
#pragma once

#include "platform/base/CString.h"

namespace kv {
// project + "/Images/" + the source's name, stripped and lower-cased, with "jpg" for a JPEG. The
// file is copied as it is (a picture of another type than GIF, JPEG or PNG keeps its extension).
// "" for an empty source.
CString CopyPictureToProject(const CString& source, const CString& projectFolder);
// project + "/Images/Resized/" + the stripped, lower-cased name; a PNG is also copied to
// "/Images/Resized/png8/" and that path is returned. "" for an empty source.
CString CopyLogoToProject(const CString& projectFolder, const CString& source);
// project + "/Images/Resized/" + the stripped name (case kept), copied unchanged, overwriting.
// "" for an empty source.
CString CopyToResized(const CString& projectFolder, const CString& source);
// The background sound: project + "/Sounds/" + the stripped name, prefixed by "kv_bg_audio_"
// unless it holds it; lower-cased when it differs from the source. A failed copy shows
// "Failed to copy file from %s\nto %s".
CString CopyBackgroundAudio(const CString& projectFolder, const CString& source);
// A feedback sound: for a written file with the extension "bin" (the defaults file) the folder
// "Sounds" beside it, otherwise the project folder's "Questions/Audio"; the stripped name,
// lower-cased when copied. Nothing for an empty path or "Browse/record...". A failed copy shows
// "Failed to copy file from %s\nto %s". soundPath becomes the target after a successful copy;
// fileName receives the target's file name.
void CopyFeedbackSound(const CString& writtenFile, CString& soundPath, CString& fileName);

// The project folder and its sub-folders, created with every missing parent. A folder that cannot
// be made shows the system's error text and the folder, and false is returned at once.
bool CreateProjectFolders(const CString& projectFolder);
} // namespace kv
