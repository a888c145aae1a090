// One text of an international profile: the script variable that holds it (base variable and
// property), its description for the author, the text, its editing rules and its placeholders in
// template files.
#pragma once

#include "settings/profile/InternationalItemFileFromXML.h"

#include <memory>
#include <vector>

class InternationalProfileItemFromXML {
public:
    InternationalProfileItemFromXML() = default;
    InternationalProfileItemFromXML(const CString& baseVariable, BOOL multiline, int limit, BOOL cannotBeNull)
        : m_strBaseVariable(baseVariable), m_bMultiline(multiline), m_nLimit(limit),
          m_bCannotBeNull(cannotBeNull) {}

    const CString& GetBaseVariable() const { return m_strBaseVariable; }
    const CString& GetVariable() const { return m_strVariable; }
    const CString& GetDescription() const { return m_strDescription; }
    const CString& GetText() const { return m_strText; }
    // The text with every CR LF pair written as the two characters backslash and n.
    CString GetTextForScript() const;
    BOOL IsMultiline() const { return m_bMultiline; }
    int GetLimit() const { return m_nLimit; }
    BOOL CannotBeNull() const { return m_bCannotBeNull; }

    void SetVariable(const CString& v) { m_strVariable = v; }
    void SetDescription(const CString& v) { m_strDescription = v; }
    void SetText(const CString& v) { m_strText = v; }

    // Takes ownership; returns the entry.
    InternationalItemFileFromXML* AddFile(std::unique_ptr<InternationalItemFileFromXML> file);
    const std::vector<std::unique_ptr<InternationalItemFileFromXML>>& Files() const { return m_files; }
    // The file entries one by one: TRUE gives the first, FALSE the next, null after the last. One
    // cursor for every caller; the program's own walks use Files().
    InternationalItemFileFromXML* GetNextFile(BOOL restart);

    // The item's <item> element at one tab, its values at two.
    void WriteXml(kv::XmlWriter& out) const;

    bool SameContent(const InternationalProfileItemFromXML& o) const;

private:
    CString m_strBaseVariable;
    BOOL m_bMultiline = FALSE;
    int m_nLimit = 0;
    BOOL m_bCannotBeNull = FALSE;
    CString m_strVariable;
    CString m_strDescription;
    CString m_strText;
    std::vector<std::unique_ptr<InternationalItemFileFromXML>> m_files;
    size_t m_nextFile = 0;
};
