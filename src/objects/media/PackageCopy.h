// Copying an activity's files into its package folder.
#pragma once

#include "platform/base/strings/CString.h"

namespace kv::media {
// Copies file into folder under its own name unless the target is that file or already has its
// size and modification time (copies keep the time). False when a copy failed.
bool CopyFileWhenChanged(const CString& file, const CString& folder);

// Copies every file of source and of its sub-folders into target, keeping names, copying only
// files that changed. Links are left out, and so is every sub-folder that is the target or holds
// it (a package never copies itself, or the project it lies in, into itself). Nothing happens
// when source is target. False when a copy failed.
bool CopyTreeWhenChanged(const CString& source, const CString& target);
} // namespace kv::media
