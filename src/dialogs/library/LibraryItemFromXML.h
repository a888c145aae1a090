// One item of a content-library catalogue: the saved screen's name, page types, tree depth,
// description and the item file's path relative to the catalogue's folder.
#pragma once

#include "platform/base/strings/CString.h"

#include <memory>
#include <string>
#include <vector>

class LibraryItemFromXML {
public:
    virtual ~LibraryItemFromXML() = default;

    const CString& GetName() const { return m_strName; }
    void SetName(const CString& name) { m_strName = name; }
    const CString& GetDescription() const { return m_strDescription; }
    void SetDescription(const CString& description) { m_strDescription = description; }
    const CString& GetDepth() const { return m_strDepth; }
    void SetDepth(const CString& depth) { m_strDepth = depth; }
    const CString& GetPath() const { return m_strPath; }
    void SetPath(const CString& path) { m_strPath = path; }

    // Identifier texts in and out; unknown identifiers read as pt_document and apt_normal.
    void SetPageType(const CString& identifier);
    CString GetPageType() const;
    void SetAuxiliaryPageType(const CString& identifier);
    CString GetAuxiliaryPageType() const;
    // The page types of a screen (its type and its main-menu role), through their identifiers.
    void SetScreenTypes(int screenType, int mainMenu);
    int GetPageTypeCode() const { return m_nPageType; }
    int GetAuxiliaryPageTypeCode() const { return m_nAuxiliaryPageType; }
    BOOL IsContainer() const { return m_bContainer; }

    std::vector<std::unique_ptr<LibraryItemFromXML>>& ChildItems() { return m_children; }

    // Appends the item's lines (and its children's) to the catalogue text.
    void WriteItem(std::string& out) const;

private:
    int m_nPageType = 2;
    int m_nAuxiliaryPageType = 0;
    std::vector<std::unique_ptr<LibraryItemFromXML>> m_children;
    BOOL m_bContainer = FALSE;
    CString m_strPath;
    CString m_strDescription;
    CString m_strName;
    CString m_strDepth = u"0";
};
