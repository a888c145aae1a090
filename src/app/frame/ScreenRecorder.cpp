/*
 * Finds a program's path in the registry, checks that it can be run and starts it. The path is
 * read afresh on each call and not remembered, so a changed registration counts at once.
 */
#include "app/frame/ScreenRecorder.h"

#include "platform/base/settings/Registry.h"
#include "platform/base/system/Process.h"
#include "platform/base/system/SystemError.h"

#include <sys/stat.h>
#include <unistd.h>

namespace kv::app {
namespace {
const char16_t kRecorderKey[] = u"Software\\Blueberry Software\\FlashBack ActiveBand";
const char16_t kRecorderValue[] = u"ApplicationExePath";

bool ReadPath(HKEY root, CString& path) {
    HKEY key = nullptr;
    if (RegOpenKeyEx(root, CString(kRecorderKey), 0, KEY_READ, &key) != ERROR_SUCCESS) {
        return false;
    }
    CString value;
    LONG result = RegQueryStringValue(key, CString(kRecorderValue), value);
    // Closed before the result is looked at, so that a failed read does not leave the key open.
    RegCloseKey(key);
    if (result == ERROR_SUCCESS) {
        path = value.Left(256);
    }
    return true;
}
} // namespace

CString FindScreenRecorder() {
    CString path;
    if (!ReadPath(HKEY_LOCAL_MACHINE, path)) {
        ReadPath(HKEY_CURRENT_USER, path);
    }
    return path;
}

bool ScreenRecorderInstalled() {
    CString path = FindScreenRecorder();
    if (path.IsEmpty()) {
        return false;
    }
    std::string file = path.ToUtf8();
    struct stat info {};
    // A directory can pass the X_OK test as well, hence the check for a regular file.
    return stat(file.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(file.c_str(), X_OK) == 0;
}

bool StartScreenRecorder() {
    if (!ScreenRecorderInstalled()) {
        return false;
    }
    return StartProcess({FindScreenRecorder()}, ProcessWindow::Normal) != FALSE;
}
} // namespace kv::app
