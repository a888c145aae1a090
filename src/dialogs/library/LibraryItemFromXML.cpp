#include "dialogs/library/LibraryItemFromXML.h"

#include "shell/Vocabularies.h"

namespace {
constexpr int kPtDocument = 2;
constexpr int kPtQuestion = 3;
constexpr int kPtAsmtDocument = 6;
constexpr int kPtActivity = 10;
constexpr int kPtBranchingQuestion = 12;

// The catalogue knows the types up to pt_activity; others are written as "unknown".
CString CataloguePageTypeName(int type) {
    return type >= 0 && type <= kPtActivity ? kv::GetPageTypeName(type) : CString(u"unknown");
}
} // namespace

std::string LibraryCData(const CString& text) {
    std::string s = text.ToUtf8();
    std::string out;
    out.reserve(s.size() + 16);
    for (size_t i = 0; i < s.size(); ++i) {
        if (s.compare(i, 3, "]]>") == 0) {
            out += "]]]]><![CDATA[>";
            i += 2;
        } else {
            out += s[i];
        }
    }
    return out;
}

namespace {
// Depths are numbers; any other text read from a catalogue is escaped so the line stays well formed.
std::string AttributeText(const CString& text) {
    std::string out;
    for (char c : text.ToUtf8()) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c; break;
        }
    }
    return out;
}
} // namespace

void LibraryItemFromXML::SetPageType(const CString& identifier) {
    m_nPageType = kv::ParsePageTypeName(identifier);
    m_bContainer = !(m_nPageType == kPtDocument || m_nPageType == kPtQuestion || m_nPageType == kPtAsmtDocument ||
                     m_nPageType == kPtBranchingQuestion);
}

void LibraryItemFromXML::SetScreenTypes(int screenType, int mainMenu) {
    SetPageType(kv::GetPageTypeName(screenType));
    SetAuxiliaryPageType(kv::GetAuxiliaryPageTypeName(mainMenu));
}

CString LibraryItemFromXML::GetPageType() const { return CataloguePageTypeName(m_nPageType); }

void LibraryItemFromXML::SetAuxiliaryPageType(const CString& identifier) {
    m_nAuxiliaryPageType = kv::ParseAuxiliaryPageTypeName(identifier);
}

CString LibraryItemFromXML::GetAuxiliaryPageType() const { return kv::GetAuxiliaryPageTypeName(m_nAuxiliaryPageType); }

void LibraryItemFromXML::WriteItem(std::string& out) const {
    out += "\t<libraryitem depth=\"" + AttributeText(m_strDepth) + "\">\n";
    out += "\t\t<name><![CDATA[" + LibraryCData(m_strName) + "]]></name>\n";
    out += "\t\t<pagetype>" + GetPageType().ToUtf8() + "</pagetype>\n";
    out += "\t\t<auxiliarypagetype>" + GetAuxiliaryPageType().ToUtf8() + "</auxiliarypagetype>\n";
    out += "\t\t<description><![CDATA[" + LibraryCData(m_strDescription) + "]]></description>\n";
    if (!m_strPath.IsEmpty()) {
        out += "\t\t<libraryitempath><![CDATA[" + LibraryCData(m_strPath) + "]]></libraryitempath>\n";
    }
    for (const auto& child : m_children) {
        child->WriteItem(out);
    }
    out += "\t</libraryitem>\n";
}
