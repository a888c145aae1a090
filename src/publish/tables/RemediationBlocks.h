// The review parts of the pages script: one filled rem_instance.txt per remediation record, and
// the installed blocks written around them.
#pragma once

#include "platform/base/strings/CString.h"

#include <vector>

class CComponentRemediation;
class CKestrovaDoc;
class CMetaMPage;

namespace kv {
class TextOutput;

namespace tables {
// Where the walk stands when it fills an instance.
struct ReviewPlace {
    const CMetaMPage* trigger = nullptr; // the content screen before the remediation screen
    CMetaMPage* remediation = nullptr;   // the remediation screen
    int row = 0;                         // the entry p[row][entry] the review group gets
    int entry = 0;
};

// A script array literal of the screens' publish ids.
CString PublishIdList(const std::vector<CMetaMPage*>& screens);
CString QuotedPublishId(const CMetaMPage* screen);

// Fills the instance template for the record into out and counts it. Without a trigger out is
// emptied; when none of the record's questions exists out and counter stay as they were; an
// unreadable template leaves out unchanged but is counted.
void BuildRemediationInstance(const CKestrovaDoc& doc, CComponentRemediation& record, const CMetaMPage* start,
                              const ReviewPlace& place, int& counter, CString& out);

// The installed blocks written around the instances: nothing when unreadable.
void WriteRemediationUtility(TextOutput& out);
void WriteRemediationCleanup(TextOutput& out);
} // namespace tables
} // namespace kv
