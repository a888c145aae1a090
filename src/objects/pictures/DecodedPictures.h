// Pictures decoded once: the canvas, the thumbnails and screen switches show the same files again
// and again, so a decoded file is kept (up to a budget of bytes, the least recently used dropped
// first) and handed out as a copy until the file changes on disk.
#pragma once

#include "platform/base/strings/CString.h"
#include "platform/gfx/GdiTypes.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

class CxImage;

namespace kv {
// Loads the file as decoded in the given format, from the kept copy when the file's size and
// time are unchanged; false (picture emptied) when it does not load. A file found missing is not
// looked for again until the folder that would hold it changes.
bool LoadDecodedPicture(CxImage& picture, const CString& file, DWORD format);
// A picture made from the file (named by what it was made with) kept the same way: false, and
// picture untouched, unless one is kept under the name and the file is unchanged since.
bool FindMadePicture(CxImage& picture, const CString& file, const std::string& madeWith);
void KeepMadePicture(const CxImage& picture, const CString& file, const std::string& madeWith);
// How often a picture was read from its file rather than a kept copy (a missing file included),
// for tests.
long PictureFileReads();
// Decodes the files (each with its format; raster formats only) on a thread of their own and keeps
// them as loading keeps them, so loading one soon after finds it decoded; these replace the files
// asked for before and not yet begun. Loading a file being decoded ahead waits for that decoding.
void DecodeAhead(const std::vector<std::pair<CString, DWORD>>& files);
// Drops every kept picture.
void ForgetDecodedPictures();
// The bytes the kept pictures hold at most.
constexpr std::size_t kDecodedPictureBudget = std::size_t(64) << 20;
} // namespace kv
