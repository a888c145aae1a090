// "Change course size...": the course's page size for another device, carried through the
// program (page size, canvas and object rectangles, button sizes and places, layouts,
// thumbnails). The questions, the size dialog and the Edit view's work go through services, so
// the steps run without windows.
#pragma once

#include "platform/base/strings/CString.h"

class CKestrovaDoc;

namespace kv::settings {
class CourseSizeServices {
public:
    virtual ~CourseSizeServices() = default;
    // A message box of the text and MB_ type; the button's id (IDYES, IDNO, IDCANCEL).
    virtual int Ask(const CString& text, unsigned type) = 0;
    // The course size dialog, opened at the values given; false unless it ends with OK.
    virtual bool ChooseSize(int& width, int& height, CString& device) = 0;
    // The Edit view: the canvas's new scroll size, then every object rescaled from the old size.
    virtual void CanvasResized(int oldWidth, int oldHeight, int width, int height) = 0;
    // The Themes page reloaded with the theme's defaults; the theme's buttons placed anew.
    virtual void RefreshThemes() = 0;
    virtual void RepositionThemeButtons() = 0;
    // The question and branching-question screens, then the activity screens, laid out again.
    virtual void OptimiseLayouts() = 0;
    virtual void RebuildThumbnails() = 0;
};

extern const char16_t kCourseSizeWarning[];
extern const char16_t kCourseSizeOptimiseQuestion[];

// 2 (regular) from 1000 pixels wide, 1 (medium) from 575, else 0 (small).
int ButtonSizeForWidth(int width);

// Runs the change; false when a question was declined or the dialog cancelled (nothing changed).
bool ChangeCourseSize(CKestrovaDoc& doc, CourseSizeServices& services);
} // namespace kv::settings
