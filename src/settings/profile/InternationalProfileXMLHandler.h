// Reads a profile file into an InternationalProfileFromXML. Element names are matched without
// regard to case, attribute names exactly. The texts of variable, description, text and the file
// entries' values are kept verbatim (CDATA included, nothing trimmed, "\n" stays two characters).
// A second parse with the same handler adds its items to the same profile.
#pragma once

#include "settings/profile/InternationalProfileFromXML.h"
#include "settings/sax/SAXContentHandlerImpl.h"

class InternationalProfileXMLHandler : public SAXContentHandlerImpl {
public:
    void startElement(const CString& namespaceUri, const CString& localName, const CString& qualifiedName,
                      const kv::SaxAttributes& attributes) override;
    void endElement(const CString& namespaceUri, const CString& localName,
                    const CString& qualifiedName) override;
    void characters(const char16_t* text, int count) override;

    // The profile built so far; null when no internationalisation element was read.
    InternationalProfileFromXML* GetProfile() const { return m_pProfile.get(); }
    std::unique_ptr<InternationalProfileFromXML> TakeResult() { return std::move(m_pProfile); }

private:
    void StartItem(const kv::SaxAttributes& attributes);
    void StartFile();

    std::unique_ptr<InternationalProfileFromXML> m_pProfile;
    InternationalProfileItemFromXML* m_pItem = nullptr;            // owned by the profile or m_pLooseItem
    InternationalItemFileFromXML* m_pFile = nullptr;               // owned by the item or m_pLooseFile
    std::unique_ptr<InternationalProfileItemFromXML> m_pLooseItem; // an item outside any profile
    std::unique_ptr<InternationalItemFileFromXML> m_pLooseFile;    // a file before any item
    CString m_strDefaultBaseVariable;
    CString m_strText; // the text of the open value element
};

// Reads the file at path with a new handler. FALSE when it cannot be read or parsed, or holds no
// profile; result is set only on success.
BOOL ReadInternationalProfileXML(const CString& path, std::unique_ptr<InternationalProfileFromXML>& result);
