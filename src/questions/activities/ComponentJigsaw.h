// CComponentJigsaw (type 33): a picture cut into irregular pieces that the learner puts together
// again, with a Clue button.
#pragma once

#include "questions/activities/PicturePuzzle.h"

class CComponentJigsaw : public CComponentPicturePuzzle {
    DECLARE_DYNAMIC(CComponentJigsaw)

public:
    CComponentJigsaw();
    explicit CComponentJigsaw(CScrollViewEx* parentView);

    BOOL GetClueButton() const { return m_bClueButton; }
    void SetClueButton(BOOL on) { m_bClueButton = on; }

    CComponentBase* Clone(BOOL samePosition) override;

protected:
    CString GetTemplateName() const override { return ChooseTemplate(u"jigsaw"); }
    bool HasClueField() const override { return true; }
    BOOL ClueShown() const override { return m_bClueButton; }
    void StoreClue(CArchive& ar) override;
    void LoadClue(CArchive& ar) override;
    const char16_t* CopyWord() const override { return u"_Jigsaw_"; }

private:
    BOOL m_bClueButton = TRUE;
};
