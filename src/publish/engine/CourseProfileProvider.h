// The publisher's view of the course's international profile (CKestrovaDoc::ProfileEntries): its
// items in profile order, each with its base variable, variable, stored text, limit and the
// template placeholders it fills.
#pragma once

#include "publish/engine/PublishServices.h"

#include <memory>

class CKestrovaDoc;

namespace kv {
// The course's profile as it stands now; without one, the profile file the course names (an
// empty profile when that cannot be read).
std::unique_ptr<PublishProfile> CourseProfileForPublish(const CKestrovaDoc& doc);
// Makes it the profile of every engine made without one.
void InstallCourseProfileProvider();
} // namespace kv
