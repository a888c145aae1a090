// The Edit view's pictures from the system clipboard and files dropped on it: the clipboard
// picture saved as a bitmap file, a pasted picture placed and shrunk to the page, and dropped
// files handed to InsertDroppedFiles at the drop point.
#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "document/builders/ScreenLayouts.h"
#include "editor/PictureRules.h"
#include "editor/presenters/DroppedFiles.h"
#include "editor/view/EditFrmVw.h"
#include "editor/view/ScrollViewEx.h"
#include "objects/pictures/ComponentImage.h"
#include "platform/image/CxImage.h"
#include "platform/ui/desktop/Clipboard.h"
#include "platform/ui/desktop/DragDrop.h"
#include "shell/CoursePage.h"
#include "shell/FolderHelpers.h"
#include "shell/PathHelpers.h"
#include "shell/ProcessTempFolder.h"

namespace {
// Brings pictures from the system clipboard and dropped files onto the current screen. A paste
// saves the clipboard picture to a file in the temporary folder, fits its size to the page and
// adds an image object. A drop passes from the OLE target to the view, is converted to page
// coordinates and ends in InsertDroppedFiles. Both paths call EnsureScreenForInsertion first to
// have a screen to insert on, and that may create a blank one.
constexpr int kNavigationBarCode = 11;
constexpr int kTopBarCode = 10;

// Passes OLE's drag events on to the view, leaving out the window argument. The view pointer is
// not owned; the view holds this object in m_pDropTarget.
class EditViewDropTarget : public COleDropTarget {
public:
    explicit EditViewDropTarget(CEditFrmVw* view) : m_view(view) {}
    DROPEFFECT OnDragEnter(CWnd*, COleDataObject* data, DWORD keys, CPoint point) override {
        return m_view->OnDragEnter(data, keys, point);
    }
    DROPEFFECT OnDragOver(CWnd*, COleDataObject* data, DWORD keys, CPoint point) override {
        return m_view->OnDragOver(data, keys, point);
    }
    BOOL OnDrop(CWnd*, COleDataObject* data, DROPEFFECT effect, CPoint point) override {
        return m_view->OnDrop(data, effect, point);
    }

private:
    CEditFrmVw* m_view;
};
} // namespace

void CEditFrmVw::RegisterDropTarget() {
    // Registering needs a window and is done once. After a failed try m_pDropTarget is still
    // empty, so a later call can try again.
    if (m_pDropTarget || m_hWnd == nullptr) {
        return;
    }
    auto target = std::make_unique<EditViewDropTarget>(this);
    if (target->Register(this)) {
        m_pDropTarget = std::move(target);
    }
}

// Width and height are set before the file is written, so they may be changed even when the result
// is FALSE.
BOOL CEditFrmVw::SaveClipboardImage(const CString& file, int& width, int& height) {
    HWND owner = m_hWnd;
    if (!::OpenClipboard(owner)) {
        return FALSE;
    }
    // The desktop never offers a metafile; a picture comes as a device-independent bitmap.
    std::vector<BYTE> dib;
    // The data is copied out while the clipboard is open, and the clipboard is closed before the
    // slower decoding, since other programs cannot open it meanwhile.
    const bool have = ::IsClipboardFormatAvailable(CF_DIB) && kv::ui::GetClipboardDib(dib) && !dib.empty();
    ::CloseClipboard();
    if (!have) {
        return FALSE;
    }
    // A clipboard DIB starts at its info header; the decoder expects a whole BMP file, so the file
    // header has to be put in front first.
    const std::vector<BYTE> bmp = kv::ui::BmpFileFromDib(dib);
    CxImage picture;
    if (bmp.empty() || !picture.Decode(bmp.data(), bmp.size(), CXIMAGE_FORMAT_BMP)) {
        return FALSE;
    }
    if (picture.AlphaIsValid()) {
        picture.AlphaDelete();
    }
    // The file is written with 24 bits per pixel: an 8-bit picture is raised, a 32-bit one
    // lowered, and a 24-bit one passes both tests unchanged.
    if (picture.GetBpp() != 24 && picture.GetBpp() < 24) {
        picture.IncreaseBpp(24);
    } else if (picture.GetBpp() > 24) {
        picture.DecreaseBpp(24);
    }
    width = static_cast<int>(picture.GetWidth());
    height = static_cast<int>(picture.GetHeight());
    return picture.Save(file, CXIMAGE_FORMAT_BMP) ? TRUE : FALSE;
}

bool CEditFrmVw::EnsureScreenForInsertion() {
    if (m_pCurrentPage != nullptr) {
        return true;
    }
    CKestrovaDoc* course = GetCourse();
    // With MultipleTopicCourse at 1 no blank screen is made, and the insertion is given up.
    if (course == nullptr || course->MultipleTopicCourse == 1) {
        return false;
    }
    CMetaMPage* screen = kv::AddScreenBlank(*course, CString(u"Click to change the label"),
                                            NextOutlineId(CString()), nullptr, TRUE);
    if (screen == nullptr) {
        return false;
    }
    ShowAddedScreen(screen);
    UpdateMenuLinks();
    // True promises callers a non-null m_pCurrentPage, which they use unchecked, so the new screen
    // is set here if showing it did not do so.
    if (m_pCurrentPage == nullptr) {
        m_pCurrentPage = screen;
    }
    return true;
}

