/*
 * Loads, builds, queries and saves XML as a libxml2 tree. XmlDocument owns the tree and frees it
 * on reload, move assignment and destruction; XmlNode holds a pointer into it, so a node must not
 * be used once its document is freed or reloaded. LoadXml checks attribute counts on the raw
 * bytes, parses, then measures the text that entities would expand to; failing at any stage leaves
 * no document and a message in m_error. XPath queries from documents and nodes alike run through
 * Select.
 */
#include "platform/xml/XmlDocument.h"

#include "platform/base/files/FileBytes.h"
#include "platform/xml/XmlErrorCapture.h"
#include "platform/xml/XmlLimits.h"
#include "platform/xml/XmlText.h"

#include <libxml/entities.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xpath.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>

namespace kv {
namespace {
// Entities stay references in the tree (their text is read through them); external ones
// are never loaded, and nothing goes to the network.
constexpr int kLoadOptions = XML_PARSE_NONET | XML_PARSE_NOXINCNODE;

std::string Utf8(const CString& s) {
    return s.ToUtf8();
}
// The pointer lives only as long as s. Passing X(Utf8(name)) straight into a call works because
// the temporary lasts to the end of the full expression; storing the result would not.
const xmlChar* X(const std::string& s) {
    return reinterpret_cast<const xmlChar*>(s.c_str());
}

struct XmlFree {
    void operator()(xmlChar* p) const { xmlFree(p); }
};

XmlNodeList Select(xmlDocPtr doc, xmlNodePtr context, const CString& xpath) {
    XmlNodeList out;
    if (doc == nullptr) {
        return out;
    }
    xmldetail::XmlErrorCapture quiet;
    xmlXPathContextPtr ctx = xmlXPathNewContext(doc);
    if (ctx == nullptr) {
        return out;
    }
    // Relative paths start at this node, while paths beginning with "/" start at the document even
    // when a node is given. The cast works because xmlDoc begins with the same fields as xmlNode.
    ctx->node = context ? context : reinterpret_cast<xmlNodePtr>(doc);
    std::string expr = Utf8(xpath);
    xmlXPathObjectPtr result = xmlXPathEvalExpression(X(expr), ctx);
    // An invalid expression, or one that yields a number, string or boolean, gives an empty list,
    // just like a query without matches.
    if (result != nullptr && result->type == XPATH_NODESET && result->nodesetval != nullptr) {
        for (int i = 0; i < result->nodesetval->nodeNr; ++i) {
            // A query such as //@id puts attribute nodes here, which is why methods like
            // SetAttribute test the node type.
            out.emplace_back(result->nodesetval->nodeTab[i]);
        }
    }
    xmlXPathFreeObject(result);
    xmlXPathFreeContext(ctx);
    return out;
}
// The size of the text a document gives once its entity references are expanded, counted
// without expanding them: each entity's size is worked out once from its replacement text.
// Counting stops as soon as the total passes limit.
class ExpandedTextMeter {
public:
    ExpandedTextMeter(xmlDocPtr doc, size_t limit) : m_doc(doc), m_limit(limit) {}

    bool Exceeds() {
        Add(CountNodes(reinterpret_cast<xmlNodePtr>(m_doc)->children));
        return m_over;
    }

private:
    void Add(size_t n) {
        // Compares with the room left instead of adding first, so a huge n cannot wrap around.
        // With a limit of 100 and a total of 90, n = 10 gives 100 and passes; n = 11 gives 101 and
        // sets m_over.
        m_total = n > m_limit - std::min(m_total, m_limit) ? m_limit + 1 : m_total + n;
        if (m_total > m_limit) {
            m_over = true;
        }
    }
    // Sum and Times stick at SIZE_MAX, since a wrapped result could look small enough to pass.
    static size_t Sum(size_t a, size_t b) { return a > SIZE_MAX - b ? SIZE_MAX : a + b; }
    static size_t Times(size_t a, size_t b) { return b != 0 && a > SIZE_MAX / b ? SIZE_MAX : a * b; }

