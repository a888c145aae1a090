#include "platform/xml/XmlErrorCapture.h"

#include <libxml/globals.h>
#include <libxml/xmlerror.h>

namespace kv::xmldetail {
namespace {
void OnStructuredError(void* self, xmlErrorPtr e) {
    if (self != nullptr && e != nullptr) {
        static_cast<XmlErrorCapture*>(self)->Record(e->level, e->line, e->message);
    }
}
} // namespace

XmlErrorCapture::XmlErrorCapture()
    : m_savedHandler(reinterpret_cast<void*>(xmlStructuredError)), m_savedContext(xmlStructuredErrorContext) {
    xmlSetStructuredErrorFunc(this, &OnStructuredError);
}

XmlErrorCapture::~XmlErrorCapture() {
    xmlSetStructuredErrorFunc(m_savedContext, reinterpret_cast<xmlStructuredErrorFunc>(m_savedHandler));
}

void XmlErrorCapture::Record(int level, int line, const char* message) {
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
