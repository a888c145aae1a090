// "Add table to screen": a course that keeps the classic text boxes gets a table object from the
// classic table dialog, any other a text box holding a table of the rows and columns asked.
#pragma once

#include "document/builders/DefaultObjects.h"

class CKestrovaDoc;
class CMetaMPage;

namespace kv::editor {
class TableView {
public:
    // The classic table dialog; false when it was cancelled.
    virtual bool AskClassicTable(int& rows, int& columns, kv::TableSettings& settings) = 0;
    // The table dialog of the text box; false when it was cancelled.
    virtual bool AskTable(int& rows, int& columns) = 0;

protected:
    ~TableView() = default;
};

class TablePresenter {
public:
    TablePresenter(CKestrovaDoc& course, TableView& view) : m_course(course), m_view(view) {}
    // Onto the current screen; nothing without one.
    void AddToScreen(const CMetaMPage* current);

private:
    CKestrovaDoc& m_course;
    TableView& m_view;
};
} // namespace kv::editor
