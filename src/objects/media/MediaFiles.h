// Copying an object's media file into the project when the course is stored, and the Windows
// Media playlists written beside WMV and WMA copies.
#pragma once

#include "platform/base/strings/CString.h"

namespace kv::media {
// The file name of a path with its extension, passed through StripSpecialChars.
CString StrippedFileName(const CString& path);

// True when both paths name one file: equal without regard to case, or the same file on disk.
bool IsSameFile(const CString& a, const CString& b);

struct MediaCopy {
    // folder + "/" + the stripped name, its file name lower-cased (the folders keep their spelling).
    CString target;
    // False when the copy failed (reported with "Failed to copy file from %s\nto %s").
    bool copied = true;
};

// Copies source into folder (created when missing) under its stripped, lower-case name, replacing
// an older copy. A source that already is the target is left alone, so a second store never
// truncates or rewrites a medium.
MediaCopy CopyMediaInto(const CString& source, const CString& folder);

// The name up to and including its last full stop followed by extension ("clip.wmv", "wvx" gives
// "clip.wvx"); a name without a full stop gets "." and the extension.
CString PlaylistName(const CString& mediaName, const CString& extension);

// Writes the five-line playlist that refers to mediaName into folder/playlistName as UTF-8 (the
// reference escaped for XML); an existing playlist with the same text is left untouched.
bool WriteMediaPlaylist(const CString& folder, const CString& playlistName, const CString& mediaName);

// The media file of a stored record: folder + "/" + sub + "/" + name when name is a bare file
// name, otherwise "".
CString StoredMediaPath(const CString& folder, const CString& sub, const CString& name);

// Lower-case extension without its dot ("" when the name has none).
CString LowerExtension(const CString& path);
} // namespace kv::media
