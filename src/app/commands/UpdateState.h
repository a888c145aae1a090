// A snapshot of what the main frame's menu and toolbar states depend on: the current step, the
// Edit view's screen and selection, the course's settings, the clipboards and the frame's flags.
#pragma once

#include <string>
#include <vector>

namespace kv::commands {

enum class Step { Settings = 0, Import = 1, Edit = 2, Publish = 3 };

struct UpdateState {
    Step step = Step::Settings;

    // The Edit view's current screen.
    bool hasScreen = false;
    int screenType = 0; // a kv::PageType
    bool compositionMode = false;

    // The selected page object: its run-time class and every base class, most derived first;
    // empty while nothing is selected.
    std::vector<std::string> selectedClasses;
    int selectedTypeCode = 0; // 7 for a picture
    bool pictureFlipcard = false;
    bool pictureMagnifier = false;
    bool pictureKenBurnsInUse = false;
    bool textboxCanUndo = false;
    int textbox2UndoSteps = 0;
    bool textbox2CaretInTable = false;
    int multiSelectionCount = 0;

    // The Edit view and the course.
    bool hasDocument = true;
    bool canInsertScreen = false;
    bool importAllowed = true;
    std::string deviceName = "Regular";
    int spellLanguage = 32960;
    int multipleTopicCourse = 0;
    bool hasAssessmentFolder = false;
    bool hasPopupsOnlyFolder = false;
    bool hasGlossaryFolder = false;
    bool mainScreensNotEmpty = false;
    bool anyScreenListNotEmpty = false;
    bool previewUsingHtm = false;
    bool publishImagesAtStandardResolution = false;
    bool keepClassicTextboxes = false;

    // Clipboards.
    int internalClipboardCount = 0;
    bool systemClipboardHasPicture = false;

    // The frame.
    bool recorderRegistered = false;
    bool showSorter = true;
    bool showBackground = true;
    bool showGrid = false;
    bool rectangleTool = false;
    bool lineTool = false;
    bool circleTool = false;
    bool standardBarVisible = true;
    bool formatBarVisible = true;
    bool editBarVisible = true;
    bool alignBarVisible = false;
};

} // namespace kv::commands
