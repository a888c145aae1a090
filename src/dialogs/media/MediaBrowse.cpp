/*
 * Runs the modal file dialog behind the Browse buttons and sets up the colour buttons of the media
 * dialogs.
 */
#include "dialogs/media/MediaBrowse.h"

#include "platform/ui/controls/FeatureButtons.h"
#include "platform/ui/dialogs/CommonDialogs.h"

namespace kv::media_dialogs {
bool BrowseMediaFile(CWnd* owner, const CString& filter, const CString& initial, CString& path) {
    CFileDialog dialog(TRUE, nullptr, initial.IsEmpty() ? nullptr : initial.GetString(),
                       OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, filter.GetString(), owner);
    // On any result but IDOK path stays untouched, so the caller's value survives.
    if (dialog.DoModal() != IDOK) {
        return false;
    }
    path = dialog.GetPathName();
    return true;
}

void PrepareColourButton(CMFCColorButton& button, COLORREF colour) {
    button.EnableOtherButton(u"More");
    button.SetColumnsNumber(10);
    // Black is 0 as well, so it also comes up white.
    button.SetColor(colour == 0 ? RGB(255, 255, 255) : colour);
    if (button.m_hWnd) {
        button.Invalidate(TRUE);
    }
}
} // namespace kv::media_dialogs
