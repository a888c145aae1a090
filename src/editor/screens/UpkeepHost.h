// What the main-menu upkeep and the sub-menu links need of the Edit view: the course, its tree,
// text measures, the thumbnails, the canvas's scroll position and the progress window. Every
// answer has a default, so a headless caller supplies only the course, the tree and a measurer.
#pragma once

#include "platform/base/strings/CString.h"

class CComponentBase;
class CKestrovaDoc;
class CMetaMPage;
class CScrollViewEx;

namespace kv {
class CourseTree;
}

namespace kv::editor {
class TextMeasurer;

class UpkeepHost {
public:
    virtual ~UpkeepHost() = default;
    virtual CKestrovaDoc& Document() = 0;
    virtual CourseTree& Tree() = 0;
    virtual TextMeasurer& Measurer() = 0;
    virtual CMetaMPage* CurrentScreen() { return nullptr; }
    // The canvas new objects are made for (null headless).
    virtual CScrollViewEx* Canvas() { return nullptr; }
    virtual int FindThumbIndex(CMetaMPage* /*screen*/) { return -1; }
    // A screen was renamed: its tree item shows the new name.
    virtual void ScreenRenamed(CMetaMPage* /*screen*/) {}
    virtual void UpdateThumb(CMetaMPage* /*screen*/) {}
    // The objects of the current screen changed (the canvas lists them again).
    virtual void CurrentObjectsChanged() {}
    // The canvas is scrolled to its origin while objects are placed, then back.
    virtual void KeepScroll() {}
    virtual void RestoreScroll() {}
    // The progress window of the full rebuild.
    virtual void OpenProgress(int /*lower*/, int /*upper*/) {}
    virtual void ProgressText(const CString& /*text*/) {}
    virtual void ProgressStep() {}
    virtual void CloseProgress() {}
    // The rebuild dialog, preset with both options; false for Cancel.
    virtual bool AskRebuildOptions(BOOL& /*listOption*/, BOOL& /*noPictures*/) { return true; }
};
} // namespace kv::editor
