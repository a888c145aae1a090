// The Edit view's internal clipboards: clones of page objects and one copied screen.
#include "editor/view/commands/ClipboardCommands.h"

#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "document/builders/BuilderSupport.h"
#include "editor/PasteRules.h"
#include "editor/view/EditFrmVw.h"
#include "editor/view/ScreenCommandsOverView.h"
#include "editor/view/ScrollViewEx.h"
#include "objects/ComponentBase.h"
#include "objects/text/ComponentTable.h"
#include "objects/text/ComponentTextbox.h"
#include "objects/text/ComponentTextbox2.h"
#include "platform/base/core/InvalidArgException.h"
#include "platform/base/system/MessageBox.h"
#include "platform/ui/desktop/Clipboard.h"
#include "platform/ui/desktop/DragDrop.h"
#include "shell/CoursePage.h"

#include <vector>

namespace {
// A pasted text box or table gets files of its own.
void GiveOwnTextFiles(CKestrovaDoc& course, CComponentBase& copy) {
    // The number comes from the course, so the copy stops sharing the file names it was cloned
    // with. A table takes a base name for its cell files where a text box takes one file name;
    // other kinds pass through unchanged.
    if (auto* box = dynamic_cast<CComponentTextbox*>(&copy)) {
        box->SetRtfFile(kv::builders::TextFileName(kv::builders::TakeTextFileNumber(course)));
    } else if (auto* box2 = dynamic_cast<CComponentTextbox2*>(&copy)) {
        box2->SetRtfFile(kv::builders::TextFileName(kv::builders::TakeTextFileNumber(course)));
    } else if (auto* table = dynamic_cast<CComponentTable*>(&copy)) {
        table->SetCellFileBase(kv::builders::CellFileBase(kv::builders::TakeTextFileNumber(course)));
    }
}

// The objects a cut or copy takes: the selected one alone, else the group in order.
std::vector<CComponentBase*> ObjectsToCopy(CScrollViewEx& canvas) {
    std::vector<CComponentBase*> objects;
    // Only the group is read here; the callers deal with a single selected object before they call
    // this. Trackers without an object are skipped.
    CMultiRectTracker& group = canvas.GetMultiTracker();
    for (int i = 0; i < group.GetCount(); ++i) {
        if (CComponentBase* object = group.GetAt(i)->m_pObject) {
            objects.push_back(object);
        }
    }
    return objects;
}
} // namespace

// Stores a clone, so the clipboard survives later changes to the object or its deletion. With
// clearFirst false the clones add up, which is how a group is copied: cleared once, then appended
// one by one.
void kv::editor::ClipboardCommands::CopyComponent(CComponentBase* object, BOOL clearFirst) {
    if (clearFirst) {
        ClearClipboard();
    }
    // Copying an object drops a copied screen, just as OnCopyScreen drops the copied objects, so
    // the two clipboards are not filled together.
    m_screenClipboard.Clear();
    if (object == nullptr) {
        return;
    }
    if (CComponentBase* copy = object->Clone(TRUE)) {
        m_clipboard.Add(copy);
    }
}

void kv::editor::ClipboardCommands::Clear() {
    ClearClipboard();
    m_screenClipboard.Clear();
}

void kv::editor::ClipboardCommands::ClearClipboard() {
    // The list holds owning raw pointers and RemoveAll would not free them, so each clone is
    // deleted first.
    for (INT_PTR i = 0; i < m_clipboard.GetSize(); ++i) {
        delete m_clipboard.GetAt(i);
    }
    m_clipboard.RemoveAll();
}

// A negative index throws, while one past the end gives null. The item stays owned by the
// clipboard, so callers must clone it and not keep or delete it.
CComponentBase* kv::editor::ClipboardCommands::GetClipboardItem(int index) const {
    if (index < 0) {
        AfxThrowInvalidArgException();
    }
    return index < m_clipboard.GetSize() ? m_clipboard.GetAt(index) : nullptr;
}

void kv::editor::ClipboardCommands::OnCopyObjects() {
    if (!m_view.GetCanvas()) {
        return;
    }
    // A single selected object takes precedence over the group and replaces the clipboard's
    // content.
    if (CComponentBase* selected = m_view.GetCanvas()->GetSelectedComponent()) {
        if (m_view.GetCurrentPage() != nullptr) {
            CopyComponent(selected, TRUE);
        }
        return;
    }
    ClearClipboard();
    for (CComponentBase* object : ObjectsToCopy(*m_view.GetCanvas())) {
        CopyComponent(object, FALSE);
    }
}

