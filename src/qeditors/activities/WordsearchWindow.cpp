/*
 * Edits the word bank of a word search and its options, and exchanges them with the
 * CComponentWordsearch that owns them. Words live in the list and in m_records, with RecordRows
 * and Rebuild converting between the two; the options live in members tied to controls by
 * DoDataExchange. Check box handlers pass their option on at once, and ExchangeData moves the
 * whole set. The minutes box and its spin follow the timer option wherever that option is loaded
 * or changed.
 */
#include "qeditors/activities/WordsearchWindow.h"

#include "platform/ui/controls/Controls.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/window/Messages.h"
#include "qeditors/activities/ActivityIds.h"
#include "qeditors/activities/ActivityPreview.h"
#include "questions/activities/ComponentWordsearch.h"

using namespace kv::qeditors::act;
using kv::qeditors::ListRows;

IMPLEMENT_DYNAMIC(CWordsearchWindow, CListActivityPanel)

BEGIN_MESSAGE_MAP(CWordsearchWindow, CListActivityPanel)
ON_BN_CLICKED(IDC_OPTION_1678, &CWordsearchWindow::OnTimerOption)
ON_BN_CLICKED(IDC_OPTION_1611, &CWordsearchWindow::OnScoringOption)
ON_BN_CLICKED(IDC_SOUND, &CWordsearchWindow::OnSoundOption)
ON_BN_CLICKED(IDC_RESTART, &CWordsearchWindow::OnRestartOption)
END_MESSAGE_MAP()

CWordsearchWindow::CWordsearchWindow(CWnd* parent)
    : CListActivityPanel(IDD_WORDSEARCH, parent, u"Wordsearch Game", IDS_WORDSEARCH_DESCRIPTION,
                         IDC_WORDSEARCH_LIST, 23) {
    m_bResendSelect = false;
}

void CWordsearchWindow::DoDataExchange(CDataExchange* pDX) {
    // The base class exchanges its own controls first. The lines below work in both directions, so
    // one UpdateData call moves the minutes and the three options together.
    CListActivityPanel::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_EDIT_1325, m_nMinutes);
    DDX_Check(pDX, IDC_OPTION_1678, m_bTimer);
    DDX_Check(pDX, IDC_OPTION_1611, m_bScoring);
    DDX_Check(pDX, IDC_RESTART, m_bRestartButton);
}

std::vector<int> CWordsearchWindow::NumberBoxIds() const {
    return {IDC_EDIT_1325};
}

void CWordsearchWindow::InitKind() {
    // The order matches the list rules: cell 0 is the number, cell 1 the word.
    InitList({{u"", 30}, {u"Word", 355}});
    if (auto* spin = static_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_MINUTES_SPIN))) {
        // Both ends are included, so the arrows offer from 1 minute to 120, two hours.
        spin->SetRange32(1, 120);
    }
    CheckDlgButton(IDC_OPTION_1678, m_bTimer ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_OPTION_1611, m_bScoring ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_SOUND, m_bSound ? BST_CHECKED : BST_UNCHECKED);
    // With the timer off the minutes can't be edited, but m_nMinutes keeps its value and is still
    // handed to the owner.
    EnableFor(m_bTimer, {IDC_EDIT_1325, IDC_MINUTES_SPIN});
}

void CWordsearchWindow::Validate() {
    // Reads the rows from the list, so words not yet rebuilt into m_records are judged as well.
    m_bValid = kv::qeditors::CheckWordsearchList(ReadRows());
    m_strStatus = kv::qeditors::StatusText(m_bValid);
}

ListRows CWordsearchWindow::RecordRows() const {
    return kv::qeditors::WordsearchListRows(m_records);
}

void CWordsearchWindow::Rebuild(const ListRows& rows) {
    // WordsearchRecords drops the rows the component doesn't accept and puts the words in upper
    // case, so m_records can be shorter than the list.
    RebuildRecords<CComponentWordsearch>(rows, m_records, &kv::qeditors::WordsearchRecords);
}

void CWordsearchWindow::ExchangeData(BOOL toOwner) {
    ExchangeRecords<CComponentWordsearch>(toOwner, m_records, [this](CComponentWordsearch& owner, BOOL to) {
        // This callback handles the options only; m_records travels as an argument of
        // ExchangeRecords.
        if (to) {
            owner.SetMinutes(m_nMinutes);
            owner.SetTimerOn(m_bTimer);
            owner.SetScoring(m_bScoring);
            owner.SetRestartButton(m_bRestartButton);
            return;
        }
        m_nMinutes = owner.GetMinutes();
        m_bTimer = owner.GetTimerOn();
        m_bScoring = owner.GetScoring();
        m_bRestartButton = owner.GetRestartButton();
        // Values can be loaded before the window exists; InitKind then sets the enabled state from
        // the same member.
        if (IsWindow(m_hWnd)) {
            EnableFor(m_bTimer, {IDC_EDIT_1325, IDC_MINUTES_SPIN});
        }
    });
}

// ---- options ----

void CWordsearchWindow::OnTimerOption() {
    // m_bTimer still has its old value until this call, and both the enabling and the owner depend
    // on the new one.
    UpdateData(TRUE);
    EnableFor(m_bTimer, {IDC_EDIT_1325, IDC_MINUTES_SPIN});
    if (auto* owner = OwnerAs<CComponentWordsearch>()) {
        owner->SetTimerOn(m_bTimer);
    }
}

void CWordsearchWindow::OnScoringOption() {
    PassOption(&CComponentWordsearch::SetScoring, m_bScoring);
}

void CWordsearchWindow::OnSoundOption() {
    PassOption(&CComponentWordsearch::SetSoundOn, m_bSound);
}

void CWordsearchWindow::OnRestartOption() {
    PassOption(&CComponentWordsearch::SetRestartButton, m_bRestartButton);
}

// ---- preview ----

void CWordsearchWindow::RenderPreview(CDC* dc, const RECT& rect) {
    // The preview is drawn from the panel's controls, so it needs a created window as well as a
    // DC.
    if (dc == nullptr || !IsWindow(m_hWnd)) {
        return;
    }
    ActivityPreview p(*this, *dc, rect);
    p.Title(IDC_TITLE);
    p.StatusBox(IDC_STATUS);
    p.CheckBoxes({IDC_SOUND, IDC_RESTART, IDC_OPTION_1611, IDC_OPTION_1678});
    p.Edits({IDC_EDIT_1325});
    p.Spins({IDC_MINUTES_SPIN});
    RenderList(*dc);
    p.Labels({IDC_STATUS_LABEL, IDC_OPTIONS_LABEL, IDC_WORDSEARCH_MINUTES_LABEL});
    p.Description(IDC_DESCRIPTION);
}
