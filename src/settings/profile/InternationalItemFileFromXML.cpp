/*
 * Writes one placeholder as a file element with its three values in fixed order; the replace
 * string goes through the CDATA helper, the other two through the text helper.
 */
#include "settings/profile/InternationalItemFileFromXML.h"

#include "platform/xml/XmlWriter.h"
#include "settings/profile/ProfileXmlEscapes.h"

void InternationalItemFileFromXML::WriteXml(kv::XmlWriter& out) const {
    out.WriteLine(3, u"<file>");
    out.WriteLine(4, u"<publishtype>" + kv::ProfileXmlText(m_strPublishType) + u"</publishtype>");
    out.WriteLine(4, u"<replacestr>" + kv::ProfileXmlCData(m_strReplaceStr) + u"</replacestr>");
    out.WriteLine(4, u"<filename>" + kv::ProfileXmlText(m_strFilename) + u"</filename>");
    out.WriteLine(3, u"</file>");
}
