/*
 * Cleans file names against a strip list kept for the run, and uses a cleaned name to place a
 * question's sound in the project folder. StripSpecialChars gets the list through GetStripList,
 * which reads it on first need and keeps it in a function-local static. The copy works out the
 * target path first, then asks the copy ledger whether the work is already done. Apart from
 * emptying a placeholder path, it changes the caller's arguments only once the sound is at its
 * target.
 */
#include "shell/FileNames.h"

#include "platform/base/files/CopyLedger.h"
#include "platform/base/files/FileBytes.h"
#include "platform/base/files/FileOps.h"
#include "platform/base/files/Path.h"
#include "platform/base/strings/CodePage.h"
#include "platform/base/system/MessageBox.h"
#include "shell/ProgramInfo.h"

#include <optional>
#include <string>

namespace kv {
namespace {
// An empty optional means not read yet, which differs from a list that was read and came out
// empty; a file that cannot be opened is therefore not tried again on each call.
std::optional<CString>& StripListCache() {
    static std::optional<CString> list;
    return list;
}

CString ReadStripList() {
    std::string bytes;
    if (!ReadFileBytes(ResolveExistingPath(GetAppFolder() + "stripchars.txt"), bytes)) {
        return CString();
    }
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find('\n', start);
        if (end == std::string::npos) {
            end = bytes.size();
        }
        std::string line = bytes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (!line.empty()) {
            return AnsiToString(line);
        }
        start = end + 1;
    }
    return CString(u" <>&#[]");
}

// The course's project folder: the course file's path without the extension of its file name.
CString ProjectFolder(const CString& coursePath, BOOL pathIsFolder) {
    if (pathIsFolder) {
        return PathFolder(coursePath);
    }
    const int slash = coursePath.ReverseFind(u'/');
    const int dot = coursePath.ReverseFind(u'.');
    // A dot counts only after the last slash: in "/a.b/course" the dot is at 2 and the slash at 4,
    // so the path is kept whole.
    return dot > slash ? coursePath.Left(dot) : coursePath;
}
} // namespace

const CString& GetStripList() {
    if (!StripListCache()) {
        StripListCache() = ReadStripList();
    }
    return *StripListCache();
}

void ForgetStripList() {
    StripListCache().reset();
}

void StripSpecialChars(CString& name) {
    if (name.IsEmpty()) {
        return;
    }
    const CString& list = GetStripList();
    for (int i = 0; i < list.GetLength(); ++i) {
        name.Remove(list[i]);
    }
    name.Remove(u' ');
}

void CopyQuestionAudioToProject(const CString& coursePath, CString& soundPath, CString& fileName,
                                BOOL pathIsFolder) {
    if (soundPath.IsEmpty() || soundPath == "Browse/record...") {
        soundPath.Empty();
        return;
    }
    CString name = PathFileName(soundPath);
    StripSpecialChars(name);
    CString target = PathJoin(ProjectFolder(coursePath, pathIsFolder), CString(u"Questions/Audio/") + name);
    if (soundPath.CompareNoCase(target) != 0) {
        // Only a sound that has to be copied gets a lower-case name; one already in place keeps
        // its case.
        target = PathLowerFileName(target);
        // Questions that share a sound copy it once while neither file changes.
        const CString source = ResolveExistingPath(soundPath);
        CopyLedger& ledger = GetCopyLedger();
        if (ledger.Holds(target, source, u"copy")) {
            soundPath = target;
            fileName = PathFileName(target);
            return;
        }
        CreateDirectoryPath(PathFolder(target));
        if (!CopyFile(source, target, FALSE)) {
            CString message;
            message.Format("Failed to copy file from %s\nto %s", soundPath, target);
            AfxMessageBox(message);
            return;
        }
        // Noted only after a successful copy, so a failed one is tried again the next time the
        // sound is used.
        ledger.NoteCopy(target, source, u"copy");
    }
    soundPath = target;
    fileName = PathFileName(target);
}
} // namespace kv
