// CWordListActivity: the part the list games (crossword, word search, hangman, tic-tac-toe quiz)
// share: the records kept from the panel's rows, their validity, and sound effects. Each kind says
// which rows it keeps and how it checks them.
#pragma once

#include "questions/activities/DataActivity.h"

#include <vector>

template <class Row> class CWordListActivity : public CComponentDataActivity {
public:
    // Keeps the rows the kind accepts, as records, and reports the list's validity.
    void SetListRows(const std::vector<Row>& rows) {
        m_rows = KeptRecords(rows);
        SetValid(CheckList(rows), TRUE);
    }
    // Replaces the records (taken as they are).
    void SetRows(std::vector<Row> rows) { m_rows = std::move(rows); }
    const std::vector<Row>& GetRows() const { return m_rows; }
    int GetRowCount() const { return static_cast<int>(m_rows.size()); }

    BOOL GetSoundOn() const { return m_bSound; }
    void SetSoundOn(BOOL on) { m_bSound = on; }

    // Without a panel the members are the data; FALSE validates them as the panel would.
    void UpdateData(BOOL fromPanel) override {
        if (ExchangeWithPanel(fromPanel)) {
            return;
        }
        if (!fromPanel) {
            SetValid(CheckList(m_rows), FALSE);
        }
    }

protected:
    using CComponentDataActivity::CComponentDataActivity;

    // The records the kind keeps of list rows.
    virtual std::vector<Row> KeptRecords(const std::vector<Row>& rows) const = 0;
    // The kind's validity rule over list rows (or records).
    virtual BOOL CheckList(const std::vector<Row>& rows) const = 0;
    // Copies the records and the sound flag into a copy of the object.
    void CopyListTo(CWordListActivity& copy) const {
        copy.m_rows = m_rows;
        copy.m_bSound = m_bSound;
    }

    std::vector<Row> m_rows;
    BOOL m_bSound = FALSE;
};
