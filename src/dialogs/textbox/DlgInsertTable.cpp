/*
 * Asks for the shape and colours of a table and leaves the answers in public fields that the
 * caller presets. Counts, widths, summary and the two check boxes travel through DoDataExchange,
 * while the header choice and the four colours are written into their fields by click handlers as
 * the user picks them. Those fields therefore change before OK, and after Cancel they may hold
 * abandoned choices. ApplyFlags turns the two check boxes into enabled controls and resets colours
 * that no longer apply, so it runs once at start and again after each click on either box.
 */
#include "dialogs/textbox/DlgInsertTable.h"

#include "platform/ui/controls/Controls.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/dialogs/DialogTemplate.h"
#include "platform/ui/window/MessageMap.h"
#include "platform/ui/window/WindowStyles.h"

namespace {
using kv::ui::DlgItem;
using kv::ui::DlgItemKind;
// ES_NUMBER refuses a typed minus sign or letter, but it sets no upper limit; the row and column
// limits are checked in DoDataExchange.
constexpr DWORD kTableDigits = ES_NUMBER | ES_AUTOHSCROLL | WS_TABSTOP;
// SS_CENTERIMAGE keeps the static at its template size and centres the bitmap in it; without it
// the static would resize itself to the bitmap.
constexpr DWORD kTablePicture = SS_BITMAP | SS_CENTERIMAGE;
// The order here is the tab order and also forms the radio group: WS_GROUP on "None" opens it and
// WS_GROUP on "Set colors" closes it, so the four header radios must stay together between those
// two. The colour entries are plain push buttons until OnInitDialog subclasses them.
const DlgItem kInsertTableItems[] = {
    {DlgItemKind::LText, IDC_STATIC, "Rows:", 7, 9, 60, 8},
    {DlgItemKind::EditText, IDC_TABLE_ROWS, "", 90, 7, 30, 13, kTableDigits},
    {DlgItemKind::LText, IDC_STATIC, "Columns:", 7, 27, 60, 8},
    {DlgItemKind::EditText, IDC_TABLE_COLUMNS, "", 90, 25, 30, 13, kTableDigits},
    {DlgItemKind::LText, IDC_STATIC, "Table border:", 7, 45, 70, 8},
    {DlgItemKind::EditText, IDC_TABLE_BORDER, "", 90, 43, 30, 13, kTableDigits},
    {DlgItemKind::LText, IDC_STATIC, "Cell border thickness:", 7, 63, 80, 8},
    {DlgItemKind::EditText, IDC_TABLE_CELL_BORDER, "", 90, 61, 30, 13, kTableDigits},
    {DlgItemKind::AutoCheckBox, IDC_TABLE_OLD_BORDERS, "'Old' style borders", 130, 63, 100, 10, WS_TABSTOP},
    {DlgItemKind::LText, IDC_STATIC, "Cell padding:", 7, 81, 70, 8},
    {DlgItemKind::EditText, IDC_TABLE_CELL_PADDING, "", 90, 79, 30, 13, kTableDigits},
    {DlgItemKind::LText, IDC_STATIC, "Header:", 7, 99, 40, 8},
    {DlgItemKind::Control, IDC_TABLE_HEADER_PICTURE_FIRST, "", 50, 97, 40, 26, kTablePicture, 0, "STATIC"},
    {DlgItemKind::Control, IDC_TABLE_HEADER_PICTURE_FIRST + 1, "", 98, 97, 40, 26, kTablePicture, 0,
     "STATIC"},
    {DlgItemKind::Control, IDC_TABLE_HEADER_PICTURE_FIRST + 2, "", 146, 97, 40, 26, kTablePicture, 0,
     "STATIC"},
    {DlgItemKind::Control, IDC_TABLE_HEADER_PICTURE_FIRST + 3, "", 194, 97, 40, 26, kTablePicture, 0,
     "STATIC"},
    {DlgItemKind::AutoRadioButton, IDC_TABLE_HEADER_NONE, "None", 52, 126, 40, 10, WS_GROUP | WS_TABSTOP},
    {DlgItemKind::AutoRadioButton, IDC_TABLE_HEADER_LEFT, "Left", 100, 126, 40, 10},
    {DlgItemKind::AutoRadioButton, IDC_TABLE_HEADER_TOP, "Top", 148, 126, 40, 10},
    {DlgItemKind::AutoRadioButton, IDC_TABLE_HEADER_BOTH, "Both", 196, 126, 40, 10},
    {DlgItemKind::AutoCheckBox, IDC_TABLE_SET_COLOURS, "Set colors", 7, 142, 60, 10, WS_GROUP | WS_TABSTOP},
    {DlgItemKind::LText, IDC_STATIC, "Borders:", 7, 158, 40, 8},
    {DlgItemKind::LText, IDC_STATIC, "Table", 50, 158, 24, 8},
    {DlgItemKind::PushButton, IDC_TABLE_BORDER_COLOUR, "", 76, 155, 40, 14, WS_TABSTOP},
    {DlgItemKind::LText, IDC_STATIC, "Cell", 126, 158, 24, 8},
    {DlgItemKind::PushButton, IDC_TABLE_CELL_BORDER_COLOUR, "", 152, 155, 40, 14, WS_TABSTOP},
    {DlgItemKind::LText, IDC_STATIC, "Background:", 7, 176, 44, 8},
    {DlgItemKind::LText, IDC_STATIC, "Table", 50, 176, 24, 8},
    {DlgItemKind::PushButton, IDC_TABLE_BACK_COLOUR, "", 76, 173, 40, 14, WS_TABSTOP},
    {DlgItemKind::LText, IDC_STATIC, "Header", 126, 176, 24, 8},
    {DlgItemKind::PushButton, IDC_TABLE_HEADER_COLOUR, "", 152, 173, 40, 14, WS_TABSTOP},
    {DlgItemKind::LText, IDC_STATIC, "Summary:", 7, 194, 40, 8},
    {DlgItemKind::EditText, IDC_TABLE_SUMMARY, "", 50, 192, 140, 30,
     ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL | WS_TABSTOP},
    {DlgItemKind::DefPushButton, IDOK, "OK", 196, 192, 46, 14, WS_GROUP | WS_TABSTOP},
    {DlgItemKind::PushButton, IDCANCEL, "Cancel", 196, 208, 46, 14, WS_TABSTOP},
};
// Indexed like the radios and m_nHeaderCells: none, left, top, both. The resource ids run in
// another order (top is 378, both is 377), so adding the index to the first id would swap the last
// two pictures.
constexpr UINT kTableHeaderPictures[4] = {IDB_TABLE_HEADER_NONE, IDB_TABLE_HEADER_LEFT, IDB_TABLE_HEADER_TOP,
                                          IDB_TABLE_HEADER_BOTH};
} // namespace

