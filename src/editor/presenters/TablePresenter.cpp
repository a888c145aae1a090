/*
 * Asks for the size of a table and inserts it, choosing dialog and builder by the course's text
 * box setting; a cancelled dialog inserts nothing.
 */
#include "editor/presenters/TablePresenter.h"

#include "document/KestrovaDoc.h"
#include "shell/Scaling.h"

namespace kv::editor {
void TablePresenter::AddToScreen(const CMetaMPage* current) {
    // Only tested for null: both builders receive the course, not this screen.
    if (current == nullptr) {
        return;
    }
    int rows = 0;
    int columns = 0;
    if (m_course.KeepClassicTextboxes) {
        kv::TableSettings settings;
        if (m_view.AskClassicTable(rows, columns, settings)) {
            kv::InsertTable(m_course, rows, columns, settings);
        }
        return;
    }
    if (m_view.AskTable(rows, columns)) {
        kv::InsertTextbox2Component(m_course, rows, columns, CPoint(kv::ScaleX36(), kv::ScaleY60Plus32()));
    }
}
} // namespace kv::editor
