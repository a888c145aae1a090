// Template 430, the Flash question panel, in dialog units.
#include "qeditors/FlashQuestionIds.h"
#include "qeditors/TemplateItems.h"

namespace {
using kv::ui::DlgItem;
using kv::ui::DlgItemKind;
namespace fq = kv::qeditors::flash;

// UDS_AUTOBUDDY pairs the spin with the control created just before it, and UDS_SETBUDDYINT writes
// the spin's position into that control as text.
constexpr DWORD kFlashSpin = UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS;

// The version box must stay directly before the spin: an item put between them would become the
// spin's buddy and receive the numbers. The combo box's height of 60 includes its dropped list.
// The background button is owner-drawn, since the panel binds it to a colour button that paints
// itself.
const DlgItem kFlashItems[] = {
    {DlgItemKind::CText, kv::qeditors::IDC_TITLE, "Flash Question", 160, 9, 196, 19},
    KV_QE_COMMON_ITEMS(kv::qeditors::IDC_NON_ASSESSABLE_HELP, 384),
    {DlgItemKind::LText, fq::IDC_MOVIE_LABEL, "Select the Flash (SWF) question file", 86, 40, 150, 8},
    {DlgItemKind::EditText, fq::IDC_MOVIE, "", 86, 51, 300, 12, ES_AUTOHSCROLL | WS_BORDER},
    {DlgItemKind::PushButton, fq::IDC_BROWSE, "Browse...", 390, 51, 40, 12},
    {DlgItemKind::LText, fq::IDC_WINDOW_MODE_LABEL, "Window mode", 86, 72, 60, 8},
    {DlgItemKind::ComboBox, fq::IDC_WINDOW_MODE, "", 86, 82, 80, 60,
     CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
    {DlgItemKind::LText, fq::IDC_BACKGROUND_LABEL, "Background", 180, 72, 50, 8},
    {DlgItemKind::PushButton, fq::IDC_BACKGROUND, "", 180, 82, 40, 12, BS_OWNERDRAW},
    {DlgItemKind::LText, fq::IDC_VERSION_LABEL, "Version", 235, 72, 30, 8},
    {DlgItemKind::EditText, fq::IDC_VERSION, "", 235, 82, 30, 12, ES_AUTOHSCROLL | WS_BORDER},
    {DlgItemKind::Control, fq::IDC_VERSION_SPIN, "", 265, 82, 10, 12, kFlashSpin, 0, "msctls_updown32"},
    {DlgItemKind::LText, fq::IDC_FLASH_VARS_LABEL, "FlashVars", 86, 102, 50, 8},
    {DlgItemKind::EditText, fq::IDC_FLASH_VARS, "", 86, 112, 344, 12, ES_AUTOHSCROLL | WS_BORDER},
};
} // namespace

// The item positions are in dialog units, which follow this font.
KV_DIALOG_TEMPLATE(430, nullptr, kv::qeditors::kPanelStyle, 0, 0, kv::qeditors::kPanelWidth,
                   kv::qeditors::kPanelHeight, "MS Sans Serif", 8, kFlashItems);