// The size leaves 7 units around the controls: Cancel ends at 196 + 46 = 242 across and 208 + 14 =
// 222 down, giving 249 by 229. The title here stays only when m_strCaption is empty.
KV_DIALOG_TEMPLATE(IDD_INSERT_TABLE, "Add table", DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0,
                   249, 229, "MS Shell Dlg", 8, kInsertTableItems);

// The header radios and colour buttons have no line in DoDataExchange, so without its entry here a
// choice would show on screen but never reach its field.
BEGIN_MESSAGE_MAP(CDlgInsertTable, CDialog)
ON_BN_CLICKED(IDC_TABLE_HEADER_NONE, &CDlgInsertTable::OnHeaderNone)
ON_BN_CLICKED(IDC_TABLE_HEADER_LEFT, &CDlgInsertTable::OnHeaderLeft)
ON_BN_CLICKED(IDC_TABLE_HEADER_TOP, &CDlgInsertTable::OnHeaderTop)
ON_BN_CLICKED(IDC_TABLE_HEADER_BOTH, &CDlgInsertTable::OnHeaderBoth)
ON_BN_CLICKED(IDC_TABLE_BACK_COLOUR, &CDlgInsertTable::OnTableBackground)
ON_BN_CLICKED(IDC_TABLE_HEADER_COLOUR, &CDlgInsertTable::OnHeaderBackground)
ON_BN_CLICKED(IDC_TABLE_BORDER_COLOUR, &CDlgInsertTable::OnTableBorderColour)
ON_BN_CLICKED(IDC_TABLE_CELL_BORDER_COLOUR, &CDlgInsertTable::OnCellBorderColour)
ON_BN_CLICKED(IDC_TABLE_SET_COLOURS, &CDlgInsertTable::OnSetColours)
ON_BN_CLICKED(IDC_TABLE_OLD_BORDERS, &CDlgInsertTable::OnOldStyleBorders)
END_MESSAGE_MAP()

