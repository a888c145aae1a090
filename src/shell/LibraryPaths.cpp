/*
 * Tells whether a folder is the graphics library and finds pictures and the catalogue in it. Paths
 * are built by plain concatenation, so a root must already end with its separator. The lookups
 * read the root from AppState at each call and never change it; the tree search hands its result
 * back through an argument and leaves storing it to the caller.
 */
#include "shell/LibraryPaths.h"

#include "platform/base/files/FileFind.h"
#include "platform/base/files/FileOps.h"
#include "platform/base/files/Path.h"
#include "shell/AppState.h"
#include "shell/PathHelpers.h"
#include "shell/ProgramInfo.h"

#include <filesystem>
#include <system_error>

namespace kv {
namespace {
constexpr const char16_t* kPictureFolders[] = {u"Vector/", u"Stock Photo - color/", u"Stock Photo - b&w/",
                                               u"Photo_Objects/image_JPG/"};
constexpr const char16_t* kCatalogueName = u"images.xml";

bool IsLink(const CString& path) {
    std::error_code ec;
    return std::filesystem::is_symlink(std::filesystem::path(path.ToUtf8()), ec);
}

bool SearchFolder(const CString& folder, CString& root) {
    CFileFind finder;
    BOOL more = finder.FindFile(folder + "*.");
    while (more) {
        // FindNextFile loads the entry that the calls below read and tells whether another
        // follows, so the last entry is still handled after it returns FALSE.
        more = finder.FindNextFile();
        if (finder.IsDots() || !finder.IsDirectory()) {
            continue;
        }
        const CString path = PathWithSeparator(finder.GetFilePath());
        if (finder.GetFileName() == "Library") {
            root = path;
            if (HasLibrarySamples(root)) {
                return true;
            }
            // A rejected candidate is cleared so that a search without a hit ends with an empty
            // root; the folder's own subfolders are still searched below.
            root.Empty();
        }
        // Linked folders are skipped because a link to a parent folder would make the recursion
        // endless.
        if (!IsLink(finder.GetFilePath()) && SearchFolder(path, root)) {
            return true;
        }
    }
    return false;
}
} // namespace

BOOL HasLibrarySamples(const CString& folder) {
    if (folder.IsEmpty()) {
        return FALSE;
    }
    CFileFind finder;
    return finder.FindFile(folder + "Photo_Objects/image_JPG/*.jpg");
}

BOOL FindLibraryImage(CString& fileName) {
    const CString& root = GetAppState().m_strLibraryRoot;
    // Only a bare name is looked up, so a stored name cannot reach outside the library.
    const bool bare = !fileName.IsEmpty() && fileName.Find(u'/') < 0 && fileName.Find(u'\\') < 0 &&
                      fileName != "." && fileName != "..";
    if (!root.IsEmpty() && bare) {
        for (const char16_t* folder : kPictureFolders) {
            const CString candidate = ResolveExistingPath(root + folder + fileName);
            if (IsExistingFile(candidate)) {
                fileName = candidate;
                return TRUE;
            }
        }
    }
    fileName.Empty();
    return FALSE;
}

BOOL IsLibraryPhotoPath(const CString& path) {
    const int slash = path.ReverseFind(u'/');
    if (slash < 0) {
        return FALSE;
    }
    // Only pictures directly in the folder match: for a file one level deeper, the text before the
    // last separator is longer.
    return path.Left(slash) == GetAppState().m_strLibraryRoot + "Photo_Objects/image_JPG";
}

BOOL FindLibraryFolder(const CString& startFolder, CString& root) {
    root.Empty();
    if (startFolder.IsEmpty()) {
        return FALSE;
    }
    return SearchFolder(PathWithSeparator(startFolder), root);
}

CString FindGraphicsCatalogue() {
    const CString candidates[] = {GetAppState().m_strLibraryRoot, GetAppFolder(),
                                  PathWithSeparator(GetCurrentFolder())};
    for (const CString& folder : candidates) {
        // An empty folder is skipped, since the bare name would be looked up relative to the
        // current folder before the program folder had its turn.
        const CString catalogue = folder.IsEmpty() ? CString() : ResolveExistingPath(folder + kCatalogueName);
        if (!catalogue.IsEmpty() && IsExistingFile(catalogue)) {
            return catalogue;
        }
    }
    return CString(kCatalogueName);
}
} // namespace kv
