// kvcourse import: a new course made from documents as the Import view's "Import document(s) now"
// makes it, then saved.
#pragma once

#include <string>
#include <vector>

namespace kv {
// One document makes a linear course, several a menu-based course with one topic each (named
// after the document). theme empty: the new course's theme. Prints each message the import shows,
// the screens of the course and what the import could not place; 0 when the import completed and
// the course was saved, 1 when not, 2 for a theme that does not exist.
int ImportCourseCommand(const std::string& course, const std::vector<std::string>& documents,
                        const std::string& theme);
} // namespace kv
