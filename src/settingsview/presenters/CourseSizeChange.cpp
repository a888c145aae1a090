/*
 * Takes a change of page size from the user's consent through to new thumbnails. ChangeCourseSize
 * asks its questions first and writes to the document once nothing can cancel the run any more.
 * The work then follows a fixed order: the size in the document, the canvas, button sizes, theme
 * buttons, layouts and finally thumbnails. Dialogs and view work are reached through
 * CourseSizeServices.
 */
#include "settingsview/presenters/CourseSizeChange.h"

#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "document/PageTypes.h"
#include "platform/base/system/MessageBox.h"
#include "shell/CoursePage.h"

namespace kv::settings {
const char16_t kCourseSizeWarning[] =
    u"Changing the course window size may adversely affect the layout of the content on individual screens.  If "
    u"you continue you will need to check the content layout on each screen.  Continue?";
const char16_t kCourseSizeOptimiseQuestion[] =
    u"Kestrova can also now check the layout of all questions and activities to ensure they occupy an optimal "
    u"position in the course window.  Do you want their layouts optimised?";

namespace {
// Stops at the first screen that passes the test. GetNext moves pos on by itself, which is why the
// loop has no step of its own.
template <class Test> bool AnyScreen(CKestrovaDoc& doc, Test test) {
    for (CScreenList* list : {&doc.Screens, &doc.PopupScreens, &doc.GlossaryScreens}) {
        for (POSITION pos = list->GetHeadPosition(); pos != nullptr;) {
            if (test(*list->GetNext(pos))) {
                return true;
            }
        }
    }
    return false;
}

bool IsPortraitPhone(const CString& device) {
    // The search starts at index 6, just past the six letters of "iPhone".
    return device.Left(6) == CString(u"iPhone") && device.Find(u"portrait", 6) >= 0;
}
} // namespace

int ButtonSizeForWidth(int width) {
    return width >= 1000 ? 2 : (width >= 575 ? 1 : 0);
}

bool ChangeCourseSize(CKestrovaDoc& doc, CourseSizeServices& services) {
    // The test accepts any screen, so it asks whether the course has one at all; an empty course
    // skips the warning.
    if (AnyScreen(doc, [](CMetaMPage&) { return true; }) &&
        services.Ask(kCourseSizeWarning, MB_YESNO) != IDYES) {
        return false;
    }
    // The dialog edits copies, so cancelling it leaves the document as it was.
    int width = doc.CourseWidth;
    int height = doc.CourseHeight;
    CString device = doc.DeviceName;
    if (!services.ChooseSize(width, height, device)) {
        return false;
    }
    bool optimise = false;
    const bool questions = AnyScreen(doc, [](CMetaMPage& s) {
        const int t = s.GetType();
        return t == kv::pt_question || t == kv::pt_branching_question || t == kv::pt_activity;
    });
    if (questions) {
        // No carries on without optimising; Cancel gives up the whole change, including the size
        // just chosen.
        const int answer = services.Ask(kCourseSizeOptimiseQuestion, MB_YESNOCANCEL);
        if (answer == IDCANCEL) {
            return false;
        }
        optimise = answer == IDYES;
    }
    // Kept before the fields are overwritten, because CanvasResized rescales the objects from the
    // old size to the new one.
    const int oldWidth = doc.CourseWidth;
    const int oldHeight = doc.CourseHeight;
    doc.CourseWidth = width;
    doc.CourseHeight = height;
    doc.DeviceName = device;
    if (IsPortraitPhone(device)) {
        doc.ProgressBarVertical = 0; // the stored "horizontal progress bar" option
    }
    doc.SetModifiedFlag(TRUE);
    doc.ApplyCourseSize();
    services.CanvasResized(oldWidth, oldHeight, width, height);
    // Sizes follow the width where they are automatic; others stay. A width of 999 gives 1 and
    // 1000 gives 2. This comes before the theme steps, so they find the new sizes.
    if (doc.AutoNavButtonSize) {
        doc.NavButtonSize = ButtonSizeForWidth(width);
    }
    if (doc.AutoSundryButtonSize) {
        doc.SundryButtonSize = ButtonSizeForWidth(width);
    }
    // The two letters match both iPhone and iPad names. The quit button is switched off for them,
    // and choosing another device later does not switch it on again here.
    if (device.Left(2) == CString(u"iP")) {
        doc.Buttons[kv::kBtnQuit].Use = FALSE;
    }
    services.RefreshThemes();
    services.RepositionThemeButtons();
    if (optimise) {
        services.OptimiseLayouts();
    }
    // Comes last so that the thumbnails are made from the final layouts.
    services.RebuildThumbnails();
    return true;
}
} // namespace kv::settings
