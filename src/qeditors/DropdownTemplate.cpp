// Template 536, the dropdown panel, in dialog units.
#include "qeditors/ParagraphIds.h"
#include "qeditors/TemplateItems.h"

namespace {
using kv::ui::DlgItem;
using kv::ui::DlgItemKind;

// The labels stand in two columns of five, at x 103 and 299, with rows 21 units apart from y 160.
// Dropdown 8 is the third of the second column, so it sits at 299, 160 + 2 * 21 = 202. The
// instruction line has id -1, so code cannot look it up by an id of its own.
const DlgItem kDropdownItems[] = {
    KV_QE_PARAGRAPH_HEAD("Dropdown Question"),
    {DlgItemKind::LText, -1,
     "Put the correct word first and then the other words.  Separate the words with semicolons.", 86, 145,
     344, 8},
    {DlgItemKind::LText, 1950, "Dropdown 1:", 103, 160, 42, 8},
    {DlgItemKind::LText, 1951, "Dropdown 2:", 103, 181, 42, 8},
    {DlgItemKind::LText, 1952, "Dropdown 3:", 103, 202, 42, 8},
    {DlgItemKind::LText, 1953, "Dropdown 4:", 103, 223, 42, 8},
    {DlgItemKind::LText, 1954, "Dropdown 5:", 103, 244, 42, 8},
    {DlgItemKind::LText, 1955, "Dropdown 6:", 299, 160, 42, 8},
    {DlgItemKind::LText, 1956, "Dropdown 7:", 299, 181, 42, 8},
    {DlgItemKind::LText, 1957, "Dropdown 8:", 299, 202, 42, 8},
    {DlgItemKind::LText, 1958, "Dropdown 9:", 299, 223, 42, 8},
    {DlgItemKind::LText, 1959, "Dropdown 10:", 299, 244, 46, 8},
    KV_QE_PARAGRAPH_BOXES(kv::qeditors::para::kOneRowStyle),
    KV_QE_FEEDBACK_ITEMS(79, 1611, 444, 320, 12),
};
} // namespace

// Dialog units scale with the font, so another face or size would resize and move the whole panel.
KV_DIALOG_TEMPLATE(536, nullptr, kv::qeditors::kPanelStyle, 0, 0, kv::qeditors::kPanelWidth,
                   kv::qeditors::kPanelHeight, "MS Sans Serif", 8, kDropdownItems);
