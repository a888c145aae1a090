/*
 * Takes over libxml2's structured and generic error hooks for the life of an object and puts the
 * earlier ones back when it ends. Captures may nest, but they must end in reverse order of their
 * creation, or a dead object stays registered.
 */
#include "platform/xml/XmlErrorCapture.h"

#include <libxml/globals.h>
#include <libxml/xmlerror.h>

namespace kv::xmldetail {
namespace {
void OnStructuredError(void* self, xmlErrorPtr e) {
    if (self != nullptr && e != nullptr) {
        static_cast<XmlErrorCapture*>(self)->OnError(e->level, e->line, e->message);
    }
}

// Messages libxml2 sends past the structured hook ("encoder error" and the like).
void OnGenericError(void*, const char*, ...) {}
} // namespace

XmlErrorCapture::XmlErrorCapture()
    : m_savedHandler(reinterpret_cast<void*>(xmlStructuredError)), m_savedContext(xmlStructuredErrorContext),
      m_savedGeneric(reinterpret_cast<void*>(xmlGenericError)),
      m_savedGenericContext(xmlGenericErrorContext) {
    xmlSetStructuredErrorFunc(this, &OnStructuredError);
    xmlSetGenericErrorFunc(nullptr, &OnGenericError);
}

XmlErrorCapture::~XmlErrorCapture() {
    // Each handler goes back together with its own context, since it would otherwise be called
    // with a foreign pointer.
    xmlSetGenericErrorFunc(m_savedGenericContext, reinterpret_cast<xmlGenericErrorFunc>(m_savedGeneric));
    xmlSetStructuredErrorFunc(m_savedContext, reinterpret_cast<xmlStructuredErrorFunc>(m_savedHandler));
}

void XmlErrorCapture::OnError(int level, int line, const char* message) {
    // Warnings are passed over, and once a message is stored the later ones are dropped.
    if (level >= XML_ERR_ERROR && m_first.IsEmpty()) {
        m_first.Format("line %d: %s", line, CleanMessage(message));
    }
}

CString CleanMessage(const char* message) {
    CString s = CString::FromUtf8(message ? message : "");
    s.TrimRight();
    return s;
}
} // namespace kv::xmldetail
