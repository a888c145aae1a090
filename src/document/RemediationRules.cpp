/*
 * Picks screens and screen ids out of a course for remediation and keeps a pass mark in range. The
 * functions only read the document and share no state; RemediationTargets relies on
 * IsInsideRemediation to pass over what lies below a remediation.
 */
#include "document/RemediationRules.h"

#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "document/PageTypes.h"

#include <algorithm>

namespace kv::editor {
bool IsInsideRemediation(const CString& remediationId, const CString& id) {
    const int n = remediationId.GetLength();
    if (id.GetLength() < n || id.Left(n).CompareNoCase(remediationId) != 0) {
        return false;
    }
    // The key must end here or go on with an underscore: for 1_2, the keys 1_2 and 1_2_3 are
    // inside, but 1_20 is not. The length test comes first, so id[n] is read only when it exists.
    return id.GetLength() == n || id[n] == u'_';
}

std::vector<CMetaMPage*> RemediationCandidates(const CKestrovaDoc& doc, const std::vector<int>& counted) {
    std::vector<CMetaMPage*> out;
    for (POSITION pos = doc.Screens.GetHeadPosition(); pos != nullptr;) {
        CMetaMPage* s = doc.Screens.GetNext(pos);
        if (s->GetType() == pt_question &&
            std::find(counted.begin(), counted.end(), s->GetId()) == counted.end()) {
            out.push_back(s);
        }
    }
    return out;
}

std::vector<CMetaMPage*> RemediationTargets(const CKestrovaDoc& doc) {
    std::vector<CMetaMPage*> out;
    bool inside = false;
    CString prefix;
    for (POSITION pos = doc.Screens.GetHeadPosition(); pos != nullptr;) {
        CMetaMPage* s = doc.Screens.GetNext(pos);
        const int t = s->GetType();
        if (t == pt_remediation) {
            // Each remediation replaces the prefix of the one before, so its screens have to
            // follow it in the list before the next remediation.
            prefix = s->GetOutlineKey();
            inside = true;
        }
        if (t == pt_remediation || t == pt_container || t == pt_asmt_folder || t == pt_asmt_container ||
            t == pt_asmt_document) {
            continue;
        }
        if (inside && IsInsideRemediation(prefix, s->GetOutlineKey())) {
            continue;
        }
        out.push_back(s);
    }
    return out;
}

std::vector<int> ExistingScreenIds(const CKestrovaDoc& doc, const std::vector<int>& ids) {
    std::vector<int> out;
    for (int id : ids) {
        if (doc.FindScreenInAllLists(id) != nullptr) {
            out.push_back(id);
        }
    }
    return out;
}

int ClampPassMark(int passMark) {
    // A mark out of range becomes 80, not the nearest limit: 101 gives 80, while 0 and 100 stay.
    return passMark < 0 || passMark > 100 ? 80 : passMark;
}
} // namespace kv::editor
