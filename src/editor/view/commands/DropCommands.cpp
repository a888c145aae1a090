// The Edit view's pictures from the system clipboard and files dropped on it: the clipboard
// picture saved as a bitmap file, a pasted picture placed and shrunk to the page, and dropped
// files handed to InsertDroppedFiles at the drop point.
#include "editor/view/commands/DropCommands.h"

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
// Element codes that PasteImage gives to GetElementRect to measure the height of the two bars.
constexpr int kNavigationBarCode = 11;
constexpr int kTopBarCode = 10;

// Passes the drag callbacks on to the view's DropCommands and keeps no state but the view pointer.
// The view owns this object through m_pDropTarget, so the raw pointer does not outlive the view's
// own use of it.
class EditViewDropTarget : public COleDropTarget {
public:
    explicit EditViewDropTarget(CEditFrmVw* view) : m_view(view) {}
    DROPEFFECT OnDragEnter(CWnd*, COleDataObject* data, DWORD keys, CPoint point) override {
        return m_view->Drops().OnDragEnter(data, keys, point);
    }
    DROPEFFECT OnDragOver(CWnd*, COleDataObject* data, DWORD keys, CPoint point) override {
        return m_view->Drops().OnDragOver(data, keys, point);
    }
    BOOL OnDrop(CWnd*, COleDataObject* data, DROPEFFECT effect, CPoint point) override {
        return m_view->Drops().OnDrop(data, effect, point);
    }

private:
    CEditFrmVw* m_view;
};
} // namespace

// May be called repeatedly: it does nothing before the window exists or once a target is
// registered. m_pDropTarget is set only after Register succeeds, so a failed attempt can be made
// again.
void CEditFrmVw::RegisterDropTarget() {
    if (m_pDropTarget || m_hWnd == nullptr) {
        return;
    }
    auto target = std::make_unique<EditViewDropTarget>(this);
    if (target->Register(this)) {
        m_pDropTarget = std::move(target);
    }
}

BOOL kv::editor::DropCommands::SaveClipboardImage(const CString& file, int& width, int& height) {
    HWND owner = m_view.m_hWnd;
    if (!::OpenClipboard(owner)) {
        return FALSE;
    }
    // The desktop never offers a metafile; a picture comes as a device-independent bitmap.
    std::vector<BYTE> dib;
    // The bits are copied into dib while the clipboard is open. It is then closed before any
    // result is examined, so no later return can leave it open for other programs.
    const bool have = ::IsClipboardFormatAvailable(CF_DIB) && kv::ui::GetClipboardDib(dib) && !dib.empty();
    ::CloseClipboard();
    if (!have) {
        return FALSE;
    }
    // The clipboard bitmap lacks a file header, so a complete BMP is built in memory for the
    // decoder to read.
    const std::vector<BYTE> bmp = kv::ui::BmpFileFromDib(dib);
    CxImage picture;
    if (bmp.empty() || !picture.Decode(bmp.data(), bmp.size(), CXIMAGE_FORMAT_BMP)) {
        return FALSE;
    }
    if (picture.AlphaIsValid()) {
        picture.AlphaDelete();
    }
    // Brings each depth to 24 bits: an 8-bit picture is raised, a 32-bit one lowered, and a 24-bit
    // one passes through both tests unchanged.
    if (picture.GetBpp() != 24 && picture.GetBpp() < 24) {
        picture.IncreaseBpp(24);
    } else if (picture.GetBpp() > 24) {
        picture.DecreaseBpp(24);
    }
    // The size is written before the save, so it can be set even when FALSE comes back; callers
    // use it only on TRUE.
    width = static_cast<int>(picture.GetWidth());
    height = static_cast<int>(picture.GetHeight());
    return picture.Save(file, CXIMAGE_FORMAT_BMP) ? TRUE : FALSE;
}

// On true, a current page exists and callers may use it without a null test. A course with a menu
// gets no automatic screen, since the author has to choose the place there.
bool kv::editor::DropCommands::EnsureScreenForInsertion() {
    if (m_view.GetCurrentPage() != nullptr) {
        return true;
    }
    CKestrovaDoc* course = m_view.GetCourse();
    if (course == nullptr || course->MultipleTopicCourse == 1) {
        return false;
    }
    CMetaMPage* screen = kv::AddScreenBlank(*course, CString(u"Click to change the label"),
                                            m_view.NextOutlineId(CString()), nullptr, TRUE);
    if (screen == nullptr) {
        return false;
    }
    m_view.ShowAddedScreen(screen);
    m_view.Layout().UpdateMenuLinks();
    // Makes the promise hold even if showing the screen did not make it current.
    if (m_view.GetCurrentPage() == nullptr) {
        m_view.SetCurrentPage(screen);
    }
    return true;
}

