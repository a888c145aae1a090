// Keeps libxml2 from printing to stderr: while an object lives, the thread's libxml2 errors go
// to it, and it remembers the first serious one.
#pragma once

#include "platform/base/strings/CString.h"

namespace kv::xmldetail {
class XmlErrorCapture {
public:
    XmlErrorCapture();
    ~XmlErrorCapture();
    XmlErrorCapture(const XmlErrorCapture&) = delete;
    XmlErrorCapture& operator=(const XmlErrorCapture&) = delete;

    // "line N: message" of the first error or fatal error, empty when none came.
    const CString& FirstError() const { return m_first; }

    // Called by the libxml2 hook.
    void OnError(int level, int line, const char* message);

private:
    CString m_first;
    void* m_savedHandler;
    void* m_savedContext;
    void* m_savedGeneric;
    void* m_savedGenericContext;
};

// libxml2's message text without the trailing line break.
CString CleanMessage(const char* message);
} // namespace kv::xmldetail
