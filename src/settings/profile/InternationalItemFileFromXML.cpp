#include "settings/profile/InternationalItemFileFromXML.h"

#include "platform/xml/XmlWriter.h"

void InternationalItemFileFromXML::WriteXml(kv::XmlWriter& out) const {
    out.WriteLine(3, u"<file>");
    out.WriteLine(4, u"<publishtype>" + kv::XmlEscapeText(m_strPublishType) + u"</publishtype>");
    out.WriteLine(4, u"<replacestr>" + kv::XmlCData(m_strReplaceStr) + u"</replacestr>");
    out.WriteLine(4, u"<filename>" + kv::XmlEscapeText(m_strFilename) + u"</filename>");
    out.WriteLine(3, u"</file>");
}
