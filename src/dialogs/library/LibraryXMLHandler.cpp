/*
 * Builds the catalogue record from SAX events. startElement pushes one stack entry for each
 * element, the text arrives through characters, and endElement pops the entry and stores its text
 * in the library or in the item opened last. Pushes and pops must stay paired, or a text would
 * reach the wrong element. The record owns the items, while the handler keeps a plain pointer to
 * the current one until TakeResult hands the record out.
 */
#include "dialogs/library/LibraryXMLHandler.h"

namespace {
enum ElementKind {
    kLibrary = 0,
    kLibraryDescription = 1,
    kLibraryItem = 2,
    kPageType = 3,
    kAuxiliaryPageType = 4,
    kLibraryItemPath = 5,
    kDescription = 6,
    kName = 7,
    kOther = 12,
};

int KindOf(const CString& localName) {
    static const struct {
        const char16_t* name;
        int kind;
    } kinds[] = {
        {u"library", kLibrary},
        {u"librarydescription", kLibraryDescription},
        {u"libraryitem", kLibraryItem},
        {u"pagetype", kPageType},
        {u"auxiliarypagetype", kAuxiliaryPageType},
        {u"libraryitempath", kLibraryItemPath},
        {u"description", kDescription},
        {u"name", kName},
    };
    for (const auto& k : kinds) {
        if (localName.CompareNoCaseAscii(k.name) == 0) {
            return k.kind;
        }
    }
    // Unknown names still get a kind, because their elements take a place on the stack too.
    return kOther;
}
} // namespace

void LibraryXMLHandler::startElement(const CString& /*namespaceUri*/, const CString& localName,
                                     const CString& /*qualifiedName*/, const kv::SaxAttributes& attributes) {
    m_bCollectText = FALSE;
    const int kind = KindOf(localName);
    switch (kind) {
    case kLibrary:
        // A further library element keeps the record already begun and its items.
        if (!m_pLibrary) {
            m_pLibrary = std::make_unique<LibraryFromXML>();
        }
        PushElement(kind, false);
        break;
    case kLibraryItem: {
        // An item met before any library element still gets a record to go into.
        if (!m_pLibrary) {
            m_pLibrary = std::make_unique<LibraryFromXML>();
        }
        auto item = std::make_unique<LibraryItemFromXML>();
        item->SetDepth(GetSAXAttributeValue(attributes, u"depth", u"0"));
        // The pointer is taken before the move, which leaves item null. It stays valid when the
        // vector grows, because only the unique_ptr moves and not the item.
        m_pItem = item.get();
        m_pLibrary->Items().push_back(std::move(item));
        // The count is a field of its own, not the vector's size, so it has to be raised with each
        // item.
        m_pLibrary->SetItemCount(m_pLibrary->GetItemCount() + 1);
        PushElement(kind, true);
        break;
    }
    case kOther:
        PushElement(kind, false);
        break;
    default:
        if (kind == kLibraryItemPath) {
            // Emptied for each path element, so that the path of an earlier item does not run into
            // this one.
            m_strRawPath.Empty();
        }
        PushElement(kind, true);
        break;
    }
}

void LibraryXMLHandler::characters(const char16_t* text, int count) {
    if (m_bCollectText && !m_elementStack.empty() && m_elementStack.back().code == kLibraryItemPath) {
        if (text != nullptr && count > 0) {
            // A parser may deliver one text in several calls, so the pieces are appended.
            m_strRawPath += CString(text, count);
        }
        return;
    }
    SAXContentHandlerImpl::characters(text, count);
}

void LibraryXMLHandler::endElement(const CString& /*namespaceUri*/, const CString& localName,
                                   const CString& /*qualifiedName*/) {
    // Popped before the name is looked at, since unknown elements were pushed as well.
    ElementEntry entry = PopElement();
    const CString text = entry.text ? entry.text->GetText() : CString();
    switch (KindOf(localName)) {
    case kLibraryDescription:
        if (m_pLibrary) {
            m_pLibrary->SetDescription(text);
        }
        break;
    case kPageType:
        // Before the first item there is nothing to fill, and the text is dropped; the cases below
        // do the same.
        if (m_pItem) {
            m_pItem->SetPageType(text);
        }
        break;
    case kAuxiliaryPageType:
        if (m_pItem) {
            m_pItem->SetAuxiliaryPageType(text);
        }
        break;
    case kLibraryItemPath:
        if (m_pItem) {
            m_pItem->SetPath(m_strRawPath);
        }
        break;
    case kDescription:
        if (m_pItem) {
            m_pItem->SetDescription(text);
        }
        break;
    case kName:
        if (m_pItem) {
            m_pItem->SetName(text);
        }
        break;
    default:
        break;
    }
}
