// The General page: the course's name, code, author, date and description with their "Show on
// start page" flags, the course name on the top bar, and the course size (read-only numbers).
#pragma once

#include "settingsview/presenters/PagePresenter.h"

namespace kv::settings {
class GeneralPresenter : public PagePresenter {
public:
    enum Control {
        kName,
        kShowName,
        kShowNameOnTopBar,
        kCode,
        kShowCode,
        kAuthor,
        kShowAuthor,
        kDate,
        kShowDate,
        kDescription,
        kShowDescription,
        kWidth,
        kHeight,
        kControlCount
    };

    explicit GeneralPresenter(CKestrovaDoc& doc);

    void LoadFromDocument() override;
    // Empty texts, every flag on, the "Regular" device at the program's page size; then loads.
    void SetDefaults() override;
    // A flag box always stores its state and marks the course modified.
    void Click(int control, bool checked) override;
    // A text box changed or lost the focus: a different text is stored and marks the course
    // modified. True when the course name changed (the background's course-name picture is then
    // to be drawn anew: see RemoveCourseNamePicture).
    bool TypeText(int control, const CString& text);
};

// Removes and deletes the first course-name picture of the background screen; false when there
// is none.
bool RemoveCourseNamePicture(CKestrovaDoc& doc);
} // namespace kv::settings
