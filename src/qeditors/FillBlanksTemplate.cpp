// Template 423, the fill-in-the-blanks panel, in dialog units.
#include "qeditors/ParagraphIds.h"
#include "qeditors/TemplateItems.h"

namespace {
using kv::ui::DlgItem;
using kv::ui::DlgItemKind;

// Labels stand in two columns of five, at x 114 and 310, 21 units apart from y 160: Word 9 is the
// fourth of the second column, at 310, 160 + 3 * 21 = 223. The hint has an id of its own because
// CFillBlanksWindow::PreviewLabels names it to have it drawn. The check box at y 266 stays clear
// below the last row at 244.
const DlgItem kFillBlanksItems[] = {
    KV_QE_PARAGRAPH_HEAD("Fill Blanks Question"),
    {DlgItemKind::LText, kv::qeditors::para::IDC_HINT,
     "In an option, if there is more than one correct word, separate them with semi-colons.", 86, 145, 344,
     8},
    {DlgItemKind::LText, 1950, "Word 1:", 114, 160, 26, 8},
    {DlgItemKind::LText, 1951, "Word 2:", 114, 181, 26, 8},
    {DlgItemKind::LText, 1952, "Word 3:", 114, 202, 26, 8},
    {DlgItemKind::LText, 1953, "Word 4:", 114, 223, 26, 8},
    {DlgItemKind::LText, 1954, "Word 5:", 114, 244, 26, 8},
    {DlgItemKind::LText, 1955, "Word 6:", 310, 160, 26, 8},
    {DlgItemKind::LText, 1956, "Word 7:", 310, 181, 26, 8},
    {DlgItemKind::LText, 1957, "Word 8:", 310, 202, 26, 8},
    {DlgItemKind::LText, 1958, "Word 9:", 310, 223, 26, 8},
    {DlgItemKind::LText, 1959, "Word 10:", 310, 244, 30, 8},
    KV_QE_PARAGRAPH_BOXES(kv::qeditors::kRichEditStyle),
    {DlgItemKind::AutoCheckBox, kv::qeditors::para::IDC_CASE_SENSITIVE, "Case sensitive", 148, 266, 66, 10},
    KV_QE_FEEDBACK_ITEMS(79, 1612, 444, 320, 12),
};
} // namespace

// The positions above are in units of this font, so changing it rescales the panel.
KV_DIALOG_TEMPLATE(423, nullptr, kv::qeditors::kPanelStyle, 0, 0, kv::qeditors::kPanelWidth,
                   kv::qeditors::kPanelHeight, "MS Sans Serif", 8, kFillBlanksItems);
