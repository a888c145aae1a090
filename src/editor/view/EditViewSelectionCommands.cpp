// The Edit view's commands on the selected object's edit window (the table menu's text box and
// table items), whether the selection takes the Numbering button's styles, and the screenshot of
// the current screen.
#include "editor/view/EditFrmVw.h"
#include "editor/view/SelectionCommandTarget.h"

#include "dialogs/options/SmallDialogs.h"
#include "editor/CanvasRenderer.h"
#include "editor/ScreenPictures.h"
#include "editor/view/ScrollViewEx.h"
#include "objects/ComponentBase.h"
#include "objects/text/ComponentTextbox2.h"
#include "platform/base/system/MessageBox.h"
#include "platform/ui/window/Wnd.h"
#include "shell/Screenshot.h"

namespace kv::editor {
SelectionCommandTarget* SelectionCommandsOf(CComponentBase* object) {
    CWnd* window = object != nullptr ? object->GetWnd() : nullptr;
    return window != nullptr ? dynamic_cast<SelectionCommandTarget*>(window) : nullptr;
}
} // namespace kv::editor

bool CEditFrmVw::SelectionTakesNumbering() const {
    const CComponentBase* selected = GetSelectedComponent();
    return selected != nullptr && selected->IsKindOf(RUNTIME_CLASS(CComponentTextbox2));
}

void CEditFrmVw::OnTableAddToTextbox() {
    if (kv::editor::SelectionCommandTarget* target =
            kv::editor::SelectionCommandsOf(GetSelectedComponent())) {
        target->InsertTableAtCaret();
    }
}

void CEditFrmVw::OnTableProperties() {
    if (kv::editor::SelectionCommandTarget* target =
            kv::editor::SelectionCommandsOf(GetSelectedComponent())) {
        target->FormatTable();
    }
}

void CEditFrmVw::OnTableDelete() {
    if (kv::editor::SelectionCommandTarget* target =
            kv::editor::SelectionCommandsOf(GetSelectedComponent())) {
        target->DeleteTableAtCaret();
    }
}

// The picture is drawn as the canvas draws the screen; nothing is inserted. A name the picture
// cannot be saved under, or a failed save, is said.
void CEditFrmVw::OnCaptureScreenshot() {
    if (m_pCurrentPage == nullptr) {
        return;
    }
    CDlgCaptureScreenshot dlg(this);
    if (dlg.DoModal() != IDOK) {
        return;
    }
    CString path = dlg.m_strPath;
    const CString file = kv::ScreenshotFileName(path, 0);
    if (file.IsEmpty()) {
        AfxMessageBox(CString::Formatted(
                          u"The screenshot needs a file name with an extension, such as \"%s.jpg\".", path),
                      MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    kv::editor::CanvasRenderer standalone;
    standalone.SetDocument(GetCourse());
    kv::editor::CanvasRenderer& renderer = m_pCanvas != nullptr ? m_pCanvas->Renderer() : standalone;
    kv::editor::ScreenPictures pictures(renderer);
    if (!kv::SavePageScreenshot(m_pCurrentPage, path, 0)) {
        AfxMessageBox(CString::Formatted(u"Unable to save the screenshot as \"%s\".", file),
                      MB_OK | MB_ICONEXCLAMATION);
    }
}
