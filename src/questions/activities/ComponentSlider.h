// CComponentSlider (type 34): the sliding puzzle, a picture cut into regular pieces that the
// learner re-forms by sliding them.
#pragma once

#include "questions/activities/PicturePuzzle.h"

class CComponentSlider : public CComponentPicturePuzzle {
    DECLARE_DYNAMIC(CComponentSlider)

public:
    CComponentSlider();
    explicit CComponentSlider(CScrollViewEx* parentView);

    CComponentBase* Clone(BOOL samePosition) override;

protected:
    CString GetTemplateName() const override { return ChooseTemplate(u"sliding"); }
    const char16_t* CopyWord() const override { return u"_Sliding_"; }
};
