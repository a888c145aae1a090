/*
 * Builds a profile from the events of a SAX read. A start event turns the element name into a
 * code, pushes it, and creates the profile, item or file it stands for; character events gather
 * text; the end event pops the code and stores the text in the current item or file. The pointers
 * m_pItem and m_pFile carry that current place between events and own nothing.
 * ReadInternationalProfileXML runs the whole and hands over the result.
 */
#include "settings/profile/InternationalProfileXMLHandler.h"

#include "platform/base/strings/TextNumbers.h"

namespace {
// The order must match the names in CodeOf, where the array index is the code. kOther stays last:
// it is both the number of names and the answer for an unknown one.
enum Code {
    kRoot = 0,
    kItem,
    kVariable,
    kDescription,
    kText,
    kFiles,
    kFile,
    kPublishType,
    kReplaceStr,
    kFilename,
    kOther
};

int CodeOf(const CString& localName) {
    const char* const names[] = {
        "internationalisation", "item",       "variable", "description", "text", "files", "file",
        "publishtype",          "replacestr", "filename"};
    for (int i = 0; i < kOther; ++i) {
        if (localName.CompareNoCase(names[i]) == 0) {
            return i;
        }
    }
    return kOther;
}

bool CollectsText(int code) {
    return code == kVariable || code == kDescription || code == kText || code == kPublishType ||
           code == kReplaceStr || code == kFilename;
}
} // namespace

void InternationalProfileXMLHandler::startElement(const CString&, const CString& localName, const CString&,
                                                  const kv::SaxAttributes& attributes) {
    m_bCollectText = FALSE;
    const int code = CodeOf(localName);
    PushElement(code, CollectsText(code));
    // Starting afresh here keeps white space between elements, or text before a child element, out
    // of the next value.
    m_strText.Empty();
    switch (code) {
    case kRoot:
        // A repeated root element keeps the profile and the items read so far, and only sets the
        // version again.
        if (!m_pProfile) {
            m_pProfile = std::make_unique<InternationalProfileFromXML>();
        }
        m_pProfile->SetVersion(GetSAXAttributeValue(attributes, u"kvver", u"0.000"));
        m_strDefaultBaseVariable = u"ksvPrefs.str";
        break;
    case kItem:
        StartItem(attributes);
        break;
    case kFile:
        StartFile();
        break;
    default:
        break;
    }
}

void InternationalProfileXMLHandler::StartItem(const kv::SaxAttributes& attributes) {
    const CString multiline = GetSAXAttributeValue(attributes, u"multiline", u"0");
    const CString limit = GetSAXAttributeValue(attributes, u"limit", u"0");
    const CString cannotBeNull = GetSAXAttributeValue(attributes, u"cannotbenull", u"0");
    CString baseVariable = GetSAXAttributeValue(attributes, u"basevariable", CString());
    // Takes effect only when no root element has set the default: the first item that names a base
    // variable then lends it to later items without one.
    if (m_strDefaultBaseVariable.IsEmpty() && !baseVariable.IsEmpty()) {
        m_strDefaultBaseVariable = baseVariable;
    }
    if (baseVariable.IsEmpty()) {
        baseVariable = m_strDefaultBaseVariable;
    }
    // Just the exact value "1" switches a flag on; "true" or "yes" reads as FALSE.
    auto item = std::make_unique<InternationalProfileItemFromXML>(
        baseVariable, multiline == u"1" ? TRUE : FALSE, kv::LeadingInt(limit),
        cannotBeNull == u"1" ? TRUE : FALSE);
    // The old file entry belongs to the previous item, which may be destroyed below when a loose
    // item is replaced.
    m_pFile = nullptr;
    if (m_pProfile) {
        m_pItem = m_pProfile->AddItem(std::move(item));
    } else {
        // With no profile to own it, the handler keeps the item itself, so m_pItem still has a
        // living target for the values that follow.
        m_pLooseItem = std::move(item);
        m_pItem = m_pLooseItem.get();
    }
}

void InternationalProfileXMLHandler::StartFile() {
    auto file = std::make_unique<InternationalItemFileFromXML>();
    if (m_pItem != nullptr) {
        m_pFile = m_pItem->AddFile(std::move(file));
    } else {
        // A file entry outside an item is kept by the handler, and its values end up in no
        // profile.
        m_pLooseFile = std::move(file);
        m_pFile = m_pLooseFile.get();
    }
}

void InternationalProfileXMLHandler::characters(const char16_t* text, int count) {
    if (m_bCollectText && count > 0) {
        // Appends, because a SAX reader may deliver one element's text in several pieces.
        m_strText += CString(std::u16string_view(text, static_cast<size_t>(count)));
    }
}

void InternationalProfileXMLHandler::endElement(const CString&, const CString&, const CString&) {
    // The popped code decides where the text goes, so the names passed to this event are not
    // needed.
    const ElementEntry entry = PopElement();
    const CString text = m_strText;
    m_strText.Empty();
    switch (entry.code) {
    case kVariable:
        if (m_pItem != nullptr) {
            m_pItem->SetVariable(text);
        }
        break;
    case kDescription:
        if (m_pItem != nullptr) {
            m_pItem->SetDescription(text);
        }
        break;
    case kText:
        if (m_pItem != nullptr) {
            m_pItem->SetText(text);
        }
        break;
    case kPublishType:
        if (m_pFile != nullptr) {
            m_pFile->SetPublishType(text);
        }
        break;
    case kReplaceStr:
        if (m_pFile != nullptr) {
            m_pFile->SetReplaceStr(text);
        }
        break;
    case kFilename:
        if (m_pFile != nullptr) {
            m_pFile->SetFilename(text);
        }
        break;
    // The end of an item or file leaves m_pItem and m_pFile as they are, until the next start
    // event replaces them.
    default:
        break;
    }
}

BOOL ReadInternationalProfileXML(const CString& path, std::unique_ptr<InternationalProfileFromXML>& result) {
    InternationalProfileXMLHandler handler;
    // A file that parses but has no internationalisation element leaves no profile and also counts
    // as failure. The caller's result is assigned only after this test, so a failed read keeps its
    // old value.
    if (!RunSAXRead(path, handler) || handler.GetProfile() == nullptr) {
        return FALSE;
    }
    result = handler.TakeResult();
    return TRUE;
}
