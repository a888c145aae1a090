// The pages script: the path table, the answer table and, for courses with reviews, the
// remediation blocks around the filled review instances.
#pragma once

class CKestrovaDoc;

namespace kv {
class CourseTree;
class TextOutput;

namespace tables {
// tree: null or empty writes no path-table rows.
void WritePagesScript(const CKestrovaDoc& doc, const CourseTree* tree, TextOutput& out);
} // namespace tables
} // namespace kv
