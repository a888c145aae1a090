// Cut, copy and paste of page objects through the internal clipboard, paste from the system
// clipboard, the selection of what a paste or an insertion added, and the alignment and centring
// commands, which the canvas carries out.
#include "editor/view/EditFrmVw.h"

#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "document/builders/BuilderSupport.h"
#include "editor/PasteRules.h"
#include "editor/view/ScrollViewEx.h"
#include "objects/ComponentBase.h"
#include "objects/text/ComponentTable.h"
#include "objects/text/ComponentTextbox.h"
#include "objects/text/ComponentTextbox2.h"
#include "platform/base/system/MessageBox.h"
#include "platform/ui/desktop/Clipboard.h"
#include "platform/ui/desktop/DragDrop.h"
#include "shell/CoursePage.h"

#include <set>
#include <vector>

namespace {
// A pasted text box or table gets files of its own.
void GiveOwnTextFiles(CKestrovaDoc& course, CComponentBase& copy) {
    // The casts are tried in turn and each match takes one number from the course. A text box
    // names a single file with it, while a table uses it as the base for the files of its cells.
    // Other kinds of object pass through unchanged.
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
    // Reads the group tracker only; both callers deal with a single selected object before they
    // get here. The list is a copy, so it stays usable after the tracker is emptied.
    std::vector<CComponentBase*> objects;
    CMultiRectTracker& group = canvas.GetMultiTracker();
    for (int i = 0; i < group.GetCount(); ++i) {
        // A tracker entry may carry no object, and such entries are left out so the callers need
        // no null check.
        if (CComponentBase* object = group.GetAt(i)->m_pObject) {
            objects.push_back(object);
        }
    }
    return objects;
}
} // namespace

// A single selection goes to CopyComponent with TRUE and no ClearClipboard call. A group clears
// once and then passes FALSE for each member, so the members gather side by side. With nothing
// selected and an empty group, ClearClipboard still runs.
void CEditFrmVw::OnCopyObjects() {
    if (!m_pCanvas) {
        return;
    }
    if (CComponentBase* selected = m_pCanvas->GetSelectedComponent()) {
        if (m_pCurrentPage != nullptr) {
            CopyComponent(selected, TRUE);
        }
        return;
    }
    ClearClipboard();
    for (CComponentBase* object : ObjectsToCopy(*m_pCanvas)) {
        CopyComponent(object, FALSE);
    }
}

// Follows the same two paths as OnCopyObjects, but deletes each object straight after its copy is
// made. The copy has to come first, because the object must not be read once DeleteComponent has
// had it.
void CEditFrmVw::OnCutObjects() {
    if (!m_pCanvas) {
        return;
    }
    if (CComponentBase* selected = m_pCanvas->GetSelectedComponent()) {
        if (m_pCurrentPage != nullptr) {
            CopyComponent(selected, TRUE);
            m_pCanvas->DeleteComponent(selected);
        }
        return;
    }
    ClearClipboard();
    const std::vector<CComponentBase*> objects = ObjectsToCopy(*m_pCanvas);
    // The tracker entries point at the objects about to be deleted, so they are dropped before the
    // first deletion. The loop works from the list taken one line earlier.
    m_pCanvas->GetMultiTracker().RemoveAll();
    for (CComponentBase* object : objects) {
        CopyComponent(object, FALSE);
        m_pCanvas->DeleteComponent(object);
    }
    m_pCanvas->Invalidate(TRUE);
}

