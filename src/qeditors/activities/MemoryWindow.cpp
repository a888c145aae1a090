/*
 * Edits a memory game: a list of card pictures, a background, an instruction, the number of
 * columns and a tile colour. The members are the working copy; ExchangeData moves them to or from
 * the CComponentMemory, and most handlers also pass their own change on at once. Unlike the word
 * games, validation looks at the members and not at the list, so every path must update m_pictures
 * and the option members before it calls Validate or Report.
 */
#include "qeditors/activities/MemoryWindow.h"

#include "platform/ui/controls/Controls.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/window/Messages.h"
#include "qeditors/activities/ActivityIds.h"
#include "qeditors/activities/ActivityPreview.h"
#include "qeditors/activities/ActivityStrings.h"
#include "qeditors/activities/PictureChoice.h"
#include "questions/activities/ComponentMemory.h"

using namespace kv::qeditors::act;
using kv::qeditors::ListRows;

IMPLEMENT_DYNAMIC(CMemoryWindow, CListActivityPanel)

BEGIN_MESSAGE_MAP(CMemoryWindow, CListActivityPanel)
ON_BN_CLICKED(IDC_BROWSE, &CMemoryWindow::OnBrowseBackground)
ON_CBN_SELCHANGE(IDC_TILE_COLOUR, &CMemoryWindow::OnTileColour)
ON_BN_CLICKED(IDC_OPTION_1678, &CMemoryWindow::OnInstructionOption)
ON_EN_CHANGE(IDC_INSTRUCTION, &CMemoryWindow::OnInstructionChange)
ON_EN_KILLFOCUS(IDC_INSTRUCTION, &CMemoryWindow::OnInstructionKillFocus)
END_MESSAGE_MAP()

CMemoryWindow::CMemoryWindow(CWnd* parent)
    : CListActivityPanel(IDD_MEMORY, parent, u"Memory Game", IDS_MEMORY_DESCRIPTION, IDC_MEMORY_LIST, 14) {}

void CMemoryWindow::DoDataExchange(CDataExchange* pDX) {
    CListActivityPanel::DoDataExchange(pDX);
    // Here 1325 is the background's path and 1326 the number of columns, unlike the same ids in
    // the other game panels.
    DDX_Text(pDX, IDC_EDIT_1325, m_strBackground);
    DDX_Check(pDX, IDC_OPTION_1678, m_bInstruction);
    DDX_Text(pDX, IDC_INSTRUCTION, m_strInstruction);
    DDX_Text(pDX, IDC_EDIT_1326, m_nColumns);
    DDX_CBIndex(pDX, IDC_TILE_COLOUR, m_nTileColour);
}

std::vector<int> CMemoryWindow::NumberBoxIds() const {
    return {IDC_EDIT_1326};
}

void CMemoryWindow::InitKind() {
    if (auto* colours = static_cast<CComboBox*>(GetDlgItem(IDC_TILE_COLOUR))) {
        for (const char16_t* colour : {u"Blue", u"Green", u"Grey", u"Red"}) {
            colours->AddString(colour);
        }
        // m_nTileColour is the index in this list, so the order of the names is part of the stored
        // value: 0 is Blue, 2 is Grey. Reordering them would change the colour of existing games.
        colours->SetCurSel(m_nTileColour);
    }
    if (auto* spin = static_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_COLUMNS_SPIN))) {
        spin->SetRange32(1, 12);
    }
    CheckDlgButton(IDC_SOUND, m_bSound ? BST_CHECKED : BST_UNCHECKED);
    InitList({{u"", 30}, {u"Images", 400}});
    // Browsing fills column 1, the picture's path; column 0 is the row number.
    m_list.SetBrowseColumn(1);
    m_list.SetBrowseFilter(ActivityString(IDS_CARD_PICTURE_FILTER));
    EnableFor(m_bInstruction, {IDC_INSTRUCTION});
}

void CMemoryWindow::Validate() {
    // Rows typed in the list count only once Rebuild has turned them into m_pictures.
    m_bValid = CComponentMemory::CheckState(m_bInstruction, m_strInstruction,
                                            static_cast<int>(m_pictures.size()), m_nColumns);
    m_strStatus = kv::qeditors::StatusText(m_bValid);
}

ListRows CMemoryWindow::RecordRows() const {
    return kv::qeditors::MemoryListRows(m_pictures);
}

void CMemoryWindow::Rebuild(const ListRows& rows) {
    // The pictures must be replaced before Validate, which counts them; the other way round, the
    // owner would get a flag for the list before the edit.
    m_pictures = kv::qeditors::MemoryPictures(rows);
    m_nRecordCount = static_cast<int>(m_pictures.size());
    Validate();
    if (auto* owner = OwnerAs<CComponentMemory>()) {
        // The object follows the list at once, so a copy of the screen made before the next
        // exchange keeps the pictures.
        owner->SetPictures(m_pictures);
        owner->SetValid(m_bValid, TRUE);
    }
}

