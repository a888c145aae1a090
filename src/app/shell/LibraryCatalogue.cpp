#include "app/shell/LibraryCatalogue.h"

#include "app/helpers/ProgramInfo.h"
#include "platform/base/FileOps.h"
#include "platform/base/MessageBox.h"

namespace kv::app {
namespace {
CatalogueLoader& Loader() {
    static CatalogueLoader loader;
    return loader;
}

bool IsReadableFile(const CString& path) {
    DWORD attributes = GetFileAttributes(path);
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}
} // namespace

void SetCatalogueLoader(CatalogueLoader loader) { Loader() = std::move(loader); }

CString FindCatalogueFile(const CString& libraryRoot) {
    const CString name(kCatalogueFileName);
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
        loaded = Loader() ? Loader()(path, exclusions, documentStrings) : TRUE;
    }
    if (!loaded) {
        AfxMessageBox(CString("Unable to read Library catalogue\n") + (path.IsEmpty() ? CString(kCatalogueFileName) : path),
                      MB_OK | MB_ICONEXCLAMATION);
    }
    return loaded;
}
} // namespace kv::app
