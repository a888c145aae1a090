/*
 * Builds the escaped forms in which profile values are written, by running the XML writer's escape
 * first and then replacing the characters a reader would alter.
 */
#include "settings/profile/ProfileXmlEscapes.h"

#include "platform/xml/XmlWriter.h"

namespace kv {
CString ProfileXmlText(const CString& value) {
    CString text = XmlEscapeText(value);
    // Must follow the escaping, which would otherwise turn the reference's own ampersand into
    // "&amp;".
    text.Replace(CString(u"\r"), CString(u"&#13;"));
    return text;
}

CString ProfileXmlAttribute(const CString& value) {
    CString text = XmlEscapeAttribute(value);
    text.Replace(CString(u"\r"), CString(u"&#13;"));
    text.Replace(CString(u"\n"), CString(u"&#10;"));
    text.Replace(CString(u"\t"), CString(u"&#9;"));
    return text;
}

CString ProfileXmlCData(const CString& value) {
    CString text = XmlCData(value);
    // References are not recognised inside CDATA, so the section is closed around each one: "a\rb"
    // gives a section with a, the reference, then a section with b.
    text.Replace(CString(u"\r"), CString(u"]]>&#13;<![CDATA["));
    return text;
}
} // namespace kv