    size_t CountNodes(xmlNodePtr node) {
        size_t n = 0;
        // Stopping early is fine: a partial count above the limit already decides the answer.
        for (; node != nullptr && n <= m_limit; node = node->next) {
            n = Sum(n, CountNode(node));
        }
        return n;
    }

    size_t CountNode(xmlNodePtr node) {
        switch (node->type) {
        case XML_TEXT_NODE:
        case XML_CDATA_SECTION_NODE:
        case XML_COMMENT_NODE:
        case XML_PI_NODE:
            return node->content ? static_cast<size_t>(xmlStrlen(node->content)) : 0;
        case XML_ENTITY_REF_NODE:
            return CountEntity(xmlGetDocEntity(m_doc, node->name));
        case XML_ELEMENT_NODE: {
            size_t n = 0;
            // Attribute values keep their entity references as child nodes too, so they are
            // measured in the same way.
            for (xmlAttrPtr a = node->properties; a != nullptr; a = a->next) {
                n = Sum(n, CountNodes(a->children));
            }
            return Sum(n, CountNodes(node->children));
        }
        // The DTD counts as nothing here; an entity's text counts where it is referenced.
        default:
            return 0;
        }
    }

    // An entity's replacement text still holds its references to other entities as "&name;".
    size_t CountEntity(xmlEntityPtr entity) {
        if (entity == nullptr || entity->content == nullptr) {
            return 0;
        }
        auto found = m_entities.find(entity);
        if (found != m_entities.end()) {
            return found->second;
        }
        m_entities[entity] = 0; // a loop counts as nothing (the parser refuses loops anyway)
        if (entity->etype == XML_INTERNAL_PREDEFINED_ENTITY) {
            return m_entities[entity] = static_cast<size_t>(xmlStrlen(entity->content));
        }
        std::map<std::string, size_t> references;
        size_t n = 0;
        const std::string text(reinterpret_cast<const char*>(entity->content));
        for (size_t i = 0; i < text.size();) {
            const size_t semicolon = text[i] == '&' ? text.find(';', i + 1) : std::string::npos;
            // A character reference is counted byte by byte as written, five for "&#38;", which is
            // never less than what it yields. An "&" without a later semicolon counts as plain
            // text, and testing for that first keeps text[i + 1] within the string. Markup inside
            // the entity is counted as well.
            if (semicolon == std::string::npos || text[i + 1] == '#') {
                ++n;
                ++i;
                continue;
            }
            ++references[text.substr(i + 1, semicolon - i - 1)];
            i = semicolon + 1;
        }
        // Repeated references are multiplied, not walked again. For "x&b;&b;" with b worth 10
        // bytes, n is 1 and b occurs twice, giving 1 + 10 * 2 = 21.
        for (const auto& [name, count] : references) {
            const std::string key = name;
            n = Sum(n,
                    Times(CountEntity(xmlGetDocEntity(m_doc, reinterpret_cast<const xmlChar*>(key.c_str()))),
                          count));
        }
        return m_entities[entity] = n;
    }

