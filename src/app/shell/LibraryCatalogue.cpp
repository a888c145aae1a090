/*
 * Finds the picture catalogue on disk and hands it to a replaceable loader.
 * LoadGraphicsLibraryCatalogue takes the first readable candidate from FindCatalogueFile and
 * passes it to the function held by Loader, which starts as the program's own and can be swapped
 * by SetCatalogueLoader. A file that is not found and a load that fails end in the same message
 * and FALSE.
 */
#include "app/shell/LibraryCatalogue.h"

#include "dialogs/library/GraphicsLibrary.h"
#include "platform/base/files/FileOps.h"
#include "platform/base/system/MessageBox.h"
#include "shell/ProgramInfo.h"

namespace kv::app {
namespace {
BOOL LoadIntoTheGraphicsLibrary(const CString& path, const CStringList& exclusions, CStringList& used) {
    return kv::TheGraphicsLibrary().Load(path, exclusions, &used);
}

CatalogueLoader& Loader() {
    static CatalogueLoader loader = LoadIntoTheGraphicsLibrary;
    return loader;
}

// A folder that happens to bear the catalogue's name is rejected, so the search moves on.
bool IsReadableFile(const CString& path) {
    DWORD attributes = GetFileAttributes(path);
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}
} // namespace

void SetCatalogueLoader(CatalogueLoader loader) {
    Loader() = loader ? std::move(loader) : CatalogueLoader(LoadIntoTheGraphicsLibrary);
}

CString FindCatalogueFile(const CString& libraryRoot) {
    const CString name(kCatalogueFileName);
    // The root must end in a separator, since the name is appended as it is; an empty root gives
    // an empty candidate, which the loop skips.
    CString candidates[] = {libraryRoot.IsEmpty() ? CString() : libraryRoot + name, kv::GetAppFolder() + name,
                            kv::GetCurrentFolder() + CString("/") + name};
    for (const CString& candidate : candidates) {
        if (!candidate.IsEmpty() && IsReadableFile(candidate)) {
            return candidate;
        }
    }
    return CString();
}

BOOL LoadGraphicsLibraryCatalogue(const CString& libraryRoot, const CStringList& exclusions,
                                  CStringList& documentStrings) {
    CString path = FindCatalogueFile(libraryRoot);
    BOOL loaded = FALSE;
    if (!path.IsEmpty()) {
        loaded = Loader()(path, exclusions, documentStrings);
    }
    if (!loaded) {
        AfxMessageBox(CString("Unable to read Library catalogue\n") +
                          (path.IsEmpty() ? CString(kCatalogueFileName) : path),
                      MB_OK | MB_ICONEXCLAMATION);
    }
    return loaded;
}
} // namespace kv::app