// Clones each clipboard item onto the current screen, so the clipboard keeps its own objects and
// can be pasted again. The steps are one common shift, the canvas at its origin, the copies, the
// old scroll offset, then the selection of what was placed.
void CEditFrmVw::OnPasteObjects() {
    CKestrovaDoc* course = GetCourse();
    CMetaMPage* screen = m_pCurrentPage;
    if (course == nullptr || screen == nullptr) {
        return;
    }
    const int count = GetClipboardCount();
    // Worked out once, before the loop, for two reasons: every shifted copy moves by the same
    // amount and the group keeps its arrangement, and the copies added below are not yet counted
    // among the taken rectangles.
    const CSize shift = PasteShiftOnScreen(*screen);
    // The offset is saved and the canvas stands at its origin while copies are positioned and
    // shown; it is put back after the loop. Without a canvas window both steps are skipped and the
    // paste still goes ahead.
    const CPoint scroll = m_pCanvas && m_pCanvas->m_hWnd ? m_pCanvas->GetScrollPosition() : CPoint(0, 0);
    if (m_pCanvas && m_pCanvas->m_hWnd) {
        m_pCanvas->ScrollToPosition(CPoint(0, 0));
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
        // This test precedes the question test, so an item that is never pasted brings up no
        // message, even after a refusal.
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
        const bool shifted = kv::editor::PastesShifted(rule);
        CComponentBase* copy = item->Clone(shifted ? TRUE : FALSE);
        if (copy == nullptr) {
            continue;
        }
        // With a shift of (10, 10), an item at left 100, top 50, right 200, bottom 90 is placed at
        // 110, 60, 210, 100. The size does not change. An unshifted copy keeps the position Clone
        // gave it.
        if (shifted) {
            CRect r = item->GetRect();
            r.OffsetRect(shift);
            copy->SetPosition(r, TRUE);
        }
        GiveOwnTextFiles(*course, *copy);
        // Until AddComponent accepts the copy it belongs to this method, which is why only the
        // refused branch deletes it. After success it must not be deleted here.
        if (!screen->AddComponent(copy)) {
            delete copy; // refused by the screen (a second audio object of one file and role)
            continue;
        }
        if (rule == kv::editor::PasteRule::Question) {
            // The screen takes on the type that matches the question before the placeholders are
            // added to it. Later items in the loop then meet the new type.
            screen->SetType(kv::editor::ScreenTypeForPastedQuestion(copy->GetType()));
            course->AddQuestionPanelPlaceholders(screen, copy->GetType());
        }
        // Only shifted copies are gathered for selection; the separate pasted flag also covers
        // unshifted ones, which change the screen just as much.
        if (shifted) {
            placed.push_back(copy);
        }
        pasted = true;
    }
    if (pasted) {
        screen->SetThumbDirty(TRUE);
        course->SetModifiedFlag(TRUE);
        screen->ShowComponents();
    }
    if (m_pCanvas && m_pCanvas->m_hWnd) {
        m_pCanvas->ScrollToPosition(scroll);
        m_pCanvas->Invalidate(TRUE);
    }
    // What was pasted is selected, to be moved at once.
    if (placed.size() == 1) {
        // One copy becomes the ordinary selection, several become a canvas group. If only
        // unshifted items were pasted the list is empty and the selection is left alone.
        SelectComponent(placed.front());
    } else if (!placed.empty() && m_pCanvas) {
        m_pCanvas->SelectGroup(placed);
    }
}

// Passes PasteShift three things: the bounds of the items that will move, the page size, and the
// rectangles already on the screen. Nothing is moved here; OnPasteObjects applies the result.
CSize CEditFrmVw::PasteShiftOnScreen(const CMetaMPage& screen) const {
    // The bounds of what is copied; a line's rectangle may have no height.
    std::vector<CRect> items;
    for (int i = 0; i < GetClipboardCount(); ++i) {
        CComponentBase* item = GetClipboardItem(i);
        // The same test decides in OnPasteObjects whether the shift is applied. If no item passes
        // it, the list stays empty and the result is not used for any copy.
        if (item != nullptr && kv::editor::PastesShifted(kv::editor::PasteRuleOf(item->GetType()))) {
            items.push_back(item->GetRect());
        }
    }
    const CRect copied = kv::editor::BoundsOf(items);
    std::vector<CRect> taken;
    for (POSITION pos = screen.Components.GetHeadPosition(); pos != nullptr;) {
        if (CComponentBase* object = screen.Components.GetNext(pos)) {
            taken.push_back(object->GetRect());
        }
    }
    return kv::editor::PasteShift(copied, CSize(kv::GetCoursePageWidth(), kv::GetCoursePageHeight()), taken);
}

