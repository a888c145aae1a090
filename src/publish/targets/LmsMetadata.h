// The learning-object metadata kv_metadata.xml of an LMS publish, filled from its installed
// template (PlaceHolderText/LMS/kv_metadata_12.txt or kv_metadata_2004.txt).
#pragma once

#include "platform/base/strings/CString.h"

#include <utility>
#include <vector>

class CourseSettings;

namespace kv::targets {
// The vocabulary words of the metadata indexes as the metadata file writes them: SCORM 2004 in
// lower case, the '*' that marks 2004-only words removed.
struct MetadataWords {
    CString language;
    CString status;
    CString purpose;
    CString type;
};
MetadataWords LookUpMetadataWords(int language, int status, int purpose, int type, bool scorm12);

// The keyword pieces: the text split at every ';', each piece trimmed, empty pieces between two
// separators kept, the text after the last separator only when not empty, at most ten.
std::vector<CString> KeywordPieces(const CString& keywords);
// The keyword elements of the pieces (one "key word" element when there are none).
CString KeywordElements(const CString& keywords, bool scorm12, const CString& languageCode);
// Placeholder -> value, in the order they are replaced; texts XML-escaped. date is "YYYY-MM-DD".
std::vector<std::pair<CString, CString>> MetadataValues(const CourseSettings& course, bool scorm12,
                                                        const CString& date);
// The template's path below the program folder.
CString MetadataTemplate(bool scorm12);
// Every occurrence of each placeholder replaced, in order.
CString FillMetadata(const CString& templateText, const std::vector<std::pair<CString, CString>>& values);
} // namespace kv::targets
