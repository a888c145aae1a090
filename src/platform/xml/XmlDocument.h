// DOM documents over libxml2: load, query with XPath, read, change and save.
//
// Loading never fetches an external DTD or entity. A query built from user text must put
// that text in with XPathLiteral (XPathLiteral.h).
#pragma once

#include "platform/base/strings/CString.h"
#include "platform/xml/XmlLimits.h"

#include <cstdint>

#include <string>
#include <string_view>
#include <vector>

struct _xmlNode;
struct _xmlDoc;

namespace kv {
class XmlNode;
using XmlNodeList = std::vector<XmlNode>;

// A handle on a node of an XmlDocument; valid while the node stays in its document.
class XmlNode {
public:
    XmlNode() = default;
    explicit XmlNode(_xmlNode* node) : m_node(node) {}
    explicit operator bool() const { return m_node != nullptr; }
    bool operator==(const XmlNode& o) const { return m_node == o.m_node; }

    // Local name of an element or attribute; empty for a null handle.
    CString GetName() const;
    // Text of the node and everything below it, entities and CDATA included.
    CString GetText() const;
    // Replaces the element's content by one text node.
    void SetText(const CString& text);

    BOOL HasAttribute(const CString& name) const;
    CString GetAttribute(const CString& name, const CString& defaultValue = CString()) const;
    void SetAttribute(const CString& name, const CString& value);
    void RemoveAttribute(const CString& name);

    // Element children in document order; the first one with that local name (exact case).
    XmlNodeList GetChildElements() const;
    XmlNode GetFirstChild(const CString& name) const;
    XmlNode GetParent() const;

    // Appends a new element child and returns it.
    XmlNode AppendChild(const CString& name);
    // Removes the node (and everything below it) from its document; the handle becomes null.
    void Remove();

    // XPath relative to this node; an invalid expression selects nothing.
    XmlNodeList SelectNodes(const CString& xpath) const;
    XmlNode SelectSingleNode(const CString& xpath) const;

    _xmlNode* Raw() const { return m_node; }

private:
    _xmlNode* m_node = nullptr;
};

class XmlDocument {
public:
    XmlDocument() = default;
    ~XmlDocument();
    XmlDocument(const XmlDocument&) = delete;
    XmlDocument& operator=(const XmlDocument&) = delete;
    XmlDocument(XmlDocument&& o) noexcept;
    XmlDocument& operator=(XmlDocument&& o) noexcept;

    // Reads a local file (the path as it is, never a URL). FALSE when it is missing or not
    // well formed; the document is then empty and GetLastError says why.
    // Only a regular file of at most SetMaxFileSize bytes is read; a document whose text would
    // expand beyond the bounds of XmlLimits.h is refused.
    BOOL Load(const CString& path);
    BOOL LoadXml(std::string_view bytes);
    void SetMaxFileSize(std::uint64_t bytes) { m_maxFileBytes = bytes; }
    // Starts a new document holding only its root element.
    void Create(const CString& rootName);
    BOOL IsLoaded() const { return m_doc != nullptr; }

    XmlNode GetRoot() const;
    XmlNodeList SelectNodes(const CString& xpath) const;
    XmlNode SelectSingleNode(const CString& xpath) const;

    // UTF-8 text with the declaration <?xml version="1.0" encoding="UTF-8"?>, indented.
    std::string ToBytes() const;
    // Replaces the file atomically; FALSE when it cannot be written.
    BOOL Save(const CString& path) const;

    const CString& GetLastError() const { return m_error; }

private:
    void Free();
    _xmlDoc* m_doc = nullptr;
    CString m_error;
    std::uint64_t m_maxFileBytes = xmldetail::kXmlFileReadLimit;
};
} // namespace kv
