// The Edit view's spreadsheet charts: a new chart made in the chart dialog pasted as a picture,
// and a chart picture made again from its workbook.
#include "editor/view/EditFrmVw.h"

#include "dialogs/excelchart/DlgInsertExcelChart.h"
#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "editor/PictureRules.h"
#include "editor/view/ChartCommands.h"
#include "editor/view/ScrollViewEx.h"
#include "objects/pictures/ComponentImage.h"
#include "platform/image/CxImage.h"
#include "shell/FolderHelpers.h"
#include "shell/PathHelpers.h"
#include "shell/ProcessTempFolder.h"
#include "shell/Scaling.h"

void kv::editor::InsertCommands::OnAddExcelChart() {
    CDlgInsertExcelChart dlg;
    if (dlg.DoModal() != IDOK) {
        return;
    }
    if (m_view.GetCanvas()) {
        m_view.GetCanvas()->SetLastMousePosition(CPoint(kv::ScaleX36(), kv::ScaleY60Plus32()));
    }
    // The workbook path travels with the picture so that the chart can be modified later: the
    // saved file if there is one, otherwise the file that was opened.
    m_view.Clipboard().PasteChartPicture(1,
                                         dlg.m_strSaveFile.IsEmpty() ? dlg.m_strOpenFile : dlg.m_strSaveFile);
}

namespace kv::editor {
// Reopens the chart's workbook in the dialog and replaces the picture's file with the new
// clipboard picture. Each failing exit comes before the first change to the picture, so false
// means it is as it was.
bool ModifyChartPicture(CComponentImage& picture, CSize size) {
    CDlgInsertExcelChart dlg;
    dlg.m_strCaption = u"Modify Excel chart";
    dlg.m_strOpenFile = picture.GetChartWorkbookPath();
    dlg.m_bReplace = 1;
    if (dlg.DoModal() != IDOK) {
        return false;
    }
    CEditFrmVw* view = CEditFrmVw::Instance();
    CKestrovaDoc* course = view ? view->GetCourse() : nullptr;
    if (course == nullptr) {
        return false;
    }
    const CString folder = kv::GetProcessTempFolder() + u"/" + PastedPictureCourseName(course->CourseName);
    if (!kv::CreateFolderPath(folder)) {
        return false;
    }
    CMetaMPage* screen = view->GetCurrentPage();
    // Without a current screen the file is named as for outline key "1" with number 1.
    const CString outlineId = screen ? screen->OutlineKey : CString(u"1");
    const int count = screen ? static_cast<int>(screen->Components.GetCount()) : 0;
    const CString file = PastedPictureFile(folder, course->CourseName, outlineId, count + 1,
                                           [](const CString& f) { return kv::FileExists(f) != FALSE; });
    int width = 0;
    int height = 0;
    if (!view->Drops().SaveClipboardImage(file, width, height)) {
        return false;
    }
    // The new picture is scaled to the requested size only when both sides are positive and differ
    // from it: 600 by 400 asked for as 300 by 200 is rewritten, while a size of 0 by 0 keeps 600
    // by 400. If loading or resampling fails, the unscaled file is used.
    if (size.cx > 0 && size.cy > 0 && (size.cx != width || size.cy != height)) {
        CxImage drawn;
        if (drawn.Load(file, CXIMAGE_FORMAT_BMP) && drawn.Resample(size.cx, size.cy)) {
            drawn.Save(file, CXIMAGE_FORMAT_BMP);
        }
    }
    // With no newly saved workbook the picture keeps its earlier path.
    if (!dlg.m_strSaveFile.IsEmpty()) {
        picture.SetChartWorkbookPath(dlg.m_strSaveFile);
    }
    // Set after the scaling, so the component is given the file in its final size.
    picture.SetImageFile(file);
    if (screen) {
        screen->SetThumbDirty(TRUE);
    }
    return true;
}
} // namespace kv::editor
