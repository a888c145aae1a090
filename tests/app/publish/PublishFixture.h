// The shell's fixture with the installed publishing files (templates, run-time, themes) in its
// program folder, and a saved course with one content screen.
#pragma once

#include "ShellFixture.h"

class CKestrovaDoc;
class CMetaMPage;

namespace kvtest {
class PublishTest : public ShellTest {
protected:
    void SetUp() override;
    void TearDown() override;
    CKestrovaDoc& Course() const;
    // Adds a main screen of that type and name to the course and shows the course tree.
    CMetaMPage* AddScreen(int type, const char* name);
    // Saves the course as name.ksv in the test's home; its path.
    std::string SaveCourseAs(const char* name);
};
} // namespace kvtest
