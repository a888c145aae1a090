// Courses for the headless screen geometry: the shipped themes read from the data folder, a
// fixed text measure (8 pixels a character, 16 high), a course tree built from outline ids.
#pragma once

#include "document/CourseTree.h"
#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "editor/screens/ElementLayout.h"
#include "editor/screens/TextMeasurer.h"
#include "editor/screens/UpkeepHost.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace kvtest {
class FixedMeasurer : public kv::editor::TextMeasurer {
public:
    CSize MeasureLine(const CString& text, const CString&, int, int) override {
        texts.push_back(text.ToUtf8());
        return CSize(8 * text.GetLength(), 16);
    }
    std::vector<std::string> texts;
};

class ScreensTest : public ::testing::Test, public kv::editor::UpkeepHost {
protected:
    void SetUp() override;
    void TearDown() override;

    // The course page size and the theme's sets at the navigation-button size.
    void UsePage(int width, int height);
    void UseTheme(const char* theme);
    kv::editor::ElementLayout Layout() { return kv::editor::ElementLayout(doc, measurer, state); }
    // A screen appended to the main list (tree filled again by FillTree).
    CMetaMPage* Add(const char* key, int type, const char* name = nullptr);
    void FillTree() { tree.Fill(doc); }

    // kv::editor::UpkeepHost
    CKestrovaDoc& Document() override { return doc; }
    kv::CourseTree& Tree() override { return tree; }
    kv::editor::TextMeasurer& Measurer() override { return measurer; }
    void ProgressText(const CString& text) override { progress.push_back(text.ToUtf8()); }
    bool AskRebuildOptions(BOOL&, BOOL&) override {
        ++asked;
        return true;
    }

    CKestrovaDoc doc;
    kv::CourseTree tree;
    FixedMeasurer measurer;
    kv::editor::BackgroundLayoutState state;
    std::vector<std::string> progress;
    int asked = 0;

private:
    int m_nextId = 1;
};
} // namespace kvtest
