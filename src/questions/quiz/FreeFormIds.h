// The two-letter ids of free-form questions: one program-wide counter running AA to ZZ and round
// again. An id that a live question holds is skipped when the next one is issued, so ids do not
// repeat among the questions in memory.
#pragma once

#include "platform/base/strings/CString.h"

namespace kv {
// The counter's id, then the counter moves on; ids that live questions hold are passed over.
CString NextComponentId();
// The letters of the next id the counter stands at.
char CounterFirstLetter();
char CounterSecondLetter();
// Sets the counter from stored letters; FALSE, changing nothing, unless both are 'A' to 'Z'.
BOOL SetIdCounter(char first, char second);

// Live questions hold their ids here while they exist.
void HoldQuestionId(const CString& id);
void ReleaseQuestionId(const CString& id);
} // namespace kv
