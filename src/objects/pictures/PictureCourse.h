// The course settings the picture kinds read, and the course's topic-picture counter. The course
// is registered as the picture course while its screens are stored, loaded or rendered; with
// nothing registered the kinds read a new course's values and count on a counter of their own.
#pragma once

#include "objects/pictures/PartPainting.h"
#include "platform/base/core/Types.h"
#include "platform/base/strings/CString.h"

#include <array>

class ButtonsFromXML;

namespace kv {
constexpr int kPictureButtonCount = 14; // the course's button table, by button index

struct PictureButton {
    CString Caption;
    BOOL TextButton = FALSE; // the caption is drawn onto the top third of the theme picture
    // The theme's picture, its three states stacked (normal, over, inactive); else the author's
    // picture of the normal state alone.
    BOOL ThemePicture = TRUE;
};

// The height of one state of the button's picture.
int ButtonStateHeight(const PictureButton& button, int pictureHeight);

struct PictureCourseOptions {
    BOOL PublishImagesAtStandardResolution = FALSE;
    // "Ken Burns effects to include".
    BOOL KenBurnsZoomIn = TRUE;
    BOOL KenBurnsZoomOut = TRUE;
    BOOL KenBurnsPan = TRUE;
    BOOL KenBurnsFadeIn = TRUE;
    // The theme of the interface elements (the course theme or the separate interface theme).
    CString Theme;
    int NavButtonSize = 2;    // 0 small, 1 medium, 2 regular
    int SundryButtonSize = 2; // Done, Play, Stop, Print
    std::array<PictureButton, kPictureButtonCount> Buttons{};
    CString FontName = u"Arial"; // the course's first font
    int FontSizePoints = 12;
    int TopBarHeight = 60;
    int QBarHeight = 28;
    BOOL ShowQBar = TRUE;
    // "Enable relocation and resizing of interface elements".
    BOOL EnableRelocation = FALSE;
    // Pictures of the composed question-screen panels.
    BOOL QBarUseImage = FALSE;
    BOOL TopPanelUseImage = FALSE;
    BOOL TopPanelTile = FALSE;
    BOOL BottomPanelUseImage = FALSE;
    BOOL BottomPanelTile = FALSE;
    // What the background's course-name part shows.
    CourseNameLook CourseName;
};

class PictureCourse {
public:
    virtual PictureCourseOptions GetPictureOptions() const = 0;
    // The course's topic-picture counter: its value before it is raised by one.
    virtual int TakeTopicPictureNumber() = 0;
    // Values the background and the composed question bar write back.
    virtual void SetTopBarHeight(int height) = 0;
    virtual void SetQBarHeight(int height) = 0;
    // The course's theme button sets: 0 the navigation set, 1 the sundry set; nullptr when none.
    virtual const ButtonsFromXML* GetButtonSet(int which) const = 0;

protected:
    ~PictureCourse() = default;
};

// The registered picture course, or nullptr.
PictureCourse* GetPictureCourse();
// Registers a course (nullptr: none); returns the previous one.
PictureCourse* SetPictureCourse(PictureCourse* course);

// The options of the registered course, or a new course's.
PictureCourseOptions CurrentPictureOptions();
// The next topic-picture number of the registered course, or of the process counter.
int TakeTopicPictureNumber();
// Sets the process counter to 0 (the registered course keeps its own).
void ResetTopicPictureCounter();
void StoreTopBarHeight(int height);
void StoreQBarHeight(int height);
const ButtonsFromXML* CurrentButtonSet(int which);
} // namespace kv