CDlgInsertTable::CDlgInsertTable(CWnd* pParent) : CDialog(IDD_INSERT_TABLE, pParent) {}

// Runs in both directions: fields to controls at start, controls to fields on OK. Each range check
// directly follows the exchange of its own edit, because a failed check points the user to the
// control exchanged last. Rows and columns accept 1 to 50, so 0 and 51 both keep the dialog open.
void CDlgInsertTable::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_TABLE_ROWS, m_nRows);
    DDV_MinMaxInt(pDX, m_nRows, 1, kMaxRowsOrColumns);
    DDX_Text(pDX, IDC_TABLE_COLUMNS, m_nColumns);
    DDV_MinMaxInt(pDX, m_nColumns, 1, kMaxRowsOrColumns);
    DDX_Text(pDX, IDC_TABLE_BORDER, m_nTableBorder);
    DDX_Text(pDX, IDC_TABLE_CELL_BORDER, m_nCellBorder);
    DDX_Text(pDX, IDC_TABLE_CELL_PADDING, m_nCellPadding);
    DDX_Text(pDX, IDC_TABLE_SUMMARY, m_strSummary);
    DDX_Check(pDX, IDC_TABLE_SET_COLOURS, m_bSetColours);
    DDX_Check(pDX, IDC_TABLE_OLD_BORDERS, m_bOldStyleBorders);
}

// The base call comes first because it fills the controls from the preset fields.
BOOL CDlgInsertTable::OnInitDialog() {
    CDialog::OnInitDialog();
    if (!m_strCaption.IsEmpty()) {
        SetWindowText(m_strCaption);
    }
    // The static receives only a handle, so the bitmap has to live on in m_pictures while the
    // dialog shows it. A picture that fails to load leaves its static empty and the dialog still
    // opens.
    for (int i = 0; i < 4; ++i) {
        if (auto* picture = static_cast<CStatic*>(GetDlgItem(IDC_TABLE_HEADER_PICTURE_FIRST + i))) {
            picture->SetBitmap(
                m_pictures[i].LoadBitmap(kTableHeaderPictures[i]) ? m_pictures[i].GetSafeHandle() : nullptr);
        }
    }
    // Holds the button by reference, so the loop below works on the dialog's own member and not on
    // a copy.
    struct ButtonColour {
        CMFCColorButton& button;
        int id;
        COLORREF colour;
    };
    for (const ButtonColour& b :
         {ButtonColour{m_tableBackground, IDC_TABLE_BACK_COLOUR, m_crTableBackground},
          ButtonColour{m_headerBackground, IDC_TABLE_HEADER_COLOUR, m_crHeaderBackground},
          ButtonColour{m_tableBorder, IDC_TABLE_BORDER_COLOUR, m_crTableBorder},
          ButtonColour{m_cellBorder, IDC_TABLE_CELL_BORDER_COLOUR, m_crCellBorder}}) {
        // Attaching comes first: until then the member has no window behind it, and ApplyFlags
        // further down needs all four attached to enable or disable them.
        b.button.SubclassDlgItem(b.id, this);
        b.button.EnableOtherButton(u"More", TRUE);
        b.button.SetColumnsNumber(10);
        b.button.SetColor(b.colour);
    }
    ShowHeader();
    // Last, because it may replace preset colours just given to the buttons. With both flags at
    // their default of 1, for example, the border colours become black whatever the caller passed.
    ApplyFlags();
    return TRUE;
}

