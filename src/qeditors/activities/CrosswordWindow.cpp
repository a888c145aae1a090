/*
 * Edits a crossword by copying values between the window's members, its controls and the
 * CComponentCrossword it works for. ExchangeData moves the whole set in either direction, while
 * the option handlers read the controls and hand the owner the value that changed. Edits to the
 * list arrive through the base class, which calls Rebuild to validate the rows and replace the
 * records. Each validation also refreshes the tool tip on the status box, once InitKind has
 * created it.
 */
#include "qeditors/activities/CrosswordWindow.h"

#include "platform/ui/controls/Controls.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/window/Messages.h"
#include "qeditors/activities/ActivityIds.h"
#include "qeditors/activities/ActivityPreview.h"
#include "questions/activities/ComponentCrossword.h"

using namespace kv::qeditors::act;
using kv::qeditors::ListRows;

IMPLEMENT_DYNAMIC(CCrosswordWindow, CListActivityPanel)

BEGIN_MESSAGE_MAP(CCrosswordWindow, CListActivityPanel)
ON_BN_CLICKED(IDC_OPTION_1678, &CCrosswordWindow::OnTimerOption)
ON_BN_CLICKED(IDC_OPTION_1611, &CCrosswordWindow::OnSolveOption)
ON_BN_CLICKED(IDC_SOUND, &CCrosswordWindow::OnSoundOption)
ON_BN_CLICKED(IDC_RESTART, &CCrosswordWindow::OnRestartOption)
END_MESSAGE_MAP()

CCrosswordWindow::CCrosswordWindow(CWnd* parent)
    : CListActivityPanel(IDD_CROSSWORD, parent, u"Crossword Puzzle", IDS_CROSSWORD_DESCRIPTION,
                         IDC_CROSSWORD_LIST, 14) {}

void CCrosswordWindow::DoDataExchange(CDataExchange* pDX) {
    CListActivityPanel::DoDataExchange(pDX);
    // The template ids are shared by the game panels and mean something else in each: 1325 is the
    // minutes here, the title in the hangman and the background path in the memory game.
    DDX_Text(pDX, IDC_EDIT_1325, m_nMinutes);
    DDX_Check(pDX, IDC_OPTION_1678, m_bTimer);
    DDX_Check(pDX, IDC_OPTION_1611, m_bSolveButton);
    DDX_Text(pDX, IDC_EDIT_1326, m_strButtonLabel);
    DDX_Check(pDX, IDC_RESTART, m_bRestartButton);
}

std::vector<int> CCrosswordWindow::NumberBoxIds() const {
    // The label box 1326 is left out because it holds free text, not a number.
    return {IDC_EDIT_1325};
}

void CCrosswordWindow::InitKind() {
    InitList({{u"", 30}, {u"Answer", 100}, {u"Clue", 390}});
    if (auto* spin = static_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_MINUTES_SPIN))) {
        spin->SetRange32(1, 120);
    }
    CheckDlgButton(IDC_OPTION_1678, m_bTimer ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_OPTION_1611, m_bSolveButton ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_SOUND, m_bSound ? BST_CHECKED : BST_UNCHECKED);
    EnableDependents();
    if (m_strButtonLabel.IsEmpty()) {
        // Only the member gets the default here; the edit box shows it at the next
        // UpdateData(FALSE).
        m_strButtonLabel = u"Solve";
    }
    m_statusTip = std::make_unique<CToolTipCtrl>();
    if (m_statusTip->Create(this, TTS_ALWAYSTIP)) {
        m_statusTip->AddTool(GetDlgItem(IDC_STATUS), u"");
    } else {
        // A null pointer stands for "no tip". ShowReason and StatusTip test for it, so a failed
        // Create costs the tip and leaves the panel working.
        m_statusTip.reset();
    }
}

void CCrosswordWindow::EnableDependents() {
    EnableFor(m_bTimer, {IDC_EDIT_1325, IDC_MINUTES_SPIN});
    EnableFor(m_bSolveButton, {IDC_EDIT_1326});
}

