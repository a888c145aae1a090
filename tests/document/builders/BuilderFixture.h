// A course to build in: the document on a program folder of its own (with a small theme), the
// Edit view's current screen, a layout with known part rectangles and recorded message boxes.
#pragma once

#include "document/Fakes.h"
#include "document/KestrovaDoc.h"
#include "document/builders/ScreenLayoutService.h"
#include "platform/base/system/MessageBox.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

class CComponentComposeImage;

namespace kvtest {
// Part rectangles from a table; every question records the objects it was passed.
class TableLayout : public kv::ScreenLayoutService {
public:
    TableLayout();
    ~TableLayout() override;
    CRect PartRectangle(int part, const std::vector<CComponentBase*>& around) override;
    void LayOutBanner() override { ++bannerLayouts; }
    bool RenderBackground(const CKestrovaDoc&, bool, bool, CxImage&) override { return false; }

    std::map<int, CRect> rects;
    std::vector<std::vector<CComponentBase*>> asked;
    int bannerLayouts = 0;

private:
    kv::ScreenLayoutService* m_previous;
};

// Writes a PNG of the size in one colour (optionally with a transparent index colour).
void WritePicture(const std::string& path, int width, int height, COLORREF colour);

class BuilderTest : public ::testing::Test {
protected:
    BuilderTest();
    ~BuilderTest() override;

    // The course page size with the page scale a new course of that size gets.
    static void SetPage(int width, int height);
    // A fixture theme "Fixture" with the button pictures of every size, the panel lines and the
    // topic and heading pictures.
    void WriteTheme(const std::string& theme);
    // A screen shown in the Edit view.
    CMetaMPage* ShowNewScreen();

    // Part numbers of the composed pictures of a screen, bottom first.
    static std::vector<int> PartNumbers(const CMetaMPage& screen);
    static std::vector<CComponentComposeImage*> Parts(const CMetaMPage& screen, int number);
    static std::vector<int> TypeCodes(const CMetaMPage& screen);

    TempDir program;
    FakeViews views;
    FakeEditor editor;
    kv::MessageBoxRecorder messages;
    CKestrovaDoc doc;
    TableLayout layout;
};
} // namespace kvtest