void kv::editor::ClipboardCommands::OnCutObjects() {
    if (!m_view.GetCanvas()) {
        return;
    }
    if (CComponentBase* selected = m_view.GetCanvas()->GetSelectedComponent()) {
        if (m_view.GetCurrentPage() != nullptr) {
            // The clone has to be taken before the deletion, which ends the object's use as a
            // source.
            CopyComponent(selected, TRUE);
            m_view.GetCanvas()->DeleteComponent(selected);
        }
        return;
    }
    ClearClipboard();
    // The list is taken before the trackers are removed, since ObjectsToCopy reads them. The
    // trackers then go before the deletions, so that none still refers to a deleted object.
    const std::vector<CComponentBase*> objects = ObjectsToCopy(*m_view.GetCanvas());
    m_view.GetCanvas()->GetMultiTracker().RemoveAll();
    for (CComponentBase* object : objects) {
        CopyComponent(object, FALSE);
        m_view.GetCanvas()->DeleteComponent(object);
    }
    m_view.GetCanvas()->Invalidate(TRUE);
}

void kv::editor::ClipboardCommands::OnPasteObjects() {
    CKestrovaDoc* course = m_view.GetCourse();
    CMetaMPage* screen = m_view.GetCurrentPage();
    if (course == nullptr || screen == nullptr) {
        return;
    }
    const int count = GetClipboardCount();
    // Worked out once, before anything is added, so all shifted items move by the same amount and
    // keep their layout relative to each other.
    const CSize shift = PasteShiftOnScreen(*screen);
    const CPoint scroll = m_view.GetCanvas() && m_view.GetCanvas()->m_hWnd
                              ? m_view.GetCanvas()->GetScrollPosition()
                              : CPoint(0, 0);
    // Objects are placed with the canvas at its origin; the scroll position saved above is
    // restored after the loop.
    if (m_view.GetCanvas() && m_view.GetCanvas()->m_hWnd) {
        m_view.GetCanvas()->ScrollToPosition(CPoint(0, 0));
    }
    bool refused = false;
    std::vector<CComponentBase*> placed;
    bool pasted = false;
    for (int i = 0; i < count; ++i) {
        CComponentBase* item = GetClipboardItem(i);
        if (item == nullptr) {
            continue;
        }
        const kv::editor::PasteRule rule = kv::editor::PasteRuleOf(item->GetType());
        if (rule == kv::editor::PasteRule::NotPasted) {
            continue;
        }
        // Once a question was refused, every later item of the paste is refused with it.
        if (refused || (rule == kv::editor::PasteRule::Question &&
                        !kv::editor::TakesPastedQuestion(screen->GetType(),
                                                         static_cast<int>(screen->Components.GetCount())))) {
            refused = true;
            AfxMessageBox(kv::editor::kQuestionNeedsEmptyScreen, MB_OK);
            continue;
        }
        // Items that are not shifted keep the position their clone comes with and are left out of
        // the selection made at the end.
        const bool shifted = kv::editor::PastesShifted(rule);
        CComponentBase* copy = item->Clone(shifted ? TRUE : FALSE);
        if (copy == nullptr) {
            continue;
        }
        if (shifted) {
            // Works on a copy of the rectangle, so the clipboard item stays put for the next
            // paste. A rectangle of 10, 20, 110, 70 with a shift of 15, 15 becomes 25, 35, 125,
            // 85.
            CRect r = item->GetRect();
            r.OffsetRect(shift);
            copy->SetPosition(r, TRUE);
        }
        GiveOwnTextFiles(*course, *copy);
        if (!screen->AddComponent(copy)) {
            delete copy; // refused by the screen (a second audio object of one file and role)
            continue;
        }
        // The screen takes on the question's type at once, so a further question in the same paste
        // is tested against the new type and component count.
        if (rule == kv::editor::PasteRule::Question) {
            screen->SetType(kv::editor::ScreenTypeForPastedQuestion(copy->GetType()));
            course->AddQuestionPanelPlaceholders(screen, copy->GetType());
        }
        if (shifted) {
            placed.push_back(copy);
        }
        pasted = true;
    }
    // A paste in which nothing was added leaves the thumbnail and the course's modified flag
    // alone.
    if (pasted) {
        screen->SetThumbDirty(TRUE);
        course->SetModifiedFlag(TRUE);
        screen->ShowComponents();
    }
    if (m_view.GetCanvas() && m_view.GetCanvas()->m_hWnd) {
        m_view.GetCanvas()->ScrollToPosition(scroll);
        m_view.GetCanvas()->Invalidate(TRUE);
    }
    // What was pasted is selected, to be moved at once.
    if (placed.size() == 1) {
        m_view.SelectComponent(placed.front());
    } else if (!placed.empty() && m_view.GetCanvas()) {
        m_view.GetCanvas()->SelectGroup(placed);
    }
}

