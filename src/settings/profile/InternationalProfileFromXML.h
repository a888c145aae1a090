// An international profile: the ordered texts a published course shows its learner, with the
// version of the program that wrote them. Written as the profile XML file (kv_profile.xml of a
// course, the installed .kvp files, exported files).
#pragma once

#include "platform/base/core/Object.h"
#include "settings/profile/InternationalProfileItemFromXML.h"

#include <memory>
#include <vector>

class InternationalProfileFromXML : public CObject {
    DECLARE_DYNAMIC(InternationalProfileFromXML)

public:
    InternationalProfileFromXML() = default;
    ~InternationalProfileFromXML() override = default;

    const CString& GetVersion() const { return m_strVersion; }
    void SetVersion(const CString& v) { m_strVersion = v; }
    const CString& GetBaseVariable() const { return m_strBaseVariable; }

    // Takes ownership; returns the item.
    InternationalProfileItemFromXML* AddItem(std::unique_ptr<InternationalProfileItemFromXML> item);
    const std::vector<std::unique_ptr<InternationalProfileItemFromXML>>& Items() const { return m_items; }
    // The first item whose base variable and variable equal the arguments (exact case), or null.
    InternationalProfileItemFromXML* FindItem(const CString& baseVariable, const CString& variable) const;
    // The items one by one: TRUE gives the first, FALSE the next, null after the last. One cursor
    // for every caller; the program's own walks use Items(), so they cannot disturb one another.
    InternationalProfileItemFromXML* GetNextItem(BOOL restart);

    // Of each group of items with equal base variable and variable (exact case), only the last
    // stays; the survivors keep their order.
    void RemoveDuplicateItems();

    // The file's bytes: UTF-8 with its byte-order mark, LF line ends, tab indentation.
    std::string ToXmlBytes() const;
    // Writes the file through a temporary file renamed over the old one; FALSE (the old file
    // kept) when it cannot be written.
    BOOL WriteInternationalProfileXml(const CString& path) const;

    bool SameContent(const InternationalProfileFromXML& o) const;

private:
    CString m_strVersion = u"0.000";
    CString m_strBaseVariable; // never set by the program: written as an empty element
    std::vector<std::unique_ptr<InternationalProfileItemFromXML>> m_items;
    size_t m_nextItem = 0;
};
