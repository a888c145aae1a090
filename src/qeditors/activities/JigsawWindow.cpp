/*
 * Adds the Clue-button option to the common picture puzzle panel. The flag lives in m_bClueButton
 * and travels three ways: to and from the check box in DoDataExchange, to and from the puzzle
 * object in the two KindValues methods, and straight to the owner when the box is clicked.
 */
#include "qeditors/activities/JigsawWindow.h"

#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/window/Messages.h"
#include "qeditors/activities/ActivityIds.h"
#include "qeditors/activities/ActivityPreview.h"
#include "questions/activities/ComponentJigsaw.h"

using namespace kv::qeditors::act;

IMPLEMENT_DYNAMIC(CJigsawWindow, CPicturePuzzleWindow)

BEGIN_MESSAGE_MAP(CJigsawWindow, CPicturePuzzleWindow)
ON_BN_CLICKED(IDC_OPTION_1611, &CJigsawWindow::OnClueOption)
END_MESSAGE_MAP()

CJigsawWindow::CJigsawWindow(CWnd* parent)
    : CPicturePuzzleWindow(IDD_JIGSAW, parent, u"Jigsaw Puzzle", IDS_JIGSAW_DESCRIPTION, 6) {}

void CJigsawWindow::DoDataExchange(CDataExchange* pDX) {
    CPicturePuzzleWindow::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_OPTION_1611, m_bClueButton);
}

void CJigsawWindow::TakeKindValues(CComponentPicturePuzzle& owner) const {
    // The pointer form of dynamic_cast gives null for another kind of puzzle, where a cast to a
    // reference would throw, so such an owner is simply left alone.
    if (auto* jigsaw = dynamic_cast<CComponentJigsaw*>(&owner)) {
        jigsaw->SetClueButton(m_bClueButton);
    }
}

void CJigsawWindow::PutKindValues(const CComponentPicturePuzzle& owner) {
    if (const auto* jigsaw = dynamic_cast<const CComponentJigsaw*>(&owner)) {
        m_bClueButton = jigsaw->GetClueButton();
    }
}

void CJigsawWindow::OnClueOption() {
    UpdateData(TRUE);
    if (auto* owner = OwnerAs<CComponentJigsaw>()) {
        owner->SetClueButton(m_bClueButton);
    }
    // Report comes last so that the owner already holds the new flag when the change is announced.
    Report(TRUE);
}

void CJigsawWindow::RenderPreview(CDC* dc, const RECT& rect) {
    if (dc == nullptr || !IsWindow(m_hWnd)) {
        return;
    }
    ActivityPreview p(*this, *dc, rect);
    RenderCommonPreview(p);
    p.CheckBoxes({IDC_OPTION_1678, IDC_OPTION_1611, IDC_SOUND, IDC_PREVIEW_OPTION});
    p.Labels({IDC_STATUS_LABEL, IDC_OPTIONS_LABEL, IDC_PICTURE_LABEL, IDC_JIGSAW_PIECES_LABEL});
}
