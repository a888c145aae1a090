/*
 * Answers where the program is and which version it has. The folder can be overridden for the
 * whole process, and each query looks at the override first. The version text is parsed into
 * numbers and written again in the program's own shorter form.
 */
#include "shell/ProgramInfo.h"

#include "platform/base/files/Path.h"
#include "platform/base/files/UserFolders.h"
#include "platform/base/settings/Profile.h"
#include "platform/base/system/SystemError.h"

#include <vector>

namespace kv {
namespace {
CString& AppFolderOverride() {
    static CString folder;
    return folder;
}

// Up to four dot-separated numbers; false when the text holds anything else.
bool ParseVersion(const CString& text, std::vector<int>& parts) {
    if (text.IsEmpty()) {
        return false;
    }
    // -1 means that no digit of the current number has been read, which is how "8..1" and "8." are
    // refused.
    long long value = -1;
    for (int i = 0; i <= text.GetLength(); ++i) {
        // The loop runs one step past the end and sees a full stop there, so the last number is
        // stored by the same branch as the others.
        const char16_t c = i < text.GetLength() ? text[i] : u'.';
        if (c >= u'0' && c <= u'9') {
            value = (value < 0 ? 0 : value) * 10 + (c - u'0');
            // Checked after each digit, so a long run of digits is refused before the value can
            // overflow.
            if (value > 0xFFFF) {
                return false;
            }
        } else if (c == u'.' && value >= 0 && parts.size() < 4) {
            parts.push_back(static_cast<int>(value));
            value = -1;
        } else {
            return false;
        }
    }
    return true;
}
} // namespace

void UseProgramProfile() {
    SetProfileRegistryKey(CString(kProgramCompany), CString(kProgramProfileName));
}

void GetAppFolder(CString& folder) {
    folder = AppFolderOverride().IsEmpty() ? GetProgramFolder() : AppFolderOverride();
}

CString GetAppFolder() {
    CString folder;
    GetAppFolder(folder);
    return folder;
}

void SetAppFolder(const CString& folder) {
    AppFolderOverride() = PathWithSeparator(folder);
}

CString FormatProgramVersion(int major, int minor, int build, int revision) {
    CString text;
    if (revision != 0) {
        // The 0 flag has no width and pads nothing: 8, 1, 2, 3 gives "8.123".
        text.Format("%d.%0d%d%d", major, minor, build, revision);
    } else {
        text.Format("%d.%0d%d", major, minor, build);
    }
    return text;
}

CString GetProgramVersion() {
    std::vector<int> parts;
    if (!ParseVersion(GetProgramVersionText(), parts)) {
        return CString(u"3.0");
    }
    // Missing numbers count as 0, so "8.1" becomes "8.10".
    parts.resize(4, 0);
    return FormatProgramVersion(parts[0], parts[1], parts[2], parts[3]);
}

CString MajorVersionOf(const CString& version) {
    const int dot = version.Find(u'.');
    return dot < 0 ? version : version.Left(dot);
}

void GetLastErrorText(CString& text) {
    text = GetSystemErrorText(GetLastSystemError());
}
} // namespace kv
