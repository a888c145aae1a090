/*
 * Drives libxml2's push parser over a document in pieces and turns its C callbacks into calls on
 * the reader's content and error handlers. A Session lives for one parseBytes call: Feed passes
 * the pieces, Finish ends the document and gives the verdict, and the static callbacks find their
 * Session through the parser context's _private pointer. The Session weighs the text delivered
 * against the bytes fed and stops the parse when the text grows too large. The first fatal error
 * stays in the reader's m_lastError for the caller.
 */
#include "platform/xml/SaxReader.h"

#include "platform/base/files/FileBytes.h"
#include "platform/xml/XmlErrorCapture.h"
#include "platform/xml/XmlLimits.h"
#include "platform/xml/XmlText.h"

#include <libxml/SAX2.h>
#include <libxml/entities.h>
#include <libxml/parser.h>
#include <libxml/parserInternals.h>

#include <cstring>
#include <string>

namespace kv {
CString SaxAttributes::getLocalName(int i) const {
    return i >= 0 && i < getLength() ? m_items[static_cast<size_t>(i)].first : CString();
}

CString SaxAttributes::getValue(int i) const {
    return i >= 0 && i < getLength() ? m_items[static_cast<size_t>(i)].second : CString();
}

// When nothing matches, value keeps what the caller put there.
BOOL SaxAttributes::find(const CString& name, CString& value) const {
    for (const auto& [local, v] : m_items) {
        if (local == name) {
            value = v;
            return TRUE;
        }
    }
    return FALSE;
}

namespace {
// NOENT has the parser replace entity references by their text, so the expanded text passes
// through OnCharacters and is counted there.
constexpr int kParseOptions = XML_PARSE_NOENT | XML_PARSE_NONET | XML_PARSE_NOXINCNODE;
} // namespace

// One run of the libxml2 push parser for one document.
class SaxReader::Session {
public:
    explicit Session(SaxReader& reader) : m_reader(reader) { InitHandler(); }
    ~Session() {
        if (m_ctxt != nullptr) {
            // xmlFreeParserCtxt does not free the document, so the one made by
            // xmlSAX2StartDocument has to go first.
            if (m_ctxt->myDoc != nullptr) {
                xmlFreeDoc(m_ctxt->myDoc);
                m_ctxt->myDoc = nullptr;
            }
            xmlFreeParserCtxt(m_ctxt);
        }
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Gives the parser the next bytes; false once the parse has stopped.
    bool Feed(std::string_view piece) {
        m_inputBytes += piece.size();
        if (m_ctxt == nullptr) {
            // The parser detects the encoding from the first four bytes.
            m_head.append(piece);
            if (m_head.size() < 4) {
                return true;
            }
            // Create hands over all of m_head, this piece included, so the piece must not be fed
            // again. With a chunk size of 1, three calls only fill m_head and the fourth makes the
            // parser.
            if (!Create()) {
                return false;
            }
            return true;
        }
        if (m_failed) {
            return false;
        }
        xmlParseChunk(m_ctxt, piece.data(), static_cast<int>(piece.size()), 0);
        // Both are read after the call because a callback may have run Stop meanwhile; m_failed
        // records that, while wellFormed records the parser's own findings.
        return !m_failed && m_ctxt->wellFormed;
    }

    BOOL Finish() {
        // Input of fewer than four bytes, or none, gets here without a parser; it is made now so
        // that such input is judged like any other.
        if (m_ctxt == nullptr && !Create()) {
            return FALSE;
        }
        if (!m_failed) {
            // The last argument ends the input: the parser works off what it still holds and
            // complains about anything left open.
            xmlParseChunk(m_ctxt, nullptr, 0, 1);
        }
        bool ok = !m_failed && m_ctxt->wellFormed;
        // OnError and Stop have usually set the message already. The fallbacks make sure that a
        // failed parse never leaves it empty.
        if (!ok && m_reader.m_lastError.message.IsEmpty()) {
            m_reader.m_lastError.message = m_capture.FirstError().IsEmpty()
                                               ? CString("the document is not well formed")
                                               : m_capture.FirstError();
        }
        return ok ? TRUE : FALSE;
    }

private:
    // Null while the parser context is being made (it may already complain then).
    static Session* Of(void* ctx) {
        return ctx ? static_cast<Session*>(static_cast<xmlParserCtxtPtr>(ctx)->_private) : nullptr;
    }
    SaxContentHandler* Content() const { return m_reader.m_content; }

    bool Create() {
        // With null user data libxml2 passes the context itself to the callbacks, which is what Of
        // and the xmlSAX2 functions expect.
        m_ctxt =
            xmlCreatePushParserCtxt(&m_sax, nullptr, m_head.data(), static_cast<int>(m_head.size()), nullptr);
        if (m_ctxt == nullptr) {
            m_failed = true;
            m_reader.m_lastError.message = "the XML parser could not be created";
            return false;
        }
        m_ctxt->_private = this;
        // Creating the parser only buffers the first bytes, so options set here still hold from
        // the start of the parse.
        xmlCtxtUseOptions(m_ctxt, kParseOptions);
        m_ctxt->loadsubset = 0;
        return true;
    }

    void InitHandler() {
        std::memset(&m_sax, 0, sizeof m_sax);
        // Fills in libxml2's default handlers and marks the table as SAX2, without which
        // startElementNs, endElementNs and serror would be ignored. The defaults left in place
        // store and look up entities; the element and text handlers are replaced, so no element
        // tree is built.
        xmlSAXVersion(&m_sax, 2);
        m_sax.startDocument = &Session::OnStartDocument;
        m_sax.endDocument = &Session::OnEndDocument;
        m_sax.startElementNs = &Session::OnStartElement;
        m_sax.endElementNs = &Session::OnEndElement;
        m_sax.startElement = nullptr;
        m_sax.endElement = nullptr;
        m_sax.characters = &Session::OnCharacters;
        m_sax.ignorableWhitespace = &Session::OnCharacters; // blanks are kept as text
        m_sax.cdataBlock = &Session::OnCharacters;
        m_sax.processingInstruction = &Session::OnProcessingInstruction;
        m_sax.reference = &Session::OnReference;
        m_sax.comment = nullptr;
        m_sax.entityDecl = &Session::OnEntityDecl;
        m_sax.externalSubset = nullptr; // an external DTD is never read
        m_sax.resolveEntity = &Session::OnResolveEntity;
        m_sax.setDocumentLocator = nullptr;
        m_sax.warning = nullptr;
        m_sax.error = nullptr;
        m_sax.fatalError = nullptr;
        m_sax.serror = &Session::OnError;
    }

    static void OnStartDocument(void* ctx) {
        xmlSAX2StartDocument(ctx); // keeps the internal subset's entity declarations
        if (Session* s = Of(ctx); s && s->Content() != nullptr) {
            s->Content()->startDocument();
        }
    }

    static void OnEndDocument(void* ctx) {
        xmlSAX2EndDocument(ctx);
        if (Session* s = Of(ctx); s && s->Content() != nullptr) {
            s->Content()->endDocument();
        }
    }

    static void OnStartElement(void* ctx, const xmlChar* localName, const xmlChar* prefix, const xmlChar* uri,
                               int namespaceCount, const xmlChar** namespaces, int attributeCount,
                               int /*defaulted*/, const xmlChar** attributes) {
        Session* session = Of(ctx);
        if (session == nullptr) {
            return;
        }
        Session& s = *session;
        // Pushed before the handler check because OnEndElement pops before its own; each start tag
        // needs its count even when nobody listens.
        s.m_prefixCounts.push_back(namespaceCount);
        SaxContentHandler* h = s.Content();
        if (h == nullptr) {
            return;
        }
        for (int i = 0; i < namespaceCount; ++i) {
            // The array holds pairs of prefix and URI. For a tag declaring xmlns:p and xmlns:q the
            // count is 2 and m_prefixes gains p, then q; the end tag reports q, then p.
            h->startPrefixMapping(FromXml(namespaces[2 * i]), FromXml(namespaces[2 * i + 1]));
            s.m_prefixes.push_back(FromXml(namespaces[2 * i]));
        }
        // One object is reused for all elements, so a handler must copy what it wants to keep
        // beyond startElement.
        s.m_attributes.Clear();
        for (int i = 0; i < attributeCount; ++i) {
            // Each attribute takes five pointers: local name, prefix, URI, start and end of the
            // value. The value is not null-terminated, hence both bounds. As the prefix is
            // dropped, p:x and q:x are both stored as x.
            const xmlChar** a = attributes + 5 * i;
            s.m_attributes.Add(FromXml(a[0]), FromXml(a[3], a[4]));
        }
        CString local = FromXml(localName);
        h->startElement(FromXml(uri), local, prefix ? FromXml(prefix) + ":" + local : local, s.m_attributes);
    }

    static void OnEndElement(void* ctx, const xmlChar* localName, const xmlChar* prefix, const xmlChar* uri) {
        Session* session = Of(ctx);
        if (session == nullptr) {
            return;
        }
        Session& s = *session;
        int count = 0;
        if (!s.m_prefixCounts.empty()) {
            count = s.m_prefixCounts.back();
            s.m_prefixCounts.pop_back();
        }
        SaxContentHandler* h = s.Content();
        if (h == nullptr) {
            return;
        }
        CString local = FromXml(localName);
        h->endElement(FromXml(uri), local, prefix ? FromXml(prefix) + ":" + local : local);
        // Mappings end after endElement, last declared first. The test for empty covers elements
        // whose prefixes were never stored.
        for (int i = 0; i < count && !s.m_prefixes.empty(); ++i) {
            h->endPrefixMapping(s.m_prefixes.back());
            s.m_prefixes.pop_back();
        }
    }

    static void OnCharacters(void* ctx, const xmlChar* text, int length) {
        Session* session = Of(ctx);
        if (session == nullptr) {
            return;
        }
        Session& s = *session;
        // Counted before the handler check, so the limit also holds for a parse without a content
        // handler. The allowance is worked out from the bytes fed so far, not from the size of the
        // whole document.
        s.m_outputBytes += static_cast<size_t>(length);
        if (s.m_outputBytes > xmldetail::MaxExpandedText(s.m_inputBytes)) {
            s.Stop("entity expansion exceeds the allowed size");
            return;
        }
        if (s.Content() == nullptr || length <= 0) {
            return;
        }
        std::u16string u =
            Utf8ToUtf16(std::string_view(reinterpret_cast<const char*>(text), static_cast<size_t>(length)));
        // The count is in UTF-16 units, not bytes: a character of four UTF-8 bytes arrives as two
        // units. The buffer dies on return, so handlers must copy the text.
        s.Content()->characters(u.data(), static_cast<int>(u.size()));
    }

    static void OnProcessingInstruction(void* ctx, const xmlChar* target, const xmlChar* data) {
        if (Session* s = Of(ctx); s && s->Content() != nullptr) {
            s->Content()->processingInstruction(FromXml(target), FromXml(data));
        }
    }

    static void OnReference(void* ctx, const xmlChar* name) {
        if (Session* s = Of(ctx); s && s->Content() != nullptr) {
            s->Content()->skippedEntity(FromXml(name));
        }
    }

    // External entities are declared as empty internal ones, so a reference to one reads nothing.
    static void OnEntityDecl(void* ctx, const xmlChar* name, int type, const xmlChar* publicId,
                             const xmlChar* systemId, xmlChar* content) {
        static xmlChar empty[] = "";
        switch (type) {
        case XML_EXTERNAL_GENERAL_PARSED_ENTITY:
        case XML_EXTERNAL_GENERAL_UNPARSED_ENTITY:
            // Both identifiers are dropped as well, which leaves the stored entity without any
            // location to load from.
            xmlSAX2EntityDecl(ctx, name, XML_INTERNAL_GENERAL_ENTITY, nullptr, nullptr, empty);
            break;
        case XML_EXTERNAL_PARAMETER_ENTITY:
            xmlSAX2EntityDecl(ctx, name, XML_INTERNAL_PARAMETER_ENTITY, nullptr, nullptr, empty);
            break;
        default:
            xmlSAX2EntityDecl(ctx, name, type, publicId, systemId, content);
            break;
        }
    }

    static xmlParserInputPtr OnResolveEntity(void*, const xmlChar*, const xmlChar*) { return nullptr; }

    static void OnError(void* ctx, xmlErrorPtr e) {
        Session* session = Of(ctx);
        if (session == nullptr || e == nullptr) {
            return;
        }
        Session& s = *session;
        // For parser errors libxml2 puts the column in int2.
        SaxError err{xmldetail::CleanMessage(e->message), e->line, e->int2};
        // Only the first fatal error is kept, as later ones are often its consequences. Lesser
        // errors go to the handler but leave m_lastError alone.
        if (e->level >= XML_ERR_FATAL && s.m_reader.m_lastError.message.IsEmpty()) {
            s.m_reader.m_lastError = err;
        }
        SaxErrorHandler* h = s.m_reader.m_errors;
        if (h == nullptr) {
            return;
        }
        if (e->level >= XML_ERR_FATAL) {
            h->fatalError(err);
        } else if (e->level == XML_ERR_ERROR) {
            h->error(err);
        } else {
            h->ignorableWarning(err);
        }
    }

    // Ends the parse from inside a callback. Setting m_failed first makes a repeated call do
    // nothing, so the handler hears of it once; the position is read while the parser's input is
    // still in place.
    void Stop(const char* why) {
        if (m_failed) {
            return;
        }
        m_failed = true;
        SaxError err{why, m_ctxt ? xmlSAX2GetLineNumber(m_ctxt) : 0,
                     m_ctxt ? xmlSAX2GetColumnNumber(m_ctxt) : 0};
        if (m_reader.m_lastError.message.IsEmpty()) {
            m_reader.m_lastError = err;
        }
        if (m_reader.m_errors != nullptr) {
            m_reader.m_errors->fatalError(err);
        }
        xmlStopParser(m_ctxt);
    }

    SaxReader& m_reader;
    xmldetail::XmlErrorCapture m_capture;
    xmlSAXHandler m_sax;
    xmlParserCtxtPtr m_ctxt = nullptr;
    // The first bytes, held back until there are enough to create the parser.
    std::string m_head;
    // Set by Stop or a failed Create; ordinary parse errors show in the context's wellFormed
    // instead.
    bool m_failed = false;
    size_t m_inputBytes = 0;
    // Bytes of character data in UTF-8 as reported by the parser, after entity expansion.
    size_t m_outputBytes = 0;
    SaxAttributes m_attributes;
    // The number of namespace declarations on each open element, innermost last; it tells how many
    // entries of m_prefixes to take off at the end tag.
    std::vector<int> m_prefixCounts;
    std::vector<CString> m_prefixes;
};

BOOL SaxReader::parseFile(const CString& path) {
    m_lastError = SaxError{};
    std::string bytes;
    if (path.IsEmpty() || !ReadFileBytes(path, bytes, m_maxFileBytes)) {
        m_lastError.message = xmldetail::FileReadFailureText(path, m_maxFileBytes);
        return FALSE;
    }
    // The whole file is in memory by now; the chunk size only decides how it is cut for the
    // parser.
    return parseBytes(bytes);
}

BOOL SaxReader::parseBytes(std::string_view bytes) {
    m_lastError = SaxError{};
    Session session(*this);
    // With the default chunk size 150000 bytes go in as 65536, 65536 and 18928. A chunk size of 0
    // would never advance, which SetChunkSize rules out.
    for (size_t pos = 0; pos < bytes.size(); pos += m_chunkSize) {
        if (!session.Feed(bytes.substr(pos, m_chunkSize))) {
            break;
        }
    }
    // Also needed after an early break, since Finish settles the result and the error message.
    return session.Finish();
}
} // namespace kv
