// "Add table to screen" of the Add Table menu: the table dialogs; what is added is
// TablePresenter's.
#include "editor/view/EditFrmVw.h"

#include "dialogs/textbox/DlgInsertTable.h"
#include "dialogs/textbox/DlgInsertTableTX.h"
#include "editor/presenters/TablePresenter.h"

namespace {
// Asks for the size of a new table on behalf of TablePresenter, which chooses between the two
// questions and adds the table to the current screen. OnTableAddToScreen creates both on the stack
// and runs the presenter inside SelectAdded. The output arguments are written after OK alone, so a
// cancelled dialog returns false and leaves the caller's values as they were.
class TableDialogs : public kv::editor::TableView {
public:
    bool AskClassicTable(int& rows, int& columns, kv::TableSettings& settings) override {
        CDlgInsertTable dlg;
        if (dlg.DoModal() != IDOK) {
            return false;
        }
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

void CEditFrmVw::OnTableAddToScreen() {
    CKestrovaDoc* course = GetCourse();
    if (course == nullptr) {
        return;
    }
    TableDialogs dialogs;
    // The lambda captures locals by reference, so it has to run before this handler returns. The
    // current page is read when it runs.
    SelectAdded([&] { kv::editor::TablePresenter(*course, dialogs).AddToScreen(m_pCurrentPage); });
}