CSize kv::editor::ClipboardCommands::PasteShiftOnScreen(const CMetaMPage& screen) const {
    // The bounds of what is copied; a line's rectangle may have no height.
    std::vector<CRect> items;
    for (int i = 0; i < GetClipboardCount(); ++i) {
        CComponentBase* item = GetClipboardItem(i);
        // Only items that will be shifted count towards the bounds; the others do not move.
        if (item != nullptr && kv::editor::PastesShifted(kv::editor::PasteRuleOf(item->GetType()))) {
            items.push_back(item->GetRect());
        }
    }
    const CRect copied = kv::editor::BoundsOf(items);
    std::vector<CRect> taken;
    // Every object on the screen counts as taken, including copies from an earlier paste, so
    // pasting again is measured against those too.
    for (POSITION pos = screen.Components.GetHeadPosition(); pos != nullptr;) {
        if (CComponentBase* object = screen.Components.GetNext(pos)) {
            taken.push_back(object->GetRect());
        }
    }
    return kv::editor::PasteShift(copied, CSize(kv::GetCoursePageWidth(), kv::GetCoursePageHeight()), taken);
}

// The plain paste is the chart picture paste with flag 0 and no name.
void kv::editor::ClipboardCommands::OnPaste() {
    PasteChartPicture(0, CString());
}

void kv::editor::ClipboardCommands::PasteChartPicture(int flag, const CString& name) {
    if (!m_view.GetCanvas()) {
        return;
    }
    HWND owner = m_view.GetCanvas()->m_hWnd;
    if (!::OpenClipboard(owner)) {
        return;
    }
    // Files are tested before pictures, so a clipboard offering both is handled as a file drop.
    // Each branch closes the clipboard before the data is fetched by other means.
    if (::IsClipboardFormatAvailable(CF_HDROP)) {
        ::CloseClipboard();
        COleDataObject data;
        if (data.AttachClipboard()) {
            std::vector<CString> files;
            if (data.GetFileList(files)) {
                m_view.Drops().DropFiles(&data, DROPEFFECT_COPY, m_view.GetCanvas()->PastePoint());
            }
            data.Release();
        }
        return;
    }
    // Either picture format leads to PasteImage; with neither present the clipboard is closed and
    // nothing is pasted.
    if (::IsClipboardFormatAvailable(CF_ENHMETAFILE) || ::IsClipboardFormatAvailable(CF_DIB)) {
        const CPoint point = m_view.GetCanvas()->PastePoint();
        ::CloseClipboard();
        m_view.Drops().PasteImage(point.x, point.y, flag, name);
        return;
    }
    ::CloseClipboard();
}

void kv::editor::ClipboardCommands::OnCopyScreen() {
    ClearClipboard();
    m_screenClipboard.Copy(m_view.GetCurrentPage());
}

// Clears references to the given screen from the screen clipboard and the view. The null test
// keeps a null screen from matching a view that has no current page.
void kv::editor::ClipboardCommands::ForgetScreen(CMetaMPage* screen) {
    m_screenClipboard.Forget(screen);
    if (screen != nullptr && screen == m_view.GetCurrentPage()) {
        m_view.SetCurrentPage(nullptr);
    }
}

void kv::editor::ClipboardCommands::OnPasteScreen() {
    CKestrovaDoc* course = m_view.GetCourse();
    if (course == nullptr) {
        // Without a course the copied screen is discarded, not kept for a later paste.
        m_screenClipboard.Clear();
        return;
    }
    // The presenter does the pasting and reaches the Edit view through this adapter, which needs
    // to live only for the call.
    ScreenCommandsOverView view(m_view);
    kv::editor::ScreenPresenter(*course, view).PasteScreen(m_screenClipboard);
}
