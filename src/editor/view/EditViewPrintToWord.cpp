// "Print to Word document...": the screens the print choice picks, each as a picture and the
// caption "Screen %d - %s" in a new word-processor document saved where the author chose, each
// screen shown over the canvas while its picture is taken.
#include "editor/view/EditFrmVw.h"

#include "dialogs/options/SmallDialogs.h"
#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "editor/CanvasRenderer.h"
#include "editor/course/PrintPages.h"
#include "editor/view/PrintedScreenWindow.h"
#include "editor/view/ScrollViewEx.h"
#include "platform/base/FileBytes.h"
#include "platform/base/FileOps.h"
#include "platform/base/MessageBox.h"
#include "platform/base/Process.h"
#include "platform/gfx/CGdiObject.h"
#include "platform/image/CxImage.h"
#include "platform/office/DocxWriter.h"
#include "platform/office/WordDocumentFile.h"
#include "platform/ui/ListCtrl.h"
#include "shell/CoursePage.h"
#include "shell/ProcessTempFolder.h"

// Turns the chosen screens into pictures and writes them with captions to one Word document. The
// dialog's answers become the view's print flags, from which MakePrintPicker sets up the picker
// that hands out screens one by one. Each screen is rendered to a bitmap, saved as a JPEG, read
// back as bytes and added to the writer, while the same bitmap is shown over the canvas. The
// document itself is saved once, after the loop, and a message or the opened document ends the
// job.
void CEditFrmVw::PrintToWord() {
    Record("PrintToWord");
    if (GetCourse() == nullptr || m_pCanvas == nullptr) {
        return;
    }
    // The flags and the picker are members and outlive the call, so what an earlier print left
    // behind is cleared first.
    m_bPrintCourse = m_bPrintGlossary = m_bPrintPopups = m_bPrintRange = m_bPrintCurrent = false;
    m_pPrintPicker.reset();
    CDlgPrintToWordDocument dialog(this);
    dialog.m_bAll = 1;
    dialog.m_bCourseScreens = 1;
    dialog.m_bGlossaryScreens = 0;
    dialog.m_bPopupScreens = 0;
    dialog.m_nFrom = 1;
    // The range is offered as 1 up to the number of thumbnails, or 0 when there is no list.
    dialog.m_nTo = GetThumbList() != nullptr ? GetThumbList()->GetItemCount() : 0;
    if (dialog.DoModal() != IDOK || dialog.m_strWordPath.IsEmpty()) {
        return;
    }
    m_bPrintRange = dialog.m_bRange != 0;
    // Range wins over current screen, and both win over the three groups, whose flags stay false
    // in those cases. If no group is ticked either, there is nothing to print.
    m_bPrintCurrent = !m_bPrintRange && dialog.m_bCurrent != 0;
    if (!m_bPrintRange && !m_bPrintCurrent) {
        m_bPrintCourse = dialog.m_bCourseScreens != 0;
        m_bPrintGlossary = dialog.m_bGlossaryScreens != 0;
        m_bPrintPopups = dialog.m_bPopupScreens != 0;
        if (!m_bPrintCourse && !m_bPrintGlossary && !m_bPrintPopups) {
            return;
        }
    }
    MakePrintPicker(dialog.m_nFrom, dialog.m_nTo);

    // Office Open XML, or the old Word format for a ".doc" name; any other name gets ".docx".
    const CString path = kv::office::WordDocumentPath(dialog.m_strWordPath);
    const CString temp = kv::GetProcessTempFolder();
    kv::CreateDirectoryPath(temp);
    // One file name serves the whole run; each screen overwrites the picture before it, which is
    // why the bytes are read back at once.
    const CString picture = temp + u"/SavedScreen0.jpg";
    const CSize coursePage(kv::GetCoursePageWidth(), kv::GetCoursePageHeight());
    kv::office::DocxWriter writer;
    CPrintedScreenWindow shown;
    BeginWaitCursor();
    for (;;) {
        bool more = false;
        // Two ways to finish: a null screen ends the loop at once, while more left at false ends
        // it after the screen just returned has been handled.
        CMetaMPage* screen = m_pPrintPicker->Next(more);
        if (screen == nullptr) {
            break;
        }
        const CSize render = kv::editor::PrintRenderSize(screen, coursePage);
        CBitmap bitmap;
        std::string bytes;
        // If rendering, conversion or saving fails, bytes stays empty and the screen is left out
        // of the document without stopping the rest.
        if (m_pCanvas->Renderer().RenderScreenBitmap(screen, bitmap, 0, 0, render.cx, render.cy)) {
            CxImage image;
            if (image.CreateFromHBITMAP(static_cast<HBITMAP>(bitmap)) &&
                image.Save(picture, CXIMAGE_FORMAT_JPG)) {
                kv::ReadFileBytes(picture, bytes);
            }
        }
        // The author sees each screen over the canvas as its picture is taken.
        if (bitmap.GetSafeHandle() != nullptr) {
            shown.Show(m_pCanvas, bitmap, render);
        }
        if (!bytes.empty()) {
            writer.AddPicture(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), "jpeg", render.cx, render.cy);
            writer.AddParagraph(CString());
            // GetIndex counts from 0 and the caption from 1, so index 0 is printed as screen 1.
            writer.AddParagraph(kv::editor::PrintCaption(screen->GetIndex() + 1, screen->GetName()));
            writer.AddParagraph(CString());
            writer.AddParagraph(CString());
        }
        if (!more) {
            break;
        }
    }
    // Back to the screen the author was on.
    shown.Hide();
    CString error;
    const bool saved = kv::office::SaveWordDocument(writer, path, error);
    // The wait cursor ends before the result is looked at, so it is gone on each path when a
    // message box appears.
    EndWaitCursor();
    if (!saved) {
        AfxMessageBox(CString::Formatted(u"Could not save the document \"%s\": %s", path, error),
                      MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // When the document is to be opened, its appearance stands in for the completion message; only
    // a failure to open it is reported.
    if (dialog.m_bOpenOnCompletion) {
        if (!kv::OpenWithDefaultApplication(path)) {
            AfxMessageBox(CString::Formatted(u"Could not open the document \"%s\"", path), MB_OK | MB_ICONEXCLAMATION);
        }
        return;
    }
    AfxMessageBox(CString::Formatted(u"Print completed to Word document \"%s\"", path), MB_OK | MB_ICONINFORMATION);
}
