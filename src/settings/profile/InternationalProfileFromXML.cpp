/*
 * Holds a profile's items in order, finds and deduplicates them, and writes the whole as XML.
 * Items are owned by the list, and callers get plain pointers that last until the item is removed
 * or the profile goes. Both ways of output share one writing function, so bytes in memory and file
 * content come from the same steps.
 */
#include "settings/profile/InternationalProfileFromXML.h"

#include "platform/xml/XmlWriter.h"
#include "settings/profile/ProfileXmlEscapes.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(InternationalProfileFromXML, CObject)

InternationalProfileItemFromXML*
InternationalProfileFromXML::AddItem(std::unique_ptr<InternationalProfileItemFromXML> item) {
    // The item must not be null, as the searches and the writer use it untested. The returned
    // pointer stays good when the list grows, since only the owning pointers move.
    m_items.push_back(std::move(item));
    return m_items.back().get();
}

InternationalProfileItemFromXML* InternationalProfileFromXML::FindItem(const CString& baseVariable,
                                                                       const CString& variable) const {
    // Among duplicates this finds the earliest, while RemoveDuplicateItems keeps the latest, so
    // the answer can change after a cleanup.
    for (const auto& item : m_items) {
        if (item->GetBaseVariable() == baseVariable && item->GetVariable() == variable) {
            return item.get();
        }
    }
    return nullptr;
}

InternationalProfileItemFromXML* InternationalProfileFromXML::GetNextItem(BOOL restart) {
    if (restart) {
        m_nextItem = 0;
    }
    if (m_nextItem >= m_items.size()) {
        return nullptr;
    }
    return m_items[m_nextItem++].get();
}

// Collects the index of each item that has an equal one after it. For keys A, B, A, A it gathers
// 2, 0 and 0, and B and the last A remain.
void InternationalProfileFromXML::RemoveDuplicateItems() {
    std::vector<size_t> doomed;
    for (size_t later = m_items.size(); later-- > 0;) {
        for (size_t earlier = 0; earlier < later; ++earlier) {
            if (m_items[earlier]->GetBaseVariable() == m_items[later]->GetBaseVariable() &&
                m_items[earlier]->GetVariable() == m_items[later]->GetVariable()) {
                doomed.push_back(earlier);
            }
        }
    }
    // An index is collected once for each later equal, so repeats must go or the erasing would hit
    // other items.
    std::sort(doomed.begin(), doomed.end());
    doomed.erase(std::unique(doomed.begin(), doomed.end()), doomed.end());
    // Erasing from the back keeps the smaller indexes still to come valid.
    for (size_t i = doomed.size(); i-- > 0;) {
        m_items.erase(m_items.begin() + static_cast<std::ptrdiff_t>(doomed[i]));
    }
    // The cursor is an index, and the erasing has shifted the items under it.
    m_nextItem = 0;
}

namespace {
void WriteProfile(const InternationalProfileFromXML& profile, kv::XmlWriter& out) {
    out.WriteDeclaration();
    out.WriteLine(0,
                  u"<internationalisation kvver=\"" + kv::ProfileXmlAttribute(profile.GetVersion()) + u"\">");
    out.WriteLine(1, u"<basevariable>" + kv::ProfileXmlText(profile.GetBaseVariable()) + u"</basevariable>");
    for (const auto& item : profile.Items()) {
        item->WriteXml(out);
    }
    out.WriteLine(0, u"</internationalisation>");
}
} // namespace

std::string InternationalProfileFromXML::ToXmlBytes() const {
    kv::XmlWriter out(TRUE);
    WriteProfile(*this, out);
    return out.GetBytes();
}

BOOL InternationalProfileFromXML::WriteInternationalProfileXml(const CString& path) const {
    kv::XmlWriter out(TRUE);
    WriteProfile(*this, out);
    return out.SaveToFile(path);
}

bool InternationalProfileFromXML::SameContent(const InternationalProfileFromXML& o) const {
    if (m_strVersion != o.m_strVersion || m_strBaseVariable != o.m_strBaseVariable ||
        m_items.size() != o.m_items.size()) {
        return false;
    }
    // Items are compared pairwise, so the same items in another order count as different. The size
    // test above keeps the index inside both lists.
    for (size_t i = 0; i < m_items.size(); ++i) {
        if (!m_items[i]->SameContent(*o.m_items[i])) {
            return false;
        }
    }
    return true;
}
