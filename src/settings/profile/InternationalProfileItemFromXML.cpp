/*
 * Prepares one profile text for output and keeps its file entries. The stored text keeps its line
 * breaks; only the written form goes through GetTextForScript, while SameContent compares the
 * stored form. File entries are owned by the item and written in the order they were added.
 */
#include "settings/profile/InternationalProfileItemFromXML.h"

#include "platform/xml/XmlWriter.h"
#include "settings/profile/ProfileXmlEscapes.h"

CString InternationalProfileItemFromXML::GetTextForScript() const {
    // Works on a copy, so m_strText is untouched. A lone CR or LF does not match the pair and
    // stays as it is.
    CString text = m_strText;
    text.Replace(CString(u"\r\n"), CString(u"\\n"));
    return text;
}

InternationalItemFileFromXML*
InternationalProfileItemFromXML::AddFile(std::unique_ptr<InternationalItemFileFromXML> file) {
    // The entry must not be null, as WriteXml and SameContent use it untested.
    m_files.push_back(std::move(file));
    return m_files.back().get();
}

InternationalItemFileFromXML* InternationalProfileItemFromXML::GetNextFile(BOOL restart) {
    if (restart) {
        m_nextFile = 0;
    }
    // At the end the cursor stays put, so further calls with FALSE give null until a restart or a
    // newly added entry.
    if (m_nextFile >= m_files.size()) {
        return nullptr;
    }
    return m_files[m_nextFile++].get();
}

void InternationalProfileItemFromXML::WriteXml(kv::XmlWriter& out) const {
    CString open = u"<item ";
    // An empty base variable leaves the attribute out; on reading, InternationalProfileXMLHandler
    // then fills in its default.
    if (!m_strBaseVariable.IsEmpty()) {
        open += u" basevariable=\"" + kv::ProfileXmlAttribute(m_strBaseVariable) + u"\" ";
    }
    open += CString::Formatted(u"multiline=\"%s\" limit=\"%d\" cannotbenull=\"%s\">",
                               m_bMultiline ? u"1" : u"0", m_nLimit, m_bCannotBeNull ? u"1" : u"0");
    out.WriteLine(1, open);
    out.WriteLine(2, u"<variable>" + kv::ProfileXmlText(m_strVariable) + u"</variable>");
    out.WriteLine(2, u"<description>" + kv::ProfileXmlText(m_strDescription) + u"</description>");
    out.WriteLine(2, u"<text>" + kv::ProfileXmlCData(GetTextForScript()) + u"</text>");
    // Without entries the files element is left out altogether instead of being written empty.
    if (!m_files.empty()) {
        out.WriteLine(2, u"<files>");
        for (const auto& file : m_files) {
            file->WriteXml(out);
        }
        out.WriteLine(2, u"</files>");
    }
    out.WriteLine(1, u"</item>");
}

bool InternationalProfileItemFromXML::SameContent(const InternationalProfileItemFromXML& o) const {
    if (m_strBaseVariable != o.m_strBaseVariable || m_bMultiline != o.m_bMultiline ||
        m_nLimit != o.m_nLimit || m_bCannotBeNull != o.m_bCannotBeNull || m_strVariable != o.m_strVariable ||
        m_strDescription != o.m_strDescription || m_strText != o.m_strText ||
        m_files.size() != o.m_files.size()) {
        return false;
    }
    // Entries are compared in order by their three strings. The equal sizes tested above keep the
    // index valid for both, and the GetNextFile cursor plays no part.
    for (size_t i = 0; i < m_files.size(); ++i) {
        if (!(*m_files[i] == *o.m_files[i])) {
            return false;
        }
    }
    return true;
}
