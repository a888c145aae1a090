// A content-library catalogue in memory: its description and its items in catalogue order.
#pragma once

#include "dialogs/library/LibraryItemFromXML.h"

class LibraryFromXML {
public:
    virtual ~LibraryFromXML() = default;

    const CString& GetDescription() const { return m_strDescription; }
    void SetDescription(const CString& description) { m_strDescription = description; }

    std::vector<std::unique_ptr<LibraryItemFromXML>>& Items() { return m_items; }
    const std::vector<std::unique_ptr<LibraryItemFromXML>>& Items() const { return m_items; }
    int GetItemCount() const { return m_nItemCount; }
    void SetItemCount(int count) { m_nItemCount = count; }

    // The item at index, or null outside the list.
    LibraryItemFromXML* GetItem(int index) const;
    // The first item when restart is TRUE, else the one after the last returned; null at the end.
    LibraryItemFromXML* GetNextItem(BOOL restart);

    // The catalogue text: byte-order mark, LF line ends, tab indentation.
    std::string CatalogueText() const;
    // Writes the catalogue file (replacing it whole); FALSE when it cannot be written.
    BOOL WriteCatalogue(const CString& path) const;

private:
    std::vector<std::unique_ptr<LibraryItemFromXML>> m_items;
    int m_nItemCount = 0;
    CString m_strDescription;
    size_t m_cursor = 0;
};