void CCrosswordWindow::ShowReason() {
    if (m_statusTip) {
        m_statusTip->UpdateTipText(m_strReason, GetDlgItem(IDC_STATUS));
        // An empty reason switches the tip off, so hovering over the status of a valid list pops
        // up nothing.
        m_statusTip->Activate(!m_strReason.IsEmpty());
    }
}

CString CCrosswordWindow::StatusTip() const {
    CString tip;
    if (m_statusTip) {
        m_statusTip->GetText(tip, GetDlgItem(IDC_STATUS));
    }
    return tip;
}

void CCrosswordWindow::Validate() {
    // The check reads the list as shown, not m_records, so it also sees rows that get no record.
    m_bValid = kv::qeditors::CheckCrosswordList(ReadRows(), &m_strReason);
    m_strStatus = kv::qeditors::StatusText(m_bValid);
    ShowReason();
}

ListRows CCrosswordWindow::RecordRows() const {
    return kv::qeditors::CrosswordListRows(m_records);
}

void CCrosswordWindow::Rebuild(const ListRows& rows) {
    // RebuildRecords validates before it replaces m_records, so the flag the owner receives
    // belongs to the rows now in the list.
    RebuildRecords<CComponentCrossword>(rows, m_records, &kv::qeditors::CrosswordRecords);
}

void CCrosswordWindow::ExchangeData(BOOL toOwner) {
    ExchangeRecords<CComponentCrossword>(toOwner, m_records, [this](CComponentCrossword& owner, BOOL to) {
        if (to) {
            owner.SetMinutes(m_nMinutes);
            owner.SetTimerOn(m_bTimer);
            owner.SetSolveButton(m_bSolveButton);
            owner.SetSolveLabel(m_strButtonLabel);
            owner.SetRestartButton(m_bRestartButton);
            return;
        }
        m_nMinutes = owner.GetMinutes();
        m_bTimer = owner.GetTimerOn();
        m_bSolveButton = owner.GetSolveButton();
        m_strButtonLabel = owner.GetSolveLabel();
        m_bRestartButton = owner.GetRestartButton();
        // A load can run before the window exists, and then there are no controls to enable.
        if (IsWindow(m_hWnd)) {
            EnableDependents();
        }
    });
}

// ---- options ----

void CCrosswordWindow::OnTimerOption() {
    UpdateData(TRUE);
    EnableDependents();
    if (auto* owner = OwnerAs<CComponentCrossword>()) {
        owner->SetTimerOn(m_bTimer);
    }
}

void CCrosswordWindow::OnSolveOption() {
    UpdateData(TRUE);
    EnableDependents();
    if (auto* owner = OwnerAs<CComponentCrossword>()) {
        owner->SetSolveButton(m_bSolveButton);
    }
}

void CCrosswordWindow::OnSoundOption() {
    // PassOption takes m_bSound by reference and reads the controls first, so the owner gets the
    // new state, not the one before the click.
    PassOption(&CComponentCrossword::SetSoundOn, m_bSound);
}

void CCrosswordWindow::OnRestartOption() {
    PassOption(&CComponentCrossword::SetRestartButton, m_bRestartButton);
}

// ---- preview ----

void CCrosswordWindow::RenderPreview(CDC* dc, const RECT& rect) {
    if (dc == nullptr || !IsWindow(m_hWnd)) {
        return;
    }
    ActivityPreview p(*this, *dc, rect);
    p.Title(IDC_TITLE);
    p.StatusBox(IDC_STATUS);
    p.CheckBoxes({IDC_OPTION_1678, IDC_OPTION_1611, IDC_SOUND, IDC_RESTART});
    p.Edits({IDC_EDIT_1325});
    p.Spins({IDC_MINUTES_SPIN});
    p.Edits({IDC_EDIT_1326});
    RenderList(*dc);
    p.Labels({IDC_STATUS_LABEL, IDC_OPTIONS_LABEL, IDC_BUTTON_LABEL_LABEL, IDC_MINUTES_LABEL});
    p.Description(IDC_DESCRIPTION);
}
