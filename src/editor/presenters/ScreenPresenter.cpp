/*
 * Adds a layout screen or a pasted duplicate after the current screen. Both commands settle
 * whether and under which outline id a screen may be added, let a document builder make it, and
 * then have the view show it and refresh what depends on it.
 */
#include "editor/presenters/ScreenPresenter.h"

#include "document/KestrovaDoc.h"
#include "document/MetaMPage.h"
#include "document/PageTypes.h"
#include "document/builders/DuplicateScreen.h"
#include "document/builders/ScreenLayouts.h"
#include "editor/presenters/ScreenClipboard.h"

namespace kv::editor {
const char16_t kNoScreenHere[] = u"You may not add new screen at current location";

namespace {
using LayoutBuilder = CMetaMPage* (*)(CKestrovaDoc&, const CString&, const CString&, CMetaMPage*, int, int);

// The position in this table is the layout index, so reordering the entries changes which layout a
// command produces.
const LayoutBuilder kGraphicLayouts[] = {
    kv::AddScreenGraphicTopLeft,
    kv::AddScreenGraphicTopRight,
    kv::AddScreenGraphicBottomLeft,
    kv::AddScreenGraphicBottomRight,
    kv::AddScreenTwoGraphicsTopLeftBottomRight,
    kv::AddScreenTwoGraphicsTopRightBottomLeft,
    kv::AddScreenGraphicTop,
    kv::AddScreenGraphicLeft,
    kv::AddScreenGraphicBottom,
    kv::AddScreenGraphicRight,
};

bool IsFolderLike(int type) {
    return type == kv::pt_container || type == kv::pt_popups_only || type == kv::pt_remediation ||
           type == kv::pt_glossary;
}
} // namespace

void ScreenPresenter::AddLayoutScreen(int layout) {
    if (layout < 0 || layout >= kLayoutScreenKinds) {
        return;
    }
    CMetaMPage* current = m_view.CurrentScreen();
    // A menu-based course needs both a current screen and a suitable selected tree item; a missing
    // item gives type -1, which is refused with the message.
    if (m_course.MultipleTopicCourse == 1) {
        const CMetaMPage* itemScreen = m_view.SelectedTreeScreen();
        const int type = itemScreen ? itemScreen->GetType() : -1;
        const bool allowed =
            current && itemScreen &&
            (type == kv::pt_container || type == kv::pt_document || type == kv::pt_popups_only ||
             type == kv::pt_remediation || type == kv::pt_glossary);
        if (!allowed) {
            m_view.Tell(kNoScreenHere);
            return;
        }
    }
    CString id;
    // With a folder current, the new screen becomes its last child; otherwise it follows the
    // current screen, or an empty id when there is none.
    if (current == nullptr || !IsFolderLike(current->GetType())) {
        id = m_view.NextOutlineId(current ? current->OutlineKey : CString());
    } else {
        id = m_view.NextChildId();
    }
    const CString label(u"Click to change the label");
    CMetaMPage* screen = nullptr;
    // The range check above leaves only 11 for the final branch.
    if (layout < 10) {
        screen = kGraphicLayouts[layout](m_course, label, id, current, m_course.GraphicSize, TRUE);
    } else if (layout == 10) {
        screen = kv::AddScreenTextOnly(m_course, label, id, current, TRUE);
    } else {
        screen = kv::AddScreenBlank(m_course, label, id, current, TRUE);
    }
    if (screen == nullptr) {
        return;
    }
    m_view.ShowNewScreen(screen, true);
    m_view.UpdateMenuLinks();
}

void ScreenPresenter::PasteScreen(ScreenClipboard& clipboard) {
    // The copied screen may have left the course since it was copied, so it is looked up again;
    // when it is gone, the stale pointer is dropped as well.
    CMetaMPage* source = clipboard.CopiedInCourse(&m_course);
    if (source == nullptr) {
        clipboard.Clear();
        return;
    }
    CString newId;
    if (!m_view.NewScreenId(newId)) {
        return;
    }
    CMetaMPage* copy = kv::DuplicateScreen(m_course, source, newId, m_view.CurrentScreen());
    if (copy == nullptr) {
        return;
    }
    m_view.ShowNewScreen(copy, false);
    m_view.UpdateThumb(copy);
}
} // namespace kv::editor
