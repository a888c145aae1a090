// The text holder of one element while a SAX reader is inside it.
#pragma once

#include "platform/base/core/Object.h"
#include "platform/base/strings/CString.h"

class SimpleElementFromXML : public CObject {
    DECLARE_DYNAMIC(SimpleElementFromXML)

public:
    SimpleElementFromXML() = default;
    ~SimpleElementFromXML() override = default;

    // Appends the first count characters, then turns every backslash-n pair of the whole
    // collected text into CR LF (so a pair split across two calls becomes a line break too).
    void AppendText(const char16_t* text, int count);
    const CString& GetText() const { return m_strText; }

private:
    CString m_strText;
};
