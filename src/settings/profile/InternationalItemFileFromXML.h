// One placeholder of a profile item: a template file and the text in it that the publisher
// replaces by the item's text.
#pragma once

#include "platform/base/strings/CString.h"

namespace kv {
class XmlWriter;
}

class InternationalItemFileFromXML {
public:
    const CString& GetFilename() const { return m_strFilename; }
    const CString& GetPublishType() const { return m_strPublishType; }
    const CString& GetReplaceStr() const { return m_strReplaceStr; }
    void SetFilename(const CString& v) { m_strFilename = v; }
    void SetPublishType(const CString& v) { m_strPublishType = v; }
    void SetReplaceStr(const CString& v) { m_strReplaceStr = v; }

    // The entry's <file> element at three tabs, its values at four.
    void WriteXml(kv::XmlWriter& out) const;

    bool operator==(const InternationalItemFileFromXML&) const = default;

private:
    CString m_strFilename;
    CString m_strPublishType;
    CString m_strReplaceStr;
};
