/*
 * Supplies the shared mechanics of the SAX readers: attribute lookup, a stack of open elements
 * with optional text holders, and the run of a parse. Handlers call PushElement and PopElement in
 * pairs, and characters() fills the holder on top in between.
 */
#include "settings/sax/SAXContentHandlerImpl.h"
#include "platform/base/files/Path.h"

CString GetSAXAttributeValue(const kv::SaxAttributes& attributes, const CString& name,
                             const CString& defaultValue) {
    for (int i = 0; i < attributes.getLength(); ++i) {
        if (attributes.getLocalName(i) == name) {
            return attributes.getValue(i);
        }
    }
    return defaultValue;
}

void SAXContentHandlerImpl::characters(const char16_t* text, int count) {
    // The parser may deliver one text in several calls, so pieces are appended.
    if (m_bCollectText && !m_elementStack.empty() && m_elementStack.back().text) {
        m_elementStack.back().text->AppendText(text, count);
    }
}

void SAXContentHandlerImpl::PushElement(int code, bool collect) {
    ElementEntry entry;
    entry.code = code;
    if (collect) {
        entry.text = std::make_unique<SimpleElementFromXML>();
    }
    m_elementStack.push_back(std::move(entry));
    m_bCollectText = collect ? TRUE : FALSE;
}

SAXContentHandlerImpl::ElementEntry SAXContentHandlerImpl::PopElement() {
    // The flag is not restored for the parent: in <a>x<b/>y</a> a collecting a keeps "x" and drops
    // "y".
    m_bCollectText = FALSE;
    if (m_elementStack.empty()) {
        return ElementEntry{-1, nullptr};
    }
    ElementEntry top = std::move(m_elementStack.back());
    m_elementStack.pop_back();
    return top;
}

BOOL RunSAXRead(const CString& path, SAXContentHandlerImpl& handler) {
    SAXErrorHandlerImpl errors;
    kv::SaxReader reader;
    reader.putContentHandler(&handler);
    reader.putErrorHandler(&errors);
    // Installed data and names stored in a course: found in any case.
    return reader.parseFile(kv::ResolveExistingPath(path));
}
