// The path table `p` of the pages script: row 0 lists the navigable top-level screens, and the
// walk over the course tree adds pair entries [screen, child] and group entries [first, a, b, ...]
// for the screens below; menu courses give every topic a row of its own. Remediation screens
// add one filled review instance each to the remediation text.
#pragma once

#include "platform/base/strings/CString.h"

class CKestrovaDoc;

namespace kv {
class CourseTree;
class TextOutput;

namespace tables {
// Writes the rows of the table (menu: the walk of a course with a main-menu screen) and returns
// the remediation text collected on the way, in walk order. A first top-level item holding the
// background screen is passed over; the tree is not changed.
CString WritePathTable(const CKestrovaDoc& doc, const CourseTree& tree, bool menu, TextOutput& out);
} // namespace tables
} // namespace kv
