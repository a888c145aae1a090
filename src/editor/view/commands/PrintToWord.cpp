// "Print to Word document...": the dialog, each screen's picture taken over the canvas and the
// messages; which screens and the document are PrintPresenter's.
#include "editor/view/EditFrmVw.h"

#include "dialogs/options/SmallDialogs.h"
#include "editor/CanvasRenderer.h"
#include "editor/pane/DragDropListCtrl.h"
#include "editor/pane/LeftPane.h"
#include "editor/presenters/PrintPresenter.h"
#include "editor/view/PrintedScreenWindow.h"
#include "editor/view/ScrollViewEx.h"
#include "platform/base/files/FileBytes.h"
#include "platform/base/files/FileOps.h"
#include "platform/base/system/MessageBox.h"
#include "platform/base/system/Process.h"
#include "platform/gfx/CGdiObject.h"
#include "platform/image/CxImage.h"
#include "platform/ui/itemviews/ListCtrl.h"
#include "shell/ProcessTempFolder.h"

namespace {
// Connects the presenter that writes the Word document to the Edit view: it asks for the options,
// takes the pictures, shows messages and opens the result. PrintToWord makes one on the stack for
// a single run and hands it to the same presenter that serves ordinary printing. Each picture is
// rendered to a bitmap, saved as a JPEG in the process's temp folder and read back as bytes, while
// the bitmap is also shown over the canvas until EndScreenPictures hides it.
class PrintToWordOverView : public kv::editor::PrintToWordView {
public:
    PrintToWordOverView(CEditFrmVw& view, CScrollViewEx& canvas) : m_view(view), m_canvas(canvas) {}
    int ScreenCount() override {
        return m_view.PaneOps()->ThumbList() != nullptr ? m_view.PaneOps()->ThumbList()->GetItemCount() : 0;
    }
    bool AskWordPrint(kv::editor::WordPrintRequest& request) override {
        CDlgPrintToWordDocument dialog(&m_view);
        dialog.m_bAll = request.all ? 1 : 0;
        dialog.m_bCourseScreens = request.courseScreens ? 1 : 0;
        dialog.m_bGlossaryScreens = request.glossaryScreens ? 1 : 0;
        dialog.m_bPopupScreens = request.popupScreens ? 1 : 0;
        dialog.m_nFrom = request.from;
        dialog.m_nTo = request.to;
        // Cancelling leaves the request as it came in. On OK, the range, current, path and
        // open-on-completion values come from the dialog alone, while m_bAll is only passed in and
        // not read back.
        if (dialog.DoModal() != IDOK) {
            return false;
        }
        request.range = dialog.m_bRange != 0;
        request.current = dialog.m_bCurrent != 0;
        request.courseScreens = dialog.m_bCourseScreens != 0;
        request.glossaryScreens = dialog.m_bGlossaryScreens != 0;
        request.popupScreens = dialog.m_bPopupScreens != 0;
        request.from = dialog.m_nFrom;
        request.to = dialog.m_nTo;
        request.path = dialog.m_strWordPath;
        request.openOnCompletion = dialog.m_bOpenOnCompletion != 0;
        return true;
    }
    void BeginWait() override { m_view.BeginWaitCursor(); }
    void EndWait() override { m_view.EndWaitCursor(); }
    std::string TakeScreenPicture(CMetaMPage* screen, CSize render) override {
        // The path is worked out for the first picture and reused, so each later screen overwrites
        // the same file; its bytes must be read before the next picture is taken.
        if (m_picture.IsEmpty()) {
            const CString temp = kv::GetProcessTempFolder();
            kv::CreateDirectoryPath(temp);
            m_picture = temp + u"/SavedScreen0.jpg";
        }
        CBitmap bitmap;
        std::string bytes;
        // If rendering, conversion or saving fails, the bytes stay empty, and that empty string is
        // what the presenter receives.
        if (m_canvas.Renderer().RenderScreenBitmap(screen, bitmap, 0, 0, render.cx, render.cy)) {
            CxImage image;
            if (image.CreateFromHBITMAP(static_cast<HBITMAP>(bitmap)) &&
                image.Save(m_picture, CXIMAGE_FORMAT_JPG)) {
                kv::ReadFileBytes(m_picture, bytes);
            }
        }
        // Depends only on the bitmap, so a screen whose JPEG could not be saved is still shown.
        if (bitmap.GetSafeHandle() != nullptr) {
            m_shown.Show(&m_canvas, bitmap, render);
        }
        return bytes;
    }
    void EndScreenPictures() override { m_shown.Hide(); }
    bool OpenDocument(const CString& path) override { return kv::OpenWithDefaultApplication(path); }
    void Tell(const CString& text, unsigned type) override { AfxMessageBox(text, type); }

private:
    CEditFrmVw& m_view;
    CScrollViewEx& m_canvas;
    CPrintedScreenWindow m_shown;
    CString m_picture;
};
} // namespace

void kv::editor::PrintCommands::PrintToWord() {
    // Both are dereferenced below, so without a course or a canvas the command does nothing. The
    // adapter is a local and is valid only during the presenter's call.
    if (m_view.GetCourse() == nullptr || m_view.GetCanvas() == nullptr) {
        return;
    }
    PrintToWordOverView view(m_view, *m_view.GetCanvas());
    Printing().PrintToWord(*m_view.GetCourse(), m_view.GetCurrentPage(), view);
}