// Checks the radio whose index equals m_nHeaderCells and clears the rest; 2 checks "Top". A value
// outside 0 to 3 leaves all four clear.
void CDlgInsertTable::ShowHeader() {
    const int ids[4] = {IDC_TABLE_HEADER_NONE, IDC_TABLE_HEADER_LEFT, IDC_TABLE_HEADER_TOP,
                        IDC_TABLE_HEADER_BOTH};
    for (int i = 0; i < 4; ++i) {
        CheckDlgButton(ids[i], i == m_nHeaderCells ? BST_CHECKED : BST_UNCHECKED);
    }
}

// Border colours can be picked only with "Set colors" on and old style off; background colours
// need only "Set colors". A disabled button's colour is reset in both field and button, so the
// caller gets the default and not a hidden earlier choice, and switching the flag back does not
// restore it.
void CDlgInsertTable::ApplyFlags() {
    const bool borderButtons = m_bSetColours && !m_bOldStyleBorders;
    if (!borderButtons) {
        m_crTableBorder = m_crCellBorder = RGB(0, 0, 0);
        m_tableBorder.SetColor(m_crTableBorder);
        m_cellBorder.SetColor(m_crCellBorder);
    }
    m_tableBorder.EnableWindow(borderButtons ? TRUE : FALSE);
    m_cellBorder.EnableWindow(borderButtons ? TRUE : FALSE);
    // Depends on the old style flag alone. Disabling leaves the text in place, so OK still reads a
    // number into m_nCellBorder.
    if (CWnd* thickness = GetDlgItem(IDC_TABLE_CELL_BORDER)) {
        thickness->EnableWindow(m_bOldStyleBorders ? FALSE : TRUE);
    }
    if (!m_bSetColours) {
        m_crTableBackground = m_crHeaderBackground = RGB(255, 255, 255);
        m_tableBackground.SetColor(m_crTableBackground);
        m_headerBackground.SetColor(m_crHeaderBackground);
    }
    m_tableBackground.EnableWindow(m_bSetColours ? TRUE : FALSE);
    m_headerBackground.EnableWindow(m_bSetColours ? TRUE : FALSE);
}

// The four handlers store the index that ShowHeader and kTableHeaderPictures use; the automatic
// radios move the check mark themselves.
void CDlgInsertTable::OnHeaderNone() {
    m_nHeaderCells = 0;
}
void CDlgInsertTable::OnHeaderLeft() {
    m_nHeaderCells = 1;
}
void CDlgInsertTable::OnHeaderTop() {
    m_nHeaderCells = 2;
}
void CDlgInsertTable::OnHeaderBoth() {
    m_nHeaderCells = 3;
}

void CDlgInsertTable::OnTableBackground() {
    m_crTableBackground = m_tableBackground.GetColor();
}
void CDlgInsertTable::OnHeaderBackground() {
    m_crHeaderBackground = m_headerBackground.GetColor();
}
void CDlgInsertTable::OnTableBorderColour() {
    m_crTableBorder = m_tableBorder.GetColor();
}
void CDlgInsertTable::OnCellBorderColour() {
    m_crCellBorder = m_cellBorder.GetColor();
}

// The two boxes are read alone: a half-typed number elsewhere must not stop them.
void CDlgInsertTable::OnSetColours() {
    // The field has to be updated before the call, since ApplyFlags looks at the fields and not at
    // the boxes.
    m_bSetColours = IsDlgButtonChecked(IDC_TABLE_SET_COLOURS) == BST_CHECKED ? 1 : 0;
    ApplyFlags();
}

void CDlgInsertTable::OnOldStyleBorders() {
    m_bOldStyleBorders = IsDlgButtonChecked(IDC_TABLE_OLD_BORDERS) == BST_CHECKED ? 1 : 0;
    ApplyFlags();
}
