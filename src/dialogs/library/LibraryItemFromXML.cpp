/*
 * Converts page types between identifier texts and the numeric codes an item stores, and writes an
 * item as catalogue XML. A screen's numeric types also take the way through their identifiers, so
 * the container flag is worked out in one place, together with the page type it depends on.
 */
#include "dialogs/library/LibraryItemFromXML.h"

#include "platform/base/strings/MarkupEscaping.h"
#include "shell/Vocabularies.h"

namespace {
constexpr int kPtDocument = 2;
constexpr int kPtQuestion = 3;
constexpr int kPtAsmtDocument = 6;
constexpr int kPtActivity = 10;
constexpr int kPtBranchingQuestion = 12;

// The catalogue knows the types up to pt_activity; others are written as "unknown".
CString CataloguePageTypeName(int type) {
    // The lower bound keeps negative codes away from GetPageTypeName.
    return type >= 0 && type <= kPtActivity ? kv::GetPageTypeName(type) : CString(u"unknown");
}
} // namespace

void LibraryItemFromXML::SetPageType(const CString& identifier) {
    m_nPageType = kv::ParsePageTypeName(identifier);
    // Container is the default answer: a type that is not one of these four counts as a container
    // until it is added here.
    m_bContainer = !(m_nPageType == kPtDocument || m_nPageType == kPtQuestion ||
                     m_nPageType == kPtAsmtDocument || m_nPageType == kPtBranchingQuestion);
}

void LibraryItemFromXML::SetScreenTypes(int screenType, int mainMenu) {
    SetPageType(kv::GetPageTypeName(screenType));
    SetAuxiliaryPageType(kv::GetAuxiliaryPageTypeName(mainMenu));
}

CString LibraryItemFromXML::GetPageType() const {
    return CataloguePageTypeName(m_nPageType);
}

void LibraryItemFromXML::SetAuxiliaryPageType(const CString& identifier) {
    m_nAuxiliaryPageType = kv::ParseAuxiliaryPageTypeName(identifier);
}

CString LibraryItemFromXML::GetAuxiliaryPageType() const {
    return kv::GetAuxiliaryPageTypeName(m_nAuxiliaryPageType);
}

void LibraryItemFromXML::WriteItem(std::string& out) const {
    out += "\t<libraryitem depth=\"" + kv::XmlEscapeAttribute(m_strDepth).ToUtf8() + "\">\n";
    out += "\t\t<name>" + kv::XmlCData(m_strName).ToUtf8() + "</name>\n";
    out += "\t\t<pagetype>" + GetPageType().ToUtf8() + "</pagetype>\n";
    out += "\t\t<auxiliarypagetype>" + GetAuxiliaryPageType().ToUtf8() + "</auxiliarypagetype>\n";
    out += "\t\t<description>" + kv::XmlCData(m_strDescription).ToUtf8() + "</description>\n";
    // An item without a path gets no libraryitempath element, rather than an empty one.
    if (!m_strPath.IsEmpty()) {
        out += "\t\t<libraryitempath>" + kv::XmlCData(m_strPath).ToUtf8() + "</libraryitempath>\n";
    }
    // Children are written inside the parent's element, before its end tag.
    for (const auto& child : m_children) {
        child->WriteItem(out);
    }
    out += "\t</libraryitem>\n";
}
