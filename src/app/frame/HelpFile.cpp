/*
 * Builds the help page's path, adding a slash only where the program folder lacks one; an empty
 * folder gives a relative path.
 */
#include "app/frame/HelpFile.h"

#include "shell/ProgramInfo.h"

namespace kv::app {
CString HelpFilePath() {
    CString folder = kv::GetAppFolder();
    if (!folder.IsEmpty() && folder.Right(1) != CString(u"/")) {
        folder += CString(u"/");
    }
    return folder + CString(u"help/index.html");
}
} // namespace kv::app
