// Loading the graphics-library catalogue ("images.xml") at start-up into the program's graphics
// library (kv::TheGraphicsLibrary); tests may register another loader.
#pragma once

#include "platform/base/collections/PtrList.h"
#include "platform/base/strings/CString.h"

#include <functional>

namespace kv::app {
constexpr const char* kCatalogueFileName = "images.xml";

// Loads the catalogue file at path with the exclusion words and the course's used-pictures list.
using CatalogueLoader =
    std::function<BOOL(const CString& path, const CStringList& exclusions, CStringList& documentStrings)>;
// nullptr puts back the program's own loader.
void SetCatalogueLoader(CatalogueLoader loader);

// Where the catalogue is looked for, in order: the library root, the program folder, the
// current folder; the first that exists, "" when none does.
CString FindCatalogueFile(const CString& libraryRoot);

// Finds and loads the catalogue; on failure shows "Unable to read Library catalogue" naming the
// file and returns FALSE.
BOOL LoadGraphicsLibraryCatalogue(const CString& libraryRoot, const CStringList& exclusions,
                                  CStringList& documentStrings);
} // namespace kv::app
