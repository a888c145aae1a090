/*
 * Walks and looks up the items of a catalogue in memory, and builds the catalogue text, in which
 * each item appends its own lines, before the whole string is written to disk in one call.
 */
#include "dialogs/library/LibraryFromXML.h"

#include "platform/base/files/FileBytes.h"
#include "platform/base/strings/MarkupEscaping.h"

LibraryItemFromXML* LibraryFromXML::GetItem(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= m_items.size()) {
        return nullptr;
    }
    return m_items[static_cast<size_t>(index)].get();
}

// The cursor belongs to the object and stays at the end once it gets there, so a new pass must
// begin with restart TRUE.
LibraryItemFromXML* LibraryFromXML::GetNextItem(BOOL restart) {
    if (restart) {
        m_cursor = 0;
    }
    if (m_cursor >= m_items.size()) {
        return nullptr;
    }
    return m_items[m_cursor++].get();
}

std::string LibraryFromXML::CatalogueText() const {
    std::string out = "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<library>\n";
    out += "\t<librarydescription>" + kv::XmlCData(m_strDescription).ToUtf8() + "</librarydescription>\n";
    for (const auto& item : m_items) {
        item->WriteItem(out);
    }
    out += "</library>\n";
    return out;
}

BOOL LibraryFromXML::WriteCatalogue(const CString& path) const {
    return kv::WriteFileAtomic(path, CatalogueText());
}