// Finds what the insertion added by comparing the object list before and after the call, so the
// callback need not report anything. The pointers in the set are only compared, never followed, so
// an object deleted by the callback does no harm there.
void CEditFrmVw::SelectAdded(const std::function<void()>& insert) {
    CMetaMPage* screen = m_pCurrentPage;
    std::set<CComponentBase*> before;
    if (screen != nullptr) {
        for (POSITION pos = screen->Components.GetHeadPosition(); pos != nullptr;) {
            before.insert(screen->Components.GetNext(pos));
        }
    }
    insert();
    // If the callback moved the view to another screen, the earlier list says nothing about the
    // new one, and nothing is selected.
    if (screen == nullptr || screen != m_pCurrentPage) {
        return;
    }
    CComponentBase* added = nullptr;
    for (POSITION pos = screen->Components.GetHeadPosition(); pos != nullptr;) {
        CComponentBase* object = screen->Components.GetNext(pos);
        if (object != nullptr && before.count(object) == 0) {
            // There is no break, so the last new object in list order wins: with A, B before and
            // A, B, C, D after, D is selected.
            added = object;
        }
    }
    if (added != nullptr) {
        SelectComponent(added);
    }
}

void CEditFrmVw::OnPaste() {
    PasteChartPicture(0, CString());
}

// Opens the clipboard just long enough to see which format it holds, and closes it on every path
// before the data is handed on. Formats other than files and the two picture formats do nothing.
void CEditFrmVw::PasteChartPicture(int flag, const CString& name) {
    if (!m_pCanvas) {
        return;
    }
    HWND owner = m_pCanvas->m_hWnd;
    if (!::OpenClipboard(owner)) {
        return;
    }
    // Files are tested before pictures, so a clipboard offering both is treated as a file drop.
    // This branch returns even when the list cannot be read, without trying the picture formats.
    if (::IsClipboardFormatAvailable(CF_HDROP)) {
        ::CloseClipboard();
        COleDataObject data;
        if (data.AttachClipboard()) {
            std::vector<CString> files;
            // The list only proves that there are files to read; DropFiles gets the data object
            // itself, as it would from a drag.
            if (data.GetFileList(files)) {
                DropFiles(&data, DROPEFFECT_COPY, m_pCanvas->PastePoint());
            }
            data.Release();
        }
        return;
    }
    if (::IsClipboardFormatAvailable(CF_ENHMETAFILE) || ::IsClipboardFormatAvailable(CF_DIB)) {
        const CPoint point = m_pCanvas->PastePoint();
        ::CloseClipboard();
        PasteImage(point.x, point.y, flag, name);
        return;
    }
    ::CloseClipboard();
}

void CEditFrmVw::OnAlignLefts() {
    AlignOnCanvas(0);
}
void CEditFrmVw::OnAlignCenters() {
    AlignOnCanvas(1);
}
void CEditFrmVw::OnAlignRights() {
    AlignOnCanvas(2);
}
void CEditFrmVw::OnAlignTops() {
    AlignOnCanvas(3);
}
void CEditFrmVw::OnAlignMiddles() {
    AlignOnCanvas(4);
}
void CEditFrmVw::OnAlignBottoms() {
    AlignOnCanvas(5);
}
void CEditFrmVw::OnCenterVertical() {
    // The flag picks the axis: true centres vertically, false horizontally. OnCenterBoth makes one
    // call for each.
    if (m_pCanvas) {
        m_pCanvas->CentreSelection(true);
    }
}
void CEditFrmVw::OnCenterHorizontal() {
    if (m_pCanvas) {
        m_pCanvas->CentreSelection(false);
    }
}
void CEditFrmVw::OnCenterBoth() {
    if (m_pCanvas) {
        m_pCanvas->CentreSelection(true);
        m_pCanvas->CentreSelection(false);
    }
}

// The handlers above supply the mode: 0 lefts, 1 centres, 2 rights, 3 tops, 4 middles, 5 bottoms.
// AlignSelection must read the numbers in the same order.
void CEditFrmVw::AlignOnCanvas(int mode) {
    if (m_pCanvas) {
        m_pCanvas->AlignSelection(mode);
    }
}