void CMemoryWindow::ExchangeData(BOOL toOwner) {
    auto* owner = OwnerAs<CComponentMemory>();
    if (owner == nullptr) {
        return;
    }
    if (toOwner) {
        if (IsWindow(m_hWnd)) {
            UpdateData(TRUE);
        }
        owner->SetPictures(m_pictures);
        // The background is set again only when the entered text differs, so an unchanged one does
        // not go through SetBackground on each exchange.
        if (m_strBackground != owner->GetBackgroundEntered()) {
            owner->SetBackground(m_strBackground);
        }
        owner->SetInstructionShown(m_bInstruction);
        owner->SetInstruction(m_strInstruction);
        owner->SetColumns(m_nColumns);
        owner->SetTileColour(m_nTileColour);
        owner->SetSoundOn(m_bSound);
        return;
    }
    m_pictures = owner->GetPictures();
    m_nRecordCount = owner->GetPictureCount();
    m_strBackground = owner->GetBackgroundEntered();
    m_bInstruction = owner->GetInstructionShown();
    m_strInstruction = owner->GetInstruction();
    m_nColumns = owner->GetColumns();
    m_nTileColour = owner->GetTileColour();
    m_bSound = owner->GetSoundOn();
    if (IsWindow(m_hWnd)) {
        EnableFor(m_bInstruction, {IDC_INSTRUCTION});
    }
    // This must follow all the assignments, as it builds the rows from m_pictures, validates the
    // members and writes them to the controls.
    LoadFromComponent();
}

// ---- fields and options ----

void CMemoryWindow::OnBrowseBackground() {
    CString path;
    if (!ChoosePictureFile(ActivityString(IDS_JPEG_FILTER), path)) {
        // When no file is chosen, the old background stays and nothing is reported.
        return;
    }
    SetDlgItemText(IDC_EDIT_1325, path);
    m_strBackground = path;
    // A path that is not a JPEG empties the member and is not handed to the owner here; only an
    // accepted path reaches SetBackground.
    if (!IsJpegPath(path)) {
        m_strBackground.Empty();
    } else if (auto* owner = OwnerAs<CComponentMemory>()) {
        owner->SetBackground(path);
    }
    Report(TRUE);
}

void CMemoryWindow::OnTileColour() {
    UpdateData(TRUE);
    if (auto* colours = static_cast<CComboBox*>(GetDlgItem(IDC_TILE_COLOUR))) {
        // GetCurSel gives -1 when nothing is selected.
        m_nTileColour = colours->GetCurSel();
    }
    if (auto* owner = OwnerAs<CComponentMemory>()) {
        owner->SetTileColour(m_nTileColour);
    }
    Report(TRUE);
}

void CMemoryWindow::OnInstructionOption() {
    UpdateData(TRUE);
    if (auto* owner = OwnerAs<CComponentMemory>()) {
        owner->SetInstructionShown(m_bInstruction);
    }
    // Turning the instruction on or off can change validity, so the check runs after the flag is
    // read and its result goes to the owner with notification.
    Validate();
    if (m_pOwner != nullptr) {
        m_pOwner->SetValid(m_bValid, TRUE);
    }
    EnableFor(m_bInstruction, {IDC_INSTRUCTION});
    UpdateData(FALSE);
}

void CMemoryWindow::OnInstructionChange() {
    if (m_bInitialised) {
        const CString text = GetDlgItemText(IDC_INSTRUCTION);
        // Windows sends EN_CHANGE for text set by the program too. UpdateData(FALSE) puts
        // m_strInstruction itself into the box, so equal text means there is nothing new to pass
        // on or validate.
        if (text == m_strInstruction) {
            return; // the members going into the controls
        }
        m_strInstruction = text;
        if (auto* owner = OwnerAs<CComponentMemory>()) {
            owner->SetInstruction(m_strInstruction);
        }
    }
    Validate();
    if (m_pOwner != nullptr) {
        m_pOwner->SetValid(m_bValid, TRUE);
    }
    // Only the status text is refreshed while the author types; the full exchange and report wait
    // until the box loses the focus.
    if (CWnd* status = GetDlgItem(IDC_STATUS)) {
        SetDlgItemText(IDC_STATUS, m_strStatus);
        status->Invalidate(TRUE);
    }
}

void CMemoryWindow::OnInstructionKillFocus() {
    UpdateData(TRUE);
    Report(TRUE);
}

// ---- preview ----

void CMemoryWindow::RenderPreview(CDC* dc, const RECT& rect) {
    // The preview is drawn from the live controls, so without a window there is nothing to take
    // places and texts from.
    if (dc == nullptr || !IsWindow(m_hWnd)) {
        return;
    }
    ActivityPreview p(*this, *dc, rect);
    p.Title(IDC_TITLE);
    p.StatusBox(IDC_STATUS);
    p.CheckBoxes({IDC_OPTION_1678});
    p.Edits({IDC_INSTRUCTION, IDC_EDIT_1325});
    p.PushButton(IDC_BROWSE);
    p.Edits({IDC_EDIT_1326});
    p.Spins({IDC_COLUMNS_SPIN});
    p.Combo(IDC_TILE_COLOUR);
    p.CheckBoxes({IDC_SOUND});
    RenderList(*dc);
    p.Labels({IDC_STATUS_LABEL, IDC_OPTIONS_LABEL, IDC_PICTURE_LABEL, IDC_PAIRS_LABEL, IDC_COLUMNS_LABEL,
              IDC_TILE_COLOUR_LABEL});
    p.Description(IDC_DESCRIPTION);
}
