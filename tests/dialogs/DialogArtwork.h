// GUI tests of dialogs with pictures: the program's artwork loader over data/ for each test.
#pragma once

#include "app/dialogs/ShellArtwork.h"
#include "platform/gfx/Gdi.h"
#include "support/ui/GuiTest.h"

namespace kvtest {
class ArtworkGuiTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        kv::app::InstallArtworkLoader(CString(KV_DATA_DIR "/"));
    }
    void TearDown() override {
        kv::gfx::SetBitmapResourceLoader(nullptr);
        GuiTest::TearDown();
    }
};
} // namespace kvtest
