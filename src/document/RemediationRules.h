// Which screens the remediation dialog offers: the question screens that may count towards a
// remediation, and the screens the learner may be sent to afterwards.
#pragma once

#include "platform/base/strings/CString.h"

#include <vector>

class CKestrovaDoc;
class CMetaMPage;

namespace kv::editor {
// TRUE when id is the remediation's own outline id or lies inside it ("0_5" and "0_5_1" for
// "0_5", not "0_50"), compared without regard to case.
bool IsInsideRemediation(const CString& remediationId, const CString& id);
// The question screens (type 3) of the main list, in list order, whose ids are not counted.
std::vector<CMetaMPage*> RemediationCandidates(const CKestrovaDoc& doc, const std::vector<int>& counted);
// The main-list screens a remediation may lead to: no remediation, container or assessment
// screens, and no screen inside a remediation met before it in the list.
std::vector<CMetaMPage*> RemediationTargets(const CKestrovaDoc& doc);
// The counted ids whose screens still exist, in order.
std::vector<int> ExistingScreenIds(const CKestrovaDoc& doc, const std::vector<int>& ids);
// A pass mark outside 0 to 100 becomes 80.
int ClampPassMark(int passMark);
} // namespace kv::editor
