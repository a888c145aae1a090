// Fixtures of the course-table tests: a program folder holding the installed review templates,
// question screens made complete, and the scripts read back through the run-time's own player
// core (ksv.js) in node.
#pragma once

#include "publish/fixture/FixtureCourse.h"

#include <string>
#include <vector>

class CComponentBase;
class CMetaMPage;

namespace kvtest {
// The fixture program folder with source/PlaceHolderText copied from the data folder.
class TablesInstall : public FixtureInstall {
public:
    TablesInstall();
};

// Adds the question to the screen and marks it complete.
CComponentBase* AddComplete(CMetaMPage* screen, CComponentBase* question);
// A screen with the given publish id (ids are set by hand so the expected texts read plainly).
CMetaMPage* AddScreen(FixtureCourse& course, const char* key, int type, const char* id,
                      const char* name = "Screen");

// The pages script of the course as its tree stands (filled from the document when empty).
CString PagesScriptOf(FixtureCourse& course);
CString KeysScriptOf(const CKestrovaDoc& doc);

// Runs ksv.js of the data folder after the declarations the preferences script makes, then the
// scripts in order, all in one global scope; the JSON of each expression, or one "node failed"
// text.
std::vector<std::string> UnderPlayer(const std::vector<CString>& scripts,
                                     const std::vector<std::string>& expressions);
} // namespace kvtest
