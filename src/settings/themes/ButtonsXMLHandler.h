// Reads a theme's buttons.xml into a ButtonsFromXML. Element names are matched without
// regard to case, attribute names exactly.
#pragma once

#include "settings/sax/SAXContentHandlerImpl.h"
#include "settings/themes/ButtonsFromXML.h"

class ButtonsXMLHandler : public SAXContentHandlerImpl {
public:
    void startElement(const CString& namespaceUri, const CString& localName, const CString& qualifiedName,
                      const kv::SaxAttributes& attributes) override;
    void endElement(const CString& namespaceUri, const CString& localName,
                    const CString& qualifiedName) override;

    // The set built so far (null until the root element); the caller takes it after a parse.
    std::unique_ptr<ButtonsFromXML> TakeResult() { return std::move(m_pResult); }
    const ButtonsFromXML* GetResult() const { return m_pResult.get(); }

private:
    std::unique_ptr<ButtonsFromXML> m_pResult;
    ButtonFromXML* m_pButton = nullptr; // the button being filled (owned by the set)
    int m_nFont = ButtonsFromXML::kNavFont;
};

// Reads one buttons.xml. FALSE when the file is missing or does not parse; then result is left
// as it was. On success result is the set (null when the file has no buttons element).
BOOL ReadButtonsXML(const CString& path, std::unique_ptr<ButtonsFromXML>& result);
