/*
 * Runs the modal add-link dialog and sorts its answer into a LinkValues: a screen number, an
 * escaped script or a plain address.
 */
#include "editor/windows/LinkInsertion.h"

#include "dialogs/links/DlgAddLink.h"
#include "editor/view/EditFrmVw.h"
#include "editor/view/ScrollViewEx.h"
#include "objects/text/TextboxLinkCodes.h"
#include "objects/text/URLLink.h"
#include "shell/CoursePage.h"

namespace kv::editor {
bool AskForLink(CScrollViewEx* canvas, const CString& selectedText, LinkValues& out) {
    CDlgAddLink dlg;
    dlg.m_pDoc =
        canvas != nullptr && canvas->GetEditView() != nullptr ? canvas->GetEditView()->GetCourse() : nullptr;
    dlg.m_strLinkText = selectedText;
    if (dlg.DoModal() != IDOK) {
        return false;
    }
    // From here on out is written to, so the false below for a link without a target leaves some
    // fields changed, while Cancel leaves them all alone. Read out only after true.
    out.text = dlg.m_strLinkText;
    out.kind = dlg.m_bLinkToScreen ? 1 : 0;
    out.targetScreen = dlg.m_bLinkToScreen ? dlg.m_nTargetScreenId : -1;
    out.address.Empty();
    if (dlg.m_bLinkToScript) {
        out.address = kv::EscapeLinkScript(dlg.m_strScript);
    } else if (!dlg.m_bLinkToScreen) {
        out.address = dlg.m_strUrl;
    }
    if (out.targetScreen == -1 && out.address.IsEmpty()) {
        return false;
    }
    out.popup = dlg.m_bPopup;
    out.script = dlg.m_bLinkToScript;
    out.maximumSize = dlg.m_bMaximumSize;
    out.width = dlg.m_nWidth;
    out.height = dlg.m_nHeight;
    // Maximum size overrides the width and height entered in the dialog.
    if (dlg.m_bMaximumSize) {
        out.width = kv::GetCoursePageWidth();
        out.height = CURLLink::kDefaultPopupHeight;
    }
    out.title = dlg.m_strTitle;
    return true;
}
} // namespace kv::editor
