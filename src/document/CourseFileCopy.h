// What a save elsewhere by copy (CKestrovaDoc::SaveCourseFileByCopy) asks of a course file.
#pragma once

#include "platform/base/files/File.h"
#include "platform/base/strings/CString.h"

#include <string_view>

namespace kv {
// Whether the bytes of a course file may name a place in folder, the folder that holds it: the
// folder's path (cut before its first character outside ASCII, which some texts escape) in UTF-16
// or in ASCII. Such a file, stored elsewhere, would name another place.
bool CourseBytesNameFolder(std::string_view bytes, const CString& folder);
// The same for the bytes of a file, read from its start in pieces; true also when a read fails.
bool CourseFileNamesFolder(CFile& file, const CString& folder);
} // namespace kv
