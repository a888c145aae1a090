// Reads a content-library catalogue (.ksvl) into a LibraryFromXML. Element names are matched
// without regard to case; a nested libraryitem is one more item of the flat list.
#pragma once

#include "dialogs/library/LibraryFromXML.h"
#include "settings/sax/SAXContentHandlerImpl.h"

class LibraryXMLHandler : public SAXContentHandlerImpl {
public:
    void startElement(const CString& namespaceUri, const CString& localName, const CString& qualifiedName,
                      const kv::SaxAttributes& attributes) override;
    void endElement(const CString& namespaceUri, const CString& localName,
                    const CString& qualifiedName) override;
    // An item path is kept as it stands: its backslashes are separators, not line-break escapes.
    void characters(const char16_t* text, int count) override;

    // The record built so far (null until the library element); the caller takes it after a parse.
    std::unique_ptr<LibraryFromXML> TakeResult() { return std::move(m_pLibrary); }

private:
    std::unique_ptr<LibraryFromXML> m_pLibrary;
    LibraryItemFromXML* m_pItem = nullptr; // the item being filled (owned by the record)
    CString m_strRawPath;
};
