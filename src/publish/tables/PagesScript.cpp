/*
 * Puts the pages script together in a fixed order: path table, answer table, then the remediation
 * blocks when there are some.
 */
#include "publish/tables/PagesScript.h"

#include "document/CourseTree.h"
#include "publish/engine/PublishFile.h"
#include "publish/tables/AnswerTable.h"
#include "publish/tables/PathTable.h"
#include "publish/tables/RemediationBlocks.h"

namespace kv::tables {
void WritePagesScript(const CKestrovaDoc& doc, const CourseTree* tree, TextOutput& out) {
    out.WriteString(u"var p = [];\n");
    CString remediation;
    if (tree != nullptr && !tree->IsEmpty()) {
        // The path rows go straight to out, but the remediation text is held back, because it has
        // to follow quest and the utility code.
        remediation = WritePathTable(doc, *tree, TreeHasMainMenu(*tree) != FALSE, out);
    }
    out.WriteString(u"var quest = {};\n");
    WriteAnswerLines(doc, out);
    if (!remediation.IsEmpty()) {
        WriteRemediationUtility(out);
        out.WriteString(remediation);
        WriteRemediationCleanup(out);
    }
}
} // namespace kv::tables
