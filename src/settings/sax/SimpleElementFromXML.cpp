#include "settings/sax/SimpleElementFromXML.h"

IMPLEMENT_DYNAMIC(SimpleElementFromXML, CObject)

void SimpleElementFromXML::AppendText(const char16_t* text, int count) {
    if (text != nullptr && count > 0) {
        m_strText += CString(text, count);
    }
    m_strText.Replace("\\n", "\r\n");
}
