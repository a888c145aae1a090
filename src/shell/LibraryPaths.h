// Finding the graphics library on disk and pictures in it. The root (AppState::m_strLibraryRoot)
// ends with a separator; its picture folders, in the order they are searched: "Vector/",
// "Stock Photo - color/", "Stock Photo - b&w/", "Photo_Objects/image_JPG/".
#pragma once

#include "platform/base/strings/CString.h"

namespace kv {
// TRUE when the folder holds the library's sample pictures: the pattern
// "Photo_Objects/image_JPG/*.jpg" appended to the folder's text as it is finds a file (so a
// folder without its final separator fails).
BOOL HasLibrarySamples(const CString& folder);
// Looks for a bare file name in the library's picture folders in order; on the first hit the
// name becomes the full path and the result is TRUE; otherwise (a name with a separator
// included) the name is emptied: FALSE.
BOOL FindLibraryImage(CString& fileName);
// TRUE when the folder part of the path (before its last separator) is the library root
// followed by "Photo_Objects/image_JPG", compared with case.
BOOL IsLibraryPhotoPath(const CString& path);
// Searches the tree under the start folder, depth first in name order, visiting only folders
// whose names hold no full stop and never descending into a linked folder, for a folder named
// exactly "Library" that holds the sample pictures. TRUE with its path (ending with a
// separator) in root, or FALSE with root empty.
BOOL FindLibraryFolder(const CString& startFolder, CString& root);
// The graphics-library catalogue "images.xml" to load: the first that exists of the library
// root's, the program folder's and the current folder's; the bare name "images.xml" when none
// does, so the catalogue's load message names it.
CString FindGraphicsCatalogue();
} // namespace kv
