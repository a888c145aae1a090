/*
 * Runs the open dialog for a picture and judges a path by its extension alone; the file itself is
 * not opened here.
 */
#include "qeditors/activities/PictureChoice.h"

#include "platform/ui/dialogs/CommonDialogs.h"
#include "shell/PathHelpers.h"

namespace kv::qeditors::act {
BOOL ChoosePictureFile(const CString& filter, CString& path) {
    CFileDialog dialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, filter, nullptr, 0,
                       TRUE);
    // On cancel the caller's path keeps its old value.
    if (dialog.DoModal() != IDOK) {
        return FALSE;
    }
    path = dialog.GetPathName();
    return TRUE;
}

bool IsJpegPath(const CString& path) {
    CString extension;
    kv::GetFileExtension(path, extension);
    return extension.CompareNoCase(u"jpg") == 0 || extension.CompareNoCase(u"jpeg") == 0;
}
} // namespace kv::qeditors::act