    xmlDocPtr m_doc;
    size_t m_limit;
    size_t m_total = 0;
    bool m_over = false;
    // Finished sizes by entity; without them nested entities would be worked out anew at each
    // reference.
    std::map<xmlEntityPtr, size_t> m_entities;
};
} // namespace

CString XmlNode::GetName() const {
    return m_node ? FromXml(m_node->name) : CString();
}

CString XmlNode::GetText() const {
    if (m_node == nullptr) {
        return {};
    }
    // Joins the text of all descendants and expands entity references on the way, which is the
    // growth LoadXml measures beforehand. The buffer belongs to the caller and needs xmlFree.
    std::unique_ptr<xmlChar, XmlFree> text(xmlNodeGetContent(m_node));
    return FromXml(text.get());
}

void XmlNode::SetText(const CString& text) {
    if (m_node == nullptr) {
        return;
    }
    // Done in two steps because xmlNodeSetContent reads its argument as XML with references,
    // whereas xmlNodeAddContentLen takes raw text, so "a & b" stays as it is. An element's former
    // children are freed, and handles to them must not be used again.
    xmlNodeSetContent(m_node, nullptr);
    std::string raw = Utf8(text);
    xmlNodeAddContentLen(m_node, X(raw), static_cast<int>(raw.size()));
}

BOOL XmlNode::HasAttribute(const CString& name) const {
    return m_node && m_node->type == XML_ELEMENT_NODE && xmlHasProp(m_node, X(Utf8(name))) ? TRUE : FALSE;
}

CString XmlNode::GetAttribute(const CString& name, const CString& defaultValue) const {
    // Tells a missing attribute from an empty one: an attribute that is present but empty gives an
    // empty string, not the default.
    if (!HasAttribute(name)) {
        return defaultValue;
    }
    std::unique_ptr<xmlChar, XmlFree> value(xmlGetProp(m_node, X(Utf8(name))));
    return FromXml(value.get());
}

void XmlNode::SetAttribute(const CString& name, const CString& value) {
    if (m_node && m_node->type == XML_ELEMENT_NODE) {
        xmlSetProp(m_node, X(Utf8(name)), X(Utf8(value)));
    }
}

void XmlNode::RemoveAttribute(const CString& name) {
    if (m_node && m_node->type == XML_ELEMENT_NODE) {
        if (xmlAttrPtr a = xmlHasProp(m_node, X(Utf8(name)))) {
            xmlRemoveProp(a);
        }
    }
}

// The list is separate from the tree's sibling links, so a caller can remove the elements one by
// one while going through it.
XmlNodeList XmlNode::GetChildElements() const {
    XmlNodeList out;
    for (xmlNodePtr c = m_node ? m_node->children : nullptr; c != nullptr; c = c->next) {
        if (c->type == XML_ELEMENT_NODE) {
            out.emplace_back(c);
        }
    }
    return out;
}

XmlNode XmlNode::GetFirstChild(const CString& name) const {
    std::string n = Utf8(name);
    for (xmlNodePtr c = m_node ? m_node->children : nullptr; c != nullptr; c = c->next) {
        if (c->type == XML_ELEMENT_NODE && xmlStrEqual(c->name, X(n))) {
            return XmlNode(c);
        }
    }
    return {};
}

XmlNode XmlNode::GetParent() const {
    // The root element's parent is the document, not an element, so the root gives an empty node.
    if (m_node == nullptr || m_node->parent == nullptr || m_node->parent->type != XML_ELEMENT_NODE) {
        return {};
    }
    return XmlNode(m_node->parent);
}

XmlNode XmlNode::AppendChild(const CString& name) {
    if (m_node == nullptr || m_node->type != XML_ELEMENT_NODE) {
        return {};
    }
    // With no namespace given, libxml2 lets the child inherit its parent's.
    return XmlNode(xmlNewChild(m_node, nullptr, X(Utf8(name)), nullptr));
}

void XmlNode::Remove() {
    if (m_node == nullptr) {
        return;
    }
    // Attributes hang in their element's property list, not among its children, and need their own
    // removal call.
    if (m_node->type == XML_ATTRIBUTE_NODE) {
        xmlRemoveProp(reinterpret_cast<xmlAttrPtr>(m_node));
    } else {
        xmlUnlinkNode(m_node);
        xmlFreeNode(m_node);
    }
    // Only this handle is cleared; other handles to the node or anything below it must no longer
    // be used.
    m_node = nullptr;
}

XmlNodeList XmlNode::SelectNodes(const CString& xpath) const {
    return m_node ? Select(m_node->doc, m_node, xpath) : XmlNodeList();
}

XmlNode XmlNode::SelectSingleNode(const CString& xpath) const {
    XmlNodeList all = SelectNodes(xpath);
    return all.empty() ? XmlNode() : all.front();
}

XmlDocument::~XmlDocument() {
    Free();
}

XmlDocument::XmlDocument(XmlDocument&& o) noexcept
    : m_doc(o.m_doc), m_error(std::move(o.m_error)), m_maxFileBytes(o.m_maxFileBytes) {
    // Without this both objects would free the same tree.
    o.m_doc = nullptr;
}

XmlDocument& XmlDocument::operator=(XmlDocument&& o) noexcept {
    if (this != &o) {
        Free();
        m_doc = o.m_doc;
        m_error = std::move(o.m_error);
        m_maxFileBytes = o.m_maxFileBytes;
        o.m_doc = nullptr;
    }
    return *this;
}

void XmlDocument::Free() {
    if (m_doc != nullptr) {
        xmlFreeDoc(m_doc);
        m_doc = nullptr;
    }
}

BOOL XmlDocument::Load(const CString& path) {
    std::string bytes;
    if (path.IsEmpty() || !ReadFileBytes(path, bytes, m_maxFileBytes)) {
        // A failed read also drops the document loaded before, so old content cannot be taken for
        // the new file's.
        Free();
        m_error = xmldetail::FileReadFailureText(path, m_maxFileBytes);
        return FALSE;
    }
    return LoadXml(bytes);
}

BOOL XmlDocument::LoadXml(std::string_view bytes) {
    Free();
    m_error.Empty();
    if (xmldetail::HasTooManyAttributes(bytes)) {
        m_error = "an element holds more attributes than the document's size allows";
        return FALSE;
    }
    // Must exist before the parse starts and until FirstError has been read.
    xmldetail::XmlErrorCapture capture;
    m_doc = xmlReadMemory(bytes.data(), static_cast<int>(bytes.size()), nullptr, nullptr, kLoadOptions);
    if (m_doc == nullptr || xmlDocGetRootElement(m_doc) == nullptr) {
        Free();
        m_error = capture.FirstError().IsEmpty() ? CString("the document is not well formed")
                                                 : capture.FirstError();
        return FALSE;
    }
    // Measured before any caller gets the tree: references are still unexpanded in it, and reading
    // text or attributes would expand them.
    if (ExpandedTextMeter(m_doc, xmldetail::MaxExpandedText(bytes.size())).Exceeds()) {
        Free();
        m_error = "entity expansion exceeds the allowed size";
        return FALSE;
    }
    return TRUE;
}

void XmlDocument::Create(const CString& rootName) {
    Free();
    m_error.Empty();
    m_doc = xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0"));
    xmlNodePtr root = xmlNewDocNode(m_doc, nullptr, X(Utf8(rootName)), nullptr);
    // From here on the document owns the root and frees it with the rest.
    xmlDocSetRootElement(m_doc, root);
}

XmlNode XmlDocument::GetRoot() const {
    return m_doc ? XmlNode(xmlDocGetRootElement(m_doc)) : XmlNode();
}

XmlNodeList XmlDocument::SelectNodes(const CString& xpath) const {
    // Without a context node relative paths start at the document, so "a/b" expects a to be the
    // root element.
    return Select(m_doc, nullptr, xpath);
}

XmlNode XmlDocument::SelectSingleNode(const CString& xpath) const {
    XmlNodeList all = SelectNodes(xpath);
    return all.empty() ? XmlNode() : all.front();
}

std::string XmlDocument::ToBytes() const {
    if (m_doc == nullptr) {
        return {};
    }
    xmlChar* mem = nullptr;
    int size = 0;
    // The 1 asks for indented output, so white space between elements can differ from what was
    // loaded.
    xmlDocDumpFormatMemoryEnc(m_doc, &mem, &size, "UTF-8", 1);
    // If the dump yields no buffer, the length 0 makes this an empty string.
    std::string out(reinterpret_cast<const char*>(mem), mem ? static_cast<size_t>(size) : 0);
    xmlFree(mem);
    return out;
}

BOOL XmlDocument::Save(const CString& path) const {
    // Without a document nothing is written, and a file already at path stays untouched.
    if (m_doc == nullptr) {
        return FALSE;
    }
    return WriteFileAtomic(path, ToBytes());
}
} // namespace kv
