// A program folder of its own (data files, library with sample pictures and catalogue, the
// artwork), a private home and machine registry, and an application object started on them.
#pragma once

#include "app/shell/KestrovaApp.h"
#include "platform/base/system/MessageBox.h"
#include "support/TempDir.h"
#include "support/ui/GuiTest.h"

#include <memory>
#include <string>
#include <vector>

class CKestrovaDoc;
class CMetaMPage;

namespace kvtest {
class ShellTest : public GuiTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // Starts the program with these arguments (after the program name); true when it runs.
    bool Start(const std::vector<std::string>& args = {});
    // Closes the main window and runs the exit as the framework does.
    void Stop();
    CMainFrame* Frame() const;
    // Sends a key to the focused window of the frame as the user would type it.
    void PressCtrl(char key);
    // A screen of the kind added to the course and made the Edit view's current screen.
    CMetaMPage* AddCurrentScreen(int type);
    // Saves the program's course as a copy named so in the program folder and reads the copy into
    // a course of its own; false when either fails.
    bool SaveCopyAndRead(const char* name, CKestrovaDoc& copy);

    std::unique_ptr<ScopedHome> m_home;
    std::unique_ptr<TempDir> m_program;
    std::unique_ptr<kv::MessageBoxRecorder> m_messages;
    std::unique_ptr<CKestrovaApp> m_app;
    BOOL m_started = FALSE;
};
} // namespace kvtest
