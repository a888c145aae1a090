/*
 * Holds the settings of a picture puzzle in members and moves them between the controls and the
 * CComponentPicturePuzzle that owns them. Loading goes from owner to members to controls and ends
 * in UpdateStatus; saving reads the controls first and then hands the members over. Between the
 * two, the handlers for the picture, the instruction and the options pass their own value to the
 * owner as it changes. A derived panel adds its values through TakeKindValues and PutKindValues
 * and completes the preview.
 */
#include "qeditors/activities/PicturePuzzleWindow.h"

#include "platform/ui/controls/Controls.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/window/Messages.h"
#include "qeditors/activities/ActivityIds.h"
#include "qeditors/activities/ActivityPreview.h"
#include "qeditors/activities/ActivityStrings.h"
#include "qeditors/activities/PictureChoice.h"
#include "qeditors/activities/rules/ActivityList.h"
#include "questions/activities/PicturePuzzle.h"

using namespace kv::qeditors::act;

IMPLEMENT_DYNAMIC(CPicturePuzzleWindow, CActivityPanel)

BEGIN_MESSAGE_MAP(CPicturePuzzleWindow, CActivityPanel)
ON_BN_CLICKED(IDC_BROWSE, &CPicturePuzzleWindow::OnBrowsePicture)
ON_BN_CLICKED(IDC_OPTION_1678, &CPicturePuzzleWindow::OnInstructionOption)
ON_EN_CHANGE(IDC_INSTRUCTION, &CPicturePuzzleWindow::OnInstructionChange)
ON_EN_KILLFOCUS(IDC_INSTRUCTION, &CPicturePuzzleWindow::OnInstructionKillFocus)
ON_BN_CLICKED(IDC_PREVIEW_OPTION, &CPicturePuzzleWindow::OnPreviewOption)
ON_BN_CLICKED(IDC_SOUND, &CPicturePuzzleWindow::OnSoundOption)
END_MESSAGE_MAP()

CPicturePuzzleWindow::CPicturePuzzleWindow(UINT templateId, CWnd* parent, const char16_t* title,
                                           UINT descriptionId, int pieces)
    : CActivityPanel(templateId, parent, title, descriptionId), m_nPiecesAcross(pieces),
      m_nPiecesDown(pieces) {
    // m_bSound is inherited, so it can't stand in the initialiser list and is set in the body.
    m_bSound = TRUE;
}

void CPicturePuzzleWindow::DoDataExchange(CDataExchange* pDX) {
    // One list serves both directions: UpdateData(TRUE) copies controls to members,
    // UpdateData(FALSE) members to controls. A handler that calls it therefore refreshes all the
    // members listed here, not just its own.
    CActivityPanel::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_INSTRUCTION, m_strInstruction);
    DDX_Text(pDX, IDC_EDIT_1325, m_strPicture);
    DDX_Text(pDX, IDC_EDIT_1326, m_nPiecesAcross);
    DDX_Text(pDX, IDC_DOWN, m_nPiecesDown);
    DDX_Check(pDX, IDC_OPTION_1678, m_bInstruction);
    DDX_Check(pDX, IDC_PREVIEW_OPTION, m_bPreview);
}

std::vector<int> CPicturePuzzleWindow::NumberBoxIds() const {
    return {IDC_EDIT_1326, IDC_DOWN};
}

void CPicturePuzzleWindow::InitKind() {
    for (int id : {IDC_ACROSS_SPIN, IDC_DOWN_SPIN}) {
        if (auto* spin = static_cast<CSpinButtonCtrl*>(GetDlgItem(id))) {
            // Both ends are included, so the arrows go from 2 by 2 (4 pieces) to 12 by 12 (144
            // pieces).
            spin->SetRange32(2, 12);
        }
    }
    CheckDlgButton(IDC_SOUND, m_bSound ? BST_CHECKED : BST_UNCHECKED);
    EnableFor(m_bInstruction, {IDC_INSTRUCTION});
}

void CPicturePuzzleWindow::Validate() {
    // Without a window the members are checked as they stand, so a panel whose controls don't
    // exist yet can still be validated. The piece counts play no part in the check.
    if (IsWindow(m_hWnd)) {
        UpdateData(TRUE);
    }
    m_bValid = CComponentPicturePuzzle::CheckState(m_bInstruction, m_strInstruction, m_strPicture);
    m_strStatus = kv::qeditors::StatusText(m_bValid);
}

void CPicturePuzzleWindow::UpdateStatus() {
    Validate();
    if (m_pOwner != nullptr) {
        m_pOwner->SetValid(m_bValid, FALSE);
    }
    if (IsWindow(m_hWnd)) {
        EnableFor(m_bInstruction, {IDC_INSTRUCTION});
        UpdateData(FALSE);
    }
}

