// Reads sundry_controls.xml into a SundryControlsFromXML. Element names are matched without
// regard to case; attribute names and values exactly. No element text is used.
#pragma once

#include "settings/sax/SAXContentHandlerImpl.h"
#include "settings/themes/SundryControlsFromXML.h"

class SundryControlsXMLHandler : public SAXContentHandlerImpl {
public:
    void startElement(const CString& namespaceUri, const CString& localName, const CString& qualifiedName,
                      const kv::SaxAttributes& attributes) override;
    void endElement(const CString& namespaceUri, const CString& localName,
                    const CString& qualifiedName) override;

    std::unique_ptr<SundryControlsFromXML> TakeResult() { return std::move(m_pResult); }

private:
    void ReadLayout(const kv::SaxAttributes& attributes);

    std::unique_ptr<SundryControlsFromXML> m_pResult;
    SundryControlFromXML* m_pControl = nullptr; // owned by the result
    int m_nOrientation = 0;
    int m_nLayout = 0;
    int m_nSize = 2;
};

// Reads the file. FALSE when it is missing or does not parse (result left as it was); on
// success result is the list (null when the file has no controls element).
BOOL ReadSundryControlsXML(const CString& path, std::unique_ptr<SundryControlsFromXML>& result);
