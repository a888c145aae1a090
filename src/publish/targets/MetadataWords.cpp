// Apart from LmsMetadata.cpp: the vocabulary header and the course settings both name the
// navigation-button count.
#include "publish/targets/LmsMetadata.h"
#include "shell/Vocabularies.h"

namespace kv::targets {
namespace {
CString Word(CString word, bool scorm12) {
    word.Remove(u'*');
    if (!scorm12) {
        word.MakeLower();
    }
    return word;
}
} // namespace

MetadataWords LookUpMetadataWords(int language, int status, int purpose, int type, bool scorm12) {
    return {GetMetadataLanguageCode(language), Word(GetMetadataStatusName(status), scorm12),
            Word(GetMetadataPurposeName(purpose, scorm12 ? TRUE : FALSE), scorm12),
            Word(GetMetadataResourceTypeName(type, scorm12 ? TRUE : FALSE), scorm12)};
}
} // namespace kv::targets
