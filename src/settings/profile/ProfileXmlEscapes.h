// The value forms of the profile file. Beyond the writer's escapes, characters that an XML reader
// would normalise are written as character references, so every value reads back as it was: a
// carriage return anywhere, and tabs and line feeds inside attribute values.
#pragma once

#include "platform/base/strings/CString.h"

namespace kv {
CString ProfileXmlText(const CString& value);
CString ProfileXmlAttribute(const CString& value);
// A CDATA section (split around "]]>"), with each carriage return between two sections.
CString ProfileXmlCData(const CString& value);
} // namespace kv
