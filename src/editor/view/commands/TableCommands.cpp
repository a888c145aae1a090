// "Add table to screen" of the Add Table menu: the table dialogs; what is added is
// TablePresenter's.
#include "editor/view/EditFrmVw.h"

#include "dialogs/textbox/DlgInsertTable.h"
#include "dialogs/textbox/DlgInsertTableTX.h"
#include "editor/CanvasRenderer.h"
#include "editor/presenters/TablePresenter.h"
#include "editor/view/ScrollViewEx.h"
#include "editor/view/SelectionCommandTarget.h"
#include "platform/base/system/MessageBox.h"
#include "platform/ui/window/Wnd.h"

namespace {
// Stands between the presenter and the two modal dialogs. Each question returns false on cancel
// and leaves the caller's references untouched, so rows, columns and settings mean something only
// after true.
class TableDialogs : public kv::editor::TableView {
public:
    bool AskClassicTable(int& rows, int& columns, kv::TableSettings& settings) override {
        CDlgInsertTable dlg;
        if (dlg.DoModal() != IDOK) {
            return false;
        }
        // The dialog's members outlive its window, so they can still be read after DoModal has
        // returned. Nothing is range-checked here; the numbers go on as the dialog left them.
        settings.TableBorder = dlg.m_nTableBorder;
        settings.CellBorder = dlg.m_nCellBorder;
        settings.CellPadding = dlg.m_nCellPadding;
        settings.TableBackground = dlg.m_crTableBackground;
        settings.Summary = dlg.m_strSummary;
        settings.HeaderCells = dlg.m_nHeaderCells;
        settings.SetColours = dlg.m_bSetColours;
        settings.HeaderBackground = dlg.m_crHeaderBackground;
        settings.OldStyleBorders = dlg.m_bOldStyleBorders;
        settings.TableBorderColour = dlg.m_crTableBorder;
        settings.CellBorderColour = dlg.m_crCellBorder;
        rows = dlg.m_nRows;
        columns = dlg.m_nColumns;
        return true;
    }
    // The shorter question: this kind of table is asked for rows and columns only, with no
    // settings to pass on.
    bool AskTable(int& rows, int& columns) override {
        CDlgInsertTableTX dlg;
        if (dlg.DoModal() != IDOK) {
            return false;
        }
        rows = dlg.m_nRows;
        columns = dlg.m_nColumns;
        return true;
    }
};
} // namespace

void kv::editor::TableLinkCommands::OnTableAddToScreen() {
    CKestrovaDoc* course = m_view.GetCourse();
    if (course == nullptr) {
        return;
    }
    TableDialogs dialogs;
    // The presenter is made and run inside the callback, so whatever it adds is added under
    // SelectAdded's control. The callback captures by reference, including the local dialogs, so
    // it must not be kept beyond this call.
    m_view.SelectAdded(
        [&] { kv::editor::TablePresenter(*course, dialogs).AddToScreen(m_view.GetCurrentPage()); });
}

void kv::editor::TableLinkCommands::OnTableAddToTextbox() {
    // The selected object decides: when it yields no command target, the command quietly does
    // nothing. Properties and Delete below follow the same pattern.
    if (kv::editor::SelectionCommandTarget* target =
            kv::editor::SelectionCommandsOf(m_view.GetSelectedComponent())) {
        target->InsertTableAtCaret();
    }
}

void kv::editor::TableLinkCommands::OnTableProperties() {
    if (kv::editor::SelectionCommandTarget* target =
            kv::editor::SelectionCommandsOf(m_view.GetSelectedComponent())) {
        target->FormatTable();
    }
}

void kv::editor::TableLinkCommands::OnTableDelete() {
    if (kv::editor::SelectionCommandTarget* target =
            kv::editor::SelectionCommandsOf(m_view.GetSelectedComponent())) {
        target->DeleteTableAtCaret();
    }
}
