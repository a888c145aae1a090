// SAX2 reading of local XML files over libxml2.
//
// The reader parses a file given by its local path (never resolved as a URL), delivers element
// names by their local names, decodes entities and character references, keeps blanks, and
// never loads an external DTD or entity. Text of one element may arrive in several calls of
// characters(); CDATA sections arrive through characters() too.
#pragma once

#include "platform/base/strings/CString.h"
#include "platform/xml/XmlLimits.h"

#include <cstdint>

#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

namespace kv {
// The attributes of one start tag, in document order.
class SaxAttributes {
public:
    int getLength() const { return static_cast<int>(m_items.size()); }
    // Local name and value of attribute i; empty when i is out of range.
    CString getLocalName(int i) const;
    CString getValue(int i) const;
    // Value of the first attribute whose local name equals name exactly (case-sensitive).
    BOOL find(const CString& name, CString& value) const;

    void Add(CString localName, CString value) {
        m_items.emplace_back(std::move(localName), std::move(value));
    }
    void Clear() { m_items.clear(); }

private:
    std::vector<std::pair<CString, CString>> m_items;
};

// Receives the parse events. Every callback does nothing unless overridden.
class SaxContentHandler {
public:
    virtual ~SaxContentHandler() = default;
    virtual void startDocument() {}
    virtual void endDocument() {}
    virtual void startPrefixMapping(const CString& /*prefix*/, const CString& /*uri*/) {}
    virtual void endPrefixMapping(const CString& /*prefix*/) {}
    virtual void startElement(const CString& /*namespaceUri*/, const CString& /*localName*/,
                              const CString& /*qualifiedName*/, const SaxAttributes& /*attributes*/) {}
    virtual void endElement(const CString& /*namespaceUri*/, const CString& /*localName*/,
                            const CString& /*qualifiedName*/) {}
    virtual void characters(const char16_t* /*text*/, int /*count*/) {}
    virtual void ignorableWhitespace(const char16_t* /*text*/, int /*count*/) {}
    virtual void processingInstruction(const CString& /*target*/, const CString& /*data*/) {}
    virtual void skippedEntity(const CString& /*name*/) {}
};

// Where and why the parser complained.
struct SaxError {
    CString message;
    int line = 0;
    int column = 0;
};

// Receives the parser's complaints. The parse result alone decides whether a parse failed.
class SaxErrorHandler {
public:
    virtual ~SaxErrorHandler() = default;
    virtual void error(const SaxError& /*e*/) {}
    virtual void fatalError(const SaxError& /*e*/) {}
    virtual void ignorableWarning(const SaxError& /*e*/) {}
};

class SaxReader {
public:
    SaxReader() = default;
    SaxReader(const SaxReader&) = delete;
    SaxReader& operator=(const SaxReader&) = delete;

    // Handlers are not owned and must outlive the parse; either may be null.
    void putContentHandler(SaxContentHandler* handler) { m_content = handler; }
    void putErrorHandler(SaxErrorHandler* handler) { m_errors = handler; }
    SaxContentHandler* getContentHandler() const { return m_content; }
    SaxErrorHandler* getErrorHandler() const { return m_errors; }

    // Size of the pieces in which a file is fed to the parser (at least 1).
    void SetChunkSize(size_t bytes) { m_chunkSize = bytes ? bytes : 1; }
    // The largest file parseFile reads; a larger one (or what is not a regular file) fails at once.
    void SetMaxFileSize(std::uint64_t bytes) { m_maxFileBytes = bytes; }

    // TRUE when the file was read and is well formed. Callbacks made before a failure stand.
    BOOL parseFile(const CString& path);
    // The same for bytes held in memory.
    BOOL parseBytes(std::string_view bytes);

    // Why the last parse failed (empty after a successful one).
    const SaxError& GetLastError() const { return m_lastError; }

private:
    class Session;
    friend class Session;

    SaxContentHandler* m_content = nullptr;
    SaxErrorHandler* m_errors = nullptr;
    size_t m_chunkSize = 1 << 16;
    std::uint64_t m_maxFileBytes = xmldetail::kXmlFileReadLimit;
    SaxError m_lastError;
};
} // namespace kv
