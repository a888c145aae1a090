// Template 428, the part-identification panel, in dialog units: the question, a row of the
// target settings and the picture file, the picture control's place and the feedbacks.
#include "qeditors/PartsIdentificationIds.h"
#include "qeditors/TemplateItems.h"

namespace {
using kv::ui::DlgItem;
using kv::ui::DlgItemKind;
namespace pi = kv::qeditors::parts;

// CBS_DROPDOWN gives the two lists an edit field as well. For such a combo the template height,
// 120 units here, includes the opened list.
constexpr DWORD kPartsComboStyle = CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP;

// Several items are only starting points for CPartsIdentificationWindow. Its OnInitDialog fills
// both combos, replaces the "warning" text and uses the picture item as a marker: the marker's top
// left places the real picture control, while its 500 by 185 units give way to a fixed size in
// pixels. The highlight button is owner-drawn and becomes the colour button when DoDataExchange
// attaches m_highlight to it. Moving the picture item therefore moves the picture, but resizing it
// changes nothing.
const DlgItem kPartsItems[] = {
    {DlgItemKind::CText, kv::qeditors::IDC_TITLE, "Parts Identification Question", 160, 9, 196, 19},
    {DlgItemKind::LText, kv::qeditors::IDC_STATUS_LABEL, "Status:", 5, 1, 40, 8},
    {DlgItemKind::EditText, kv::qeditors::IDC_STATUS, "", 5, 11, 62, 14, ES_READONLY | WS_BORDER},
    {DlgItemKind::PushButton, kv::qeditors::IDC_STATUS_HELP, "?", 71, 12, 10, 10, BS_OWNERDRAW},
    {DlgItemKind::AutoCheckBox, kv::qeditors::IDC_NON_ASSESSABLE, "Non-assessable", 86, 12, 66, 10},
    {DlgItemKind::PushButton, kv::qeditors::IDC_NON_ASSESSABLE_HELP, "?", 151, 12, 10, 10, BS_OWNERDRAW},
    {DlgItemKind::DefPushButton, pi::IDC_UPDATE_STATUS, "Update status", 384, 11, 52, 14, WS_DISABLED, 0,
     nullptr, WS_VISIBLE},
    {DlgItemKind::LText, pi::IDC_WARNING, "warning", 440, 12, 240, 10, 0, 0, nullptr, WS_VISIBLE},
    {DlgItemKind::LText, kv::qeditors::IDC_QUESTION_LABEL, "Question text (including student instruction)",
     86, 33, 160, 8},
    KV_QE_RICH_EDIT(pi::IDC_QUESTION, 86, 44, 374, 24),
    {DlgItemKind::ComboBox, pi::IDC_TARGETS, "", 5, 72, 30, 120, kPartsComboStyle},
    {DlgItemKind::LText, pi::IDC_TARGETS_LABEL, "Targets", 38, 74, 28, 8},
    {DlgItemKind::ComboBox, pi::IDC_TO_MATCH, "", 68, 72, 30, 120, kPartsComboStyle},
    {DlgItemKind::LText, pi::IDC_TO_MATCH_LABEL, "Number of targets to match", 101, 74, 92, 8},
    {DlgItemKind::LText, pi::IDC_HIGHLIGHT_LABEL, "Highlight", 196, 74, 30, 8},
    {DlgItemKind::PushButton, pi::IDC_HIGHLIGHT, "", 228, 72, 34, 12, BS_OWNERDRAW},
    {DlgItemKind::LText, pi::IDC_IMAGE_LABEL, "Import image:", 268, 74, 46, 8},
    {DlgItemKind::EditText, pi::IDC_IMAGE_PATH, "", 316, 72, 200, 12, ES_AUTOHSCROLL | WS_BORDER},
    {DlgItemKind::PushButton, pi::IDC_BROWSE, "Browse...", 520, 72, 40, 12},
    {DlgItemKind::LText, pi::IDC_INSTRUCTION,
     "Use the mouse to move and resize the rectangle onto the correct location on the image", 5, 89, 300, 8},
    {DlgItemKind::AutoCheckBox, pi::IDC_REDUCE_TO_FIT, "Reduce image size to fit the area", 316, 87, 150, 10},
    {DlgItemKind::LText, pi::IDC_PICTURE, "", 5, 99, 500, 185, 0, 0, nullptr, WS_VISIBLE},
    KV_QE_FEEDBACK_ITEMS(82, pi::IDC_CORRECT_AUDIO, 450, 321, 12),
};
} // namespace

// The number has to equal IDD_PARTS_IDENTIFICATION, which the panel's constructor passes to its
// base; changing one alone would leave the panel without this template.
KV_DIALOG_TEMPLATE(428, nullptr, kv::qeditors::kPanelStyle, 0, 0, kv::qeditors::kPanelWidth,
                   kv::qeditors::kPanelHeight, "MS Sans Serif", 8, kPartsItems);
