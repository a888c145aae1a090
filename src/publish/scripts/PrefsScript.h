// The preferences script: every course option the run-time reads, as one line each, in a fixed
// order, ending with the fixed ksvPrefs.checkBranching function. Every text value is escaped for
// a double-quoted script string.
#pragma once

#include "platform/base/strings/CString.h"

#include <functional>

class CKestrovaDoc;

namespace kv {
class TextOutput;
}

namespace kv::scripts {
// What the run adds to the document's settings.
struct PrefsRun {
    int mode = 4;              // publish mode 0 to 6
    bool lessonExport = false; // the LMS lesson export
    CString prefix;            // the course prefix (never empty: the engine's rule)
    CString programVersion;    // a decimal number, written unquoted
    int pageWidth = 1008;
    int pageHeight = 680;
    CString lineColour = u"#0000ff";
    CString shadowColour = u"#808080";
    CString assessmentIds; // quoted publish ids joined by ","
    // Writes the custom feedback lines; may be empty.
    std::function<void(TextOutput&)> customFeedback;
};

void WritePrefsScript(const CKestrovaDoc& doc, const PrefsRun& run, TextOutput& out);

// The value of ksvObj.background in modes 1 and 4: the LAN database connection text encoded with
// the prefix as key.
CString DatabaseConnectionText(const CKestrovaDoc& doc, const CString& prefix);
// The app and remote targets' tracking address: a scheme (http or https, any case) is kept, else
// "http://" goes in front; "/" and "tracking/" behind.
CString TrackingAddress(const CString& setting);
} // namespace kv::scripts
