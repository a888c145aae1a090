/*
 * Edits the questions of a tic-tac-toe quiz in a seven-column list and keeps them as records for
 * the CComponentTicTacKnow that owns them. RecordRows turns records into list rows and Rebuild
 * turns rows back into records, both through the shared list rules, while Validate judges the rows
 * in the list. Two messages from the list serve the answer column: one asks for the drop-down's
 * choices, the other reports a finished edit so that the letter can be normalised.
 */
#include "qeditors/activities/TicTacKnowWindow.h"

#include "platform/base/collections/PtrList.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/window/Messages.h"
#include "qeditors/activities/ActivityIds.h"
#include "qeditors/activities/ActivityPreview.h"
#include "questions/activities/ComponentTicTacKnow.h"

using namespace kv::qeditors::act;
using kv::qeditors::ListRows;

IMPLEMENT_DYNAMIC(CTicTacKnowWindow, CListActivityPanel)

BEGIN_MESSAGE_MAP(CTicTacKnowWindow, CListActivityPanel)
ON_MESSAGE(UWM_CELL_EDITED, &CTicTacKnowWindow::OnListEndEdit)
ON_MESSAGE(UWM_GET_COMBO_CHOICES, &CTicTacKnowWindow::OnGetCellChoices)
ON_BN_CLICKED(IDC_SOUND, &CTicTacKnowWindow::OnSoundOption)
ON_BN_CLICKED(IDC_RESTART, &CTicTacKnowWindow::OnRestartOption)
END_MESSAGE_MAP()

CTicTacKnowWindow::CTicTacKnowWindow(CWnd* parent)
    : CListActivityPanel(IDD_TICTACKNOW, parent, u"Tic Tac Know Game", IDS_TICTACKNOW_DESCRIPTION,
                         IDC_TICTACKNOW_LIST, 23) {
    m_bResendSelect = false;
}

void CTicTacKnowWindow::DoDataExchange(CDataExchange* pDX) {
    CListActivityPanel::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_RESTART, m_bRestartButton);
}

void CTicTacKnowWindow::InitKind() {
    // The order of the columns is a contract with the list rules, which read cell 0 as the number,
    // 1 as the question, 2 to 5 as the options and 6 as the answer. Moving a column here means
    // changing the conversions and kTicTacKnowAnswerColumn as well.
    InitList({{u"", 30},
              {u"Question", 230},
              {u"Option A", 100},
              {u"Option B", 100},
              {u"Option C", 100},
              {u"Option D", 100},
              {u"Answer", 50}});
    m_list.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
    m_list.SetComboColumn(kv::qeditors::kTicTacKnowAnswerColumn);
    CheckDlgButton(IDC_SOUND, m_bSound ? BST_CHECKED : BST_UNCHECKED);
}

void CTicTacKnowWindow::Validate() {
    // Checks what the list shows, not m_records, so edits that have not been rebuilt into records
    // count too.
    m_bValid = kv::qeditors::CheckTicTacKnowList(ReadRows());
    m_strStatus = kv::qeditors::StatusText(m_bValid);
}

ListRows CTicTacKnowWindow::RecordRows() const {
    return kv::qeditors::TicTacKnowListRows(m_records);
}

void CTicTacKnowWindow::Rebuild(const ListRows& rows) {
    RebuildRecords<CComponentTicTacKnow>(rows, m_records, &kv::qeditors::TicTacKnowRecords);
}

LRESULT CTicTacKnowWindow::OnListEndEdit(WPARAM wParam, LPARAM lParam) {
    auto* info = reinterpret_cast<NMLVDISPINFO*>(lParam);
    // Edits in other columns, or from another control, need no treatment. The id is tested before
    // info is used, and info may be null.
    if (static_cast<int>(wParam) != IDC_TICTACKNOW_LIST || info == nullptr ||
        info->item.iSubItem != kv::qeditors::kTicTacKnowAnswerColumn) {
        return 0;
    }
    const CString typed = m_list.GetItemText(info->item.iItem, info->item.iSubItem);
    // A cleared answer stays empty and is not passed to the normalising step.
    if (!typed.IsEmpty()) {
        m_list.SetItemText(info->item.iItem, info->item.iSubItem,
                           CComponentTicTacKnow::NormaliseAnswerCell(typed));
    }
    return 0;
}

LRESULT CTicTacKnowWindow::OnGetCellChoices(WPARAM wParam, LPARAM lParam) {
    auto* choices = reinterpret_cast<CStringList*>(lParam);
    if (choices == nullptr) {
        return 0;
    }
    // The string list belongs to the sender, so it is emptied before being filled; for a column
    // other than the answer it goes back empty.
    choices->RemoveAll();
    for (const CString& choice : kv::qeditors::TicTacKnowCellChoices(static_cast<int>(wParam))) {
        choices->AddTail(choice);
    }
    return 0;
}

void CTicTacKnowWindow::ExchangeData(BOOL toOwner) {
    // The callback carries only the Restart option, in the direction given by its second argument;
    // the records are handed to ExchangeRecords itself.
    ExchangeRecords<CComponentTicTacKnow>(toOwner, m_records, [this](CComponentTicTacKnow& owner, BOOL to) {
        if (to) {
            owner.SetRestartButton(m_bRestartButton);
        } else {
            m_bRestartButton = owner.GetRestartButton();
        }
    });
}

void CTicTacKnowWindow::OnSoundOption() {
    PassOption(&CComponentTicTacKnow::SetSoundOn, m_bSound);
}

void CTicTacKnowWindow::OnRestartOption() {
    PassOption(&CComponentTicTacKnow::SetRestartButton, m_bRestartButton);
}

void CTicTacKnowWindow::RenderPreview(CDC* dc, const RECT& rect) {
    if (dc == nullptr || !IsWindow(m_hWnd)) {
        return;
    }
    ActivityPreview p(*this, *dc, rect);
    p.Title(IDC_TITLE);
    p.StatusBox(IDC_STATUS);
    p.CheckBoxes({IDC_SOUND, IDC_RESTART});
    // The list is drawn straight to the DC, not through the ActivityPreview that draws the other
    // controls.
    RenderList(*dc);
    p.Labels({IDC_STATUS_LABEL, IDC_OPTIONS_LABEL});
    p.Description(IDC_DESCRIPTION);
}
