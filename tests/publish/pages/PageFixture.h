// A course for the page-file tests: the installed templates of the data folder in a fixture
// program folder, screens with objects of every kind, and the page files read back through node.
#pragma once

#include "publish/fixture/FixtureCourse.h"
#include "publish/pages/PageContext.h"
#include "support/ToolCheck.h"

#include <cstdlib>
#include <map>
#include <string>

class CComponentBase;

namespace kvtest {
// The fixture program folder with source/PlaceHolderText copied from the data folder and the
// button templates the tests need.
class PageInstall : public FixtureInstall {
public:
    PageInstall();
};

// Adds an object to a screen at a rectangle.
template <class T> T* Place(CMetaMPage* screen, T* object, const CRect& rect);
CComponentBase* PlaceObject(CMetaMPage* screen, CComponentBase* object, const CRect& rect);

// A context writing into folder for the fixture course's document.
kv::PageContext TestContext(FixtureCourse& course, const std::string& folder, int mode = 4);

// What node reads out of a page file: the exit code of `node --check`, then, from evaluating the
// file with a stub ksv.updatePage, the keys of the object (joined by ","), its contents and its
// scripts (joined by "\n"), or the error.
struct PageRead {
    int check = -1;
    std::string keys;
    std::string contents;
    std::string scripts;
    std::string error;
};
PageRead ReadPage(const std::string& path);
// node's exit status and output for a command line.
std::pair<int, std::string> Run(const std::string& command);
// node is needed; with CI set a missing node fails instead of skipping.
bool NodeMissing();
#define KV_REQUIRE_NODE() KV_REQUIRE_OR_SKIP(kvtest::NodeMissing() ? "node is missing" : "")

template <class T> T* Place(CMetaMPage* screen, T* object, const CRect& rect) {
    PlaceObject(screen, object, rect);
    return object;
}
} // namespace kvtest
