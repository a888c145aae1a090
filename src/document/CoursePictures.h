// The course as the picture kinds see it: its settings, its topic-picture counter and its theme
// button sets. A CoursePictureScope registers the course as the picture course for as long as it
// lives (storing and loading screens, rendering them); scopes nest.
#pragma once

#include "objects/pictures/PictureCourse.h"

class CKestrovaDoc;

namespace kv {
PictureCourseOptions PictureOptionsOf(const CKestrovaDoc& doc);
// The course name and the course-name font (the course's second font).
CourseNameLook CourseNameLookOf(const CKestrovaDoc& doc);

class CoursePictureScope final : public PictureCourse {
public:
    explicit CoursePictureScope(CKestrovaDoc& doc);
    ~CoursePictureScope();
    CoursePictureScope(const CoursePictureScope&) = delete;
    CoursePictureScope& operator=(const CoursePictureScope&) = delete;

    PictureCourseOptions GetPictureOptions() const override { return PictureOptionsOf(m_doc); }
    int TakeTopicPictureNumber() override;
    void SetTopBarHeight(int height) override;
    void SetQBarHeight(int height) override;
    const ButtonsFromXML* GetButtonSet(int which) const override;

private:
    CKestrovaDoc& m_doc;
    PictureCourse* m_previous;
};
} // namespace kv
