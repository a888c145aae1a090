// CListActivityPanel: the panels of the five list games (crossword, hangman, word search,
// tic-tac-toe quiz, memory game). Their rows are numbered; a new activity shows 50 empty rows,
// a loaded one its records and then empty rows up to the 50th. Each change the list reports
// rebuilds the object's records from the rows through the kind's filter.
#pragma once

#include "dialogs/controls/DropDownListCtrl.h"
#include "qeditors/activities/ActivityPanel.h"
#include "qeditors/activities/rules/ActivityList.h"

#include <initializer_list>
#include <memory>
#include <vector>

class CListActivityPanel : public CActivityPanel {
    DECLARE_DYNAMIC(CListActivityPanel)

public:
    struct Column {
        const char16_t* caption;
        int width;
    };

    // listId: the template's list view; previewRows: the rows RenderList paints (14 or 23).
    CListActivityPanel(UINT templateId, CWnd* parent, const char16_t* title, UINT descriptionId, int listId,
                       int previewRows);

    // Refills the list from the panel's records, validates, reports without notification and
    // puts the members into the controls.
    void LoadFromComponent();
    // The list as text, row by row (empty without a window).
    kv::qeditors::ListRows ReadRows() const;
    CDropDownListCtrl& List() { return m_list; }
    // The list's header and first rows at the list's place in the panel, through a bitmap.
    void RenderList(CDC& dc);
    int GetRecordCount() const { return m_nRecordCount; }
    // kv::ComponentPanel: the rows as the list shows them, when they are not what the records give
    // (a word too long, a row without its word); the next panel shows them while its records are
    // the same and until the author changes its list.
    std::unique_ptr<kv::PanelMemo> TakeMemo() override;
    void KeepMemo(std::unique_ptr<kv::PanelMemo> memo) override { m_memo = std::move(memo); }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // Grid lines, full-row selection, the columns (column 0 read-only), Delete renumbering.
    void InitList(std::initializer_list<Column> columns);
    // The rows to show for the panel's records.
    virtual kv::qeditors::ListRows RecordRows() const = 0;
    // Builds the panel's records from the rows and hands the object copies of them, with the
    // valid flag reported with notification. The memory game validates after its rebuild.
    virtual void Rebuild(const kv::qeditors::ListRows& rows) = 0;
    // Marks rows as the list shows them (the quiz makes every row multi-line).
    virtual void MarkRow(int /*row*/) {}
    void ShowRows(const kv::qeditors::ListRows& rows);
    // The word games' Rebuild: validates, keeps the records toRecords makes of the rows and hands
    // the owner copies of them with the valid flag, reported with notification.
    template <class Owner, class Row>
    void RebuildRecords(const kv::qeditors::ListRows& rows, std::vector<Row>& records,
                        std::vector<Row> (*toRecords)(const kv::qeditors::ListRows&)) {
        Validate();
        records = toRecords(rows);
        m_nRecordCount = static_cast<int>(records.size());
        if (auto* owner = OwnerAs<Owner>()) {
            owner->SetRows(records);
            owner->SetValid(m_bValid, TRUE);
        }
    }
    // The word games' ExchangeData: the records and the sound flag go to the owner or come from it,
    // the kind's own members through options(owner, toOwner); taken from the owner, the list then
    // shows them.
    template <class Owner, class Row, class Options>
    void ExchangeRecords(BOOL toOwner, std::vector<Row>& records, Options options) {
        auto* owner = OwnerAs<Owner>();
        if (owner == nullptr) {
            return;
        }
        if (toOwner) {
            if (IsWindow(m_hWnd)) {
                UpdateData(TRUE);
            }
            owner->SetRows(records);
            owner->SetSoundOn(m_bSound);
            options(*owner, toOwner);
            return;
        }
        records = owner->GetRows();
        m_nRecordCount = owner->GetRowCount();
        m_bSound = owner->GetSoundOn();
        options(*owner, toOwner);
        LoadFromComponent();
    }
    // An option the owner takes as it is: the controls' values are read into the members, then
    // value (one of them) goes to the owner through set.
    template <class Owner, class Value> void PassOption(void (Owner::*set)(Value), const Value& value) {
        UpdateData(TRUE);
        if (auto* owner = OwnerAs<Owner>()) {
            (owner->*set)(value);
        }
    }
    void Load() override { LoadFromComponent(); }

    afx_msg LRESULT OnListChanged(WPARAM wParam, LPARAM lParam);

    CDropDownListCtrl m_list;
    int m_nRecordCount = 0;

    DECLARE_MESSAGE_MAP()

private:
    int m_nListId;
    int m_nPreviewRows;
    std::unique_ptr<kv::PanelMemo> m_memo;
};
