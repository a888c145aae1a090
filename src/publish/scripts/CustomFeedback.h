// The custom feedback lines of the preferences script: per question, a ksvFdbck entry with its
// feedback HTML and a ksvFdbck.audio entry with its feedback sound file names, keyed by the
// publish id of the question's screen.
#pragma once

#include "platform/base/strings/CString.h"

#include <vector>

class CKestrovaDoc;
class CMetaMPage;
class CComponentBase;

namespace kv {
class TextOutput;
}

namespace kv::scripts {
struct FeedbackEntry {
    std::vector<CString> texts;    // HTML escaped for a double-quoted script string, one item each
    std::vector<CString> sounds;   // file names with extension, or empty
    bool fixedEmptySounds = false; // the branching question's fixed pair of empty sounds
};

// The entry of one question object; false for an object that carries no custom feedback.
bool QuestionFeedback(const CKestrovaDoc& doc, CComponentBase& question, FeedbackEntry& entry);

// In a preview only the preview screen's entries; otherwise those of every main screen.
void WriteCustomFeedback(const CKestrovaDoc& doc, bool preview, CMetaMPage* previewScreen, TextOutput& out);
} // namespace kv::scripts