// Saves the clipboard picture to a file in the process's temporary folder, works out the size that
// fits, and adds an image component at x, y. It gives up without a message when a step fails.
void kv::editor::DropCommands::PasteImage(int x, int y, int flag, const CString& name) {
    CKestrovaDoc* course = m_view.GetCourse();
    if (course == nullptr || m_view.GetCanvas() == nullptr) {
        return;
    }
    const CString courseName = kv::editor::PastedPictureCourseName(course->CourseName);
    const CString folder = kv::GetProcessTempFolder() + u"/" + courseName;
    if (!kv::CreateFolderPath(folder)) {
        return;
    }
    // Without a screen yet, the blank one made below numbers the file.
    const CString outlineId =
        m_view.GetCurrentPage() ? m_view.GetCurrentPage()->OutlineKey : m_view.NextOutlineId(CString());
    // The file number is the component count plus one: a page with 4 components asks for number 5,
    // and no page gives 1. The callback lets the naming helper test whether a file already exists.
    const int count =
        m_view.GetCurrentPage() ? static_cast<int>(m_view.GetCurrentPage()->Components.GetCount()) : 0;
    const CString file =
        kv::editor::PastedPictureFile(folder, course->CourseName, outlineId, count + 1,
                                      [](const CString& f) { return kv::FileExists(f) != FALSE; });
    int width = 0;
    int height = 0;
    // The picture is saved before a screen is ensured, so a clipboard without a picture does not
    // leave a new blank screen behind.
    if (!SaveClipboardImage(file, width, height)) {
        return;
    }
    if (!EnsureScreenForInsertion()) {
        return;
    }
    // Only bars that the course shows take room: with a page height of 600 and bars of 40 and 30,
    // 530 is left; with both hidden, the full 600.
    int available = kv::GetCoursePageHeight();
    const std::vector<CComponentBase*> none;
    if (!course->HideNavigationBar) {
        available -= m_view.Layout().GetElementRect(none, kNavigationBarCode).Height();
    }
    if (!course->HideTopBar) {
        available -= m_view.Layout().GetElementRect(none, kTopBarCode).Height();
    }
    const CSize size = kv::editor::PastedPictureSize(CPoint(x, y), CSize(width, height),
                                                     kv::GetCoursePageWidth(), available);
    auto* picture = new CComponentImage(m_view.GetCanvas());
    picture->SetPosition(CRect(x, y, x + size.cx, y + size.cy), TRUE);
    picture->SetImageFile(file);
    picture->m_bChartPicture = flag != 0 ? TRUE : FALSE;
    if (!name.IsEmpty()) {
        picture->SetChartWorkbookPath(name);
    }
    // The page takes the component over only when AddComponent succeeds; after a refusal it still
    // belongs to this method and must be deleted here.
    if (!m_view.GetCurrentPage()->AddComponent(picture)) {
        delete picture;
        return;
    }
    m_view.GetCurrentPage()->ShowComponents();
    m_view.SelectComponent(picture);
}

// Drops.

CPoint kv::editor::DropCommands::DropPointOnPage(CPoint viewPoint) {
    if (m_view.GetCanvas() == nullptr || m_view.GetCanvas()->m_hWnd == nullptr || m_view.m_hWnd == nullptr) {
        return viewPoint;
    }
    // Goes from the view's client area through screen coordinates to the canvas, then adds the
    // scroll: a point at (50, 20) in a canvas scrolled by (0, 300) becomes (50, 320) on the page.
    m_view.ClientToScreen(&viewPoint);
    m_view.GetCanvas()->ScreenToClient(&viewPoint);
    const CPoint scroll = m_view.GetCanvas()->GetScrollPosition();
    return CPoint(viewPoint.x + scroll.x, viewPoint.y + scroll.y);
}

BOOL kv::editor::DropCommands::IsDroppableFileList(COleDataObject* data) {
    if (data == nullptr || !data->IsDataAvailable(CF_HDROP)) {
        return FALSE;
    }
    CKestrovaDoc* course = m_view.GetCourse();
    // Matches EnsureScreenForInsertion, which cannot make a screen in this case, so the pointer
    // already shows that the drop is refused.
    if (m_view.GetCurrentPage() == nullptr && course != nullptr && course->MultipleTopicCourse == 1) {
        return FALSE;
    }
    std::vector<CString> files;
    if (!data->GetFileList(files)) {
        // The desktop names the files only at the drop: until then a file list is taken, and the
        // drop itself inserts only the files of known kinds.
        return TRUE;
    }
    // The qualified name picks the free function that judges the file names; an unqualified call
    // would look in this class first.
    return kv::editor::IsDroppableFileList(files) ? TRUE : FALSE;
}

DWORD kv::editor::DropCommands::OnDragEnter(COleDataObject* data, DWORD, CPoint) {
    return IsDroppableFileList(data) ? DROPEFFECT_COPY : DROPEFFECT_NONE;
}

DWORD kv::editor::DropCommands::OnDragOver(COleDataObject* data, DWORD, CPoint) {
    return IsDroppableFileList(data) ? DROPEFFECT_COPY : DROPEFFECT_NONE;
}

BOOL kv::editor::DropCommands::OnDrop(COleDataObject* data, DWORD, CPoint point) {
    if (!EnsureScreenForInsertion()) {
        return FALSE;
    }
    // The point arrives in the view's client coordinates and is converted here; DropFiles below
    // takes a page point and passes it on as it is.
    return InsertDroppedFiles(data, DropPointOnPage(point));
}

void kv::editor::DropCommands::DropFiles(COleDataObject* data, DWORD, CPoint point) {
    if (!EnsureScreenForInsertion()) {
        return;
    }
    InsertDroppedFiles(data, point);
}

// FALSE means that the data gave no file list. TRUE means that a list was read, even if its files
// were then not inserted because of their kind or for want of a page.
BOOL kv::editor::DropCommands::InsertDroppedFiles(COleDataObject* data, CPoint point) {
    std::vector<CString> files;
    if (data == nullptr || !data->IsDataAvailable(CF_HDROP) || !data->GetFileList(files)) {
        return FALSE;
    }
    CKestrovaDoc* course = m_view.GetCourse();
    if (!IsDroppableFileList(data) || course == nullptr || m_view.GetCurrentPage() == nullptr) {
        return TRUE;
    }
    // The callback selects a placed component in the view, so the inserting function needs no
    // knowledge of the view.
    kv::editor::InsertDroppedFiles(*course, *m_view.GetCurrentPage(), m_view.GetCanvas(), files, point,
                                   [this](CComponentBase* placed) { m_view.SelectComponent(placed); });
    return TRUE;
}
