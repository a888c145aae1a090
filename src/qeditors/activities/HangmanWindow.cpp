/*
 * Edits a hangman game: a title, two button flags, a sound flag and a list of words with hints.
 * ExchangeData copies them all to or from the CComponentHangman, and a change in the list comes
 * through the base class to Rebuild, which validates and passes on new records. The handlers for
 * the title and the buttons first read the controls into the members and then call Report, since
 * validation works from the members as well as the list.
 */
#include "qeditors/activities/HangmanWindow.h"

#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/window/Messages.h"
#include "qeditors/activities/ActivityIds.h"
#include "qeditors/activities/ActivityPreview.h"
#include "questions/activities/ComponentHangman.h"

using namespace kv::qeditors::act;
using kv::qeditors::ListRows;

IMPLEMENT_DYNAMIC(CHangmanWindow, CListActivityPanel)

BEGIN_MESSAGE_MAP(CHangmanWindow, CListActivityPanel)
ON_EN_KILLFOCUS(IDC_EDIT_1325, &CHangmanWindow::OnKillFocusTitle)
ON_BN_CLICKED(IDC_NEXT, &CHangmanWindow::OnButtonOption)
ON_BN_CLICKED(IDC_OPTION_1611, &CHangmanWindow::OnButtonOption)
ON_BN_CLICKED(IDC_SOUND, &CHangmanWindow::OnSoundOption)
ON_BN_CLICKED(IDC_UPDATE_STATUS, &CHangmanWindow::OnHangmanUpdateStatus)
END_MESSAGE_MAP()

CHangmanWindow::CHangmanWindow(CWnd* parent)
    : CListActivityPanel(IDD_HANGMAN, parent, u"Hangman Game", IDS_HANGMAN_DESCRIPTION, IDC_HANGMAN_LIST,
                         14) {}

void CHangmanWindow::DoDataExchange(CDataExchange* pDX) {
    CListActivityPanel::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_EDIT_1325, m_strTitle);
    DDX_Check(pDX, IDC_NEXT, m_bNextButton);
    DDX_Check(pDX, IDC_OPTION_1611, m_bClueButton);
}

void CHangmanWindow::InitKind() {
    InitList({{u"", 30}, {u"Word", 100}, {u"Hint", 270}});
    CheckDlgButton(IDC_SOUND, m_bSound ? BST_CHECKED : BST_UNCHECKED);
}

void CHangmanWindow::Validate() {
    // Validity depends on the Clue flag as well as the rows, so the same list can change its
    // status when that option is clicked. m_bClueButton must be up to date before this runs.
    m_bValid = kv::qeditors::CheckHangmanList(ReadRows(), m_bClueButton);
    m_strStatus = kv::qeditors::StatusText(m_bValid);
}

ListRows CHangmanWindow::RecordRows() const {
    return kv::qeditors::HangmanListRows(m_records);
}

void CHangmanWindow::Rebuild(const ListRows& rows) {
    RebuildRecords<CComponentHangman>(rows, m_records, &kv::qeditors::HangmanRecords);
}

void CHangmanWindow::ExchangeData(BOOL toOwner) {
    ExchangeRecords<CComponentHangman>(toOwner, m_records, [this](CComponentHangman& owner, BOOL to) {
        if (to) {
            owner.SetTitle(m_strTitle);
            owner.SetNextButton(m_bNextButton);
            owner.SetClueButton(m_bClueButton);
            return;
        }
        m_strTitle = owner.GetTitle();
        m_bNextButton = owner.GetNextButton();
        // ExchangeRecords runs these assignments before LoadFromComponent, so the validation at
        // the end of a load already uses the loaded Clue flag.
        m_bClueButton = owner.GetClueButton();
    });
}

// ---- fields and options ----

void CHangmanWindow::OnKillFocusTitle() {
    // Until the panel is initialised the controls may not hold the members' values yet, and
    // reading them would overwrite what was loaded.
    if (m_bInitialised) {
        UpdateData(TRUE);
        if (auto* owner = OwnerAs<CComponentHangman>()) {
            owner->SetTitle(m_strTitle);
        }
    }
    Report(TRUE);
}

void CHangmanWindow::OnButtonOption() {
    // The two flags only reach the members here; ExchangeData is what copies them to the owner.
    // Reading them before Report lets the check see the new Clue state.
    if (m_bInitialised) {
        UpdateData(TRUE);
    }
    Report(TRUE);
}

void CHangmanWindow::OnSoundOption() {
    PassOption(&CComponentHangman::SetSoundOn, m_bSound);
}

void CHangmanWindow::OnHangmanUpdateStatus() {
    if (m_bInitialised) {
        UpdateData(TRUE);
    }
    Report(TRUE);
}

// ---- preview ----

void CHangmanWindow::RenderPreview(CDC* dc, const RECT& rect) {
    if (dc == nullptr || !IsWindow(m_hWnd)) {
        return;
    }
    ActivityPreview p(*this, *dc, rect);
    p.Title(IDC_TITLE);
    p.StatusBox(IDC_STATUS);
    p.Edits({IDC_EDIT_1325});
    p.CheckBoxes({IDC_OPTION_1611, IDC_SOUND, IDC_NEXT});
    RenderList(*dc);
    p.Labels({IDC_STATUS_LABEL, IDC_OPTIONS_LABEL, IDC_HANGMAN_TITLE_LABEL, IDC_HANGMAN_LIST_LABEL});
    p.Description(IDC_DESCRIPTION);
}
