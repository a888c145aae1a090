// Preview items of the text-question panels that the shared painter does not draw: a line in the
// title font, number edits in the context's font, grey spin buttons and a drop-down list.
#pragma once

class CComboBox;
class CDC;
class CWnd;

namespace kv::qeditors {
// The control's text left-aligned in Arial 12 points semi-bold.
void PreviewTitleLine(CWnd& panel, CDC& dc, int id);
// Outlined, the control's window text inset by 3 in the context's current font.
void PreviewInsetEdit(CWnd& panel, CDC& dc, int id);
// Outlined, then filled grey.
void PreviewSpinButton(CWnd& panel, CDC& dc, int id);
// The selected item's text in an outlined box, a drop-down button face at the right end.
void PreviewDropList(CWnd& panel, CDC& dc, CComboBox& list);
} // namespace kv::qeditors
