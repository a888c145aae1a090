/*
 * Runs the dropdown question on the shared paragraph panel, replacing only how a typed answer list
 * is cleaned and when the lists count as complete.
 */
#include "qeditors/DropdownWindow.h"

#include "qeditors/ParagraphIds.h"

IMPLEMENT_DYNAMIC(CDropdownWindow, CParagraphPanel)

CDropdownWindow::CDropdownWindow(CWnd* parent)
    : CParagraphPanel(kv::qeditors::IDD_DROPDOWN, parent, 1611, u"Dropdown Question") {}

bool CDropdownWindow::SlotsComplete(int gaps) const {
    return kv::qeditors::DropdownListsComplete(gaps, m_strSlots);
}

CString CDropdownWindow::CleanSlot(const CString& typed) const {
    return kv::qeditors::CleanDropdownList(typed);
}
