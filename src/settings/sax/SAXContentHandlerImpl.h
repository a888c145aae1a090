// The base of the program's SAX content handlers: the element stack, the collect-text flag and
// the text-collecting characters() that every reader shares. A concrete handler overrides
// startElement and endElement and keeps its own result record.
//
// Element stack convention: startElement clears the flag, pushes exactly one entry (its element
// code and, for an element whose text is wanted, a new text holder) and sets the flag for such
// an element; endElement clears the flag, pops the entry and stores the holder's text.
#pragma once

#include "platform/xml/SaxReader.h"
#include "settings/sax/SimpleElementFromXML.h"

#include <deque>
#include <memory>

// The value of the first attribute whose local name is exactly name, else the default.
CString GetSAXAttributeValue(const kv::SaxAttributes& attributes, const CString& name,
                             const CString& defaultValue);

class SAXContentHandlerImpl : public kv::SaxContentHandler {
public:
    // One open element: the reader's code for it and, for a text element, its text holder.
    struct ElementEntry {
        int code = 0;
        std::unique_ptr<SimpleElementFromXML> text;
    };

    ~SAXContentHandlerImpl() override = default;

    // Appends to the top entry's text holder while the collect-text flag is set.
    void characters(const char16_t* text, int count) override;

protected:
    // Pushes an entry; with collect, a text holder for it and the flag set.
    void PushElement(int code, bool collect);
    // Pops the top entry (code -1 and no text when the stack is empty); clears the flag.
    ElementEntry PopElement();

    std::deque<ElementEntry> m_elementStack;
    BYTE m_bCollectText = FALSE;
};

// The error handler given to every read: it records nothing; the parse result decides.
class SAXErrorHandlerImpl : public kv::SaxErrorHandler {};

// Runs one read of a local file with the handler. FALSE when the file is missing or not well
// formed; what the handler built before the failure stays with the handler.
BOOL RunSAXRead(const CString& path, SAXContentHandlerImpl& handler);