void CPicturePuzzleWindow::ExchangeData(BOOL toOwner) {
    auto* owner = OwnerAs<CComponentPicturePuzzle>();
    if (owner == nullptr) {
        return;
    }
    if (toOwner) {
        // Text still only in the controls has to reach the members before they are handed over.
        if (IsWindow(m_hWnd)) {
            UpdateData(TRUE);
        }
        owner->SetInstructionShown(m_bInstruction);
        owner->SetInstruction(m_strInstruction);
        owner->SetPicture(m_strPicture);
        owner->SetPiecesAcross(m_nPiecesAcross);
        owner->SetPiecesDown(m_nPiecesDown);
        owner->SetPreviewShown(m_bPreview);
        owner->SetSoundOn(m_bSound);
        TakeKindValues(*owner);
        return;
    }
    m_bInstruction = owner->GetInstructionShown();
    m_strInstruction = owner->GetInstruction();
    m_strPicture = owner->GetPicture();
    m_nPiecesAcross = owner->GetPiecesAcross();
    m_nPiecesDown = owner->GetPiecesDown();
    m_bPreview = owner->GetPreviewShown();
    m_bSound = owner->GetSoundOn();
    // Runs before the controls are written, so that the members a derived panel fills here are
    // already current by then.
    PutKindValues(*owner);
    // The controls must be filled before UpdateStatus: its Validate reads them back into the
    // members and would otherwise replace the values just loaded with the old contents of the
    // boxes.
    if (IsWindow(m_hWnd)) {
        UpdateData(FALSE);
    }
    UpdateStatus();
}

// ---- fields and options ----

void CPicturePuzzleWindow::OnBrowsePicture() {
    CString path;
    if (!ChoosePictureFile(ActivityString(IDS_JPEG_FILTER), path)) {
        return;
    }
    // The path goes through the box so that UpdateData picks it up as m_strPicture together with
    // the other controls. A name like photo.JPG stays, since case is ignored; photo.png empties
    // the member, and the second SetDlgItemText then clears the box.
    SetDlgItemText(IDC_EDIT_1325, path);
    UpdateData(TRUE);
    if (!IsJpegPath(path)) {
        m_strPicture.Empty();
    } else if (auto* owner = OwnerAs<CComponentPicturePuzzle>()) {
        owner->SetPicture(path);
    }
    SetDlgItemText(IDC_EDIT_1325, m_strPicture);
    Report(TRUE);
}

void CPicturePuzzleWindow::OnInstructionOption() {
    UpdateData(TRUE);
    if (auto* owner = OwnerAs<CComponentPicturePuzzle>()) {
        owner->SetInstructionShown(m_bInstruction);
    }
    Report(TRUE);
    EnableFor(m_bInstruction, {IDC_INSTRUCTION});
}

void CPicturePuzzleWindow::OnInstructionChange() {
    // Until the panel is initialised the text in the box is not taken into the member.
    if (m_bInitialised) {
        const CString text = GetDlgItemText(IDC_INSTRUCTION);
        if (text == m_strInstruction) {
            return; // the members going into the controls
        }
        m_strInstruction = text;
        if (auto* owner = OwnerAs<CComponentPicturePuzzle>()) {
            owner->SetInstruction(text);
        }
    }
    Report(TRUE);
}

void CPicturePuzzleWindow::OnInstructionKillFocus() {
    // Refreshes the members and the status text without reporting to the owner.
    Validate();
}

void CPicturePuzzleWindow::OnPreviewOption() {
    UpdateData(TRUE);
    if (auto* owner = OwnerAs<CComponentPicturePuzzle>()) {
        owner->SetPreviewShown(m_bPreview);
    }
    Report(TRUE);
}

void CPicturePuzzleWindow::OnSoundOption() {
    UpdateData(TRUE);
    if (auto* owner = OwnerAs<CComponentPicturePuzzle>()) {
        owner->SetSoundOn(m_bSound);
    }
}

void CPicturePuzzleWindow::RenderCommonPreview(ActivityPreview& p) {
    // The derived panel passes in its own ActivityPreview and goes on drawing with it; check boxes
    // and most labels are left to it because they differ by template.
    p.Title(IDC_TITLE);
    p.StatusBox(IDC_STATUS);
    p.Edits({IDC_INSTRUCTION, IDC_EDIT_1325});
    p.PushButton(IDC_BROWSE);
    p.Edits({IDC_EDIT_1326});
    p.Spins({IDC_ACROSS_SPIN});
    p.Edits({IDC_DOWN});
    p.Spins({IDC_DOWN_SPIN});
    p.Description(IDC_DESCRIPTION);
}