void CEditFrmVw::PasteImage(int x, int y, int flag, const CString& name) {
    CKestrovaDoc* course = GetCourse();
    if (course == nullptr || m_pCanvas == nullptr) {
        return;
    }
    const CString courseName = kv::editor::PastedPictureCourseName(course->CourseName);
    const CString folder = kv::GetProcessTempFolder() + u"/" + courseName;
    if (!kv::CreateFolderPath(folder)) {
        return;
    }
    // Without a screen yet, the blank one made below numbers the file.
    const CString outlineId = m_pCurrentPage ? m_pCurrentPage->OutlineKey : NextOutlineId(CString());
    // Numbering starts one past the components present: a screen with 4 starts at 5. The callback
    // lets the naming helper see which files exist already.
    const int count = m_pCurrentPage ? static_cast<int>(m_pCurrentPage->Components.GetCount()) : 0;
    const CString file =
        kv::editor::PastedPictureFile(folder, course->CourseName, outlineId, count + 1,
                                      [](const CString& f) { return kv::FileExists(f) != FALSE; });
    int width = 0;
    int height = 0;
    // Saving comes before the screen is ensured, so a clipboard without a usable picture does not
    // leave an empty new screen in the course.
    if (!SaveClipboardImage(file, width, height)) {
        return;
    }
    if (!EnsureScreenForInsertion()) {
        return;
    }
    int available = kv::GetCoursePageHeight();
    const std::vector<CComponentBase*> none;
    // Bars that are shown take their height from the page: 600 less a navigation bar of 40 and a
    // top bar of 30 leaves 530 for the picture.
    if (!course->HideNavigationBar) {
        available -= GetElementRect(none, kNavigationBarCode).Height();
    }
    if (!course->HideTopBar) {
        available -= GetElementRect(none, kTopBarCode).Height();
    }
    const CSize size = kv::editor::PastedPictureSize(CPoint(x, y), CSize(width, height),
                                                     kv::GetCoursePageWidth(), available);
    auto* picture = new CComponentImage(m_pCanvas);
    // The point is the top left corner: a size of 200 by 100 at (50, 30) gives (50, 30, 250, 130).
    picture->SetPosition(CRect(x, y, x + size.cx, y + size.cy), TRUE);
    picture->SetImageFile(file);
    picture->m_bChartPicture = flag != 0 ? TRUE : FALSE;
    if (!name.IsEmpty()) {
        picture->SetChartWorkbookPath(name);
    }
    if (!m_pCurrentPage->AddComponent(picture)) {
        // A refused picture has no owner but this method.
        delete picture;
        return;
    }
    m_pCurrentPage->ShowComponents();
    SelectComponent(picture);
}

// Drops.

CPoint CEditFrmVw::DropPointOnPage(CPoint viewPoint) {
    if (m_pCanvas == nullptr || m_pCanvas->m_hWnd == nullptr || m_hWnd == nullptr) {
        return viewPoint;
    }
    // The view and the canvas have different origins, so the point goes through screen
    // coordinates. The scroll offset is then added: (20, 30) on a canvas scrolled down by 400 is
    // (20, 430) on the page.
    ClientToScreen(&viewPoint);
    m_pCanvas->ScreenToClient(&viewPoint);
    const CPoint scroll = m_pCanvas->GetScrollPosition();
    return CPoint(viewPoint.x + scroll.x, viewPoint.y + scroll.y);
}

BOOL CEditFrmVw::IsDroppableFileList(COleDataObject* data) {
    if (data == nullptr || !data->IsDataAvailable(CF_HDROP)) {
        return FALSE;
    }
    CKestrovaDoc* course = GetCourse();
    // The same case in which EnsureScreenForInsertion would fail, so the drag already shows that a
    // drop is not possible.
    if (m_pCurrentPage == nullptr && course != nullptr && course->MultipleTopicCourse == 1) {
        return FALSE;
    }
    std::vector<CString> files;
    if (!data->GetFileList(files)) {
        // The desktop names the files only at the drop: until then a file list is taken, and the
        // drop itself inserts only the files of known kinds.
        return TRUE;
    }
    return kv::editor::IsDroppableFileList(files) ? TRUE : FALSE;
}

DWORD CEditFrmVw::OnDragEnter(COleDataObject* data, DWORD, CPoint) {
    return IsDroppableFileList(data) ? DROPEFFECT_COPY : DROPEFFECT_NONE;
}

DWORD CEditFrmVw::OnDragOver(COleDataObject* data, DWORD, CPoint) {
    return IsDroppableFileList(data) ? DROPEFFECT_COPY : DROPEFFECT_NONE;
}

BOOL CEditFrmVw::OnDrop(COleDataObject* data, DWORD, CPoint point) {
    if (!EnsureScreenForInsertion()) {
        return FALSE;
    }
    return InsertDroppedFiles(data, DropPointOnPage(point));
}

// Unlike OnDrop, this uses the point as it comes, so callers must give it in page coordinates.
void CEditFrmVw::DropFiles(COleDataObject* data, DWORD, CPoint point) {
    if (!EnsureScreenForInsertion()) {
        return;
    }
    InsertDroppedFiles(data, point);
}

BOOL CEditFrmVw::InsertDroppedFiles(COleDataObject* data, CPoint point) {
    std::vector<CString> files;
    if (data == nullptr || !data->IsDataAvailable(CF_HDROP) || !data->GetFileList(files)) {
        return FALSE;
    }
    CKestrovaDoc* course = GetCourse();
    if (!IsDroppableFileList(data) || course == nullptr || m_pCurrentPage == nullptr) {
        // TRUE although nothing is inserted: a file list did arrive, and FALSE is kept for data
        // that holds none.
        return TRUE;
    }
    kv::editor::InsertDroppedFiles(*course, *m_pCurrentPage, m_pCanvas, files, point,
                                   [this](CComponentBase* placed) { SelectComponent(placed); });
    return TRUE;
}
